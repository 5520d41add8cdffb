#pragma once

#include "UI/common/reward/RewardEffect.h"
#include "net/messages/drop.h"

#include <algorithm>
#include <optional>
#include <vector>

/// Orders the entries by a key that some of them lack: those with a key by it (`before` on two keys), equal ones in
/// the order they came, and those without one last, in the order they came. A missing record thus never counts as
/// equal to everything, which is no ordering at all.
template <class T, class Key, class Before>
void stableSortKnownFirst(std::vector<T>& items, Key key, Before before)
{
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        const auto first = key(a);
        const auto second = key(b);
        if (!first || !second)
            return first.has_value() && !second.has_value();
        return before(*first, *second);
    });
}

/// How a campaign line-up stands in its slots: by army place, then the stronger soldiers, then the larger id.
struct LineUpOrderKey {
    int place = 0;
    int soldierLevel = 0;
    int soldierId = 0;
};

constexpr bool standsBefore(const LineUpOrderKey& a, const LineUpOrderKey& b)
{
    if (a.place != b.place)
        return a.place < b.place;
    if (a.soldierLevel != b.soldierLevel)
        return a.soldierLevel > b.soldierLevel;
    return a.soldierId > b.soldierId;
}

/// The most fights that a sweep may ask for: those left today, and what the energy pays for, a fight costing at
/// least 1.
int mostSweeps(int attacksAllowed, int attacksMade, int energy, int energyPerFight);

/// The step of a held plus or minus: 2 to the power of the level while that is 0 to 30, else 1.
int repeatStep(int level);

/// What a sweep's fly-in shows: each reward of all fights added up, by ascending id, the sixteen smallest at most.
std::vector<RewardInfo> sweepRewards(const std::vector<std::vector<SSimpleDropInfoEx>>& fights);
