#pragma once

#include "Sandbox/server/Player.h"
#include "base/NumberValue.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/EffectType.h"

#include <vector>

namespace sandbox {

/// Lists the buff-effect ids that one feature grants a player now.
using EffectSource = std::function<std::vector<int>(Player&)>;

void addEffectSource(Server& server, EffectSource source);
/// The sum of a lord effect over every source.
int effectValue(Player& player, EffectType effect);
/// A duration shortened by a speed effect.
int shortenedTime(Player& player, EffectType speed, int seconds);
/// Building work and research with at most this many seconds left are finished free.
int freeSeconds(Player& player);

/// `kind` is one of the time kinds; the last `freeSeconds` of the time cost nothing.
int64_t goldPriceOfTime(AttributeNumber kind, int64_t seconds, int freeSeconds = 0);
/// Takes what the player has of the costs, and gold for the rest and `extraGold`; or else nothing, and answers false.
bool payWithGold(Player& player, const std::vector<NumberValue>& costs, int64_t extraGold = 0);
void refund(Player& player, const std::vector<NumberValue>& costs, int percent);

} // namespace sandbox
