#pragma once

#include "Sandbox/server/KeptFields.h"
#include "net/messages/wishPool.h"

namespace sandbox {

/// A player's wishing pool: its level, the free wishes left and how many wishes of each resource were made, as the
/// sample player has them; a new player's counts start at none.
struct WishingPool {
    static constexpr KeptName kKeptName{"wishing pool", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    MSG_WISHINGPOOL_INFO info{.level = 1, .freeWishes = 2, .wishes = {1, 2, 0, 0}, .goldWishes = {0, 1, 0, 0}};

    void fields(auto& io) { io(info); }
};

} // namespace sandbox
