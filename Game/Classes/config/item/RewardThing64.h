#pragma once

#include <cstdint>

/// An amount of a player attribute or of an item, as tables and messages list rewards and produce.
struct RewardThing64 {
    static constexpr int32_t kAttribute = 1;
    static constexpr int32_t kItem = 2;

    int32_t type = 0;
    int32_t id = 0;
    int64_t count = 0;

    void fields(auto& io) { io(type, id, count); }
    bool operator==(const RewardThing64&) const = default;
};
