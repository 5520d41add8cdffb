#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"

#include <cstdint>
#include <map>

struct LeagueDonateRule;

namespace sandbox {

/// The sample league's technologies: their levels, the one study that runs, and when it ends.
struct LeagueTechnology {
    static constexpr KeptName kKeptName{"league technology", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    std::map<uint16_t, uint16_t> levels = {{1, 2}, {2, 1}, {3, 1}, {4, 1}};
    /// 0 while nothing is studied.
    uint16_t studyId = 3;
    /// Server time; a study is under way when a player first looks.
    int64_t studyEnd = 0;
    bool studyStarted = false;

    void fields(auto& io) { io(kept(levels), studyId, studyEnd, studyStarted); }
};

/// What each player may give: the end of the donation cool-down, and whether a critical donation is on offer.
struct DonationStanding {
    static constexpr KeptName kKeptName{"donation standing", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    /// Server time.
    int64_t coolDownEnd = 0;
    bool techCritical = true;
    bool leagueCritical = true;
    /// Every third donation to a technology brings a critical one.
    int donations = 0;

    void fields(auto& io) { io(coolDownEnd, techCritical, leagueCritical, donations); }
};

/// Whether the player's league donations wait for their cool-down to fall below the settings' cap: every kind of
/// donation, to a technology, to the treasury or to a territory's upgrade, adds to the one cool-down.
bool isDonationCoolingDown(Player& player);
/// Credits a donation that the player has paid for: its cool-down, honour and contribution, and tells him the
/// cool-down he now has.
void creditDonation(Player& player, const LeagueDonateRule& rule);

/// Tells a player who has just joined a league what it has studied.
void sendLeagueTechnology(Player& player);
/// Tells the league's members online how much money the league holds.
void sendLeagueFunds(Player& player);

} // namespace sandbox
