/*
 * Sets up a tower from the table row of its level and works out its attack scale, its round
 * history and its text form.
 */
#include "battle/units/CFightTower.h"

#include "base/Saturate.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/BattleHistory.h"

#include <sstream>

namespace battle {

// The level alone picks the row; the tower id plays no part in the lookup.
CFightTower::CFightTower(FightCampType camp, uint64_t ownerId, uint32_t queueId, uint32_t towerId, uint32_t level)
    : CFightUnit(camp, ownerId, queueId), m_id(towerId), m_level(level),
      m_row(BattleEnv::instance().getTowerConfigInfo(static_cast<int16_t>(level)))
{}

uint32_t CFightTower::getAttackScale(uint32_t targetScale) const
{
    const auto rate = static_cast<float>(BattleEnv::instance().getBattleConfigInfo().towerScaleRate);
    // The share is computed in floating point, so it is saturated to 32 bits; a plain cast of a
    // value out of range would be undefined.
    return saturate<uint32_t>(floatShare(targetScale, rate));
}

void CFightTower::saveBattleHistory()
{
    // Hands over the running total of the battle, not this round's kills.
    appendRound(m_battleHistory, getBeatTotal());
}

std::string CFightTower::dump() const
{
    std::ostringstream text;
    text << "{ Tower: id=" << m_id << ", owner=" << getOwnerId() << ", camp=" << FightCampTypeToString(getCampType());
    text << ", attack=" << getAttack() << ", attack speed=" << getAttackSpeed();
    text << ", attack scale=" << getAttackScale(0);
    text << ", damage adddition=" << bonus.damageAddition << ", damage reduce=" << bonus.damageReduce;
    text << ", attack target type=" << getAttackTargetType();
    text << ", attack AI type=" << static_cast<uint32_t>(getAttackAi().type);
    text << ", level=" << m_level << ", beat=" << getBeatTotal() << " }";
    return text.str();
}

} // namespace battle
