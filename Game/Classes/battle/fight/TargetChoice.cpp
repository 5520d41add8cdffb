/*
 * Picks which of the candidate units an attacker goes for. choose tries three ways in a fixed
 * order: a taunting candidate, then the attacker's preferred soldier types, and last its targeting
 * AI. A way that yields targets ends the choice, so the effects of the later ones are not asked.
 * Effects can replace the order or the AI before it is used. The AI step may shuffle, sort or
 * reverse m_candidates in place, so a second call to choose can start from another sequence.
 */
#include "battle/fight/TargetChoice.h"

#include "battle/BattleRandom.h"
#include "battle/fight/CBattle.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightSide.h"

#include <algorithm>

namespace battle {
namespace {

constexpr SkillEffectTimingType kTiming = SkillEffectTimingType::AttackStart;

// The cast is unchecked, so the unit has to be an army. chooseByOrder and the AI cases that go by
// type rely on this for the candidates.
uint32_t armyTypeOf(const CFightUnit& army)
{
    return static_cast<const CFightArmy&>(army).getArmyType();
}

bool isWeaker(const UnitPtr& a, const UnitPtr& b)
{
    return a->getAttackScale(0) < b->getAttackScale(0);
}

bool isLarger(const UnitPtr& a, const UnitPtr& b)
{
    return a->getAmount() > b->getAmount();
}

} // namespace

// Effects are asked for before a target is known, so the context's second unit is null.
TargetChoice::TargetChoice(const CBattle& battle, const UnitPtr& attacker, UnitList candidates, uint32_t index)
    : m_battle(battle), m_attacker(attacker), m_context{&battle, attacker, nullptr},
      m_candidates(std::move(candidates)), m_index(index)
{}

UnitList TargetChoice::choose()
{
    if (m_candidates.empty()) {
        return {};
    }
    if (UnitList taunting = chooseTaunting(); !taunting.empty()) {
        return taunting;
    }
    if (const AttackOrder order = rollAttackOrder(); order.mask != 0) {
        UnitList preferred = chooseByOrder(order);
        // A trap only springs on the kind of soldier it was built for.
        if (!preferred.empty() || m_attacker->getRoleType() == RoleType::Trap) {
            return preferred;
        }
    }
    return chooseByAi(rollAttackAi());
}

UnitList TargetChoice::chooseTaunting() const
{
    UnitList targets;
    // The comparison below needs the attacker's army type, and the cast in armyTypeOf is valid
    // only for an army.
    if (!m_attacker->isArmy()) {
        return targets;
    }
    for (const UnitPtr& candidate : m_candidates) {
        candidate->fetchEffect(kTiming, m_context, SkillEffectType::Taunt, [&](const CSkillEffect& effect) {
            const std::vector<int32_t>& values = effect.getValues();
            if (values.size() == 1 && static_cast<uint32_t>(values[0]) == armyTypeOf(*m_attacker)) {
                targets.push_back(candidate);
                m_battle.reportResult({SkillEffectTimingType::Attacking, candidate, &effect, m_index}, candidate, {});
            }
        });
        // The first taunting candidate ends the search, and later ones are not asked. Its taunt
        // holds whether or not the attacker can reach it.
        if (!targets.empty()) {
            break;
        }
    }
    return targets;
}

AttackOrder TargetChoice::rollAttackOrder() const
{
    AttackOrder order = m_attacker->getAttackOrder();
    m_attacker->fetchEffect(kTiming, m_context, SkillEffectType::ReplaceAttackOrder, [&](const CSkillEffect& effect) {
        const std::vector<int32_t>& values = effect.getValues();
        // Mask and count are replaced together, and the last effect that comes up wins. A mask of
        // 0 makes choose go on to the AI.
        if (values.size() == 2) {
            order = {static_cast<uint32_t>(values[0]), static_cast<uint32_t>(values[1])};
            m_battle.reportResult({kTiming, m_attacker, &effect, m_index}, m_attacker, {});
        }
    });
    return order;
}

AttackAi TargetChoice::rollAttackAi() const
{
    AttackAi ai = m_attacker->getAttackAi();
    m_attacker->fetchEffect(kTiming, m_context, SkillEffectType::ReplaceAttackAi, [&](const CSkillEffect& effect) {
        if (effect.getValues().size() == 2) {
            const std::vector<int32_t> values = effect.rollValues(*m_attacker);
            ai = {static_cast<HeroArmyAttackAiType>(values[0]), static_cast<uint32_t>(values[1])};
            m_battle.reportResult({kTiming, m_attacker, &effect, m_index}, m_attacker, {});
        }
    });
    return ai;
}

/// An attack order holds whether or not the attacker could otherwise reach those soldiers.
UnitList TargetChoice::chooseByOrder(AttackOrder order) const
{
    // The mask can name several types at once: 6 takes types 2 and 4. A count of 0 sets no limit.
    UnitList targets =
        selectUnits(m_candidates, [order](const CFightUnit& army) { return (armyTypeOf(army) & order.mask) != 0; });
    if (order.count != 0 && targets.size() > order.count) {
        targets.resize(order.count);
    }
    return targets;
}

UnitList TargetChoice::chooseByAi(AttackAi ai)
{
    // A count of 0 stands for the whole list. The cases named All pass over the count altogether.
    const size_t count = ai.count != 0 ? ai.count : m_candidates.size();
    switch (ai.type) {
    case HeroArmyAttackAiType::Front:
        return firstReachable(count);
    case HeroArmyAttackAiType::MarkedOrRear:
        return markedOrRear(count);
    case HeroArmyAttackAiType::Random:
        shuffle(m_candidates);
        return firstReachable(count);
    case HeroArmyAttackAiType::Weakest:
        // A stable sort keeps equally weak candidates in their former order, so ties don't depend
        // on the library's sorting method.
        std::stable_sort(m_candidates.begin(), m_candidates.end(), isWeaker);
        return firstReachable(count);
    case HeroArmyAttackAiType::All:
        return firstReachable(m_candidates.size());
    case HeroArmyAttackAiType::AllInfantry:
        return allReachableOf(kInfantry);
    case HeroArmyAttackAiType::AllCavalry:
        return allReachableOf(kCavalry);
    case HeroArmyAttackAiType::AllAirForce:
        return allReachableOf(kAirForce);
    case HeroArmyAttackAiType::AllMechanized:
        return allReachableOf(kMechanized);
    case HeroArmyAttackAiType::Largest:
        std::stable_sort(m_candidates.begin(), m_candidates.end(), isLarger);
        return firstReachable(count);
    case HeroArmyAttackAiType::FrontRow:
        return frontRow(count);
    }
    // Reached when the type is a number that names no case, which the cast in rollAttackAi allows.
    return {};
}

bool TargetChoice::canReach(const CFightUnit& candidate) const
{
    return (m_attacker->getAttackTargetType() & candidate.getMoveType()) != 0;
}

UnitList TargetChoice::firstReachable(size_t count) const
{
    UnitList targets;
    for (const UnitPtr& candidate : m_candidates) {
        if (targets.size() == count) {
            break;
        }
        if (canReach(*candidate)) {
            targets.push_back(candidate);
        }
    }
    return targets;
}

UnitList TargetChoice::allReachableOf(ArmyTypeBit armyType) const
{
    return selectUnits(m_candidates,
                       [&](const CFightUnit& army) { return canReach(army) && armyTypeOf(army) == armyType; });
}

UnitList TargetChoice::markedOrRear(size_t count)
{
    UnitList marked;
    for (const UnitPtr& candidate : m_candidates) {
        candidate->fetchEffect(kTiming, m_context, SkillEffectType::Mark, [&](const CSkillEffect&) {
            if (canReach(*candidate)) {
                marked.push_back(candidate);
            }
        });
        // One marked candidate within reach is enough, whatever the count. Without one, the list
        // is reversed so that the search starts from its end.
        if (!marked.empty()) {
            return marked;
        }
    }
    std::reverse(m_candidates.begin(), m_candidates.end());
    return firstReachable(count);
}

/// Armies at place 0 form no row of their own: they are hit together with the next one.
UnitList TargetChoice::frontRow(size_t count) const
{
    // The count is applied before the row is cut. Places 0, 0, 2, 2, 3 keep the first four: the
    // row stays open until a place other than 0 sets it to 2, and the 3 ends the list.
    UnitList targets = firstReachable(count);
    int32_t row = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (row == 0) {
            row = targets[i]->getPlace();
        } else if (targets[i]->getPlace() != row) {
            targets.resize(i);
        }
    }
    return targets;
}

} // namespace battle
