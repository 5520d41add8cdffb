/*
 * Turns the battle's fight events into the scene events that open, pace and close the video.
 * onFightEvent picks a handler by event number; the fight start resets the per-fight state, reads
 * both sides and opens the scene, while the records of an attack are gathered from its start and
 * played at its end. A jump lets the battle run on with isSkipping true until the target round
 * opens, where the scene is built anew from the units as they then stand. Queries answer from the
 * shown amounts, which may lag behind the live ones.
 */
#include "playback/worker/BattleInterface.h"

#include "battle/effects/CSkillEffect.h"
#include "battle/fight/CBattle.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "battle/units/CFightSide.h"
#include "playback/worker/BattleInterfaceSteps.h"

#include <algorithm>
#include <cassert>

// The translator: its control, the battle's fight events and the scene they open.

using battle::CBattle;
using battle::CFightUnit;
using battle::FightEventType;
using battle::RoleType;
using namespace playback;
using namespace playback::translation;

// The keys must equal the numeric values of FightEventType, since onFightEvent casts the event to
// int to look it up. The timings keep the order in which _onAttackEnd hands them to
// _onFightMessage, so they are not sorted.
BattleInterface::BattleInterface()
    : m_handlers{{1, &BattleInterface::_onFightStart},        {2, &BattleInterface::_onEffectDispatchStart},
                 {3, &BattleInterface::_onEffectDispatchEnd}, {4, &BattleInterface::_onRoundStart},
                 {5, &BattleInterface::_onBoutStart},         {6, &BattleInterface::_onBoutEnd},
                 {7, &BattleInterface::_onAttackStart},       {8, &BattleInterface::_onAttackEnd},
                 {9, &BattleInterface::_onRoundEnd},          {10, &BattleInterface::_onFightEnd}},
      m_attackEndTimings{timing(6), timing(9), timing(4), timing(7), timing(10), timing(3), timing(8)}
{}

void BattleInterface::setWaitFunctions(Waiter waitForShow, Waiter targetRoundReached)
{
    m_waitForShow = std::move(waitForShow);
    m_targetRoundReached = std::move(targetRoundReached);
}

int BattleInterface::onJumpToRound(int round)
{
    // With round 3 running, a request for 7 sets the target and gives 1; a request for 9 during
    // that jump clears the target and gives 0 instead of redirecting it.
    if (m_currentRound < round && m_targetRound == -1) {
        m_targetRound = round;
        return 1;
    }
    m_targetRound = -1;
    return 0;
}

bool BattleInterface::isSkipping() const
{
    // The target is read once, because another thread may set it to -1 between the two
    // comparisons. With target 7 this holds up to round 6 and ends when m_currentRound becomes 7.
    const int target = m_targetRound;
    return target != -1 && m_currentRound < target;
}

bool BattleInterface::checkIsAlive(const Core::DancerID& id) const
{
    assert(m_parked == nullptr || m_parked());
    const auto found = m_shownAmounts.find(id);
    return found != m_shownAmounts.end() && found->second.current > 0;
}

void BattleInterface::getCardArmyAmount(const Core::DancerID& id, int& current, int& full) const
{
    assert(m_parked == nullptr || m_parked());
    const auto found = m_shownAmounts.find(id);
    current = found != m_shownAmounts.end() ? found->second.current : 0;
    full = found != m_shownAmounts.end() ? found->second.full : 0;
}

Core::DancerID BattleInterface::getSessionID(const UnitPtr& unit)
{
    return getSessionID(unit.get());
}

Core::DancerID BattleInterface::getSessionID(const CFightUnit* unit)
{
    if (unit == nullptr)
        return {};
    const auto queue = static_cast<int32_t>(unit->getQueueId());
    if (unit->getRoleType() == RoleType::Army) {
        const auto* const army = dynamic_cast<const battle::CFightArmy*>(unit);
        if (army == nullptr)
            return {};
        // An army shows on its hero's card; one without a hero has no card of its own to share.
        const auto hero = army->getHero();
        // The hero branch below builds its id from the same three parts, so an army of owner 5 led
        // by hero 12 shares its hero's key as long as both have the same queue id.
        return {army->getOwnerId(), hero ? static_cast<int32_t>(hero->getId()) : 0, queue};
    }
    return {unit->getOwnerId(), static_cast<int32_t>(unit->getId()), queue};
}

void BattleInterface::sendCardBack(const Core::DancerID& target, bool alive)
{
    if (alive)
        send<kCardBack>(target, ReportPayload{1});
    else
        send<kCardDead>(target, ReportPayload{1});
}

void BattleInterface::wait()
{
    if (m_waitForShow && !m_stop)
        m_waitForShow();
}

void BattleInterface::onFightEvent(const CBattle& battle, FightEventType event, const UnitPtr& unit)
{
    if (m_stop)
        return;
    m_lastFightEvent = static_cast<int>(event);
    if (const auto found = m_handlers.find(m_lastFightEvent); found != m_handlers.end())
        (this->*found->second)(battle, unit);
}

void BattleInterface::_onFightStart(const CBattle& battle, const UnitPtr&)
{
    _onFightStartEx(battle, false);
}

// Serves the real start and the end of a jump alike. Without a callback it returns before the
// reset, so the old state, including a pending target round, stays.
void BattleInterface::_onFightStartEx(const CBattle& battle, bool restart)
{
    if (!m_callback)
        return;
    m_currentRound = 0;
    m_targetRound = -1;
    m_stop = false;
    m_currentAttacker = nullptr;
    m_pendingCasts.clear();
    m_bornSet.clear();
    m_bornList.clear();
    m_castTrumpsShown.clear();
    m_involved.clear();
    m_records.clear();
    m_liveAmounts.clear();
    m_shownAmounts.clear();
    // Must come before the scene events: the power totals sent below are read from m_power, which
    // is filled here, and amount queries read m_shownAmounts.
    _initAllFightersInfo(battle);

    send<kEnterVideo>(kPlaybackChannelID, ReportPayload{1});
    wait();

    bool mainPlayerDefends = false;
    // An id of 0 is left out, so that defenders whose owner id is 0 do not turn the field round.
    if (m_snapshot.mainPlayerId != 0 && battle.getSideTwo())
        for (const UnitPtr& unit : battle.getSideTwo()->getUnits())
            mainPlayerDefends = mainPlayerDefends || (unit && unit->getOwnerId() == m_snapshot.mainPlayerId);
    send<kCreateScene>(kPlaybackChannelID, CreateScenePayload{.report = 1,
                                                              .attackInTop = static_cast<uint8_t>(mainPlayerDefends),
                                                              .restart = static_cast<uint8_t>(restart)});
    send<kCreateAttackers>(kPlaybackChannelID, CreateSidePayload{battle.getSideOne().get(), 1});
    send<kCreateDefenders>(kPlaybackChannelID, CreateSidePayload{battle.getSideTwo().get(), 1});
    PowerPayload power{.report = 1};
    _getCurePower(battle, power.attackerCurrentPower, power.attackerFullPower, power.defenderCurrentPower,
                  power.defenderFullPower);
    send<kPowerChanged>(kSceneID, power);
    send<kSceneCreated>(kPlaybackChannelID, ReportPayload{1});
    wait();
}

void BattleInterface::_initAllFightersInfo(const CBattle& battle)
{
    m_liveAmounts.clear();
    m_liveFigures.clear();
    for (const auto* side : {battle.getSideOne().get(), battle.getSideTwo().get()}) {
        if (side == nullptr)
            continue;
        for (const UnitPtr& unit : side->getUnits()) {
            if (!unit)
                continue;
            if (unit->getRoleType() == RoleType::Hero)
                noteFigures(unit, nullptr);
            HeroArmyAmount& entry = m_liveAmounts[getSessionID(unit)];
            const auto amount = static_cast<int32_t>(unit->getAmount());
            entry.current = amount;
            // Hero and army of one card share this entry, and the hero's limit wins in either
            // order. With a limit of 1000 and an army of 800, a hero listed first sets full to
            // 1000 and the army leaves it; listed second, it overwrites the 800. A limit of 0
            // makes the present amount the full one.
            if (unit->getRoleType() == RoleType::Hero) {
                const auto* const hero = dynamic_cast<const battle::CFightHero*>(unit.get());
                const uint32_t limit = hero != nullptr ? hero->getArmyAmountLimit() : 0;
                entry.full = limit != 0 ? static_cast<int32_t>(limit) : amount;
            } else if (entry.full == 0) {
                entry.full = amount;
            }
        }
    }
    m_shownAmounts = m_liveAmounts;
    m_unsynced.clear();
    // The playback channel takes the same figures from the sides as it forms them, at the start or after a jump.
    m_toldFigures = m_liveFigures;
    m_figuresUntold.clear();

    std::map<Core::DancerID, int32_t> current;
    std::map<Core::DancerID, int32_t> full;
    for (const auto& [id, amount] : m_liveAmounts) {
        current.emplace(id, amount.current);
        full.emplace(id, amount.full);
    }
    const auto armiesOf = [](const battle::CFightSide* side) {
        std::vector<SidePower::Army> armies;
        if (side == nullptr)
            return armies;
        for (const UnitPtr& unit : side->getUnits()) {
            // Heroes are left out because a hero and its army share one card, which would
            // otherwise be entered twice.
            if (!unit || unit->getRoleType() != RoleType::Army)
                continue;
            if (const auto* const army = dynamic_cast<const battle::CFightArmy*>(unit.get()))
                armies.push_back(
                    {battle::BattleEnv::getArmySinglePower(army->getId(), army->getArmyLevel()), getSessionID(unit)});
        }
        return armies;
    };
    m_power.reset(armiesOf(battle.getSideOne().get()), armiesOf(battle.getSideTwo().get()), current, full);
}

void BattleInterface::_getCurePower(const CBattle&, uint64_t& attackerCurrent, uint64_t& attackerFull,
                                    uint64_t& defenderCurrent, uint64_t& defenderFull) const
{
    attackerCurrent = m_power.current(false);
    attackerFull = m_power.full(false);
    defenderCurrent = m_power.current(true);
    defenderFull = m_power.full(true);
}

// Opens the collection that _onEffectDispatchEnd plays and empties. It clears leftovers too,
// because that method returns early when there is no callback.
void BattleInterface::_onEffectDispatchStart(const CBattle&, const UnitPtr&)
{
    m_attackerShow3 = m_defenderShow3 = false;
    m_pendingCasts.clear();
}

void BattleInterface::_onEffectDispatchEnd(const CBattle&, const UnitPtr&)
{
    if (!m_callback)
        return;
    // Casts are grouped by caster id, and each one is finished before the next begins: cards on,
    // effects shown, cards off.
    for (const auto& [casterId, casts] : m_pendingCasts) {
        for (const CastSkillStruct& cast : casts) {
            _skillCharacterBorn(cast);
            _progressOneSkill(cast);
            _cardMoveBack();
        }
    }
    if (m_attackerShow3)
        send<kSideSkillBanner>(kSceneID, SideBannerPayload{.attacking = 1, .report = 1});
    if (m_defenderShow3)
        send<kSideSkillBanner>(kSceneID, SideBannerPayload{.attacking = 0, .report = 1});
    m_attackerShow3 = m_defenderShow3 = false;
    m_pendingCasts.clear();
    wait();
    send<kFightStart>(kSceneID, ReportPayload{1});
    wait();
}

void BattleInterface::_onRoundStart(const CBattle& battle, const UnitPtr&)
{
    // Runs before m_currentRound moves on, so in a jump to round 7 isSkipping is still true during
    // this call, with m_currentRound at 6.
    _onFightMessage(battle, openingTimings());
    m_currentRound = battle.getRound();
    if (m_targetRound != -1) {
        if (m_currentRound != m_targetRound)
            return;
        if (m_targetRoundReached)
            m_targetRoundReached();
        // The restart clears m_targetRound, which ends the skipping, and sets m_currentRound to 0,
        // so the round has to be read from the battle again before it is sent.
        _onFightStartEx(battle, true);
        m_currentRound = battle.getRound();
    }
    send<kRoundStart>(kSceneID, RoundStartPayload{.round = m_currentRound, .report = 1});
    wait();
}

void BattleInterface::_onBoutStart(const CBattle& battle, const UnitPtr&)
{
    if (!isSkipping())
        _onFightMessage(battle, openingTimings());
}

void BattleInterface::_onBoutEnd(const CBattle&, const UnitPtr&) {}

void BattleInterface::_onAttackStart(const CBattle&, const UnitPtr& unit)
{
    // An attack that starts while another is open does not replace m_currentAttacker, and the
    // records gathered so far are kept.
    if (isSkipping() || m_currentAttacker)
        return;
    m_currentAttacker = unit;
    m_records.clear();
    m_involved.clear();
    m_bornSet.clear();
    m_bornList.clear();
}

void BattleInterface::_onAttackEnd(const CBattle& battle, const UnitPtr& unit)
{
    if (isSkipping())
        return;
    _checkInfoSize();
    // Only the end of the attack that opened the step plays the records. The null test keeps a
    // missing unit from matching a missing attacker.
    if (unit && unit == m_currentAttacker)
        _onFightMessage(battle, m_attackEndTimings);
}

void BattleInterface::_onRoundEnd(const CBattle&, const UnitPtr&) {}

void BattleInterface::_onFightEnd(const CBattle&, const UnitPtr&)
{
    // There is no jump check, as a fight may end before the target round is reached.
    send<kShowResult>(Core::kBroadcastID, ShowResultPayload{.queued = 1});
    wait();
}

int BattleInterface::attackEffectOf(const CFightUnit& unit) const
{
    // The last branch is a temporary, which makes the whole expression one: the chosen table is
    // copied, and the const reference keeps that copy alive until the return. Other roles get the
    // empty map and so 0.
    const auto& table = unit.getRoleType() == RoleType::Hero   ? m_snapshot.heroAttackEffect
                        : unit.getRoleType() == RoleType::Army ? m_snapshot.soldierAttackEffect
                                                               : decltype(m_snapshot.heroAttackEffect){};
    const auto found = table.find(unit.getId());
    return found != table.end() ? found->second : 0;
}
