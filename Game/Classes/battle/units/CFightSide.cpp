/*
 * Answers questions about one side of a battle and passes battle events on to its units. Queries
 * walk the same fixed list on each call, so results follow the units' current state; only the
 * starting power is stored. Of the target queries, getDefenders draws random numbers, while the
 * others depend on the list and the places alone. The event methods do not filter out the dead but
 * leave that to the units.
 */
#include "battle/units/CFightSide.h"

#include "battle/BattleRandom.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"

#include <algorithm>
#include <numeric>

namespace battle {
namespace {

// The defend scale leaves out booked losses, so an army whose last soldiers are already booked as
// killed stops being a target before the loss is applied.
bool canStillBeHit(const CFightUnit& unit)
{
    return unit.canBeAttacked() && unit.getDefendScale() != 0;
}

uint32_t sumOverArmies(const UnitList& units, uint32_t (CFightUnit::*quantity)() const)
{
    uint32_t sum = 0;
    for (const UnitPtr& unit : units) {
        // A hero reports its army's soldiers as its own amount, so counting it too would double
        // them: 100 soldiers with a hero would make 200. Traps have amounts as well and are left
        // out.
        sum += unit->isArmy() ? ((*unit).*quantity)() : 0;
    }
    return sum;
}

} // namespace

// m_units must stay declared before m_initPower, because calcVariablePower reads the list while
// the object is still being built.
CFightSide::CFightSide(UnitList units) : m_units(std::move(units)), m_initPower(calcVariablePower()) {}

UnitList CFightSide::getPlayerQueue(uint64_t ownerId, uint32_t queueId) const
{
    return selectUnits(
        m_units, [=](const CFightUnit& unit) { return unit.getOwnerId() == ownerId && unit.getQueueId() == queueId; });
}

std::shared_ptr<CFightHero> CFightSide::findHeroUnit(uint64_t ownerId, uint32_t heroId, uint32_t queueId) const
{
    // The units of the player's queue, looked at in place: the playback asks this while it shows a round.
    for (const UnitPtr& unit : m_units) {
        if (unit->getOwnerId() == ownerId && unit->getQueueId() == queueId && unit->getRoleType() == RoleType::Hero &&
            unit->getId() == heroId) {
            // The role test above is what makes this unchecked cast valid.
            return std::static_pointer_cast<CFightHero>(unit);
        }
    }
    return nullptr;
}

uint32_t CFightSide::calcVariablePower() const
{
    uint32_t power = 0;
    for (const UnitPtr& unit : m_units) {
        power += unit->getPower();
    }
    return power;
}

uint32_t CFightSide::getPowerLoss() const
{
    return flooredDifference(m_initPower, calcVariablePower());
}

uint32_t CFightSide::getArmyAmount() const
{
    return sumOverArmies(m_units, &CFightUnit::getAmount);
}

uint32_t CFightSide::getInitArmyAmount() const
{
    return sumOverArmies(m_units, &CFightUnit::getInitAmount);
}

bool CFightSide::isAllDie() const
{
    // A side without any army also counts as all dead, since no unit matches.
    return std::none_of(m_units.begin(), m_units.end(),
                        [](const UnitPtr& unit) { return unit->isArmy() && unit->isAlive(); });
}

UnitList CFightSide::getAttackers() const
{
    return selectUnits(m_units, [](const CFightUnit& unit) { return unit.canAttack() && unit.isAlive(); });
}

UnitList CFightSide::getDefenders(const UnitSet& excluded) const
{
    // This runs for every attack, so it moves positions about instead of counted pointers.
    std::vector<size_t> order(m_units.size());
    std::iota(order.begin(), order.end(), 0);
    // The shuffle covers all positions before the filter, so how many random numbers are drawn
    // does not depend on who is alive or excluded; filtering first could shift later draws of the
    // battle.
    shuffle(order);
    std::erase_if(order, [&](size_t i) { return !canStillBeHit(*m_units[i]) || excluded.contains(m_units[i]); });
    // Only a stable sort keeps the shuffled order among equal places. With A at rank 2 and B and C
    // at rank 0, a shuffle to C, A, B ends as C, B, A.
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_units[a]->getPlaceRank() < m_units[b]->getPlaceRank(); });

    UnitList defenders;
    defenders.reserve(order.size());
    for (const size_t i : order) {
        defenders.push_back(m_units[i]);
    }
    return defenders;
}

UnitList CFightSide::getCanAttackTargets(uint32_t moveTypeMask) const
{
    return selectUnits(m_units, [moveTypeMask](const CFightUnit& unit) {
        return unit.canBeAttacked() && unit.isAlive() && (unit.getMoveType() & moveTypeMask) != 0;
    });
}

UnitPtr CFightSide::getAliveNeighbor(const UnitPtr& unit) const
{
    const size_t count = m_units.size();
    const auto position = static_cast<size_t>(std::find(m_units.begin(), m_units.end(), unit) - m_units.begin());
    if (position == count) {
        return nullptr;
    }
    for (size_t distance = 1; distance < count; ++distance) {
        // The guard keeps the unsigned subtraction from wrapping. From position 1 of 4 the search
        // tries 0, then 2, then 3, as nothing more is left in front.
        if (distance <= position && canStillBeHit(*m_units[position - distance])) {
            return m_units[position - distance];
        }
        if (position + distance < count && canStillBeHit(*m_units[position + distance])) {
            return m_units[position + distance];
        }
    }
    return nullptr;
}

std::shared_ptr<CFightArmy> CFightSide::getFirstAliveArmy() const
{
    std::shared_ptr<CFightArmy> first;
    for (const UnitPtr& unit : m_units) {
        // The strict comparison keeps the earlier army on a tie; an army without a place ranks
        // last and is returned only when no living army has one.
        if (unit->isArmy() && unit->isAlive() && (!first || unit->getPlaceRank() < first->getPlaceRank())) {
            first = unit->getArmy();
        }
    }
    return first;
}

void CFightSide::dispatchEffect(const CBattle& battle)
{
    for (const UnitPtr& unit : m_units) {
        std::vector<CSkillEffect> effects;
        if (!unit->getSkillEffects(effects)) {
            continue;
        }
        for (CSkillEffect& effect : effects) {
            effect.dispatch(battle, unit);
        }
    }
}

void CFightSide::onSkillTiming(SkillEffectTimingType timing, const BattleContext& context, uint32_t index)
{
    for (const UnitPtr& unit : m_units) {
        unit->onSkillTiming(timing, context, index);
    }
}

void CFightSide::afterRound()
{
    for (const UnitPtr& unit : m_units) {
        unit->saveBattleHistory();
    }
}

void CFightSide::afterFight()
{
    for (const UnitPtr& unit : m_units) {
        // Heroes also answer getArmy, so without this test a led army would be reduced twice, and
        // the null from a tower or trap would be dereferenced.
        if (unit->isArmy()) {
            unit->getArmy()->reduceSummonArmy();
        }
    }
}

std::string CFightSide::dump() const
{
    std::string text;
    for (const UnitPtr& unit : m_units) {
        text += unit->dump() + '\n';
    }
    return text;
}

} // namespace battle
