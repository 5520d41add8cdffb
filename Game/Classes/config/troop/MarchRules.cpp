/*
 * Works out a march's load and travel time as plain functions of their inputs; the global settings
 * are read just in marchTripSeconds and huntPace. marchTripSeconds chains the steps: bonus for the
 * march kind, speed factor, then seconds.
 */
#include "config/troop/MarchRules.h"

#include "base/Saturate.h"
#include "config/enums/MarchType.h"
#include "config/settings/CGlobalConfig.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t kWhole = 10000;
constexpr int kHuntKind = static_cast<int>(EMarchType::AttackMonster);
constexpr int kFirstExpeditionKind = static_cast<int>(EMarchType::FirstExpedition);
constexpr int kLastExpeditionKind = static_cast<int>(EMarchType::LastExpedition);

} // namespace

int64_t marchLoadFactor(int64_t heroLoadBonus, int playerLoadEffect)
{
    return kWhole + heroLoadBonus + playerLoadEffect;
}

int64_t marchLoadUnits(int64_t load, int64_t factor, int weight)
{
    // Multiplying first keeps the fraction: load 500, factor 12000 and weight 4 give 6000000 /
    // 10000 / 4 = 150. A weight below 1 counts as 1.
    return load * factor / kWhole / std::max(weight, 1);
}

int soldiersTotal(float perSoldier, int soldiers)
{
    return saturate(std::floor(perSoldier * static_cast<float>(soldiers)));
}

int marchKindSpeedBonus(const MarchSpeedInputs& inputs)
{
    if (inputs.marchKind >= kFirstExpeditionKind && inputs.marchKind <= kLastExpeditionKind)
        return inputs.playerSpeedEffect + inputs.buildingSpeedBonus;
    if (inputs.marchKind == kHuntKind)
        return inputs.monsterAttackBonus;
    return 0;
}

float marchSpeedFactor(float slowestSpeed, float boostedSpeed, int64_t heroSpeedBonus, int kindBonus)
{
    // Base speed 100 boosted to 150 gives ratio 1.5, so 5000; with a kind bonus of 1000 and a hero
    // bonus of 500 the factor is 16500. A base speed of 0 counts as no speed-up.
    const float ratio = slowestSpeed != 0 ? boostedSpeed / slowestSpeed : 1.0f;
    const int ownSpeedUp = saturate<int>((ratio - 1) * static_cast<float>(kWhole) + static_cast<float>(kindBonus));
    const auto heroBonus = static_cast<int32_t>(static_cast<uint32_t>(heroSpeedBonus));
    return static_cast<float>(ownSpeedUp + heroBonus + int{kWhole});
}

int marchSeconds(float distanceTimes1000, float slowestSpeed, float speedFactor)
{
    const float speed = slowestSpeed * speedFactor / static_cast<float>(kWhole);
    // Written as a negation so that a NaN speed also ends here, as zero and negative speeds do.
    // Speed 100 with factor 16500 is 165, so a distance of 33000 takes 200 seconds.
    if (!(speed > 0))
        return 0;
    return saturate<int>(distanceTimes1000 / speed);
}

int marchTripSeconds(const MarchTrip& trip)
{
    const CGlobalConfig& settings = *CGlobalConfig::singleton();
    // Must come before the formula, as distance and bonuses play no part in a first hunt.
    if (trip.marchKind == kHuntKind && trip.firstHunt)
        return settings.AttackMonsterSpeed.FirstMoveTime;
    const int kindBonus = marchKindSpeedBonus({.marchKind = trip.marchKind,
                                               .playerSpeedEffect = trip.playerSpeedEffect,
                                               .buildingSpeedBonus = trip.buildingSpeedBonus,
                                               .monsterAttackBonus = settings.AttackMonsterSpeed.Arg});
    return marchSeconds(trip.distanceTimes1000, trip.slowestSpeed,
                        marchSpeedFactor(trip.slowestSpeed, trip.boostedSpeed, trip.heroSpeedBonus, kindBonus));
}

std::optional<HuntPace> huntPace(const MarchTrip& trip)
{
    if (trip.marchKind != kHuntKind)
        return std::nullopt;
    const CGlobalConfig& settings = *CGlobalConfig::singleton();
    // Tests the first hunt before the bonus, in the same order as marchTripSeconds, so that the
    // pace shown matches the time.
    if (trip.firstHunt)
        return HuntPace{.fixedTime = true, .value = settings.AttackMonsterSpeed.FirstMoveTime};
    if (settings.AttackMonsterSpeed.Arg <= 0)
        return std::nullopt;
    // Ten-thousandths to percent: 2500 becomes 25.
    return HuntPace{.fixedTime = false, .value = static_cast<int>(settings.AttackMonsterSpeed.Arg / 100)};
}
