#pragma once

#include <cstdint>

/// One of a hero's soul slots.
struct ClientSoulSlot {
    static constexpr int kCount = 5;

    bool isOpen = false;
    /// The level of the slot, and so of whichever soul is set into it.
    int32_t level = 0;
    /// 0 for an empty slot.
    int32_t soulID = 0;
    int32_t slotIndex = 0;

    bool operator==(const ClientSoulSlot&) const = default;
};
