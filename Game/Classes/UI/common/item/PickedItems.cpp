/*
 * Updates one place in the map of picks; a repeated pick changes only the stored count and leaves
 * the copied item as it was.
 */
#include "UI/common/item/PickedItems.h"

bool keepPicked(PickedItems& picked, unsigned place, const ClientItem& item, int count)
{
    const auto found = picked.find(place);
    if (count < 1) {
        if (found != picked.end())
            picked.erase(found);
        return false;
    }
    if (found != picked.end()) {
        found->second.count = count;
        return true;
    }
    ClientItem copy = item;
    copy.count = count;
    picked.emplace(place, copy);
    return true;
}
