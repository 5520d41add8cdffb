#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// Sends heroes to defend a territory of the player's league.
class DominionDefenceUI : public UnbuiltDialog<DominionDefenceUI> {
public:
    struct ShowData {
        uint32_t dominionId = 0;
    };
};
