/*
 * Runs an army's side of the fight. Hits are not applied at once: reduceDefendScale() queues them
 * by attacker, tryDamage() and getDefendScale() look ahead through the queue, and onDamage() then
 * takes the soldiers away and credits the attackers. saveBattleHistory() records the result, so it
 * has to follow onDamage() for a round's losses to count in that round. The table rows are looked
 * up once in the constructor and may be null, which the getters answer with defaults.
 */
#include "battle/units/CFightArmy.h"

#include "base/Saturate.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightHero.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace battle {

// m_levelRow is computed from m_row, so m_row must stay declared before it. info.amount is kept in
// m_info as the initial amount, while m_amount changes during the fight.
CFightArmy::CFightArmy(FightCampType camp, uint64_t ownerId, uint32_t queueId, const ArmyInfo& info)
    : CFightUnit(camp, ownerId, queueId), m_info(info), m_row(BattleEnv::instance().getArmyConfigInfo(info.soldierID)),
      m_levelRow(m_row ? entryForLevel(m_row->levels, info.level) : nullptr),
      m_singlePower(BattleEnv::getArmySinglePower(info.soldierID, info.level)), m_amount(info.amount)
{}

uint32_t CFightArmy::getArmySkillLevel(size_t index) const
{
    return index < m_info.skillLevels.size() ? m_info.skillLevels[index] : 0;
}

void CFightArmy::setHero(const std::shared_ptr<CFightHero>& hero)
{
    if (hero) {
        m_hero = hero;
    }
}

uint32_t CFightArmy::getMaxAmount() const
{
    const auto hero = getHero();
    return hero ? hero->getArmyAmountLimit() : 0;
}

void CFightArmy::reduceSummonArmy()
{
    // With a rate equal to kFullRate, 300 soldiers become 150; a rate of 0 changes nothing. The
    // product is taken in 64 bits so that it cannot wrap. Each call divides again, so call it once
    // per fight.
    m_amount = static_cast<uint32_t>(uint64_t{m_amount} * kFullRate / (uint64_t{m_summonRate} + kFullRate));
}

std::shared_ptr<CFightArmy> CFightArmy::getArmy()
{
    // Needs an army that a shared_ptr already owns, so it cannot be used during construction.
    return std::static_pointer_cast<CFightArmy>(shared_from_this());
}

uint32_t CFightArmy::getPower() const
{
    return saturate<uint32_t>(m_amount * m_singlePower);
}

uint32_t CFightArmy::getPendingTotal() const
{
    uint32_t total = 0;
    for (const PendingLoss& loss : m_pendingLosses) {
        total += loss.killed;
    }
    return total;
}

uint32_t CFightArmy::tryDamage() const
{
    uint32_t left = m_amount;
    for (const PendingLoss& loss : m_pendingLosses) {
        left = flooredDifference(left, loss.killed);
    }
    return left;
}

void CFightArmy::reduceDefendScale(const UnitPtr& attacker, uint32_t killed)
{
    if (!attacker) {
        return;
    }
    auto entry = m_pendingLosses.begin();
    // Keeps the queue sorted by battle index: an attacker with index 3 goes between 1 and 4.
    // Further hits by the same attacker are added to its entry, which is found only if its index
    // has not changed since.
    for (; entry != m_pendingLosses.end() && entry->battleIndex <= attacker->getBattleIndex(); ++entry) {
        if (entry->attacker.lock() == attacker) {
            entry->killed += killed;
            return;
        }
    }
    m_pendingLosses.insert(entry, {attacker, attacker->getBattleIndex(), killed});
}

void CFightArmy::onDamage()
{
    for (const PendingLoss& loss : m_pendingLosses) {
        // Kills are capped at the soldiers left. With 100 soldiers and queued losses of 60 and 70,
        // the first attacker is credited with 60 and the second with 40.
        const uint32_t killed = std::min(m_amount, loss.killed);
        m_amount -= killed;
        m_lostAmount += killed;
        // The loss counts even if the attacker no longer exists; only the credit is dropped.
        if (const UnitPtr attacker = loss.attacker.lock(); attacker && killed != 0) {
            attacker->addBeatAmount(getArmy(), killed);
        }
    }
    // Without this the same losses would be taken again on the next call.
    m_pendingLosses.clear();

    // Measured against the initial amount every time, so the shadow shrinks faster than the army.
    if (getInitAmount() != 0) {
        // From 100 soldiers and 50 shadows, a drop to 80 leaves 40 shadows, and a further drop to
        // 60 leaves 24, not 30.
        m_shadowAmount = static_cast<uint32_t>(uint64_t{m_amount} * m_shadowAmount / getInitAmount());
    }
}

void CFightArmy::suicide()
{
    // The whole army counts as lost, but no attacker gets credit for it.
    m_lostAmount += m_amount;
    m_amount = 0;
}

bool CFightArmy::getSkillEffects(std::vector<CSkillEffect>& effects) const
{
    if (m_row == nullptr) {
        return false;
    }
    // Skills unlock in order: the first that is not learnt hides the rest.
    for (size_t i = 0; i < m_row->skills.size(); ++i) {
        const uint32_t skillId = m_row->skills[i].first;
        const uint32_t level = getArmySkillLevel(i);
        if (skillId == 0 || level == 0) {
            break;
        }
        const ArmySkillConfigInfo* skill = BattleEnv::instance().getArmySkillConfigInfo(skillId);
        // A learnt skill without a table row or without that level adds nothing, yet the skills
        // after it are still read.
        if (const auto* levelRow = skill ? entryForLevel(skill->levels, level) : nullptr) {
            for (const uint32_t ruleId : levelRow->skillEffects) {
                effects.emplace_back(ruleId, skillId, level);
            }
        }
    }
    return true;
}

bool CFightArmy::judgeCondition(const SkillEffectConfigInfo::Condition& condition, const UnitPtr& other) const
{
    if (m_row == nullptr) {
        return false;
    }
    using Kind = SkillEffectConfigInfo::Condition::Kind;
    // Always, BattleCategory, SlowerThanSubject and Round are not judged here and come out false.
    // The amount comparisons are strict, so an amount equal to the share does not meet them.
    switch (condition.kind) {
    case Kind::ArmyType:
        return m_row->armyType == condition.value;
    case Kind::AmountBelowLimit:
        return m_amount < unsignedShare(getMaxAmount(), condition.value);
    case Kind::RangeType:
        return m_row->range == condition.value;
    case Kind::AmountBelowSubject:
        return other && m_amount < unsignedShare(other->getAmount(), condition.value);
    case Kind::LostMoreThan:
        // Goes by the current amount against the initial one, not by m_lostAmount, so a change
        // through setAmount() counts too.
        return getMissingAmount() > unsignedShare(getInitAmount(), condition.value);
    default:
        return false;
    }
}

void CFightArmy::saveBattleHistory()
{
    // Passes totals for the whole fight; appendRound() works out this round's part.
    appendRound(m_battleHistory, {getBeatTotal(), m_lostAmount, m_amount});
}

std::string CFightArmy::dump() const
{
    std::ostringstream text;
    // In full, so that two machines whose fights differ in the last bit of a remainder print different lines.
    text.precision(std::numeric_limits<double>::max_digits10);
    text << "{ Army: id=" << getId() << ", owner=" << getOwnerId() << ", camp=" << FightCampTypeToString(getCampType());
    text << ", attack=" << getAttack() << ", defend=" << getDefense() << ", hp=" << getHp();
    text << ", damage remainder=" << damageRemainder << ", attack speed=" << getAttackSpeed();
    text << ", attack scale=" << getAttackScale(0) << ", damage adddition=" << bonus.damageAddition;
    text << ", damage reduce=" << bonus.damageReduce << ", shadow amount=" << m_shadowAmount;
    text << ", dodge=" << bonus.dodgeChance() << ", crit=" << bonus.critChance() << ", parry=" << bonus.parryChance();
    text << ", army type=" << getArmyType() << ", move type=" << getMoveType() << ", place=" << getPlace();
    text << ", attack target type=" << getAttackTargetType();
    text << ", attack AI type=" << static_cast<uint32_t>(getAttackAi().type);
    text << ", attack range=" << getAttackRangeType();
    if (const auto hero = getHero()) {
        text << ", hero={id=" << hero->getId() << ", owner=" << hero->getOwnerId() << "}";
    }
    text << ", level=" << getArmyLevel() << ", amount=" << m_amount << ", beat=" << getBeatTotal();
    // This is the loss still queued, so it reads 0 right after onDamage().
    text << ", killed=" << getPendingTotal() << " }";
    return text.str();
}

} // namespace battle
