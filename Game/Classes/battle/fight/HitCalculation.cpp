/*
 * Works out what one hit does to its target. resolve drives the steps: a dodge ends the hit;
 * otherwise a base damage from attack and defense is scaled by the damage, critical and parry
 * rates, then reduced by the trap limit, shields, stored damage and thresholds before kill turns
 * it into losses. The steps ask both units for effects through ask and report changes to the
 * battle. Some results outlive the call: the target's damageRemainder, shield capacity and stored
 * damage, and the attacker's critical stacks and extra attacks.
 */
#include "battle/fight/HitCalculation.h"

#include "base/Saturate.h"
#include "battle/BattleRandom.h"
#include "battle/fight/CBattle.h"
#include "battle/tables/BattleConfigInfo.h"
#include "battle/units/CFightArmy.h"

#include <algorithm>

namespace battle {
namespace {

using enum SkillEffectType;

// Attack plus resistance at or below this counts as zero, which keeps baseDamage from dividing by
// nothing.
constexpr double kLeastDenominator = 0.00001;
/// A hit of at most this much, the carried remainder included, did not happen.
constexpr double kLeastDamage = 0.1;
/// Effects that grow with a number of soldiers count at least this many.
constexpr uint32_t kLeastCountedSoldiers = 1000;
/// The only kind of stacking that exists.
constexpr int32_t kStackOnCriticalHit = 18;
constexpr int32_t kMostExtraAttacks = 10;

} // namespace

// m_attacker and m_target refer to this object's own m_context, not to the arguments, so m_context
// has to stay declared before them.
HitCalculation::HitCalculation(const CBattle& battle, const UnitPtr& attacker, const UnitPtr& target, uint32_t index)
    : m_config(battle.getConfig()), m_context{&battle, attacker, target}, m_attacker(m_context.actor),
      m_target(m_context.other), m_index(index)
{}

template <typename Handler>
void HitCalculation::ask(const UnitPtr& holder, SkillEffectTimingType timing, SkillEffectType type, Handler handler)
{
    holder->fetchEffect(timing, m_context, type, [&](CSkillEffect& effect) {
        if (!effect.getValues().empty()) {
            handler(Offer{effect, effect.getValues().front(), holder, timing});
        }
    });
}

template <typename Handler>
void HitCalculation::askAttacker(SkillEffectType type, Handler handler)
{
    ask(m_attacker, SkillEffectTimingType::Attacking, type, handler);
}

template <typename Handler>
void HitCalculation::askTarget(SkillEffectType type, Handler handler)
{
    ask(m_target, SkillEffectTimingType::BeingAttacked, type, handler);
}

void HitCalculation::report(const Offer& offer, const UnitPtr& subject, SkillEffectType key, int64_t value) const
{
    m_context.battle->reportResult({offer.timing, offer.holder, &offer.effect, m_index}, subject,
                                   {{key, static_cast<int32_t>(value)}});
}

AttackResult HitCalculation::resolve(double scale, bool isCounter)
{
    // A dodge returns before the other effects are asked, so shields, stacks and the carried
    // remainder stay as they were.
    if (rollDodge()) {
        return {.flags = AttackResult::kNormal | AttackResult::kDodged};
    }
    const std::optional<double> base = baseDamage(scale, isCounter);
    if (!base) {
        return {};
    }
    double damage = *base * static_cast<double>(damageFactor()) / kFullRate;

    int32_t flags = AttackResult::kNormal;
    if (rollCritical()) {
        damage = damage * static_cast<double>(criticalFactor()) / kFullRate;
        grantExtraAttacks();
        flags = AttackResult::kCritical;
    }
    if (rollParry()) {
        // parryDamageReduction is the share taken away: at a quarter of kFullRate, 80 damage
        // becomes 60.
        const uint32_t shareTaken = uint32_t{kFullRate} - m_config.parryDamageReduction;
        damage = shareTaken * damage / kFullRate;
        flags |= AttackResult::kParried;
    }

    // Each step works on what the one before left, so a shield is drained before a share is
    // stored, and a threshold judges only the rest. The remainder from earlier hits joins last and
    // is neither shielded nor stored.
    damage = limitToTraps(damage);
    damage = absorbInShields(damage);
    damage = storeShare(damage);
    damage = applyThresholds(damage);
    return kill(flags, m_target->damageRemainder + damage, scale);
}

// Starts from the unit's bonus and adds the first value of each effect that comes up. The cap
// comes last, so effects are reported in full even where dodgeMax swallows part of them.
bool HitCalculation::rollDodge()
{
    int32_t chance = m_target->bonus.dodgeChance();
    askTarget(DodgeChance, [&](const Offer& offer) {
        wrappingAdd(chance, offer.value);
        report(offer, m_target, DodgeRate, offer.value);
    });
    return rollChance(std::min(chance, m_config.dodgeMax));
}

bool HitCalculation::rollCritical()
{
    int32_t chance = m_attacker->bonus.critChance();
    askAttacker(CritChance, [&](const Offer& offer) {
        wrappingAdd(chance, offer.value);
        report(offer, m_attacker, CritRate, offer.value);
    });
    return rollChance(std::min(chance, m_config.critMax));
}

bool HitCalculation::rollParry()
{
    int32_t chance = m_target->bonus.parryChance();
    askTarget(ParryChance, [&](const Offer& offer) {
        wrappingAdd(chance, offer.value);
        // The playback has always been told of this one as a dodge chance.
        report(offer, m_target, DodgeRate, offer.value);
    });
    return rollChance(std::min(chance, m_config.parryMax));
}

// The rate is replaced, not summed, so the last scaling effect that comes up wins. The part from
// speed is added after scaling and isn't touched by the rate.
uint32_t HitCalculation::attackPower(bool isCounter)
{
    int32_t rate = kFullRate;
    askAttacker(isCounter ? ScaleCounterAttack : ScaleAttack, [&](const Offer& offer) { rate = offer.value; });

    uint32_t fromSpeed = 0;
    askAttacker(AttackFromSpeed, [&](const Offer& offer) {
        fromSpeed = saturate<uint32_t>(floatShare(m_attacker->getAttackSpeed(), static_cast<float>(offer.value)));
        report(offer, m_attacker, AttackValue, fromSpeed);
    });
    return static_cast<uint32_t>(signedShare(m_attacker->getAttack(), rate)) + fromSpeed;
}

// Rate piercing goes first, flat piercing follows and stops at zero. With defense 200, a rate of
// half of kFullRate leaves 100 and a flat 30 then leaves 70; the other order would give 85.
int32_t HitCalculation::piercedDefense()
{
    auto defense = static_cast<int32_t>(m_target->getDefense());
    askAttacker(PierceDefenseRate, [&](const Offer& offer) {
        if (isShare(offer.value)) {
            defense = static_cast<int32_t>(int64_t{defense} * (kFullRate - offer.value) / kFullRate);
            report(offer, m_target, DefenseRate, negated(offer.value));
        }
    });
    askAttacker(PierceDefenseValue, [&](const Offer& offer) {
        if (offer.value >= 0) {
            defense = std::max(wrappingSum(defense, -offer.value), 0);
            report(offer, m_target, DefenseValue, -offer.value);
        }
    });
    return defense;
}

// Squares the attack, multiplies by scale and divides by attack plus k1 times defense. With attack
// 100, k1 times defense 300 and scale 2, that is 20000 / 400 = 50. Empty when the denominator is
// about zero or below.
std::optional<double> HitCalculation::baseDamage(double scale, bool isCounter)
{
    const double attack = attackPower(isCounter);
    const double resistance = static_cast<double>(m_config.k1) * piercedDefense();
    if (attack + resistance <= kLeastDenominator) {
        return std::nullopt;
    }
    return attack * attack * scale / (attack + resistance);
}

// kFullRate is the neutral value that bonuses raise and reductions lower. If the two bounds cross,
// damageEffectMin wins because it is applied last. The final floor at zero keeps strong softening
// from turning damage negative.
int64_t HitCalculation::damageFactor()
{
    int32_t standing = wrappingSum(kFullRate, m_attacker->bonus.damageAddition);
    wrappingAdd(standing, negated(m_target->bonus.damageReduce));
    // The bounds hold for the standing bonuses only; what effects add to this one hit comes on top.
    int64_t factor = std::max(std::min(standing, m_config.damageEffectMax), m_config.damageEffectMin);

    askAttacker(StrengthenHit, [&](const Offer& offer) {
        const int32_t added = offer.effect.rollValues(*m_attacker).front();
        factor += added;
        report(offer, m_attacker, DamageFactor, added);
    });
    askTarget(SoftenHit, [&](const Offer& offer) {
        factor -= offer.value;
        report(offer, m_target, DamageFactor, negated(offer.value));
    });
    factor += factorFromSoldierCounts();
    return std::max<int64_t>(factor, 0);
}

// Amount and kills are lifted to kLeastCountedSoldiers, so an army of 300 counts as 1000; losses
// have no such floor.
int64_t HitCalculation::factorFromSoldierCounts()
{
    int64_t factor = 0;
    const auto addPerSoldier = [&](const Offer& offer, const UnitPtr& subject, uint32_t soldiers) {
        const int64_t added = signedShare(soldiers, offer.value);
        factor += added;
        report(offer, subject, DamageFactor, added);
    };
    askAttacker(DamageByAmount, [&](const Offer& offer) {
        addPerSoldier(offer, m_attacker, std::max(m_attacker->getAmount(), kLeastCountedSoldiers));
    });
    askAttacker(DamageByKills, [&](const Offer& offer) {
        if (const auto army = m_attacker->getArmy()) {
            addPerSoldier(offer, army, std::max(army->getBeatTotal(), kLeastCountedSoldiers));
        }
    });
    askAttacker(DamageByLosses, [&](const Offer& offer) {
        if (const auto army = m_attacker->getArmy()) {
            addPerSoldier(offer, army, army->getMissingAmount());
        }
    });
    return factor;
}

int64_t HitCalculation::criticalFactor()
{
    int64_t factor = uint32_t{kFullRate} + m_config.criticalHit;
    askAttacker(CritDamage, [&](const Offer& offer) {
        const int64_t added = offer.effect.rollValues(*m_attacker).front();
        factor += added;
        report(offer, m_attacker, DamageFactor, added + m_config.criticalHit);
    });
    askAttacker(StackCritDamage, [&](const Offer& offer) {
        const std::vector<int32_t>& values = offer.effect.getValues();
        if (values.size() == 2 && values[0] == kStackOnCriticalHit && values[1] >= 0) {
            // The counter belongs to the effect, not to this hit. Starting from 0 with values[1]
            // at 500, the first three critical hits on which it comes up add 500, 1000 and 1500.
            int32_t& stack = offer.effect.getStackCounter();
            wrappingAdd(stack, values[1]);
            factor += stack;
            report(offer, m_attacker, DamageFactor, stack);
        }
    });
    return factor;
}

void HitCalculation::grantExtraAttacks()
{
    // While extraAttackTimes is non-zero no effect is asked, so a standing grant is neither
    // replaced nor extended.
    if (m_attacker->extraAttackTimes != 0) {
        return;
    }
    askAttacker(ExtraAttacksOnCrit, [&](const Offer& offer) {
        const std::vector<int32_t>& values = offer.effect.getValues();
        const bool isSound =
            values.size() == 2 && isShare(values[0]) && values[1] >= 0 && values[1] <= kMostExtraAttacks;
        // The values are checked before the roll, so an unsound effect draws no number here. If
        // several pass, the last one sets the count.
        if (isSound && rollChance(values[0])) {
            m_attacker->extraAttackTimes = values[1];
        }
    });
}

double HitCalculation::limitToTraps(double damage) const
{
    if (m_attacker->getRoleType() != RoleType::Trap) {
        return damage;
    }
    const double limit = m_attacker->getHp() * m_attacker->getAmount();
    return damage < limit ? damage : limit;
}

double HitCalculation::absorbInShields(double damage)
{
    constexpr SkillEffectTimingType kTiming = SkillEffectTimingType::BeingAttacked;
    // Shields are drained one after another, and the drain is written back through capacity.
    // Against 250 damage a shield of 100 drops to 0 and lets 150 through; against 80 it keeps 20
    // and lets nothing through.
    m_target->fetchEffectEx(kTiming, m_context, Shield, [&](CSkillEffect& effect, int32_t& capacity) {
        if (capacity < 1) {
            return;
        }
        const auto wholeDamage = saturate<int32_t>(damage);
        if (capacity < wholeDamage) {
            damage -= capacity;
            capacity = 0;
        } else {
            wrappingAdd(capacity, negated(wholeDamage));
            damage = 0;
        }
        report({effect, capacity, m_target, kTiming}, m_target, ShieldLeft, negated(capacity));
    });
    return damage;
}

/// What is stored here is released by HitReactions.
double HitCalculation::storeShare(double damage)
{
    // values[0] is the share taken out of the hit, values[2] the share of that which is kept. If
    // both are half of kFullRate, 200 damage becomes 100 and 50 is stored. The store is
    // overwritten, not added to.
    const auto store = [&](const CSkillEffect& effect, int32_t& stored) {
        if (effect.getValues().size() != 3 || !isShare(effect.getValues()[0])) {
            return;
        }
        const std::vector<int32_t> values = effect.rollValues(*m_target);
        const double absorbed = damage * values[0] / kFullRate;
        damage = damage > absorbed ? damage - absorbed : 0.0;
        stored = saturate<int32_t>(absorbed * values[2] / kFullRate);
    };
    m_target->fetchEffectEx(SkillEffectTimingType::BeingAttacked, m_context, StoreDamage, store);
    return damage;
}

double HitCalculation::applyThresholds(double damage)
{
    askTarget(DamageThreshold, [&](const Offer& offer) {
        if (offer.effect.getValues().size() == 1 && damage <= offer.value) {
            damage = 0;
        }
    });
    return damage;
}

AttackResult HitCalculation::kill(int32_t flags, double damage, double scale) const
{
    const uint32_t hp = m_target->getHp();
    // Leaves damageRemainder untouched, and rules out a division by zero hit points below.
    if (damage <= kLeastDamage || hp == 0) {
        return {};
    }
    const uint32_t soldiers = m_target->getDefendScale();
    const double hitPoints = static_cast<double>(hp) * soldiers;
    if (damage <= hitPoints) {
        // Only whole soldiers die and the rest is carried over: 100 damage at 30 hit points each
        // kills 3 and leaves 10.
        const auto killed = saturate<uint32_t>(damage / hp);
        m_target->damageRemainder = damage - static_cast<double>(killed * hp);
        return {flags, 0.0, killed, damage};
    }

    const bool isTrap = m_attacker->getRoleType() == RoleType::Trap;
    const double leastSpent = isTrap ? m_config.trapOverFlowRate : m_config.overFlowRate;
    // The unspent part of scale is handed back, after charging at least leastSpent. With scale 10
    // and 400 damage against 300 hit points a quarter is unspent, giving 2.5; were leastSpent 90%
    // of kFullRate, only 1 would remain. A target with no soldiers left also lands here, with
    // nobody killed.
    const double restScale = std::min((1.0 - leastSpent / kFullRate) * scale, (1.0 - hitPoints / damage) * scale);
    m_target->damageRemainder = 0;
    return {flags, restScale, soldiers, damage};
}

} // namespace battle
