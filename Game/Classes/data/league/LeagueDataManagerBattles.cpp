/*
 * Keeps the league's rallies and normal battles in step with the server, and times the notices for
 * war phases and quest periods. The status list has to come first: whole records and waiting
 * halves are kept only for battles it names, and each new list drops the rest. Details come as
 * whole records or as attacker and defender halves paired by battle id, and both ways end in an
 * event that carries the finished record. Separately, one timer alternates between choosing the
 * next notice and showing it.
 */
#include "data/league/LeagueDataManager.h"

#include "UI/city/main/CMainUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/LeagueMainUI.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "config/league/LeagueQuestConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "map/world/PackedTile.h"
#include "net/MessageSubject.h"
#include "net/messages/battleExtension.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

/// After an announcement the counter looks again this much later.
constexpr int kTimeCounterRearmMs = 1'100;

/// The further values of a battle record: a text of items separated by ';'. A missing item changes nothing.
class Extension {
public:
    // Empty items are kept so that later positions do not shift: "7;;12" gives "7", "" and "12".
    // An empty text still yields one empty item, so position 0 counts as present.
    explicit Extension(std::string_view text)
    {
        size_t start = 0;
        while (true) {
            const size_t end = text.find(';', start);
            m_items.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }

    bool has(size_t index) const { return index < m_items.size(); }

    /// The leading decimal number, with its sign; 0 for an item that does not begin with one.
    int64_t number(size_t index) const
    {
        // strtoll needs a terminated string and a view has no terminator of its own, hence the
        // copy. A number beyond 64 bits comes back as the nearest limit. The index is not checked
        // here; the callers test has() first.
        const std::string item(m_items[index]);
        return std::strtoll(item.c_str(), nullptr, 10);
    }

    void read(size_t index, std::string& out) const
    {
        // An item that is present but empty does overwrite the value: with an empty string here,
        // with 0 or false in the other forms. Only a text too short to reach the index leaves the
        // old value standing.
        if (has(index))
            out = std::string(m_items[index]);
    }
    void read(size_t index, int32_t& out) const
    {
        // The number is parsed with 64 bits and cut to its low 32, so "4294967295" is stored as
        // -1.
        if (has(index))
            out = static_cast<int32_t>(number(index));
    }
    void read(size_t index, int64_t& out) const
    {
        if (has(index))
            out = number(index);
    }
    void read(size_t index, bool& out) const
    {
        if (has(index))
            out = number(index) != 0;
    }
    /// A castle's look travels as 32 bits.
    void readWidened(size_t index, int64_t& out) const
    {
        // The cut to 32 bits happens before the widening, so the sign is carried up: "4294967295"
        // becomes -1, while the plain 64-bit read would keep 4294967295.
        if (has(index))
            out = static_cast<int32_t>(number(index));
    }
    /// A status is 0 unless its item is there.
    uint32_t status(size_t index) const { return has(index) ? static_cast<uint32_t>(number(index)) : 0; }

private:
    // Views into the text given to the constructor, not copies, so that text must outlive this
    // object. The callers here build a temporary from a record's extension and use it up within
    // one call.
    std::vector<std::string_view> m_items;
};

/// The values of one side, at the positions of the extension that the kind of record gives them.
void readSide(const Extension& items, size_t shortName, size_t extra, size_t leaguePower, size_t power, size_t castle,
              LeagueBattleSide& side)
{
    // The five positions share one type, so the compiler accepts them in a wrong order; callers
    // must keep to the order of the parameters.
    items.read(shortName, side.shortName);
    items.read(extra, side.extra);
    items.read(leaguePower, side.leaguePower);
    items.read(power, side.power);
    items.readWidened(castle, side.castleLevel);
}

/// The values of a half's one side, whose items share their names in every form of half.
template <class Item>
void readHalfSide(const Extension& items, LeagueBattleSide& side)
{
    using battleext::at;
    // The positions come from the enumeration passed as Item, so a new form of half needs these
    // five names to compile.
    readSide(items, at(Item::ShortName), at(Item::Extra), at(Item::LeaguePower), at(Item::Power), at(Item::CastleLevel),
             side);
}

/// The same for a whole record's two sides.
template <class Item>
void readWholeSides(const Extension& items, LeagueBattleDetails& record)
{
    using battleext::at;
    readSide(items, at(Item::AttackerShortName), at(Item::AttackerExtra), at(Item::AttackerLeaguePower),
             at(Item::AttackerPower), at(Item::AttackerCastleLevel), record.attackerSide);
    readSide(items, at(Item::DefenderShortName), at(Item::DefenderExtra), at(Item::DefenderLeaguePower),
             at(Item::DefenderPower), at(Item::DefenderCastleLevel), record.defenderSide);
}

void applyWholeRally(const Extension& items, ClientLeagueBuildupBattleSyncInfo& rally)
{
    using Item = battleext::WholeRally;
    using battleext::at;
    readWholeSides<Item>(items, rally);
    // Taken through status() and not read(), so a record without the item falls back to 0 and does
    // not keep the status of an earlier copy.
    rally.status = items.status(at(Item::Status));
    items.read(at(Item::AttackerHidden), rally.attackerSide.hidden);
    items.read(at(Item::DefenderHidden), rally.defenderSide.hidden);
}

// Returns the half's status without storing it: the record has a single status field, and the
// merge must compare both halves before setting it.
uint32_t applyRallyAttacker(const Extension& items, ClientLeagueBuildupBattleSyncInfo& rally)
{
    using Item = battleext::RallyAttacker;
    using battleext::at;
    readHalfSide<Item>(items, rally.attackerSide);
    items.read(at(Item::Revenge), rally.isRevenge);
    items.read(at(Item::RevengeValue), rally.revengeValue);
    items.read(at(Item::Hidden), rally.attackerSide.hidden);
    return items.status(at(Item::Status));
}

// The revenge values travel with the attacker's half only, so this one leaves them as they are.
uint32_t applyRallyDefender(const Extension& items, ClientLeagueBuildupBattleSyncInfo& rally)
{
    using Item = battleext::RallyDefender;
    using battleext::at;
    readHalfSide<Item>(items, rally.defenderSide);
    items.read(at(Item::Hidden), rally.defenderSide.hidden);
    return items.status(at(Item::Status));
}

void applyWholeBattle(const Extension& items, ClientLeagueNormalBattleSyncInfo& battle)
{
    using Item = battleext::WholeBattle;
    using battleext::at;
    readWholeSides<Item>(items, battle);
    items.read(at(Item::MarchStart), battle.marchStart);
    battle.status = items.status(at(Item::Status));
    items.read(at(Item::AttackerMark), battle.attackerMark);
    items.read(at(Item::DefenderMark), battle.defenderMark);
}

// March start and revenge describe the attacker's move and are read from this half alone; the
// defender's half adds only its own side, mark and status.
uint32_t applyBattleAttacker(const Extension& items, ClientLeagueNormalBattleSyncInfo& battle)
{
    using Item = battleext::BattleAttacker;
    using battleext::at;
    readHalfSide<Item>(items, battle.attackerSide);
    items.read(at(Item::MarchStart), battle.marchStart);
    items.read(at(Item::Revenge), battle.isRevenge);
    items.read(at(Item::RevengeValue), battle.revengeValue);
    items.read(at(Item::AttackerMark), battle.attackerMark);
    return items.status(at(Item::Status));
}

uint32_t applyBattleDefender(const Extension& items, ClientLeagueNormalBattleSyncInfo& battle)
{
    using Item = battleext::BattleDefender;
    using battleext::at;
    readHalfSide<Item>(items, battle.defenderSide);
    items.read(at(Item::DefenderMark), battle.defenderMark);
    return items.status(at(Item::Status));
}

/// Keeps each whole record of a battle that the status list still names, and announces it. A whole record names
/// no server of its own: its sides' servers are cleared.
template <class Record, class Stored, class Apply, class Announce>
void storeWholeRecords(const std::vector<Record>& records, std::map<uint64_t, Stored>& stored,
                       const std::map<uint64_t, uint32_t>& statuses, Apply apply, Announce announce)
{
    for (const Record& received : records) {
        if (!statuses.contains(received.battleId))
            continue;
        // Creates the entry on first sight, otherwise updates it in place, so values that the new
        // record does not carry survive from before.
        Stored& record = stored[received.battleId];
        // Assigns only the base part as received; the fields that Stored adds are filled from the
        // extension below.
        static_cast<Record&>(record) = received;
        // With both servers at 0 the two sides compare as equal, which hasCurrentDetails requires
        // of a rally before it counts as up to date.
        record.attackerSide.serverId = 0;
        record.defenderSide.serverId = 0;
        // The extension has to be applied before the announcement, or listeners would see the
        // record with old or default values.
        apply(Extension(received.extension), record);
        announce(record);
    }
}

/// Keeps the older of two halves of a battle while its other half is awaited.
template <class Waiting, class Half, class Partners, class Merge>
void matchHalves(const std::vector<Half>& halves, Waiting& waiting, Partners& partners,
                 const std::map<uint64_t, uint32_t>& statuses, Merge merge)
{
    // A half waits only if no partner is waiting for it, so a battle sits in at most one of the
    // two maps. The received half is always the first argument of merge and the stored one the
    // second.
    for (const Half& half : halves) {
        if (const auto partner = partners.find(half.battleId); partner != partners.end()) {
            // The merge reads the stored partner by reference, so the entry may be erased only
            // afterwards.
            merge(half, partner->second);
            partners.erase(partner);
        } else if (statuses.contains(half.battleId)) {
            // try_emplace leaves an existing entry alone, so a second half of the same side is
            // ignored while the first one waits.
            waiting.try_emplace(half.battleId, half);
        }
    }
}

std::string durationText(uint32_t seconds)
{
    return FormatTime(seconds, E_FormateTimeType::Seconds).c_str();
}

} // namespace

void LeagueDataManager::listenToBattles()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueRallyBattle);
    hub->registerListener(this, &LeagueDataManager::onSyncLeagueHalfBattleInfo);
    hub->registerListener(this, &LeagueDataManager::onSynBuildupAttackTime);
    hub->registerListener(this, &LeagueDataManager::onSyncBattleCount);
}

void LeagueDataManager::clearBattles()
{
    // Sends no event and refreshes no counter. With the status list empty too, a record that
    // arrives late is not stored again.
    m_rallies.clear();
    m_battles.clear();
    m_rallyHalves = {};
    m_battleHalves = {};
    m_battleStatuses.clear();
    // The under-attack display would otherwise outlive the league until the next status list.
    m_isAttacked = false;
}

const ClientLeagueBuildupBattleSyncInfo* LeagueDataManager::getRallyBattleInfo(uint64_t battleId) const
{
    // The result points into the stored map and is null for an unknown id. It stays valid only
    // until the battle is dropped, so it should not be held across a new status list.
    return findRow(m_rallies, battleId);
}

bool LeagueDataManager::checkBattleStatus(uint64_t battleId, uint32_t& status) const
{
    // For a battle that is not listed, the caller's status is left unchanged and the result is
    // false.
    const uint32_t* const held = findRow(m_battleStatuses, battleId);
    if (held)
        status = *held;
    return held != nullptr;
}

void LeagueDataManager::clearBattleCount()
{
    // Unlike clearBattles, this keeps the stored records; they stay until a later status list
    // drops those it does not name. It also updates the display at once.
    m_battleStatuses.clear();
    m_isAttacked = false;
    refreshBattleCounters();
}

void LeagueDataManager::refreshBattleCounters() const
{
    tellCountsChanged();
    if (LeagueMainUI* const home = LeagueMainUI::_getDialog())
        home->updateBattleCount();
}

// Decides whether a listed battle can be left out of a query. Details are outdated once their
// status differs from the listed one, for example 2 stored and 3 listed.
bool LeagueDataManager::hasCurrentDetails(uint64_t battleId, uint32_t status) const
{
    if (const ClientLeagueBuildupBattleSyncInfo* const rally = findRow(m_rallies, battleId)) {
        // A rally between two different servers never passes this test, so it is queried again
        // each time even when its status matches.
        if (rally->status == status && rally->attackerSide.serverId == rally->defenderSide.serverId)
            return true;
    }
    const ClientLeagueNormalBattleSyncInfo* const battle = findRow(m_battles, battleId);
    return battle && battle->status == status;
}

// Asks for one battle, or with id 0 for all listed battles that lack current details. A given id
// is queried even if its details are current. Returns false when there was nothing to ask for and
// no message was sent.
bool LeagueDataManager::reqBattleInfo(uint64_t battleId)
{
    CMSG_QUERY_LEAGUE_BATTLE query;
    // The new serial makes onSyncLeagueHalfBattleInfo ignore halves that carry an older one.
    query.serial = ++m_battleQuerySerial;
    if (battleId != 0) {
        query.battleIds.push_back(battleId);
    } else {
        for (const auto& [id, status] : m_battleStatuses) {
            if (!hasCurrentDetails(id, status))
                query.battleIds.push_back(id);
        }
        if (query.battleIds.empty())
            return false;
    }
    sendMessage(query);
    return true;
}

// The choice counts from 0, and a choice outside the list gives 0. Choice 3 is thus 0 for a
// dominion but Time4 for a castle; every type other than Dominion is treated as a castle.
int LeagueDataManager::getBuildupTimeFromType(int choice, EDefendType type)
{
    const CGlobalConfig* const global = CGlobalConfig::singleton();
    const auto& dominion = global->DominionBuildupTime;
    const auto& castle = global->CastleBuildupTime;
    // A dominion offers the first three gathering times, a castle all four.
    const std::vector<int> times = type == EDefendType::Dominion
                                       ? std::vector<int>{dominion.Time1, dominion.Time2, dominion.Time3}
                                       : std::vector<int>{castle.Time1, castle.Time2, castle.Time3, castle.Time4};
    return choice >= 0 && static_cast<size_t>(choice) < times.size() ? times[static_cast<size_t>(choice)] : 0;
}

void LeagueDataManager::announceBattle(const ClientLeagueBuildupBattleSyncInfo& rally) const
{
    EventData data;
    // The event carries a pointer to the stored record and not a copy, so a listener that needs
    // the values later has to copy them.
    data.rallyBattle = &rally;
    dispatchEvent(eEvent::RallyBattle, data);
}

void LeagueDataManager::announceBattle(const ClientLeagueNormalBattleSyncInfo& battle) const
{
    EventData data;
    data.normalBattle = &battle;
    dispatchEvent(eEvent::NormalBattle, data);
}

void LeagueDataManager::onSyncLeagueRallyBattle(const CMSG_SYNC_LEAGUE_BATTLE_INFO& message)
{
    // The generic parameter lets one lambda serve both kinds of record, with the matching
    // announceBattle overload chosen for each. Whole records are accepted without a look at the
    // query serial.
    const auto announce = [this](const auto& record) { announceBattle(record); };
    storeWholeRecords(message.rallies, m_rallies, m_battleStatuses, applyWholeRally, announce);
    storeWholeRecords(message.battles, m_battles, m_battleStatuses, applyWholeBattle, announce);
}

void LeagueDataManager::mergeBuildUpBattleInfo(const SLeagueBuildupBattleHalfAtkSyncInfo& attacker,
                                               const SLeagueBuildupBattleHalfDefSyncInfo& defender)
{
    ClientLeagueBuildupBattleSyncInfo& rally = m_rallies[attacker.battleId];
    // The values common to both halves are taken from the attacker's; the defender's copy of them
    // is not used.
    static_cast<LeagueRallyHeader&>(rally) = attacker;
    rally.attackerX = attacker.x;
    rally.attackerY = attacker.y;
    rally.attackerHeroLimit = attacker.heroLimit;
    rally.attackers = attacker.players;
    rally.attackerSide.serverId = attacker.serverId;
    rally.defenderHeroLimit = defender.heroLimit;
    // The defender's place is held as one packed tile, while the attacker's coordinates stay
    // separate.
    rally.defenderPosition = PackedTile::pack(defender.x, defender.y);
    rally.defenders = defender.players;
    rally.defenderSide.serverId = defender.serverId;
    const uint32_t attackerStatus = applyRallyAttacker(Extension(attacker.extension), rally);
    const uint32_t defenderStatus = applyRallyDefender(Extension(defender.extension), rally);
    // The smaller status wins, and a half without one counts as 0, so a merged rally is never
    // marked newer than its older half.
    rally.status = std::min(attackerStatus, defenderStatus);
    announceBattle(rally);
}

void LeagueDataManager::mergeNormalBattleInfo(const SLeagueNormalBattleHalfAtkSyncInfo& attacker,
                                              const SLeagueNormalBattleHalfDefSyncInfo& defender)
{
    ClientLeagueNormalBattleSyncInfo& battle = m_battles[attacker.battleId];
    static_cast<LeagueBattleHeader&>(battle) = attacker;
    battle.attacker = attacker.lord;
    battle.attackerSide.serverId = attacker.serverId;
    battle.defender = defender.lord;
    battle.defenderSide.serverId = defender.serverId;
    const uint32_t attackerStatus = applyBattleAttacker(Extension(attacker.extension), battle);
    const uint32_t defenderStatus = applyBattleDefender(Extension(defender.extension), battle);
    // If the halves carry 3 and 2, the battle is stored with 2. Against a listed status of 3 it
    // then counts as outdated and is queried again.
    battle.status = std::min(attackerStatus, defenderStatus);
    announceBattle(battle);
}

void LeagueDataManager::onSyncLeagueHalfBattleInfo(const CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO& message)
{
    // Only the answer to the latest query is used, so halves from different queries in flight are
    // not mixed by a late reply.
    if (message.serial != m_battleQuerySerial)
        return;
    // Attackers are handled before defenders, so two halves in the same message also meet: the
    // first is put to wait and the second finds it. The lambdas swap their arguments where needed,
    // because the merge functions take the attacker first.
    matchHalves(message.rallyAttackers, m_rallyHalves.attackers, m_rallyHalves.defenders, m_battleStatuses,
                [this](const auto& attacker, const auto& defender) { mergeBuildUpBattleInfo(attacker, defender); });
    matchHalves(message.rallyDefenders, m_rallyHalves.defenders, m_rallyHalves.attackers, m_battleStatuses,
                [this](const auto& defender, const auto& attacker) { mergeBuildUpBattleInfo(attacker, defender); });
    matchHalves(message.attackers, m_battleHalves.attackers, m_battleHalves.defenders, m_battleStatuses,
                [this](const auto& attacker, const auto& defender) { mergeNormalBattleInfo(attacker, defender); });
    matchHalves(message.defenders, m_battleHalves.defenders, m_battleHalves.attackers, m_battleStatuses,
                [this](const auto& defender, const auto& attacker) { mergeNormalBattleInfo(attacker, defender); });
}

bool LeagueDataManager::repeatsStatuses(const CMSG_SYNC_LEAGUE_BATTLE_COUNT& message) const
{
    // With equal sizes, it is enough to look up each received entry; the order of the list does
    // not matter. An empty list after an empty one counts as a repeat.
    if (message.isAttacked != m_isAttacked || message.battles.size() != m_battleStatuses.size())
        return false;
    return std::all_of(message.battles.begin(), message.battles.end(), [this](const LeagueBattleStatus& entry) {
        return findRowOrEmpty(m_battleStatuses, entry.battleId) == entry.status;
    });
}

void LeagueDataManager::dropUnlistedBattles()
{
    // Relies on m_battleStatuses already holding the new list. Waiting halves are dropped as well,
    // or they could later complete a battle that is over.
    const auto unlisted = [this](const auto& entry) { return !m_battleStatuses.contains(entry.first); };
    std::erase_if(m_rallies, unlisted);
    std::erase_if(m_battles, unlisted);
    std::erase_if(m_rallyHalves.attackers, unlisted);
    std::erase_if(m_rallyHalves.defenders, unlisted);
    std::erase_if(m_battleHalves.attackers, unlisted);
    std::erase_if(m_battleHalves.defenders, unlisted);
}

void LeagueDataManager::onSyncBattleCount(const CMSG_SYNC_LEAGUE_BATTLE_COUNT& message)
{
    // The same list again is the server's request to fetch every battle's details anew.
    if (repeatsStatuses(message)) {
        // Without stored records, hasCurrentDetails fails for every listed battle, so the next
        // reqBattleInfo(0) asks for all of them. The comparison must come before the state below
        // is overwritten.
        m_rallies.clear();
        m_battles.clear();
    }
    m_isAttacked = message.isAttacked;
    m_battleStatuses.clear();
    // If an id appears twice, its last entry wins.
    for (const LeagueBattleStatus& entry : message.battles)
        m_battleStatuses[entry.battleId] = entry.status;
    dropUnlistedBattles();
    EventData data;
    // Points into the received message, so it must not be kept beyond the handling of that
    // message.
    data.statuses = &message.battles;
    dispatchEvent(eEvent::BattleStatuses, data);
    refreshBattleCounters();
}

void LeagueDataManager::onSynBuildupAttackTime(const CMSG_SYNC_BUILDUP_BATTLE_ATK_TIME& message)
{
    // A time for a rally that is not stored is ignored, and no event is sent for a changed one.
    if (ClientLeagueBuildupBattleSyncInfo* const rally = findRow(m_rallies, message.battleId))
        rally->arrivalTime = message.arrivalTime;
}

// Picks the one announcement that is due first and how many seconds away it is. It starts from the
// end of the war phase and lets phase notices, quest notices and the quest end replace it.
LeagueDataManager::TimeCounterAction LeagueDataManager::nextTimeCounterAction(uint32_t now) const
{
    TimeCounterAction action;
    uint32_t left = 0;
    action.isWarPhase = LeagueWarConfigManager::getInstance()->getActiveRemainTime(now, left);
    action.kind = TimeCounterAction::PhaseEnd;
    action.delay = left;
    // The notice nearest to the end that is still ahead.
    for (const uint32_t notice : LeagueWarConfigManager::getInstance()->cycle.noticeTimes) {
        // Each match replaces the one before, so the last fitting entry in list order is taken.
        // With 400 seconds left and times 60, 300, 600, that is 300 with a delay of 100. The
        // strict comparison leaves out a notice that is due this very second.
        if (notice < left) {
            action.kind = TimeCounterAction::PhaseNotice;
            action.seconds = notice;
            action.delay = left - notice;
        }
    }

    const LeagueQuestConfigManager* const quests = LeagueQuestConfigManager::getInstance();
    const auto questLeft = static_cast<uint32_t>(secondsBetween(now, quests->getQuestEndTime(now)));
    if (questLeft == 0) {
        // Between quest periods: the pause is announced once, and the war's phases are followed meanwhile.
        if (!m_isQuestEndAnnounced) {
            action.kind = TimeCounterAction::QuestEnd;
            action.delay = 0;
        }
        return action;
    }
    for (const uint32_t notice : quests->period.noticeTimes) {
        // The first test also keeps the unsigned subtraction from wrapping. With 350 seconds of
        // quest left, a notice time of 300 is due in 50 seconds and displaces a phase notice due
        // in 100; on a tie the earlier choice stays.
        if (notice < questLeft && questLeft - notice < action.delay) {
            action.kind = TimeCounterAction::QuestNotice;
            action.seconds = notice;
            action.delay = questLeft - notice;
        }
    }
    if (questLeft < action.delay) {
        action.kind = TimeCounterAction::QuestEnd;
        action.delay = questLeft;
    }
    return action;
}

void LeagueDataManager::refreshTimeCounter()
{
    if (!m_timeCounter)
        m_timeCounter = DelayCaller::create([this](int) { onTimeCounter(); });
    // Stops a running wait, so this can be called at any time to choose again from the current
    // server time.
    m_timeCounter->pause();
    const uint32_t now = SSTimer::getServerTime();
    // An end time equal to now means no quest period is running. Once one runs, the flag is
    // cleared so that its end can be announced too.
    if (LeagueQuestConfigManager::getInstance()->getQuestEndTime(now) != now)
        m_isQuestEndAnnounced = false;
    m_timeCounterAction = nextTimeCounterAction(now);
    // Multiplied in 64 bits, as a 32-bit product would wrap above 4,294,967 seconds; the cap then
    // keeps the cast to int from overflowing.
    const uint64_t delayMs = uint64_t{m_timeCounterAction->delay} * 1000;
    m_timeCounter->start(static_cast<int>(std::min<uint64_t>(delayMs, INT_MAX)));
}

void LeagueDataManager::onTimeCounter()
{
    // No action is pending on the second of two firings, after the pause that follows an
    // announcement; that is when the next one is chosen.
    if (!m_timeCounterAction)
        return refreshTimeCounter();
    // Taking the action out of the member is what makes the next firing choose a new one.
    const TimeCounterAction action = *std::exchange(m_timeCounterAction, std::nullopt);
    // Set even for a player outside a league. Otherwise nextTimeCounterAction would return the
    // quest end with no delay over and over until the next period.
    if (action.kind == TimeCounterAction::QuestEnd)
        m_isQuestEndAnnounced = true;
    if (isSelfInLeague())
        announce(action);
    // The pause is longer than one second, so the next look falls in a later second of the server
    // clock and does not pick the same notice again.
    m_timeCounter->start(kTimeCounterRearmMs);
}

void LeagueDataManager::announce(const TimeCounterAction& action)
{
    switch (action.kind) {
    case TimeCounterAction::PhaseNotice: {
        // The phase is the one that was running when the action was chosen, so the text names the
        // phase that is about to close.
        const char* const phase = action.isWarPhase ? "activity_dominion_type_1" : "activity_dominion_type_2";
        CSystemTip::showTid("msg_activity_dominion_close_0", TextConfigManager::singleton()->getText(phase),
                            durationText(action.seconds));
        break;
    }
    case TimeCounterAction::PhaseEnd:
        CSystemTip::showTid(action.isWarPhase ? "msg_activity_dominion_close_1" : "msg_activity_dominion_close_2");
        break;
    case TimeCounterAction::QuestNotice:
        CSystemTip::showTid("msg_guild_call_close_0", durationText(action.seconds));
        break;
    case TimeCounterAction::QuestEnd:
        CSystemTip::showTid("msg_guild_call_close_1");
        break;
    }
}
