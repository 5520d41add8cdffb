/*
 * Applies one calculated hit to the battle and runs what it triggers. run books the losses and
 * reports the hit, lets the target react to it, uses up traps, and then goes through splash,
 * reflection, counters, restoring, the release of stored damage and strikes by amount. The
 * handlers share the hit and the two units by reference, and bookLosses adds the units it is given
 * to the caller's damaged set. m_countered passes word from a counter to strikeAfterCounter.
 * Reordering the steps would change which losses the later ones see.
 */
#include "battle/fight/HitReactions.h"

#include "base/Saturate.h"
#include "battle/BattleRandom.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightTrap.h"

#include <algorithm>
#include <cmath>

namespace battle {
namespace {

using enum SkillEffectType;
using Timing = SkillEffectTimingType;

/// What the selecting value of a reactive effect can name.
enum ReactionKind : int32_t {
    // The handlers know just some of these: guard takes kDodge and kParry, counterAfterDodge only
    // kScaledCounter. In rally the number is also the amount added, so renumbering changes the
    // strength of the effect.
    kAttack = 1,
    kDefense = 2,
    kHitPoints = 3,
    kDamageDealt = 4,
    kDamageTaken = 5,
    kAttackSpeed = 6,
    kDodge = 9,
    kParry = 10,
    kFullCounter = 13,
    kScaledCounter = 16,
};

/// A strike's counter keeps the round in its high half and that round's strikes in the low half.
constexpr int kRoundShift = 16;
constexpr uint32_t kUsesMask = 0xFFFF;

// A hit can carry several flags but gets one kind, so the order of the tests matters: a parried
// critical hit is reported as CriticalLoss.
SkillEffectType lossKind(const AttackResult& hit, bool isOverflow)
{
    if (hit.has(AttackResult::kCritical)) {
        return CriticalLoss;
    }
    if (hit.has(AttackResult::kDodged)) {
        return DodgedLoss;
    }
    if (hit.has(AttackResult::kParried)) {
        return ParriedLoss;
    }
    return isOverflow ? OverflowLoss : Soldiers;
}

/// The kind doubles as the amount. Returns what changed.
ResultList rally(const UnitPtr& army, int32_t kind)
{
    const auto raise = [&](BonusField field, SkillEffectType key, int32_t reported) {
        wrappingAdd(army->bonus.*field, kind);
        return ResultList{{army, {{key, reported}}}};
    };
    switch (kind) {
    case kAttack:
        return raise(&FightBonus::attackRate, AttackRate, kind);
    case kDefense:
        return raise(&FightBonus::defenseRate, DefenseRate, kind);
    case kDamageDealt:
        return raise(&FightBonus::damageAddition, DamageFactor, kind);
    case kDamageTaken:
        // The reduction grows but is reported as a negative damage factor, since it lowers the
        // damage the army takes.
        return raise(&FightBonus::damageReduce, DamageFactor, -kind);
    case kAttackSpeed:
        return raise(&FightBonus::attackSpeedRate, AttackSpeedRate, kind);
    default:
        return {};
    }
}

} // namespace

HitReactions::HitReactions(const BattleContext& context, const AttackResult& hit, UnitSet& damaged, uint32_t index)
    : m_context(context), m_battle(*context.battle), m_attacker(context.actor), m_target(context.other), m_hit(hit),
      m_damaged(damaged), m_index(index)
{}

void HitReactions::run(bool isOverflow)
{
    // Losses come before the report and the reactions, so isDoomed and the handlers are asked
    // after the target has paid for the hit.
    if (m_hit.killedAmount != 0) {
        bookLosses(m_target, m_attacker, m_hit.killedAmount);
    }
    if (m_hit.flags != 0) {
        m_battle.reportResult({Timing::Attacking, m_attacker, nullptr, m_index}, m_target,
                              {{lossKind(m_hit, isOverflow), negated(m_hit.killedAmount)}});
        reactToLandedHit();
    }
    // From here on the steps run whether or not the hit has any flags.
    useUpTraps();

    m_attacker->fetchEffect(Timing::Attacking, m_context, Splash,
                            [this](const CSkillEffect& effect) { splash(effect); });
    askTarget(Timing::BeingAttacked, Reflect, &HitReactions::reflect);
    askTarget(Timing::BeingAttacked, CounterWhenHit, &HitReactions::counterWhenHit);
    strikeAfterCounter();
    askTarget(Timing::BeingAttacked, RestoreFromDamage, &HitReactions::restoreFromDamage);
    m_target->fetchEffectEx(
        Timing::BeingAttacked, m_context, StoreDamage,
        [this](const CSkillEffect& effect, int32_t& stored) { releaseStoredDamage(effect, stored); });
    strikeByAmount(m_attacker, m_target);
}

void HitReactions::reactToLandedHit()
{
    askTarget(Timing::HitReaction, GuardWhenHit, &HitReactions::guard);
    if (m_target->isDoomed()) {
        askTarget(Timing::HitReaction, DeathRally, &HitReactions::rallyOnDeath);
    }
    if (m_hit.has(AttackResult::kDodged)) {
        // A dodge uses up the extra dodge rate. Because guard runs earlier, what it added on this
        // same hit is cleared too; the extra parry rate below works the same way.
        m_target->bonus.dodgeRateExtra = 0;
        askTarget(Timing::HitReaction, DodgeCounter, &HitReactions::counterAfterDodge);
        strikeAfterCounter();
    }
    if (m_hit.has(AttackResult::kParried)) {
        m_target->bonus.parryRateExtra = 0;
        askTarget(Timing::HitReaction, ParryReaction, &HitReactions::reactToParry);
    }
}

void HitReactions::askTarget(Timing timing, SkillEffectType type, Reaction reaction)
{
    m_target->fetchEffect(timing, m_context, type, [&](const CSkillEffect& effect) { (this->*reaction)(effect); });
}

// The unit goes into m_damaged even when killed is zero, so a caller that wants to leave it out
// has to check first, as splash does.
void HitReactions::bookLosses(const UnitPtr& victim, const UnitPtr& killer, uint32_t killed)
{
    victim->reduceDefendScale(killer, killed);
    m_damaged.insert(victim);
}

void HitReactions::reportOnTarget(const CSkillEffect& effect, const UnitPtr& unit, ResultValues values) const
{
    m_battle.reportResult({Timing::HitReaction, m_target, &effect, m_index}, unit, values);
}

void HitReactions::reportStrikeBack(const CSkillEffect& effect, const ResultList& results) const
{
    m_battle.reportEvent(FightEventType::AttackStart, m_target);
    m_battle.reportResults({Timing::Attacking, m_target, &effect, m_index}, results);
    m_battle.reportEvent(FightEventType::AttackEnd, m_target);
}

void HitReactions::useUpTraps()
{
    if (m_attacker->getRoleType() != RoleType::Trap || m_attacker->getHp() == 0) {
        return;
    }
    // The role check above makes this cast valid. Traps are used up in whole pieces: 95 damage at
    // 40 hit points each costs 3.
    auto& trap = static_cast<CFightTrap&>(*m_attacker);
    const auto used = saturate<uint32_t>(std::ceil(m_hit.damage / trap.getHp()));
    trap.setAmount(flooredDifference(trap.getAmount(), used));
}

void HitReactions::guard(const CSkillEffect& effect)
{
    const std::vector<int32_t>& values = effect.getValues();
    if (values.size() != 2) {
        return;
    }
    if (values[0] == kParry) {
        wrappingAdd(m_target->bonus.parryRateExtra, values[1]);
        reportOnTarget(effect, m_target, {{ParryRate, values[1]}});
    } else if (values[0] == kDodge) {
        wrappingAdd(m_target->bonus.dodgeRateExtra, values[1]);
        reportOnTarget(effect, m_target, {{DodgeRate, values[1]}});
    } else {
        reportOnTarget(effect, m_target, {});
    }
}

void HitReactions::rallyOnDeath(const CSkillEffect& effect)
{
    const std::vector<int32_t>& values = effect.getValues();
    if (values.size() != 2 || values[0] < 0 || values[1] < 0) {
        return;
    }
    // values[0] is only checked; values[1] selects both the kind and the amount. The whole list is
    // shuffled though one army is used, and picking an index instead could draw different random
    // numbers.
    UnitList armies = m_battle.getEnemySide(*m_target)->getDefenders({m_target});
    shuffle(armies);
    if (!armies.empty()) {
        m_battle.reportResults({Timing::HitReaction, m_target, &effect, m_index}, rally(armies.front(), values[1]));
    }
}

// Raising hpRate is the one change made here without a report. A full counter uses the target's
// attack scale as it is and, unlike the other counters, leaves m_countered alone, so it earns no
// strike by amount.
void HitReactions::reactToParry(const CSkillEffect& effect)
{
    const std::vector<int32_t>& values = effect.getValues();
    if (values.size() != 2) {
        return;
    }
    if (values[0] == kFullCounter && m_attacker->canBeAttacked()) {
        counterAttack(effect, m_target->getAttackScale(0));
    } else if (values[0] == kHitPoints) {
        wrappingAdd(m_target->bonus.hpRate, values[1]);
    } else if (values[0] == kDefense) {
        wrappingAdd(m_target->bonus.defenseRate, values[1]);
        reportOnTarget(effect, m_target, {{DefenseRate, values[1]}});
    }
}

void HitReactions::counterAfterDodge(const CSkillEffect& effect)
{
    const std::vector<int32_t>& values = effect.getValues();
    if (values.size() == 2 && values[0] == kScaledCounter && m_attacker->canBeAttacked()) {
        counterAttack(effect, counterScale(values[1]));
        m_countered = true;
    }
}

void HitReactions::counterWhenHit(const CSkillEffect& effect)
{
    const std::vector<int32_t>& values = effect.getValues();
    if (values.size() == 1 && values[0] >= 0 && m_attacker->canBeAttacked()) {
        counterAttack(effect, counterScale(values[0]));
        m_countered = true;
    }
}

double HitReactions::counterScale(int32_t rate) const
{
    return static_cast<double>(m_target->getAttackScale(0)) * rate / kFullRate;
}

void HitReactions::counterAttack(const CSkillEffect& effect, double scale)
{
    // The answer to a dodge is calculated and booked like an ordinary hit. The others book even no losses, which
    // still shrinks the attacker's shadow.
    const bool isOrdinary = effect.getType() == DodgeCounter;
    const Timing timing = effect.getType() == ParryReaction ? Timing::HitReaction : Timing::Attacking;

    // Both events are sent even if the answer comes to nothing, so this start has its end below.
    m_battle.reportEvent(FightEventType::AttackStart, m_target);
    const AttackResult answer = m_target->attack(&m_battle, m_attacker, scale, !isOrdinary, m_index);
    if (answer.killedAmount != 0 || !isOrdinary) {
        bookLosses(m_attacker, m_target, answer.killedAmount);
    }
    if (answer.flags != 0) {
        m_battle.reportResult({timing, m_target, &effect, m_index}, m_target, {});
        m_battle.reportResult({timing, m_target, nullptr, m_index}, m_attacker,
                              {{lossKind(answer, false), negated(answer.killedAmount)}});
    }
    m_battle.reportEvent(FightEventType::AttackEnd, m_target);
}

void HitReactions::strikeAfterCounter()
{
    if (m_countered) {
        // Cleared before striking, so that a dodge counter doesn't earn a second strike when run
        // calls this again. The roles are swapped: the target strikes the attacker.
        m_countered = false;
        strikeByAmount(m_target, m_attacker);
    }
}

void HitReactions::splash(const CSkillEffect& effect)
{
    const std::vector<int32_t>& values = effect.getValues();
    if (values.size() != 1 || values[0] < 0) {
        return;
    }
    const UnitPtr neighbor = m_battle.getOwnSide(*m_target)->getAliveNeighbor(m_target);
    if (!neighbor || neighbor->getHp() == 0) {
        return;
    }
    // Worked out from the damage, not the kills, and against the neighbor's own hit points: 600
    // damage at half of kFullRate is 300, which kills 6 at 50 each.
    const auto killed = saturate<uint32_t>(values[0] * m_hit.damage / kFullRate / neighbor->getHp());
    if (killed != 0) {
        bookLosses(neighbor, m_attacker, killed);
    }
    m_battle.reportResult({Timing::Attacking, m_attacker, &effect, m_index}, neighbor, {{SplashLoss, negated(killed)}});
}

void HitReactions::reflect(const CSkillEffect& effect)
{
    const std::vector<int32_t>& values = effect.getValues();
    if (values.size() != 1 || !m_attacker->canBeAttacked() || m_attacker->getHp() == 0) {
        return;
    }
    // values[0] is counted on top of the full damage, so 0 sends back all of it and a negative
    // value less. For 300 damage, a value of 0 and 100 hit points each, 3 attackers fall.
    const auto reflected = saturate<uint32_t>(m_hit.damage * wrappingSum(values[0], kFullRate) / kFullRate);
    const uint32_t killed = reflected / m_attacker->getHp();
    bookLosses(m_attacker, m_target, killed);
    reportStrikeBack(effect, {{m_attacker, {{Soldiers, negated(killed)}}}});
}

void HitReactions::restoreFromDamage(const CSkillEffect& effect)
{
    const std::vector<int32_t>& values = effect.getValues();
    if (values.size() != 1 || !m_target->isArmy()) {
        return;
    }
    // values[0] caps the damage that counts, not the soldiers restored. With 500 damage, a cap of
    // 200 and 30 hit points each, 200 / 30 brings back 6. A negative cap makes the next check
    // return.
    const int32_t counted = m_hit.damage > values[0] ? values[0] : saturate<int32_t>(m_hit.damage);
    if (counted < 0 || m_target->getHp() == 0) {
        return;
    }
    const uint32_t restored = static_cast<uint32_t>(counted) / m_target->getHp();
    m_target->getArmy()->setAmount(m_target->getAmount() + restored);
    m_battle.reportResult({Timing::BeingAttacked, m_target, &effect, m_index}, m_target,
                          {{Soldiers, static_cast<int32_t>(restored)}});
}

void HitReactions::releaseStoredDamage(const CSkillEffect& effect, int32_t& stored)
{
    if (effect.getValues().size() != 3 || !isShare(effect.getValues()[0]) || stored < 0) {
        return;
    }
    const int32_t mostEnemies = effect.rollValues(*m_target)[1];
    // Emptied as it is read, so the same damage can't be released twice.
    const auto damage = static_cast<uint32_t>(std::exchange(stored, 0));
    if (damage == 0) {
        return;
    }

    // As on the server, a defender releases onto what its attacker can reach.
    const UnitPtr& reachOf = isDefending(m_target->getCampType()) ? m_attacker : m_target;
    UnitList enemies = m_battle.getEnemySide(*m_target)->getCanAttackTargets(reachOf->getAttackTargetType());
    shuffle(enemies);
    // Takes the smaller number so that resize can only shrink the list; growing it would add null
    // units. A negative limit becomes zero.
    enemies.resize(std::min(enemies.size(), static_cast<size_t>(std::max(mostEnemies, 0))));

    ResultList results;
    for (const UnitPtr& enemy : enemies) {
        if (enemy->getHp() == 0) {
            return;
        }
        // The damage is split by the number of enemies chosen, not by the limit: 900 over 3
        // enemies is 300 each, which kills 6 at 50 hit points. Both divisions drop the fraction.
        const uint32_t killed = damage / static_cast<uint32_t>(enemies.size()) / enemy->getHp();
        bookLosses(enemy, m_target, killed);
        results.push_back({enemy, {{Soldiers, negated(killed)}}});
    }
    reportStrikeBack(effect, results);
}

// Kills by the striker's head count, whatever damage the hit did, with values[1] as the limit for
// one round. The attacker strikes at the end of run, the target only after a counter.
void HitReactions::strikeByAmount(const UnitPtr& striker, const UnitPtr& victim)
{
    const auto strike = [&](const CSkillEffect& effect, int32_t& counter) {
        const std::vector<int32_t>& values = effect.getValues();
        if (values.size() != 2 || victim->isDoomed()) {
            return;
        }
        const auto round = static_cast<uint32_t>(m_battle.getRound());
        const auto packed = static_cast<uint32_t>(counter);
        // A count from another round reads as 0, so nothing has to reset the counter between
        // rounds. Two strikes used in round 3 are kept as 3 times 65536 plus 2, or 196610.
        const uint32_t uses = packed >> kRoundShift == round ? packed & kUsesMask : 0;
        // Compared as signed 64-bit numbers, so a limit of zero or below allows no strike; in an
        // unsigned comparison -1 would be a huge limit.
        if (int64_t{uses} >= values[1]) {
            return;
        }
        const double shareTaken = 1.0 - static_cast<double>(rollStrikeResistance(victim)) / kFullRate;
        const auto product = static_cast<uint64_t>(int64_t{values[0]} * striker->getAmount());
        // With 2000 soldiers and values[0] at a quarter of kFullRate the strike is worth 500; a
        // resistance of half of kFullRate leaves 250.
        const auto killed = saturate<uint32_t>(shareTaken * static_cast<uint32_t>(product / kFullRate));
        bookLosses(victim, striker, killed);
        counter = static_cast<int32_t>(round << kRoundShift | ((uses + 1) & kUsesMask));
        m_battle.reportResult({Timing::Attacking, striker, &effect, m_index}, victim, {{Soldiers, negated(killed)}});
    };
    striker->fetchEffectEx(Timing::Attacking, m_context, StrikeByAmount, strike);
}

/// Every such effect rolls, and the last that comes up counts.
int32_t HitReactions::rollStrikeResistance(const UnitPtr& victim)
{
    int32_t resisted = 0;
    victim->fetchEffect(Timing::BeingAttacked, m_context, ResistStrike, [&](const CSkillEffect& effect) {
        const std::vector<int32_t>& values = effect.getValues();
        // The bound on values[1] keeps the share taken in strikeByAmount from falling below zero.
        // The checks come before the roll, so values above kFullRate draw no number here.
        if (values.size() == 2 && values[0] <= kFullRate && values[1] <= kFullRate && rollChance(values[0])) {
            resisted = values[1];
        }
    });
    return resisted;
}

} // namespace battle
