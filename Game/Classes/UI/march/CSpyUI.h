#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>
#include <string>

/// What the scouting dialog is told of its target.
struct SpyUIInfo {
    uint64_t targetId = 0;
    std::string headImage;
    std::string name;
    /// x in the low half, y in the high one.
    uint32_t tile = 0;
    uint32_t reserved = 0;
    int64_t cost = 0;
    bool dominion = false;
    /// Seconds.
    uint32_t travelTime = 0;
};

/// Sends scouts to a castle, a field, a tent or a dominion, for the resources it costs.
class CSpyUI : public UnbuiltDialog<CSpyUI> {
public:
    struct ShowData {
        SpyUIInfo info;
    };
};
