/*
 * Sets up a stack of traps from its table row and works out its attack scale, its round tallies
 * and its text form.
 */
#include "battle/units/CFightTrap.h"

#include "base/Saturate.h"
#include "battle/tables/BattleEnv.h"

#include <sstream>

namespace battle {

CFightTrap::CFightTrap(FightCampType camp, uint64_t ownerId, uint32_t queueId, uint32_t trapId, uint32_t type,
                       uint32_t amount)
    : CFightUnit(camp, ownerId, queueId), m_id(trapId), m_type(type), m_initAmount(amount), m_amount(amount),
      m_row(BattleEnv::instance().getTrapConfigInfo(trapId))
{}

// The scale follows the target and the configured rate; the number of traps left plays no part
// here.
uint32_t CFightTrap::getAttackScale(uint32_t targetScale) const
{
    const auto rate = static_cast<float>(BattleEnv::instance().getBattleConfigInfo().trapScaleRate);
    return saturate<uint32_t>(floatShare(targetScale, rate));
}

void CFightTrap::saveBattleHistory()
{
    // These are running figures, not those of one round: with 50 traps at the start and 35 left,
    // the tally gets the kills so far, 15 used up and 35 remaining.
    appendRound(m_battleHistory, {getBeatTotal(), flooredDifference(m_initAmount, m_amount), m_amount});
}

std::string CFightTrap::dump() const
{
    const AttackAi ai = getAttackAi();
    std::ostringstream text;
    text << "{ Trap: id=" << m_id << ", owner=" << getOwnerId() << ", camp=" << FightCampTypeToString(getCampType());
    text << ", attack=" << getAttack() << ", hp=" << getHp() << ", attack scale=" << getAttackScale(0);
    text << ", damage adddition=" << bonus.damageAddition << ", damage reduce=" << bonus.damageReduce;
    text << ", attack target type=" << getAttackTargetType() << ", attack speed=" << getAttackSpeed();
    text << ", attack AI=(" << static_cast<uint32_t>(ai.type) << ", " << ai.count;
    text << ", amount=" << m_amount << ", beat=" << getBeatTotal() << " }";
    return text.str();
}

} // namespace battle
