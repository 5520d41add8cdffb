#pragma once

#include "config/shop/CItemShopConfig.h"

#include <functional>
#include <optional>
#include <vector>

/// How a move of the castle on its own map is paid, by the shop's relocation entries. The game's move preview and the
/// server that moves the castle both work it out by this.
struct RelocationPayment {
    /// The entry whose item pays for the move, when the player holds at least one: the move then costs no gold.
    const ItemShopInfo* item = nullptr;
    /// Otherwise the entry that is bought, and so the price shown and charged; null when no entry's item is known.
    const ItemShopInfo* bought = nullptr;

    /// The price in the bought entry's currency, 0 when an item pays or nothing can.
    int64_t price() const;
};

/// `entries` are the relocation entries in the shop's order, `held` tells how many of an item the player holds, or
/// nothing for an item the tables do not know. Only entries of a known item count. The first of them is the
/// relocation item: when the player holds it, it pays. Otherwise the move is bought at the last entry of whose item
/// he holds none.
RelocationPayment relocationPayment(const std::vector<const ItemShopInfo*>& entries,
                                    const std::function<std::optional<int>(int itemId)>& held);
