#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// One cycle event in detail: its standing, its tasks and its rewards.
class ActivityRandDetailUI : public UnbuiltDialog<ActivityRandDetailUI> {
public:
    void updateUiInfo(uint32_t actionId);
};
