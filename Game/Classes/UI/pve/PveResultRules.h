#pragma once

#include <cstddef>
#include <cstdint>

/// Where a hero's experience bar on the campaign result starts and ends, in percent. The needs are those of the
/// hero's level before the fight and of its level now; a need below 1 means the table has no next level.
struct PveExpBar {
    int level = 0;
    int levelsGained = 0;
    /// What the hero had at its old level; the server sends it only when levels were gained.
    uint32_t expBefore = 0;
    /// What it has now, at its present level.
    int exp = 0;
    /// What each hero gained in the fight.
    uint32_t fightExp = 0;
    /// The present share of the level, where 1 is full.
    float fraction = 0;
    int needBefore = 0;
    int needNow = 0;

    /// As the bar is drawn when the card opens.
    float startPercent() const;
    /// Where the first fill of a hero that rose starts.
    float levelUpStartPercent() const;
    /// Where the last fill ends.
    float endPercent() const { return fraction * 100; }
};

/// A star's share of troops as the star's text shows it: 0.3 is 30.
int starPercent(float share);

/// One or three rewards are moved right so that they sit centred.
constexpr bool isOddRewardCount(size_t count)
{
    return count == 1 || count == 3;
}

/// Two or four heroes or reasons are moved left so that they sit centred.
constexpr bool isEvenRowCount(size_t count)
{
    return count == 2 || count == 4;
}

/// One side's share of troops lost, as the fight detail and the monster fight's dialogs show it: the other side's
/// kills against this side's troops, in whole percent, computed in single precision as the game always has and cut
/// toward zero; 0 when this side had none.
int32_t lossPercent(uint32_t killedByOther, uint32_t troops);
