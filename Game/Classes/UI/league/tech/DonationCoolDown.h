#pragma once

#include <functional>

/// Who may clear the league donation cool-down for gold.
enum class CoolDownClearing {
    /// Anyone: the territory building's speed-up.
    Anyone,
    /// From VIP level 2; below it the player is told so (the two donation dialogs).
    FromVipLevel,
};

/// Offers to clear the player's league donation cool-down for the price in the technology table, and on a yes with
/// enough of the paying resource asks the server to clear it and runs `requested`. With too little, the gold shop
/// is offered. The cleared cool-down comes back as a player attribute.
void offerToClearDonationCoolDown(CoolDownClearing who, std::function<void()> requested = nullptr);
