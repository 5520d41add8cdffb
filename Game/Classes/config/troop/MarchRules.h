#pragma once

#include <optional>

#include <cstdint>

// How long a march takes on its way and how much it carries: the dispatch dialog shows these figures, and the
// server that moves the march uses the same ones. Bonuses and effects are in ten-thousandths.

/// 10000 plus the heroes' and the player's load bonuses.
int64_t marchLoadFactor(int64_t heroLoadBonus, int playerLoadEffect);
/// The load the march carries, as a number of units of the target's resource (each weighing `weight`).
int64_t marchLoadUnits(int64_t load, int64_t factor, int weight);
/// A per-soldier figure (load, power) for a number of soldiers, in whole units.
int soldiersTotal(float perSoldier, int soldiers);

/// The bonus to the march speed that depends on what the march is for.
struct MarchSpeedInputs {
    int marchKind = 0;
    /// The player's march-speed effect, for expeditions.
    int playerSpeedEffect = 0;
    /// The expedition building's speed bonus, 0 without one.
    int buildingSpeedBonus = 0;
    /// The global bonus for attacks on monsters.
    int monsterAttackBonus = 0;
};
int marchKindSpeedBonus(const MarchSpeedInputs& inputs);

/// 10000 plus the soldiers' own speed-up (their boosted pace over their base pace), the kind's bonus and the heroes'
/// march-speed bonus.
float marchSpeedFactor(float slowestSpeed, float boostedSpeed, int64_t heroSpeedBonus, int kindBonus);
/// Seconds to cover `distanceTimes1000` (thousandths of tiles) at the slowest speed and the factor; 0 when the
/// speed comes to nothing.
int marchSeconds(float distanceTimes1000, float slowestSpeed, float speedFactor);

/// Everything that times a march on its way out.
struct MarchTrip {
    /// A speed above any soldier's, for a team that has none yet, so that the speed ratio is 1.
    static constexpr float kNoSpeed = 1000000.0f;

    int marchKind = 0;
    float distanceTimes1000 = 0;
    /// The base move speed of the slowest soldiers, and that speed after their effects.
    float slowestSpeed = 0;
    float boostedSpeed = 0;
    int64_t heroSpeedBonus = 0;
    int playerSpeedEffect = 0;
    /// The expedition building's speed bonus, 0 without one.
    int buildingSpeedBonus = 0;
    /// A lord who has never beaten a monster reaches his first one in the settings' fixed time.
    bool firstHunt = false;
};
/// The march's time on its way, by the global settings' monster-attack bonus and first-hunt time.
int marchTripSeconds(const MarchTrip& trip);

/// How a hunt's pace differs from the rule of every other march, which the dispatch says beside its time: a first
/// hunt takes the settings' fixed time however far its quarry is, a later one marches faster by the settings' bonus.
struct HuntPace {
    bool fixedTime = false;
    /// The fixed time in seconds, or the bonus in percent.
    int value = 0;
};
/// The pace of the trip's march when it is a hunt that keeps one of its own; nothing for any other march.
std::optional<HuntPace> huntPace(const MarchTrip& trip);
