/*
 * Holds what heroes, armies, towers and traps share: final stats, the entry point for a hit, the
 * kill count and the kept effects. Stats take the subclass's virtual base values and apply the
 * public bonus on each call, so a changed bonus shows at once. Effects enter through keepEffect
 * and are later run by timing in onSkillTiming, or by kind through offeredEffects, which the fetch
 * templates call. attack and onSkillTiming use shared_from_this, so a shared pointer must already
 * own the unit.
 */
#include "battle/units/CFightUnit.h"

#include "battle/fight/HitCalculation.h"

#include <algorithm>
#include <functional>

namespace battle {

bool ByBattleIndex::operator()(const UnitPtr& left, const UnitPtr& right) const
{
    // Every unit of a fight has its own index; the address only tells apart units that stand in none.
    if (left->getBattleIndex() != right->getBattleIndex())
        return left->getBattleIndex() < right->getBattleIndex();
    // std::less gives a total order even for unrelated pointers, which the built-in operator does
    // not promise.
    return std::less<>()(left.get(), right.get());
}

namespace {

uint32_t effectiveStat(uint32_t base, int32_t rate, int32_t value)
{
    // A rate is a change relative to kFullRate, so 0 means the plain base; the floor of 0 keeps a
    // cut beyond the full rate from turning the share negative.
    const int32_t factor = std::max(wrappingSum(rate, kFullRate), 0);
    // The flat value is added after the share and so is not scaled by the rate. A share of 150
    // with a value of -200 gives -50, which returns 0.
    const int64_t total = signedShare(base, factor) + value;
    return total > 0 ? static_cast<uint32_t>(total) : 0;
}

} // namespace

const char* FightCampTypeToString(FightCampType camp)
{
    switch (camp) {
    case FightCampType::Attacker:
        return "Attacker";
    case FightCampType::AttackerFriend:
        return "AttackerFriend";
    case FightCampType::Defender:
        return "Defender";
    case FightCampType::DefenderFriend:
        return "DefenderFriend";
    default:
        return "Unknown";
    }
}

TargetKind targetKindOf(RoleType role)
{
    switch (role) {
    case RoleType::Hero:
        return TargetKind::Hero;
    case RoleType::Army:
        return TargetKind::Army;
    case RoleType::Tower:
        return TargetKind::Tower;
    case RoleType::Trap:
        return TargetKind::Trap;
    }
    return TargetKind::None;
}

CFightUnit::CFightUnit(FightCampType camp, uint64_t ownerId, uint32_t queueId)
    : m_campType(camp), m_ownerId(ownerId), m_queueId(queueId)
{}

uint32_t CFightUnit::getAttack() const
{
    return effectiveStat(getAttackBase(), bonus.attackRate, bonus.attackValue);
}

uint32_t CFightUnit::getDefense(int32_t extraRate) const
{
    return effectiveStat(getDefenseBase(), wrappingSum(extraRate, bonus.defenseRate), bonus.defenseValue);
}

uint32_t CFightUnit::getHp(int32_t extraRate) const
{
    return effectiveStat(getHpBase(), wrappingSum(extraRate, bonus.hpRate), bonus.hpValue);
}

uint32_t CFightUnit::getAttackSpeed() const
{
    return effectiveStat(getAttackSpeedBase(), bonus.attackSpeedRate, bonus.attackSpeedValue);
}

const StatusLimits& CFightUnit::getLimits() const
{
    static const StatusLimits kNone;
    return kNone;
}

AttackResult CFightUnit::attack(const CBattle* battle, const UnitPtr& target, double scale, bool isCounter,
                                uint32_t index)
{
    // The empty result has no flag set, which tells a hit that never took place from a dodged one.
    if (!isAlive() || !target || !target->isAlive() || battle == nullptr) {
        return {};
    }
    return HitCalculation(*battle, shared_from_this(), target, index).resolve(scale, isCounter);
}

void CFightUnit::addBeatAmount(const std::shared_ptr<CFightArmy>& army, uint32_t amount)
{
    if (army) {
        // Keys are weak pointers compared by owner, so kills are kept per army without keeping the
        // army alive, and an army that is gone still counts in the total.
        m_beatAmounts[army] += amount;
    }
}

uint32_t CFightUnit::getBeatTotal() const
{
    uint32_t total = 0;
    for (const auto& [army, amount] : m_beatAmounts) {
        total += amount;
    }
    return total;
}

bool CFightUnit::keepEffect(const CSkillEffect& effect)
{
    const auto outranks = [&effect](const EffectMap::value_type& kept) {
        // With level 3 kept, levels 2 and 3 of the same skill are refused; level 4 is added beside
        // it and does not replace it.
        return kept.second.getSkillId() == effect.getSkillId() && kept.second.getSkillLevel() >= effect.getSkillLevel();
    };
    const auto [first, last] = m_effects.equal_range(effect.getType());
    if (!effect.isValid() || std::any_of(first, last, outranks)) {
        return false;
    }
    m_effects.emplace(effect.getType(), effect);
    return true;
}

void CFightUnit::onSkillTiming(SkillEffectTimingType timing, const BattleContext& context, uint32_t index)
{
    if (m_effects.empty() || !isAlive()) {
        return;
    }
    const UnitPtr self = shared_from_this();
    for (const auto& [type, effect] : m_effects) {
        effect.onSkillTiming(timing, context, self, index);
    }
}

std::pair<CFightUnit::EffectMap::iterator, CFightUnit::EffectMap::iterator>
CFightUnit::offeredEffects(SkillEffectType type)
{
    auto range = m_effects.equal_range(type);
    // isDoomed is asked only when there is something to offer. Moving the start to the end makes
    // the range empty, so the fetch loops do nothing.
    if (range.first != range.second && isDoomed()) {
        range.first = range.second;
    }
    return range;
}

bool CFightUnit::addEffectAddion(const EffectAddtion& addition)
{
    m_effectAddions.push_back(addition);
    return true;
}

} // namespace battle
