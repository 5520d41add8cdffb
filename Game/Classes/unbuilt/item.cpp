/*
 * Hands out one shared ItemManager, which reports 0 for every item.
 */
#include "base/Unbuilt.h"
#include "data/item/ItemManager.h"

// The instance is constructed on the first call, and each call returns the same address. Callers
// must not delete it.
ItemManager* ItemManager::singleton()
{
    UNBUILT();
    static ItemManager instance;
    return &instance;
}

int ItemManager::getItemCount(int) const
{
    UNBUILT();
    return 0;
}
