#pragma once

#include "base/NumberValue.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class ClientHeroInfo;

// The rules of the wall's defenders that need no widget: where a soldier slider may stop, what the pending changes
// leave of the idle soldiers, and how a fill or a dismissal of every defender is shared out.

/// The first amount of a cost or a return; an empty list counts as nothing.
int64_t firstAmount(const std::vector<NumberValue>& list);

/// The soldiers a hero keeps at least while it defends: its maximum times the city-defence rate, rounded up.
int wallDefenceMinimum(const ClientHeroInfo& hero);

/// Where a hero's slider stops when the player drags it from `lastValue` to `wanted`. A raise is paid from
/// `projectedIdle`, the idle soldiers that the pending changes leave (none when unknown), and never ends below the
/// last value; a cut stops at the defence minimum, or at the hero's soldiers when they are below it already.
int wallSliderStop(const ClientHeroInfo& hero, int lastValue, int wanted, std::optional<int64_t> projectedIdle);

/// One defender's change that is not saved yet.
struct PendingDefender {
    /// The slider's value minus the soldiers the hero has.
    int soldierChange = 0;
    std::vector<NumberValue> recruitCost;
    std::vector<NumberValue> dismissalReturn;
};
/// The idle soldiers after the pending changes: what dismissals give back, less what raises take.
int64_t projectedIdleSoldiers(int64_t idle, const std::vector<PendingDefender>& rows);

/// How the idle soldiers fill the listed heroes up to their maximum, in list order.
struct WallFill {
    /// By hero id: what the idle soldiers give.
    std::map<int32_t, int32_t> reserve;
    /// By hero id: what each still lacks, to be bought with gold.
    std::map<int32_t, int32_t> gold;
    /// The idle soldiers that the whole fill takes.
    int64_t needed = 0;
    /// With `gold` too: reserve and gold counts added.
    std::map<int32_t, int32_t> merged() const;
};
/// Heroes without a record, away or full get nothing.
WallFill planWallFill(const std::vector<int32_t>& heroIds, int64_t idle);

/// The soldiers above the defence minimum of each listed hero at home, in list order, that a dismissal of all
/// would send home.
std::vector<std::pair<int32_t, int32_t>> planDismissAll(const std::vector<int32_t>& heroIds);
