/*
 * Plays the turn of one unit: a possible sacrifice, otherwise its normal, extra and chained
 * attacks. takeTurn() sends those attacks through launch(), which chooses targets and calls
 * doAttack() for the hits. Units that were hit gather in the `damaged` set, which is passed down
 * through the calls, and takeTurn() calls onDamage() on them once all attacks are over. Effects
 * are raised before the step they may influence, so the order of the calls matters.
 */
#include "base/Saturate.h"
#include "battle/BattleRandom.h"
#include "battle/fight/CBattle.h"
#include "battle/fight/HitReactions.h"
#include "battle/fight/TargetChoice.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightUnit.h"

#include <algorithm>

namespace battle {
namespace {

/// An attack scale of at most this is not carried on to a further target.
constexpr double kLeastOverflow = 0.1;
/// The only kind of sacrifice that hurts anybody.
constexpr int32_t kSacrificeHitPoints = 15;
constexpr int32_t kMostChainedAttacks = 99;

} // namespace

void CBattle::takeTurn(const UnitPtr& unit)
{
    reportEvent(FightEventType::AttackStart, unit);
    const BattleContext context{this, unit, nullptr};
    UnitSet damaged;

    bool sacrificed = false;
    // `|=` lets further sacrifice effects run without undoing an earlier success; one that
    // succeeds is enough to skip the attacks.
    unit->fetchEffect(SkillEffectTimingType::Attacking, context, SkillEffectType::Sacrifice,
                      [&](const CSkillEffect& effect) { sacrificed |= sacrifice(unit, effect, damaged); });
    if (!sacrificed) {
        launch(unit, damaged, 1.0, 0);
        // Read after the first launch, so attacks gained during it count. Those gained during the
        // extra attacks do not lengthen the loop and are cleared after it.
        const int32_t extraAttacks = unit->extraAttackTimes;
        for (int32_t i = 1; i <= extraAttacks; ++i) {
            launch(unit, damaged, 1.0, static_cast<uint32_t>(i));
        }
        unit->extraAttackTimes = 0;
        unit->fetchEffect(SkillEffectTimingType::Attacking, context, SkillEffectType::ChainAttack,
                          [&](const CSkillEffect& effect) { chainAttacks(unit, effect, damaged); });
    }

    // `damaged` is a set, so a unit hit several times in the turn settles its losses once.
    for (const UnitPtr& victim : damaged) {
        victim->onDamage();
    }
    reportEvent(FightEventType::AttackEnd, unit);
}

bool CBattle::sacrifice(const UnitPtr& unit, const CSkillEffect& effect, UnitSet& damaged)
{
    const std::vector<int32_t>& values = effect.getValues();
    // The size is tested first, because min_element on an empty vector would return an end
    // iterator that must not be dereferenced.
    if (values.size() != 3 || *std::min_element(values.begin(), values.end()) < 1) {
        return false;
    }
    const auto mostEnemies = static_cast<size_t>(values[0]);
    const int32_t kind = values[1];
    const int32_t share = values[2];

    UnitList enemies = getEnemySide(*unit)->getDefenders();
    shuffle(enemies);
    enemies.resize(std::min(enemies.size(), mostEnemies));
    if (unit->getHp() == 0) {
        return false;
    }

    // Any other kind deals no damage, yet the enemies are still reported with a loss of 0 and the
    // unit still gives itself up.
    const uint32_t hitPoints = kind == kSacrificeHitPoints ? unit->getAmount() * unit->getHp() : 0;
    const auto damage = saturate<uint32_t>(floatShare(hitPoints, static_cast<float>(share)));
    ResultList results;
    for (const UnitPtr& enemy : enemies) {
        if (enemy->getHp() != 0) {
            // The damage is not split among the enemies, and only whole soldiers fall: 1000 damage
            // against 300 hit points kills 3.
            const uint32_t killed = damage / enemy->getHp();
            enemy->reduceDefendScale(unit, killed);
            damaged.insert(enemy);
            results.push_back({enemy, {{SkillEffectType::Soldiers, negated(killed)}}});
        }
    }
    unit->suicide();
    damaged.insert(unit);
    reportResults({SkillEffectTimingType::Attacking, unit, &effect, 0}, results);
    return true;
}

void CBattle::chainAttacks(const UnitPtr& unit, const CSkillEffect& effect, UnitSet& damaged)
{
    // An effect that allows more attacks than the limit is ignored altogether, not cut down to it.
    if (effect.getValues().size() != 3 || effect.getValues()[2] > kMostChainedAttacks) {
        return;
    }
    const std::vector<int32_t> values = effect.rollValues(*unit);
    const int32_t chance = values[0];
    const double scale = static_cast<double>(values[1]) / kFullRate;
    const int32_t mostAttacks = values[2];
    if (getEnemySide(*unit)->getDefenders().empty()) {
        return;
    }
    // The chance is rolled anew before each attack and the first failure ends the chain: at one
    // half, three attacks in a row come up once in eight tries.
    for (int32_t made = 0; made < mostAttacks && rollChance(chance); ++made) {
        if (made == 0) {
            reportResult({SkillEffectTimingType::Attacking, unit, &effect, 0}, unit, {});
        }
        launch(unit, damaged, scale, static_cast<uint32_t>(made + 1));
    }
}

void CBattle::launch(const UnitPtr& attacker, UnitSet& damaged, double scale, uint32_t index)
{
    // Raised before the targets are chosen, so what these effects change can still affect the
    // choice.
    attacker->onSkillTiming(SkillEffectTimingType::AttackStart, {this, attacker, nullptr}, index);
    const UnitList targets = chooseAttackTarget(attacker, {}, index);

    double restScale = 0;
    for (const UnitPtr& target : targets) {
        const double soldiers = attacker->getAttackScale(target->getDefendScale());
        restScale = doAttack(attacker, target, soldiers * scale, damaged, false, index);
    }

    // Only an attack on a single target flows on to others.
    while (targets.size() == 1 && restScale > kLeastOverflow) {
        const UnitList further = chooseAttackTarget(attacker, {}, 0);
        if (further.empty()) {
            break;
        }
        // The rest is passed on as it is, without applying `scale` again. A rest of 0.3 goes on to
        // another target; 0.1 ends the attack.
        restScale = doAttack(attacker, further.front(), restScale, damaged, true, index);
    }
}

UnitList CBattle::chooseAttackTarget(const UnitPtr& attacker, const UnitSet& excluded, uint32_t index) const
{
    return TargetChoice(*this, attacker, getEnemySide(*attacker)->getDefenders(excluded), index).choose();
}

double CBattle::doAttack(const UnitPtr& attacker, const UnitPtr& target, double scale, UnitSet& damaged,
                         bool isOverflow, uint32_t index)
{
    const BattleContext context{this, attacker, target};
    // Effects of both units act before the hit is calculated, the attacker's first, so their
    // changes already count in it.
    attacker->onSkillTiming(SkillEffectTimingType::Attacking, context, index);
    target->onSkillTiming(SkillEffectTimingType::BeingAttacked, context, index);

    const AttackResult hit = attacker->attack(this, target, scale, false, index);
    HitReactions(context, hit, damaged, index).run(isOverflow);
    return hit.restScale;
}

} // namespace battle
