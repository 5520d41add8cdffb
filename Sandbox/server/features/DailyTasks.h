#pragma once

#include "Sandbox/server/Player.h"

#include <cstdint>

namespace sandbox {

/// The deeds that daily tasks follow, by the task table's type.
enum class DailyDeed : int32_t {
    TrainingOrder = 1,
    FightWonOnTheMap = 2,
    Wish = 3,
};

/// Moves the task of that type on by `amount`, up to its goal, where its reward waits; tells the client.
void countDailyDeed(Player& player, DailyDeed deed, int64_t amount = 1);

} // namespace sandbox
