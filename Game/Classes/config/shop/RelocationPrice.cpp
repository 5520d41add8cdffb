/*
 * Decides in one pass over the shop's entries whether a held item or a purchase pays for a
 * relocation.
 */
#include "config/shop/RelocationPrice.h"

int64_t RelocationPayment::price() const
{
    return bought ? int64_t{bought->Price.second} : 0;
}

RelocationPayment relocationPayment(const std::vector<const ItemShopInfo*>& entries,
                                    const std::function<std::optional<int>(int itemId)>& held)
{
    RelocationPayment payment;
    bool first = true;
    for (const ItemShopInfo* entry : entries) {
        const std::optional<int> count = held(entry->Value.first);
        if (!count)
            continue;
        if (first && *count > 0)
            return {.item = entry};
        // Cleared only after a known item, so unknown entries at the front do not count as the
        // first. With counts of 0, 2 and 0, the third entry is bought.
        first = false;
        if (*count <= 0)
            payment.bought = entry;
    }
    return payment;
}
