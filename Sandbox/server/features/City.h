#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "config/enums/BuildingState.h"
#include "config/enums/BuildingType.h"

#include <array>
#include <vector>

namespace sandbox {

struct Building {
    BuildingType type = BuildingType::None;
    /// While under construction it is 1 already.
    int level = 1;
    /// The stock as of `storedAt`.
    double stored = 0;
    int64_t storedAt = 0;
    BuildingState state = BuildingState::Idle;
    int64_t workEnd = 0;

    void fields(auto& io) { io(type, level, stored, storedAt, state, workEnd); }
};

/// A player's buildings, workers and ground. It starts as the sample city.
struct City {
    static constexpr KeptName kKeptName{"city", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    City();

    std::map<int, Building> buildings;
    /// The slot that the city's own worker, and the rented one, is on; 0 while idle.
    std::array<int, 2> workerSlots{};
    int64_t rentEnd = 0;
    int highestArea = 0;

    void fields(auto& io) { io(kept(buildings), workerSlots, rentEnd, highestArea); }
};

/// The highest level of a type; 0 when none stands.
int buildingLevel(Player& player, BuildingType type);
/// The level of each building of a type that stands.
std::vector<int> buildingLevels(Player& player, BuildingType type);

int buildingSecondsLeft(Player& player, int slot);
/// These charge nothing and tell the client. False when no work is going on at the slot.
bool speedUpBuilding(Player& player, int slot, int64_t seconds);
bool finishBuilding(Player& player, int slot);

/// Puts a finished building of a type and level on a slot, and tells the client.
void standBuilding(Player& player, int slot, BuildingType type, int level);

/// Lengthens the second worker's rent and tells the client.
void rentWorker(Player& player, int64_t seconds);

} // namespace sandbox
