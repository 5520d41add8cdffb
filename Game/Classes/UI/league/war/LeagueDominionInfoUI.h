#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// A territory of the player's league, with its buildings.
class LeagueDominionInfoUI : public UnbuiltDialog<LeagueDominionInfoUI> {
public:
    struct Dominion {
        uint32_t dominionId = 0;
        uint16_t level = 0;
        /// Server seconds.
        uint32_t buildupEnd = 0;
    };

    /// Upgrades the territory's seat, or speeds up the upgrade that runs.
    static void ShowDominionUpgradeOrSpeedUpUI(const Dominion& dominion);
};
