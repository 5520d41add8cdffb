#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// Speeds one of the player's marches up with items or gold.
class CMarchSpeedUpUI : public UnbuiltDialog<CMarchSpeedUpUI> {
public:
    struct ShowData {
        uint64_t marchId = 0;
        int32_t remainingSeconds = 0;
        int32_t totalSeconds = 0;
    };
};
