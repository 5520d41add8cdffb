#pragma once

#include "config/text/TextInfo.h"

#include <array>
#include <cstdint>

struct Buff_Effect_Data;

/// The rules of the league's technology screens that need no widget.
namespace league_tech {

inline constexpr int kTabCount = 6;

/// A tab is locked while the type before it has not reached the tab's opening total.
constexpr bool isTabLocked(int limit, int totalBefore)
{
    return limit >= 1 && totalBefore < limit;
}

/// The first locked tab, or -1 when every tab is open. `totals[t]` is the total level of type t, `limits[t]` the
/// opening total of type t + 1.
int firstLockedTab(const std::array<int, 7>& totals, const std::array<int, 7>& limits);

/// The tab that opens when no technology was operated on: the one before the first locked tab, the first when
/// that is locked too, and the last when none is locked.
int defaultTab(int firstLocked);

/// An effect's value in the text of `textId`: as "{1}%" of hundredths for a percentage, else as it is.
TextInfo effectText(const char* textId, const Buff_Effect_Data& effect);
/// The same with the value 0, in the shape of `shape`.
TextInfo zeroEffectText(const char* textId, const Buff_Effect_Data& shape);

/// The embassy's factor for donations: its `donate_cd` at the city's embassy level (level 1 without one).
float embassyFactor();
/// Seconds that a donation takes off a study: the factor times the donation's multiplier, both in single
/// precision, truncated.
int donationReduction(float factor, float multiplier);

/// How much of the cool-down ceiling is used, drawn full from 99 % on.
float coolDownPercent(uint32_t coolDown, int ceiling);
/// What is left of a study of `duration` seconds; a study without a duration shows as done.
float studyLeftPercent(uint32_t secondsLeft, int duration);

enum class DonateState { Open = 0, CoolingDown = 1, NotStudied = 2 };
/// Whether a donation to a technology may go ahead now.
DonateState donateState(bool held, int studySecondsLeft, uint32_t coolDown, int ceiling);

} // namespace league_tech
