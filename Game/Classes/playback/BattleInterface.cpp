/*
 * Turns the course of a fight calculation into a paced series of display messages, and keeps track
 * of the army amounts the display has reached. Effects reported during the dispatch window collect
 * in m_pendingCasts and play when it closes. Later results collect in m_records by timing, until a
 * round start, bout start or attack end flushes them through _onFightMessage. The live amounts run
 * ahead with each result as it is calculated, while the shown amounts follow the messages and meet
 * the live ones at the end of a flush. Cards are put on the field before a message needs them and
 * sent back afterwards, with wait() handing control to the waiter between steps. A fight start
 * must come first, because it fills the amounts and powers that all of this reads.
 */
#include "playback/BattleInterface.h"

#include "base/Saturate.h"
#include "battle/effects/CSkillEffect.h"
#include "battle/fight/CBattle.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "battle/units/CFightSide.h"
#include "playback/PlaybackEvents.h"

#include <algorithm>
#include <cassert>

using battle::CBattle;
using battle::CFightUnit;
using battle::FightEventType;
using battle::RoleType;
using namespace playback;

namespace {

using Timing = battle::SkillEffectTimingType;

Timing timing(int value)
{
    return static_cast<Timing>(value);
}

/// The timings flushed at the start of a round or bout; they also show effects before casts and keep plain hits
/// silent.
const std::vector<Timing>& openingTimings()
{
    // The order here is the order of display, because _onFightMessage walks the list by index.
    static const std::vector<Timing> timings{timing(1), timing(2), timing(5)};
    return timings;
}

// Holds the same three numbers as openingTimings(), and the two must change together: a timing in
// only one of them would be flushed in one place and judged by the rules of the other.
bool isOpening(Timing t)
{
    const auto value = static_cast<int>(t);
    return value == 1 || value == 2 || value == 5;
}

// Says which result types move a unit's current amount: 9 and 11 to 15, but not 10 or 16.
// _getCurValue adds such values to the live amount and combineInto sums them; other types only
// carry their value to the display.
bool changesSoldiers(int type)
{
    return type == 9 || (type >= 11 && type <= 15);
}

// Tests one bit of the camp number instead of comparing whole camps. _resetInfo tests the same bit
// on a cast's targetCamp when the cast has no caster.
bool onDefendingSide(const CFightUnit& unit)
{
    return (static_cast<uint32_t>(unit.getCampType()) & kDefendingCampBit) != 0;
}

// Each side has one cast trump, a single card shown in place of a group of six or more. No
// fighting unit stands behind these ids, so code that meets one must work from the effect's list
// of units.
bool isCastTrumpId(const Core::DancerID& id)
{
    return id == kAttackerCastTrumpID || id == kDefenderCastTrumpID;
}

const Core::DancerID& castTrumpOf(bool defending)
{
    return defending ? kDefenderCastTrumpID : kAttackerCastTrumpID;
}

template <class List, class Value>
bool contains(const List& list, const Value& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps first-appearance order. The search is linear, which suits the short lists of cards it is
// used on.
template <class Value>
void addOnce(std::vector<Value>& list, const Value& value)
{
    if (!contains(list, value))
        list.push_back(value);
}

/// The skill's table row at a level, as (show type, rules); none for a missing row or a level out of its range.
struct SkillLevelRules {
    uint32_t showType = 0;
    const battle::UintPairs* rules = nullptr;
};

template <class Row>
SkillLevelRules rulesOf(const Row* row, uint32_t level)
{
    // Levels count from 1, so level 3 reads levels[2], and level 0 must be refused before the
    // subtraction wraps round.
    if (row == nullptr || level < 1 || level > row->levels.size())
        return {};
    // The rules are pointed to and not copied, so the result is usable only as long as the table
    // row stays in place.
    return {row->sendShow, &row->levels[level - 1].skillEffectRules};
}

/// Combines two amounts of one type into one, as a merged group shows them.
void combineInto(BattleInterface::AnmountStr& into, const BattleInterface::AnmountStr& later)
{
    // Losses and gains add up: -300 and -200 become -500. The current and full amounts stay those
    // of the first entry, since the merged cards have no common army to count.
    if (changesSoldiers(into.type)) {
        // The sum is made in double because two int32 values can overflow before saturate gets to
        // clamp them.
        into.value = saturate<int32_t>(static_cast<double>(into.value) + later.value);
        // Picks the powers as they stand after the last change. The total is already in into.value
        // here: after a loss the lowest power is the latest, after a gain the highest. With -300
        // at power 9000 and -200 at power 8500, the group shows -500 and 8500.
        const auto pick = [&](uint64_t a, uint64_t b) { return into.value <= 0 ? std::min(a, b) : std::max(a, b); };
        into.attackerFullPower = pick(into.attackerFullPower, later.attackerFullPower);
        into.attackerCurrentPower = pick(into.attackerCurrentPower, later.attackerCurrentPower);
        into.defenderFullPower = pick(into.defenderFullPower, later.defenderFullPower);
        into.defenderCurrentPower = pick(into.defenderCurrentPower, later.defenderCurrentPower);
        return;
    }
    // Types that leave the soldiers alone are not summed: the group shows the strongest value,
    // with the powers of the later entry.
    into.value = std::max(into.value, later.value);
    into.attackerFullPower = later.attackerFullPower;
    into.attackerCurrentPower = later.attackerCurrentPower;
    into.defenderFullPower = later.defenderFullPower;
    into.defenderCurrentPower = later.defenderCurrentPower;
}

// Gives one entry per type, in the order in which the types first appear. Six effects that each
// carry +50 of type 9 come out as one entry of +300.
std::vector<BattleInterface::AnmountStr> combineAmounts(const std::vector<BattleInterface::onEffectStruct>& effects)
{
    std::vector<BattleInterface::AnmountStr> combined;
    for (const auto& effect : effects) {
        for (const auto& amount : effect.amounts) {
            const auto same = std::find_if(combined.begin(), combined.end(),
                                           [&](const auto& existing) { return existing.type == amount.type; });
            if (same == combined.end())
                combined.push_back(amount);
            else
                combineInto(*same, amount);
        }
    }
    return combined;
}

AmountRecord toWire(const BattleInterface::AnmountStr& amount)
{
    return {.effectType = amount.type,
            .value = amount.value,
            .currentAmount = amount.current,
            .fullAmount = amount.full,
            .attackerCurrentPower = amount.attackerCurrentPower,
            .attackerFullPower = amount.attackerFullPower,
            .defenderCurrentPower = amount.defenderCurrentPower,
            .defenderFullPower = amount.defenderFullPower};
}

std::vector<AmountRecord> toWire(const std::vector<BattleInterface::AnmountStr>& amounts)
{
    std::vector<AmountRecord> out;
    out.reserve(amounts.size());
    for (const auto& amount : amounts)
        out.push_back(toWire(amount));
    return out;
}

} // namespace

// An amount that equals one already listed is not shown twice. The callers make the amount with
// _getCurValue first, so the live amount has moved even when the entry is dropped here.
void BattleInterface::onEffectStruct::addAmount(const AnmountStr& amount)
{
    if (std::none_of(amounts.begin(), amounts.end(), [&](const AnmountStr& a) { return a.sameAs(amount); }))
        amounts.push_back(amount);
}

// The pointer leads into the effects vector and holds only until the next effect is added.
BattleInterface::onEffectStruct* BattleInterface::CastSkillStruct::findEffect(int rule, const Core::DancerID& target,
                                                                              int withValue)
{
    for (auto& effect : effects)
        if (effect.sameAs(rule, target, withValue))
            return &effect;
    return nullptr;
}

// An equal effect is returned as it is, so further amounts for the same rule, target and value
// gather on one entry. The reference is good until the next addition, which may move the vector.
BattleInterface::onEffectStruct& BattleInterface::CastSkillStruct::addEffect(const onEffectStruct& effect)
{
    if (onEffectStruct* const existing = findEffect(effect.ruleId, effect.targetId, effect.value))
        return *existing;
    return effects.emplace_back(effect);
}

BattleInterface* BattleInterface::singleton()
{
    static BattleInterface instance;
    return &instance;
}

// The table leads from an event's number to its handler; an event without an entry is only
// remembered in m_lastFightEvent. The seven attack-end timings are listed in display order, and
// with the opening ones 1, 2 and 5 they cover 1 to 10 without overlap.
BattleInterface::BattleInterface()
    : m_handlers{{1, &BattleInterface::_onFightStart},        {2, &BattleInterface::_onEffectDispatchStart},
                 {3, &BattleInterface::_onEffectDispatchEnd}, {4, &BattleInterface::_onRoundStart},
                 {5, &BattleInterface::_onBoutStart},         {6, &BattleInterface::_onBoutEnd},
                 {7, &BattleInterface::_onAttackStart},       {8, &BattleInterface::_onAttackEnd},
                 {9, &BattleInterface::_onRoundEnd},          {10, &BattleInterface::_onFightEnd}},
      m_attackEndTimings{timing(6), timing(9), timing(4), timing(7), timing(10), timing(3), timing(8)}
{}

// Both functions may be left empty, since each is tested before it is called. The first is run
// after a step has been sent, the second once when a jump arrives at its round.
void BattleInterface::setWaitFunctions(Waiter waitForShow, Waiter targetRoundReached)
{
    m_waitForShow = std::move(waitForShow);
    m_targetRoundReached = std::move(targetRoundReached);
}

// Accepts a jump only to a later round and only while none is pending. In round 3 a call with 7
// returns 1 and starts the skipping; a second call before round 7 returns 0 and cancels the first.
// A refused request therefore also ends a jump under way.
int BattleInterface::onJumpToRound(int round)
{
    if (m_currentRound < round && m_targetRound == -1) {
        m_targetRound = round;
        return 1;
    }
    m_targetRound = -1;
    return 0;
}

bool BattleInterface::isSkipping() const
{
    // One read serves both tests, so they judge the same target.
    const int target = m_targetRound;
    return target != -1 && m_currentRound < target;
}

// Goes by the shown amount and not by the fight's own state, so a unit that has already fallen in
// the calculation stays alive here until its loss has been displayed. An unknown id counts as
// dead.
bool BattleInterface::checkIsAlive(const Core::DancerID& id) const
{
    assert(m_parked == nullptr || m_parked());
    const auto found = m_shownAmounts.find(id);
    return found != m_shownAmounts.end() && found->second.current > 0;
}

void BattleInterface::getCardArmyAmount(const Core::DancerID& id, int& current, int& full) const
{
    assert(m_parked == nullptr || m_parked());
    // Uses find and not the index operator, so asking about an unknown card gives 0 and 0 without
    // creating an entry for it.
    const auto found = m_shownAmounts.find(id);
    current = found != m_shownAmounts.end() ? found->second.current : 0;
    full = found != m_shownAmounts.end() ? found->second.full : 0;
}

Core::DancerID BattleInterface::getSessionID(const UnitPtr& unit)
{
    return getSessionID(unit.get());
}

// A hero and the army it leads get the same id when owner and queue agree: hero 12 with army 305
// in queue 1 gives {owner, 12, 1} for both. They therefore share one card and one entry in the
// amount maps. A null unit gives the default id.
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
        return {army->getOwnerId(), hero ? static_cast<int32_t>(hero->getId()) : 0, queue};
    }
    return {unit->getOwnerId(), static_cast<int32_t>(unit->getId()), queue};
}

template <uint32_t Event>
void BattleInterface::send(const Core::DancerID& target, const PayloadOf<Event>& payload)
{
    if (!m_callback || m_stop)
        return;
    // One stream serves all messages, so the last payload has to be dropped before the next is
    // written.
    m_stream.Reset();
    writePayload(m_stream, payload);
    m_callback(target, Event, m_stream, reportFlagOf(payload));
}

void BattleInterface::sendCardBack(const Core::DancerID& target, bool alive)
{
    if (alive)
        send<kCardBack>(target, ReportPayload{1});
    else
        send<kCardDead>(target, ReportPayload{1});
}

// Pauses the calculation until the waiter returns. Without a waiter the fight runs straight
// through, and after a stop nothing is waited for, since send() no longer sends anything that
// could be answered.
void BattleInterface::wait()
{
    if (m_waitForShow && !m_stop)
        m_waitForShow();
}

void BattleInterface::onFightEvent(const CBattle& battle, FightEventType event, const UnitPtr& unit)
{
    if (m_stop)
        return;
    // Stored before the handler runs, because onEffectDispatch reads it to tell whether the
    // dispatch window is open.
    m_lastFightEvent = static_cast<int>(event);
    if (const auto found = m_handlers.find(m_lastFightEvent); found != m_handlers.end())
        (this->*found->second)(battle, unit);
}

void BattleInterface::_onFightStart(const CBattle& battle, const UnitPtr&)
{
    _onFightStartEx(battle, false);
}

// Serves both the real start and the arrival of a jump, where it rebuilds the scene from the units
// as they are by then. It also clears the round and the target, so a caller in mid-fight must set
// the round again afterwards.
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
    m_involved.clear();
    m_records.clear();
    m_liveAmounts.clear();
    m_shownAmounts.clear();
    // Must come before the scene messages: it fills the shown amounts and m_power, from which the
    // first power message is made.
    _initAllFightersInfo(battle);

    send<kEnterVideo>(kPlaybackChannelID, ReportPayload{1});
    wait();

    // The scene is told whether the attackers belong at the top, which is so when at least one
    // unit of side two belongs to the main player. An id of 0 means that no main player is known,
    // and then the attackers are not put there.
    bool mainPlayerDefends = false;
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

// Reads the amounts from the units themselves, so it gives a correct start at any moment of the
// fight, also after rounds whose results were dropped.
void BattleInterface::_initAllFightersInfo(const CBattle& battle)
{
    m_liveAmounts.clear();
    for (const auto* side : {battle.getSideOne().get(), battle.getSideTwo().get()}) {
        if (side == nullptr)
            continue;
        for (const UnitPtr& unit : side->getUnits()) {
            if (!unit)
                continue;
            // A hero and its army meet in this one entry, in either order. With a hero limit of
            // 5000 and an army of 4200, full ends as 5000: the hero always writes it, while the
            // army fills it only when it is still 0.
            HeroArmyAmount& entry = m_liveAmounts[getSessionID(unit)];
            const auto amount = static_cast<int32_t>(unit->getAmount());
            entry.current = amount;
            if (unit->getRoleType() == RoleType::Hero) {
                const auto* const hero = dynamic_cast<const battle::CFightHero*>(unit.get());
                const uint32_t limit = hero != nullptr ? hero->getArmyAmountLimit() : 0;
                // A limit of 0 means that none is known, so the present amount counts as a full
                // army.
                entry.full = limit != 0 ? static_cast<int32_t>(limit) : amount;
            } else if (entry.full == 0) {
                entry.full = amount;
            }
        }
    }
    // Both maps start equal, so nothing is left for syncShown to bring level.
    m_shownAmounts = m_liveAmounts;
    m_unsynced.clear();

    std::map<Core::DancerID, int32_t> current;
    std::map<Core::DancerID, int32_t> full;
    for (const auto& [id, amount] : m_liveAmounts) {
        current.emplace(id, amount.current);
        full.emplace(id, amount.full);
    }
    // Only armies bring power. Each is listed with the power of one soldier and the session id of
    // its card, so that a later change of amount under that id can be turned into power.
    const auto armiesOf = [](const battle::CFightSide* side) {
        std::vector<SidePower::Army> armies;
        if (side == nullptr)
            return armies;
        for (const UnitPtr& unit : side->getUnits()) {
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

// The powers come from m_power, where false asks for the attackers and true for the defenders.
// They are as current as the last setCurrent call.
void BattleInterface::_getCurePower(const CBattle&, uint64_t& attackerCurrent, uint64_t& attackerFull,
                                    uint64_t& defenderCurrent, uint64_t& defenderFull) const
{
    attackerCurrent = m_power.current(false);
    attackerFull = m_power.full(false);
    defenderCurrent = m_power.current(true);
    defenderFull = m_power.full(true);
}

// Opens the window in which onEffectDispatch gathers casts, and drops leftovers of an earlier one.
void BattleInterface::_onEffectDispatchStart(const CBattle&, const UnitPtr&)
{
    m_attackerShow3 = m_defenderShow3 = false;
    m_pendingCasts.clear();
}

void BattleInterface::_onEffectDispatchEnd(const CBattle&, const UnitPtr&)
{
    if (!m_callback)
        return;
    // Casts play one after another in the order of their casters' ids, not in the order of
    // arrival. The cards go back after each cast, so the next one starts on an empty field.
    for (const auto& [casterId, casts] : m_pendingCasts) {
        for (const CastSkillStruct& cast : casts) {
            _skillCharacterBorn(cast);
            _progressOneSkill(cast);
            _cardMoveBack();
        }
    }
    // However many skills of show type 3 a side has, it gets one banner, after the casts.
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
    // Flushed before the round number moves on. On arrival of a jump m_currentRound is still below
    // the target here, so the flush does nothing; after the assignment below it would count as no
    // longer skipping.
    _onFightMessage(battle, openingTimings());
    m_currentRound = battle.getRound();
    if (m_targetRound != -1) {
        // With a target of 7, rounds before it end here without a message. In round 7 the scene is
        // built anew, which resets the round to 0 and the target to -1, and the round is then set
        // to 7 again.
        if (m_currentRound != m_targetRound)
            return;
        if (m_targetRoundReached)
            m_targetRoundReached();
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
    // An attack that begins inside another does not take over. Its results join the records of the
    // outer attack and are displayed with them.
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
    // Only the end of the attack that opened the records flushes them; the end of an inner one by
    // another unit leaves them waiting.
    if (unit && unit == m_currentAttacker)
        _onFightMessage(battle, m_attackEndTimings);
}

void BattleInterface::_onRoundEnd(const CBattle&, const UnitPtr&) {}

void BattleInterface::_onFightEnd(const CBattle&, const UnitPtr&)
{
    send<kShowResult>(Core::kBroadcastID, ShowResultPayload{.queued = 1});
    wait();
}

// Gives the number that a plain hit uses as its rule id and, in _onNormalDamage, as its skill
// level. A unit that is neither hero nor army looks in an empty table and gets 0, as does one
// without an entry.
int BattleInterface::attackEffectOf(const CFightUnit& unit) const
{
    const auto& table = unit.getRoleType() == RoleType::Hero   ? m_snapshot.heroAttackEffect
                        : unit.getRoleType() == RoleType::Army ? m_snapshot.soldierAttackEffect
                                                               : decltype(m_snapshot.heroAttackEffect){};
    const auto found = table.find(unit.getId());
    return found != table.end() ? found->second : 0;
}

void BattleInterface::sortByPlace(std::vector<UnitPtr>& units, bool largestFirst) const
{
    const auto placeOf = [&](const UnitPtr& unit) -> const int* {
        const auto found = m_snapshot.armyPlaceByHero.find(static_cast<uint32_t>(getSessionID(unit).id));
        return found != m_snapshot.armyPlaceByHero.end() ? &found->second : nullptr;
    };
    // Not an ordering that std::sort accepts: a unit without a place comes neither before nor
    // after others, which breaks transitivity. Such a unit keeps its position and acts as a
    // barrier. With largestFirst, places 1, none, 3 stay as they are, because 3 is not known to
    // come before the middle one.
    const auto before = [&](const UnitPtr& a, const UnitPtr& b) {
        const int* const pa = placeOf(a);
        const int* const pb = placeOf(b);
        if (pa == nullptr || pb == nullptr)
            return false;
        return largestFirst ? *pa > *pb : *pa < *pb;
    };
    // An insertion sort: a unit moves only past units that it really comes before.
    for (size_t i = 1; i < units.size(); ++i)
        for (size_t j = i; j > 0 && before(units[j], units[j - 1]); --j)
            std::swap(units[j], units[j - 1]);
}

namespace {

/// The first unit of each session id, in first appearance, starting with `first`.
std::vector<BattleInterface::UnitPtr> firstOfEachCard(const BattleInterface::UnitPtr& first,
                                                      const std::vector<BattleInterface::UnitPtr>& units)
{
    std::vector<BattleInterface::UnitPtr> out;
    std::vector<Core::DancerID> seen;
    if (first) {
        out.push_back(first);
        seen.push_back(BattleInterface::getSessionID(first));
    }
    for (const auto& unit : units) {
        if (!unit)
            continue;
        // Compared by session id and not by pointer, so a hero and its army count as one card,
        // represented by whichever is named first.
        const Core::DancerID id = BattleInterface::getSessionID(unit);
        if (contains(seen, id))
            continue;
        seen.push_back(id);
        out.push_back(unit);
    }
    return out;
}

/// Splits the cards of a step into the lead's friends (the lead first) and its enemies.
void friendsAndEnemies(const BattleInterface::UnitPtr& lead, const std::vector<BattleInterface::UnitPtr>& units,
                       std::vector<BattleInterface::UnitPtr>& friends, std::vector<BattleInterface::UnitPtr>& enemies)
{
    friends.clear();
    enemies.clear();
    const std::vector<BattleInterface::UnitPtr> cards = firstOfEachCard(lead, units);
    for (size_t i = 0; i < cards.size(); ++i) {
        // The lead is a friend without a test. With no lead there is no side to compare with, and
        // all cards land among the enemies.
        if (i == 0 && lead) {
            friends.push_back(cards[i]);
            continue;
        }
        const bool sameSide = lead && onDefendingSide(*cards[i]) == onDefendingSide(*lead);
        (sameSide ? friends : enemies).push_back(cards[i]);
    }
}

} // namespace

// Works out a card's position among the cards of its side in the current attack, taking all units
// involved so far. If the attacker faces B at place 1 and C at place 2, C gets index 0 and B index
// 1, both with a count of 2. Without a current attacker the card stands alone. An id found on
// neither side gives an index equal to the count.
void BattleInterface::_getBornInfo(const Core::DancerID& id, int& count, int& index) const
{
    if (!m_currentAttacker) {
        count = 1;
        index = 0;
        return;
    }
    std::vector<UnitPtr> friends;
    std::vector<UnitPtr> enemies;
    friendsAndEnemies(m_currentAttacker, m_involved, friends, enemies);
    sortByPlace(friends, true);
    sortByPlace(enemies, true);
    const auto position = [&](const std::vector<UnitPtr>& list) {
        return std::find_if(list.begin(), list.end(), [&](const UnitPtr& u) { return getSessionID(u) == id; });
    };
    if (const auto found = position(friends); found != friends.end()) {
        count = static_cast<int>(friends.size());
        index = static_cast<int>(found - friends.begin());
        return;
    }
    count = static_cast<int>(enemies.size());
    index = static_cast<int>(position(enemies) - enemies.begin());
}

void BattleInterface::_cardBorn(const UnitPtr& unit, int count, int index)
{
    const Core::DancerID id = getSessionID(unit);
    // The index operator makes an entry of 0 and 0 for an unknown card. Marking the id as unsynced
    // lets syncShown replace that entry with the live one, or erase it.
    const HeroArmyAmount& shown = m_shownAmounts[id];
    m_unsynced.insert(id);
    send<kCardBorn>(kPlaybackChannelID, CardBornPayload{.unit = unit.get(),
                                                        .count = count,
                                                        .index = index,
                                                        .currentAmount = shown.current,
                                                        .fullAmount = shown.full,
                                                        .report = 1});
    wait();
    // A birth is sent each time it is asked for, but the unit enters the list only once, so
    // _cardMoveBack sends it back once.
    if (m_bornSet.insert(id).second)
        m_bornList.push_back(unit);
}

// Puts one card on the field for a whole group. The ids of a hero and its army collapse into one,
// and the last unit decides whose cast trump it is.
void BattleInterface::_cardTrumpBorn(const std::vector<UnitPtr>& units)
{
    CastTrumpBornPayload payload{.report = 1};
    const CFightUnit* last = nullptr;
    for (const UnitPtr& unit : units) {
        if (!unit)
            continue;
        addOnce(payload.ids, getSessionID(unit));
        last = unit.get();
    }
    // A group of nobody has no card to show, and its report would never come.
    if (last == nullptr)
        return;
    send<kCastTrumpBorn>(kPlaybackChannelID, payload);
    wait();
    // The trump goes into the set alone, because m_bornList holds units to be sent back and there
    // is none for it. rebuildBornSet drops it again for the same reason.
    m_bornSet.insert(castTrumpOf(onDefendingSide(*last)));
}

// Clears the field at the end of a step. Whether a card returns or falls is taken from the unit
// itself here, not from the shown amount. When a jump begins the rest get no message, but both
// lists are still emptied.
void BattleInterface::_cardMoveBack()
{
    for (const UnitPtr& unit : m_bornList) {
        if (isSkipping())
            break;
        sendCardBack(getSessionID(unit), unit->isAlive());
        wait();
    }
    m_bornSet.clear();
    m_bornList.clear();
}

void BattleInterface::rebuildBornSet()
{
    m_bornSet.clear();
    for (const UnitPtr& unit : m_bornList)
        m_bornSet.insert(getSessionID(unit));
}

void BattleInterface::_callDeadCardBack(const std::vector<UnitPtr>& units)
{
    // An empty argument means every card on the field. The copy is needed because the loop erases
    // from m_bornList while it goes through the candidates.
    const std::vector<UnitPtr> candidates = units.empty() ? m_bornList : units;
    for (const UnitPtr& unit : candidates) {
        if (isSkipping())
            break;
        const auto born = std::find(m_bornList.begin(), m_bornList.end(), unit);
        if (born == m_bornList.end())
            continue;
        // Judged by the amount already displayed, so a card does not fall before its losses have
        // been seen. A card without a shown amount counts as fallen.
        const auto shown = m_shownAmounts.find(getSessionID(unit));
        if (shown != m_shownAmounts.end() && shown->second.current > 0)
            continue;
        send<kCardDead>(getSessionID(unit), ReportPayload{1});
        wait();
        m_bornList.erase(born);
    }
    rebuildBornSet();
}

// Sends back cards that the next step does not use, alive or dead. Unlike in _callDeadCardBack, an
// empty list means nobody: callers pass the result of without() directly, and it may well be
// empty.
void BattleInterface::_callInvalidCardBack(const std::vector<UnitPtr>& units)
{
    if (units.empty())
        return;
    for (const UnitPtr& unit : units) {
        if (isSkipping())
            break;
        const auto born = std::find(m_bornList.begin(), m_bornList.end(), unit);
        if (born == m_bornList.end())
            continue;
        sendCardBack(getSessionID(unit), checkIsAlive(getSessionID(unit)));
        wait();
        m_bornList.erase(born);
    }
    rebuildBornSet();
}

// Applies one result to the live amount and returns a snapshot of the state after it. Results must
// come in the order of the fight, each exactly once, because every snapshot builds on the one
// before.
BattleInterface::AnmountStr BattleInterface::_getCurValue(const CBattle& battle, const Core::DancerID& target,
                                                          SkillEffectType type, int value)
{
    HeroArmyAmount& entry = m_liveAmounts[target];
    m_unsynced.insert(target);
    const auto kind = static_cast<int>(type);
    if (changesSoldiers(kind)) {
        // Computed in double against overflow and held at 0 or above. An army of 500 that takes
        // -700 is left with 0, while the snapshot still reports the full -700.
        entry.current = std::max(0, saturate<int32_t>(static_cast<double>(entry.current) + value));
        // Set before the powers are read below, so that the snapshot includes this change.
        m_power.setCurrent(target, entry.current);
    }
    AnmountStr amount{.full = entry.full, .current = entry.current, .type = kind, .value = value};
    _getCurePower(battle, amount.attackerCurrentPower, amount.attackerFullPower, amount.defenderCurrentPower,
                  amount.defenderFullPower);
    return amount;
}

// Keeps the live amounts and powers right for results that get no message. Skipping them would
// make each later snapshot of these units wrong.
void BattleInterface::applySilently(const CBattle& battle, const battle::ResultList& results)
{
    for (const auto& [target, values] : results)
        for (const auto& [type, value] : values)
            _getCurValue(battle, getSessionID(target), type, value);
}

// Gathers what a skill shows before the fight begins. Show type 1 puts effects on cards, 2 on the
// whole scene, and 3 only raises the side's banner flag. Other types leave no trace, as do casters
// that are neither hero nor army.
void BattleInterface::onEffectDispatch(const CBattle& battle, const battle::CSkillEffect& effect, const UnitPtr& caster,
                                       const battle::UnitList& targets)
{
    if (m_stop || m_lastFightEvent != static_cast<int>(FightEventType::EffectDispatchStart) || !caster)
        return;
    const RoleType role = caster->getRoleType();
    if (role != RoleType::Hero && role != RoleType::Army)
        return;
    const battle::BattleEnv& env = battle::BattleEnv::instance();
    const uint32_t showType = role == RoleType::Hero ? (env.getHeroSkillConfigInfo(effect.getSkillId()) != nullptr
                                                            ? env.getHeroSkillConfigInfo(effect.getSkillId())->sendShow
                                                            : 0)
                                                     : (env.getArmySkillConfigInfo(effect.getSkillId()) != nullptr
                                                            ? env.getArmySkillConfigInfo(effect.getSkillId())->sendShow
                                                            : 0);
    if (showType == 3) {
        (onDefendingSide(*caster) ? m_defenderShow3 : m_attackerShow3) = true;
        return;
    }
    if (showType != 1 && showType != 2)
        return;

    CastSkillStruct cast{.caster = caster,
                         .casterId = getSessionID(caster),
                         .showType = static_cast<int>(showType),
                         .skillId = static_cast<int>(effect.getSkillId()),
                         .skillLevel = static_cast<int>(effect.getSkillLevel())};
    const battle::SkillEffectConfigInfo* const rule = env.getSkillEffectConfigInfo(effect.getId());
    const bool groupBuff = rule != nullptr && rule->isGroupBuff;

    // A group buff shows once per hero: the highest level of it wins.
    if (groupBuff && m_pendingCasts[cast.casterId].empty()) {
        // Looks for the same hero under another owner or queue on the same side. If level 3 of the
        // skill is pending and level 5 arrives, the pending casts are cleared and the new one goes
        // in; if level 3 or 2 arrives, it is dropped.
        for (auto& [otherId, otherCasts] : m_pendingCasts) {
            if (otherId == cast.casterId || otherId.id != cast.casterId.id || otherCasts.empty() ||
                !otherCasts.front().caster || onDefendingSide(*otherCasts.front().caster) != onDefendingSide(*caster))
                continue;
            const auto same = std::find_if(otherCasts.begin(), otherCasts.end(),
                                           [&](const CastSkillStruct& c) { return c.skillId == cast.skillId; });
            if (same == otherCasts.end())
                continue;
            if (same->skillLevel >= cast.skillLevel)
                return;
            otherCasts.clear();
            break;
        }
    }

    std::vector<CastSkillStruct>& casts = m_pendingCasts[cast.casterId];
    auto existing = std::find_if(casts.begin(), casts.end(), [&](const CastSkillStruct& c) { return c.sameAs(cast); });
    CastSkillStruct& used = existing != casts.end() ? *existing : casts.emplace_back(cast);
    const int ruleId = static_cast<int>(effect.getId());

    if (showType == 2) {
        if (targets.empty() || !targets.front())
            return;
        // The side affected is read from the first target, since a scene effect names no units.
        used.targetCamp = static_cast<int>(targets.front()->getCampType());
        addOnce(used.targets, kSceneID);
        onEffectStruct& shown = used.addEffect({.ruleId = ruleId, .targetId = kSceneID});
        if (groupBuff && !rule->values.empty())
            shown.addAmount(
                _getCurValue(battle, kSceneID, static_cast<SkillEffectType>(rule->groupId), rule->values.front()));
        return;
    }
    for (const UnitPtr& target : targets) {
        if (!target)
            continue;
        const Core::DancerID targetId = getSessionID(target);
        addOnce(used.targets, targetId);
        onEffectStruct& shown = used.addEffect({.ruleId = ruleId, .unit = target, .targetId = targetId});
        if (groupBuff && !rule->values.empty())
            shown.addAmount(
                _getCurValue(battle, targetId, static_cast<SkillEffectType>(rule->groupId), rule->values.front()));
        // An effect that is no group buff shows on its first target only; a group buff goes on
        // through all of them.
        if (!groupBuff)
            break;
    }
}

// Without an effect the results come from a plain attack. Results that arrive during a jump are
// dropped altogether, live amounts included, because the scene built on arrival reads the amounts
// from the units again.
void BattleInterface::onResult(Timing timing, const CBattle& battle, const UnitPtr& caster,
                               const battle::ResultList& results, const battle::CSkillEffect* effect, int value)
{
    if (m_stop || isSkipping() || results.empty())
        return;
    if (effect != nullptr) {
        _onSkillDamage(timing, battle, caster, results, *effect, value);
        return;
    }
    _onNormalDamage(timing, battle, caster, results, value);
    _checkInfoSize();
}

void BattleInterface::_onSkillDamage(Timing timing, const CBattle& battle, const UnitPtr& caster,
                                     const battle::ResultList& results, const battle::CSkillEffect& effect, int value)
{
    const battle::BattleEnv& env = battle::BattleEnv::instance();
    SkillLevelRules rules;
    // Hero skills are looked up first, so an id present in both tables is read as a hero skill.
    if (const auto* const row = env.getHeroSkillConfigInfo(effect.getSkillId()))
        rules = rulesOf(row, effect.getSkillLevel());
    else
        rules = rulesOf(env.getArmySkillConfigInfo(effect.getSkillId()), effect.getSkillLevel());
    // Rule 1 shows the results as part of a cast and rule 2 as an effect on its own. The 0 stays
    // when the skill, the level or the effect is not in the tables, and then the amounts change
    // without a message.
    uint32_t rule = 0;
    if (rules.rules != nullptr)
        for (const auto& [effectId, how] : *rules.rules)
            if (effectId == effect.getId()) {
                rule = how;
                break;
            }
    if (rule == 2) {
        _onEffectActive(timing, battle, caster, results, effect, value);
    } else if (rule == 1) {
        _onCastSkill(timing, battle, caster, results, effect, value);
        _checkInfoSize();
    } else if (rule == 0) {
        applySilently(battle, results);
    }
}

// Files the results under a cast of this timing. The units go into record.units for the checks on
// later timings, and into m_involved for the placing of cards.
void BattleInterface::_onCastSkill(Timing timing, const CBattle& battle, const UnitPtr& caster,
                                   const battle::ResultList& results, const battle::CSkillEffect& effect, int value)
{
    m_involved.push_back(caster);
    CastSkillEffectStruct& record = m_records[timing];
    const CastSkillStruct built{.caster = caster,
                                .casterId = getSessionID(caster),
                                .skillId = static_cast<int>(effect.getSkillId()),
                                .skillLevel = static_cast<int>(effect.getSkillLevel()),
                                .value = value};
    const int ruleId = static_cast<int>(effect.getId());

    // The latest equal cast takes the results, unless it already shows one of them: then a new cast does.
    size_t used = record.casts.size();
    for (size_t i = record.casts.size(); i-- > 0;)
        if (record.casts[i].sameAs(built)) {
            used = i;
            break;
        }
    // Two equal hits by one caster on the same target would merge into one effect and look like a
    // single hit. Giving the second a cast of its own keeps both visible.
    if (used < record.casts.size()) {
        for (const auto& [target, values] : results)
            if (record.casts[used].findEffect(ruleId, getSessionID(target), value) != nullptr) {
                used = record.casts.size();
                break;
            }
    }
    if (used == record.casts.size())
        record.casts.push_back(built);
    record.units.push_back(record.casts[used].caster);

    for (const auto& [target, values] : results) {
        const Core::DancerID targetId = getSessionID(target);
        CastSkillStruct& cast = record.casts[used];
        onEffectStruct& shown =
            cast.addEffect({.ruleId = ruleId, .unit = target, .targetId = targetId, .value = value});
        for (const auto& [type, amount] : values)
            shown.addAmount(_getCurValue(battle, targetId, type, amount));
        addOnce(cast.targets, targetId);
        record.units.push_back(target);
        m_involved.push_back(target);
    }
}

// Files each target's results as an effect without a cast. A repeated rule, target and value adds
// its amounts to the entry that is already there.
void BattleInterface::_onEffectActive(Timing timing, const CBattle& battle, const UnitPtr& caster,
                                      const battle::ResultList& results, const battle::CSkillEffect& effect, int value)
{
    m_involved.push_back(caster);
    CastSkillEffectStruct& record = m_records[timing];
    record.units.push_back(caster);
    const int ruleId = static_cast<int>(effect.getId());
    for (const auto& [target, values] : results) {
        const Core::DancerID targetId = getSessionID(target);
        auto found = std::find_if(record.effects.begin(), record.effects.end(),
                                  [&](const onEffectStruct& e) { return e.sameAs(ruleId, targetId, value); });
        if (found == record.effects.end()) {
            record.effects.push_back({.ruleId = ruleId, .unit = target, .targetId = targetId, .value = value});
            found = record.effects.end() - 1;
        } else if (found->valid == 0) {
            found->valid = 1;
            found->ruleId = ruleId;
            found->targetId = targetId;
            found->unit = target;
        }
        for (const auto& [type, amount] : values)
            found->addAmount(_getCurValue(battle, targetId, type, amount));
        record.units.push_back(target);
        m_involved.push_back(target);
    }
    if (record.effects.size() == 2)
        _checkInfoSize();
}

void BattleInterface::_onNormalDamage(Timing timing, const CBattle& battle, const UnitPtr& attacker,
                                      const battle::ResultList& results, int value)
{
    // Opening timings show no plain hits, but the soldiers lost in them still have to be counted.
    if (isOpening(timing)) {
        applySilently(battle, results);
        return;
    }
    m_involved.push_back(attacker);
    CastSkillEffectStruct& record = m_records[timing];
    const int attackEffect = attacker ? attackEffectOf(*attacker) : 0;
    const Core::DancerID attackerId = getSessionID(attacker);
    const auto onlyType15 = [](const std::map<SkillEffectType, int32_t>& values) {
        return std::all_of(values.begin(), values.end(), [](const auto& v) { return static_cast<int>(v.first) == 15; });
    };

    // The latest cast of this attacker takes the hits while a target of them is not shown on it yet.
    size_t used = record.casts.size();
    // Tries the attacker's casts from the latest back. With value 0, a hit on B makes a cast and a
    // hit on C then joins it, so one attack shows both. A second hit on B finds B already shown
    // and needs another cast. With a value of 1 or more, a hit joins only if it carries nothing
    // but type 15.
    for (size_t i = record.casts.size(); i-- > 0 && used == record.casts.size();) {
        CastSkillStruct& cast = record.casts[i];
        if (cast.casterId != attackerId)
            continue;
        for (const auto& [target, values] : results) {
            if (cast.findEffect(attackEffect, getSessionID(target), value) != nullptr)
                break;
            if (value < 1 || onlyType15(values)) {
                used = i;
                break;
            }
        }
    }
    // A plain hit has skill id 0 and keeps its attack effect in the level field. _resetInfo relies
    // on this when it groups casts.
    if (used == record.casts.size())
        record.casts.push_back(
            {.caster = attacker, .casterId = attackerId, .skillId = 0, .skillLevel = attackEffect, .value = value});
    record.casts[used].showType = 1;
    record.units.push_back(record.casts[used].caster);

    for (const auto& [target, values] : results) {
        const Core::DancerID targetId = getSessionID(target);
        CastSkillStruct& cast = record.casts[used];
        onEffectStruct& shown =
            cast.addEffect({.ruleId = attackEffect, .unit = target, .targetId = targetId, .value = value});
        for (const auto& [type, amount] : values)
            shown.addAmount(_getCurValue(battle, targetId, type, amount));
        // A target whose results are only of types 14 and 15 is listed as guarded; one other type
        // among them makes it an ordinary target. An empty set of results counts as guarded too.
        const bool onlyGuard = std::all_of(values.begin(), values.end(), [](const auto& v) {
            const auto type = static_cast<int>(v.first);
            return type == 14 || type == 15;
        });
        addOnce(onlyGuard ? cast.guarded : cast.targets, targetId);
        record.units.push_back(target);
        m_involved.push_back(target);
    }
}

// Makes casts and effects equally long, because _onFightMessage reads both at one index up to
// count. Three casts with one effect get two fillers, at indexes 1 and 2. A filler has valid 0, so
// it is never played, and takes the value of its partner.
void BattleInterface::_checkInfoSize()
{
    for (auto& [timing, record] : m_records) {
        while (record.effects.size() < record.casts.size())
            record.effects.push_back({.valid = 0, .value = record.casts[record.effects.size()].value});
        while (record.casts.size() < record.effects.size())
            record.casts.push_back({.value = record.effects[record.casts.size()].value, .valid = 0});
        record.count = static_cast<int>(record.casts.size());
    }
}

// Replaces crowds by single group entries just before a flush. It shortens the lists, so
// _checkInfoSize must run after it to restore the pairing by index.
void BattleInterface::_resetInfo()
{
    constexpr size_t kGroupSize = 6;
    for (auto& [timing, record] : m_records) {
        // Casts of one skill by six or more units, each on itself, become one cast of the side's cast trump.
        std::map<int, size_t> castsPerKey;
        for (const CastSkillStruct& cast : record.casts)
            if (cast.valid == 1)
                ++castsPerKey[cast.skillId != 0 ? cast.skillId : cast.skillLevel];
        for (const auto& [castKey, number] : castsPerKey) {
            if (number < kGroupSize)
                continue;
            const int key = castKey;
            const auto keyOf = [](const CastSkillStruct& c) { return c.skillId != 0 ? c.skillId : c.skillLevel; };
            const auto first =
                std::find_if(record.casts.begin(), record.casts.end(),
                             [&, key = key](const CastSkillStruct& c) { return c.valid == 1 && keyOf(c) == key; });
            const auto onItself = [&](const Core::DancerID& id) { return id == first->casterId; };
            if ((first->targets.empty() && first->guarded.empty()) ||
                !std::all_of(first->targets.begin(), first->targets.end(), onItself) ||
                !std::all_of(first->guarded.begin(), first->guarded.end(), onItself))
                continue;
            CastSkillStruct merged;
            bool any = false;
            std::vector<CastSkillStruct> kept;
            // Casts of other skills keep their order, and the merged one goes behind them, so it
            // plays last in its timing.
            for (CastSkillStruct& cast : record.casts) {
                if (cast.valid != 1 || keyOf(cast) != key) {
                    kept.push_back(std::move(cast));
                    continue;
                }
                const int value = any ? std::max(merged.value, cast.value) : cast.value;
                any = true;
                merged.valid = cast.valid;
                merged.showType = cast.showType;
                merged.targetCamp = cast.targetCamp;
                merged.skillId = cast.skillId;
                merged.skillLevel = cast.skillLevel;
                merged.caster = cast.caster;
                merged.value = value;
                merged.targets.insert(merged.targets.end(), cast.targets.begin(), cast.targets.end());
                merged.guarded.insert(merged.guarded.end(), cast.guarded.begin(), cast.guarded.end());
                merged.effects.insert(merged.effects.end(), cast.effects.begin(), cast.effects.end());
            }
            const bool defending = merged.caster ? onDefendingSide(*merged.caster)
                                                 : (static_cast<uint32_t>(merged.targetCamp) & kDefendingCampBit) != 0;
            merged.casterId = castTrumpOf(defending);
            // The group effect has no single unit, only the list of units it covers. updateShown
            // therefore passes over it, and the shown amounts of those cards catch up in
            // syncShown.
            onEffectStruct group;
            group.targetId = merged.casterId;
            group.value = merged.value;
            group.ruleId = merged.effects.empty() ? 0 : merged.effects.back().ruleId;
            group.amounts = combineAmounts(merged.effects);
            for (const onEffectStruct& effect : merged.effects)
                if (effect.unit)
                    group.units.push_back(effect.unit);
            merged.effects = {group};
            // The hits of the cast go where its one effect waits for them: the cast trump that stands for the
            // merged cards, not the cards themselves, which are not on the field.
            merged.targets = {group.targetId};
            merged.guarded.clear();
            kept.push_back(std::move(merged));
            record.casts = std::move(kept);
        }

        // Six or more effects of one family (rule id / 1000) become one group effect on a cast trump.
        std::map<int, size_t> effectsPerFamily;
        // Integer division makes the family: rules 3001 and 3999 both belong to 3. Fillers are
        // left out of the count.
        for (const onEffectStruct& effect : record.effects)
            if (effect.valid == 1)
                ++effectsPerFamily[effect.ruleId / 1000];
        for (const auto& [family, number] : effectsPerFamily) {
            if (number < kGroupSize)
                continue;
            std::vector<onEffectStruct> kept;
            std::vector<onEffectStruct> taken;
            for (onEffectStruct& effect : record.effects)
                (effect.valid == 1 && effect.ruleId / 1000 == family ? taken : kept).push_back(std::move(effect));
            // The last of the merged effects gives the group its rule and value, while the amounts
            // are combined over all of them.
            onEffectStruct group;
            group.ruleId = taken.back().ruleId;
            group.value = taken.back().value;
            group.amounts = combineAmounts(taken);
            for (const onEffectStruct& effect : taken)
                if (effect.unit)
                    group.units.push_back(effect.unit);
            // The group stands where the cards it replaces stand.
            const bool defending = !group.units.empty() && onDefendingSide(*group.units.back());
            group.targetId = castTrumpOf(defending);
            kept.push_back(std::move(group));
            record.effects = std::move(kept);
        }
    }
}

// Plays the records of the given timings, in the order of the list, then empties the field and
// closes the current attack. Timings without a record are passed over. Records of timings not in
// the list are discarded with the rest at the end.
void BattleInterface::_onFightMessage(const CBattle& battle, const std::vector<Timing>& timings)
{
    (void)battle;
    if (isSkipping())
        return;
    // Merging first and padding second: the other way round, the merge would leave casts and
    // effects of unequal length and the index below could run past the shorter one.
    _resetInfo();
    _checkInfoSize();
    for (size_t i = 0; i < timings.size(); ++i) {
        const auto found = m_records.find(timings[i]);
        if (found == m_records.end())
            continue;
        const CastSkillEffectStruct& record = found->second;
        for (int j = 0; j < record.count; ++j) {
            // A jump can be requested during any wait. The records left behind are cleared when
            // the scene is built anew on arrival.
            if (isSkipping())
                return;
            const CastSkillStruct& cast = record.casts[static_cast<size_t>(j)];
            const onEffectStruct& effect = record.effects[static_cast<size_t>(j)];
            // In opening timings the effect is finished, cards and all, before the cast begins. In
            // the others the cards of the cast come first, so that the effect plays while they are
            // already on the field.
            if (isOpening(timings[i])) {
                if (effect.valid == 1) {
                    _effectCharacterBorn(effect);
                    _progressOneEffect(effect);
                    _checkEffectFightMsg(timings, j, i, record);
                }
                if (cast.valid == 1) {
                    _skillCharacterBorn(cast);
                    _progressOneSkill(cast);
                    _checkSkillFightMsg(timings, j, i, record);
                }
                continue;
            }
            if (cast.valid == 1)
                _skillCharacterBorn(cast);
            if (effect.valid == 1) {
                _effectCharacterBorn(effect);
                _progressOneEffect(effect);
                _checkEffectFightMsg(timings, j, i, record);
            }
            if (cast.valid == 1) {
                _progressOneSkill(cast);
                _checkSkillFightMsg(timings, j, i, record);
            }
        }
    }
    m_records.clear();
    _cardMoveBack();
    m_involved.clear();
    m_currentAttacker = nullptr;
    // Comes after the last message, because the live amounts already include every result of the
    // flush and would give away losses not yet displayed.
    syncShown();
    wait();
    m_bornSet.clear();
    m_bornList.clear();
}

// Brings out the cards of a step side by side, sorted with the smallest place first, the reverse
// of _getBornInfo. A caster with five friends makes six and becomes one cast trump, while three
// enemies in the same step still get a card each.
void BattleInterface::_skillCharacterBornFor(const std::vector<UnitPtr>& units, const UnitPtr& caster)
{
    std::vector<UnitPtr> friends;
    std::vector<UnitPtr> enemies;
    friendsAndEnemies(caster, units, friends, enemies);
    sortByPlace(friends, false);
    sortByPlace(enemies, false);
    for (const std::vector<UnitPtr>* list : {&friends, &enemies}) {
        if (list->size() >= 6) {
            _cardTrumpBorn(*list);
            continue;
        }
        for (size_t i = 0; i < list->size(); ++i)
            _cardBorn((*list)[i], static_cast<int>(list->size()), static_cast<int>(i));
    }
}

void BattleInterface::_skillCharacterBorn(const CastSkillStruct& cast)
{
    // A group effect stands for the units it merged.
    std::vector<UnitPtr> units;
    for (const onEffectStruct& effect : cast.effects) {
        if (effect.unit)
            units.push_back(effect.unit);
        units.insert(units.end(), effect.units.begin(), effect.units.end());
    }
    _skillCharacterBornFor(units, cast.caster);
}

// A card already on the field stays as it is. A target that is a cast trump, or an effect without
// a unit of its own, brings out the group's card instead of a single one.
void BattleInterface::_effectCharacterBorn(const onEffectStruct& effect)
{
    if (m_bornSet.contains(effect.targetId))
        return;
    if (isCastTrumpId(effect.targetId) || !effect.unit) {
        _cardTrumpBorn(effect.units);
        return;
    }
    int count = 0;
    int index = 0;
    _getBornInfo(effect.targetId, count, index);
    _cardBorn(effect.unit, count, index);
}

void BattleInterface::updateShown(const UnitPtr& unit, const std::vector<AnmountStr>& amounts)
{
    if (!unit)
        return;
    const auto shown = m_shownAmounts.find(getSessionID(unit));
    if (shown == m_shownAmounts.end())
        return;
    m_unsynced.insert(shown->first);
    // Each amount holds the state after its change and not a difference, so the last one wins: 900
    // followed by 750 leaves 750.
    for (const AnmountStr& amount : amounts) {
        shown->second.full = amount.full;
        shown->second.current = amount.current;
    }
}

// Brings the touched cards level with the calculation, including those whose results had no
// message. An id without a live amount was only created by a lookup and is erased.
void BattleInterface::syncShown()
{
    for (const Core::DancerID& id : m_unsynced) {
        const auto live = m_liveAmounts.find(id);
        if (live == m_liveAmounts.end())
            m_shownAmounts.erase(id);
        else
            m_shownAmounts[id] = live->second;
    }
    m_unsynced.clear();
}

// The effects are sent to their targets before the cast itself, so they are in place when the cast
// that sets them off arrives. The whole cast is one step with a single wait at the end.
void BattleInterface::_progressOneSkill(const CastSkillStruct& cast)
{
    for (const onEffectStruct& effect : cast.effects) {
        send<kSkillEffectOnTarget>(effect.targetId, SkillEffectPayload{.target = effect.unit.get(),
                                                                       .skillId = cast.skillId,
                                                                       .skillLevel = cast.skillLevel,
                                                                       .caster = cast.caster.get(),
                                                                       .ruleId = effect.ruleId,
                                                                       .amounts = toWire(effect.amounts),
                                                                       .report = 1,
                                                                       .showType = cast.showType,
                                                                       .targetCamp = cast.targetCamp});
        updateShown(effect.unit, effect.amounts);
    }
    send<kCastSkill>(cast.casterId, CastSkillPayload{.caster = cast.caster.get(),
                                                     .skillId = cast.skillId,
                                                     .skillLevel = cast.skillLevel,
                                                     .showType = cast.showType,
                                                     .targets = cast.targets,
                                                     .guarded = cast.guarded,
                                                     .report = 1});
    wait();
}

void BattleInterface::_progressOneEffect(const onEffectStruct& effect)
{
    send<kEffectActive>(effect.targetId,
                        EffectActivePayload{.ruleId = effect.ruleId, .amounts = toWire(effect.amounts), .report = 1});
    updateShown(effect.unit, effect.amounts);
    wait();
}

namespace {

using Record = BattleInterface::CastSkillEffectStruct;

// May add null units, which without() filters out of its candidates.
void addNamedBy(const BattleInterface::CastSkillStruct& cast, std::vector<BattleInterface::UnitPtr>& out)
{
    out.push_back(cast.caster);
    for (const auto& effect : cast.effects) {
        out.push_back(effect.unit);
        out.insert(out.end(), effect.units.begin(), effect.units.end());
    }
}

void addNamedBy(const BattleInterface::onEffectStruct& effect, std::vector<BattleInterface::UnitPtr>& out)
{
    out.push_back(effect.unit);
    out.insert(out.end(), effect.units.begin(), effect.units.end());
}

// Compares units by pointer. A unit named twice stays in twice, which does no harm, as the second
// time its card is no longer in m_bornList.
std::vector<BattleInterface::UnitPtr> without(const std::vector<BattleInterface::UnitPtr>& candidates,
                                              const std::vector<BattleInterface::UnitPtr>& needed)
{
    std::vector<BattleInterface::UnitPtr> out;
    for (const auto& unit : candidates)
        if (unit && !contains(needed, unit))
            out.push_back(unit);
    return out;
}

} // namespace

// Decides after a cast which cards leave, in two passes. If A hits B, then C, then B again, the
// first pass keeps B, because a later cast names it. The second looks only one valid cast ahead,
// so B goes back and is brought out again for the third, while A stays throughout.
void BattleInterface::_checkSkillFightMsg(const std::vector<Timing>& timings, int j, size_t i, const Record& record)
{
    std::vector<UnitPtr> later;
    // Units of later timings count as needed in both passes, so their cards stay out for them.
    for (size_t k = i + 1; k < timings.size(); ++k)
        if (const auto found = m_records.find(timings[k]); found != m_records.end())
            later.insert(later.end(), found->second.units.begin(), found->second.units.end());
    const CastSkillStruct& cast = record.casts[static_cast<size_t>(j)];
    std::vector<UnitPtr> candidates;
    for (const onEffectStruct& effect : cast.effects)
        addNamedBy(effect, candidates);

    std::vector<UnitPtr> needed = later;
    for (size_t k = static_cast<size_t>(j) + 1; k < record.casts.size(); ++k)
        if (record.casts[k].valid == 1)
            addNamedBy(record.casts[k], needed);
    if (const auto dead = without(candidates, needed); !dead.empty())
        _callDeadCardBack(dead);

    // The caster joins only now: the first pass takes away fallen targets, and the caster's own
    // card is judged by whether the next cast uses it.
    candidates.push_back(cast.caster);
    needed = later;
    for (size_t k = static_cast<size_t>(j) + 1; k < record.casts.size(); ++k)
        if (record.casts[k].valid == 1) {
            addNamedBy(record.casts[k], needed);
            break;
        }
    _callInvalidCardBack(without(candidates, needed));
}

// The same two passes as after a cast, but with both lists in view: a card stays if the next valid
// effect or the next valid cast names it.
void BattleInterface::_checkEffectFightMsg(const std::vector<Timing>& timings, int j, size_t i, const Record& record)
{
    std::vector<UnitPtr> later;
    for (size_t k = i + 1; k < timings.size(); ++k)
        if (const auto found = m_records.find(timings[k]); found != m_records.end())
            later.insert(later.end(), found->second.units.begin(), found->second.units.end());
    std::vector<UnitPtr> candidates;
    addNamedBy(record.effects[static_cast<size_t>(j)], candidates);

    std::vector<UnitPtr> needed = later;
    for (size_t k = static_cast<size_t>(j) + 1; k < record.effects.size(); ++k)
        if (record.effects[k].valid == 1)
            addNamedBy(record.effects[k], needed);
    // Starts at j and not behind it, because the cast paired with this effect is still to be
    // played and needs its cards.
    for (size_t k = static_cast<size_t>(j); k < record.casts.size(); ++k)
        if (record.casts[k].valid == 1)
            addNamedBy(record.casts[k], needed);
    if (const auto dead = without(candidates, needed); !dead.empty())
        _callDeadCardBack(dead);

    needed = later;
    for (size_t k = static_cast<size_t>(j) + 1; k < record.effects.size(); ++k)
        if (record.effects[k].valid == 1) {
            addNamedBy(record.effects[k], needed);
            break;
        }
    for (size_t k = static_cast<size_t>(j); k < record.casts.size(); ++k)
        if (record.casts[k].valid == 1) {
            addNamedBy(record.casts[k], needed);
            break;
        }
    _callInvalidCardBack(without(candidates, needed));
}
