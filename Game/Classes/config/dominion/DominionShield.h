#pragma once

#include <cstdint>

/// Added to a territory's occupation cool-down before its shield may go up.
inline constexpr uint32_t kShieldGraceSeconds = 5;

/// Whether the league may raise a territory's shield now: the cool-down after its occupation (and the grace above)
/// is over, and a shield that has stood is down and past its own cool-down, by the global table's times. The
/// territory screen and the server both ask it, so that the screen offers no shield that the server turns down.
bool mayRaiseShield(uint32_t occupationTime, uint32_t shieldEndTime, uint32_t now);
/// How long a territory's shield stands once raised: the global table's "DefendTime", in seconds (none when the
/// table gives a negative time).
uint32_t shieldSeconds();
/// What a territory's shield costs the league's funds at the territory's level: its level row's "ShieldCost", the
/// row looked up with the territory's id as its building's; 0 without a row.
int64_t shieldCost(uint32_t dominionId, int level);
