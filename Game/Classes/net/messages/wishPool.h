#pragma once

#include "net/Message.h"

/// Here 2 is a free wish and 1 a paid one.
enum class WishKind : uint8_t { Gold = 1, Free = 2 };

struct CMSG_WISHING : Message<CMSG_WISHING, 270> {
    WishKind kind = WishKind::Gold;
    /// A resource's attribute number.
    uint8_t resourceType = 0;

    void fields(auto& io) { io(kind, resourceType); }
};

struct CMSG_WISHING_RETURN : Message<CMSG_WISHING_RETURN, 271> {
    /// 0 when no wish was made, 1 for a plain one, more for a critical one of that factor.
    uint8_t multiplier = 0;

    void fields(auto& io) { io(multiplier); }
};

/// The wishing pool's state. The counts of wishes are by resource: food, wood, iron and silver.
struct MSG_WISHINGPOOL_INFO {
    /// Missing from a short message, it counts as the first level.
    int32_t level = 1;
    int32_t freeWishes = 0;
    std::array<int32_t, 4> wishes{};
    std::array<int32_t, 4> goldWishes{};

    void fields(auto& io) { io(level, freeWishes, wishes, goldWishes); }
};

struct CMSG_WISHINGPOOL_INFO : Message<CMSG_WISHINGPOOL_INFO, 272> {
    MSG_WISHINGPOOL_INFO info;

    void fields(auto& io) { io(info); }
};
