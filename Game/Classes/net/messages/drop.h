#pragma once

#include <cstdint>

/// One reward of an offering or a campaign fight.
struct SSimpleDropInfoEx {
    int32_t type = 0;
    int32_t id = 0;
    int32_t count = 0;

    void fields(auto& io) { io(type, id, count); }
    bool operator==(const SSimpleDropInfoEx&) const = default;
};
