/*
 * Keeps the client's picture of the league's territories in step with the server's messages, and
 * works out yields, building profit and attack rights from it. The handlers write the shared
 * members, and the getters read them. Owned ids and territory records are separate collections, so
 * a record can exist for a territory the league does not own. No timer adds the yields: a refresh
 * books the whole periods that have passed since a stored time and moves that time on by just
 * those periods.
 */
#include "data/league/LeagueDataManager.h"

#include "UI/city/main/CMarqueeUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/Countdown.h"
#include "base/JsonDocument.h"
#include "config/display/CImagePathConfig.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

/// How many whole yield periods lie between the last one counted and now. None while the clock is behind that
/// moment, or when the table gives no period.
uint32_t periodsSince(uint32_t lastYield, int periodSeconds)
{
    const uint32_t now = SSTimer::getServerTime();
    // The subtraction below is unsigned, so a clock that is behind has to leave here; it would
    // otherwise wrap to a huge number of periods.
    if (periodSeconds <= 0 || now <= lastYield)
        return 0;
    // Rounds down: last yield at 1000, now 1950 and a period of 300 give 3, and the 50 seconds
    // left over are not counted.
    return (now - lastYield) / static_cast<uint32_t>(periodSeconds);
}

/// A league's name in the notice of a change of hands: its own, or the computer's league named by id.
bool leagueName(const base::JsonReader& json, const char* nameKey, const char* npcKey, std::string& out)
{
    // Cleared first, because the result can be true without a name being written.
    out.clear();
    if (!json.member(nameKey).isNull()) {
        out = json.getString(nameKey);
        return true;
    }
    // With neither value present the call still succeeds and leaves the name empty;
    // onDominionChanged picks its wording by an empty defender.
    if (json.member(npcKey).isNull())
        return true;
    const DominionNpcConfigData* const npc = CDominionNpcConfig::singleton()->getinfo(json.getUInt64(npcKey));
    // An id without a row is a failure, unlike a missing one, and makes onDominionChanged drop the
    // whole notice.
    if (!npc)
        return false;
    out = tableText(npc->LeagueName).c_str();
    return true;
}

} // namespace

void LeagueDataManager::listenToDominions()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDataManager::onSyncDefendInfo);
    hub->registerListener(this, &LeagueDataManager::onSyncOwnerDominion);
    hub->registerListener(this, &LeagueDataManager::onSyncSelfCastlePos);
    hub->registerListener(this, &LeagueDataManager::onSyncAllDominionBuild);
    hub->registerListener(this, &LeagueDataManager::onDominionChanged);
    hub->registerListener(this, &LeagueDataManager::onSyncDominionInfo);
    hub->registerListener(this, &LeagueDataManager::onSyncDominionBuildInfo);
}

// The handlers for income and for the peace after a war give m_income its start time;
// refreshIncomeReward books nothing while that time is zero.
void LeagueDataManager::listenToRewards()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDataManager::onSyncIncomeReward);
    hub->registerListener(this, &LeagueDataManager::onSyncPlunderReward);
    hub->registerListener(this, &LeagueDataManager::onSyncWarEndPeace);
    hub->registerListener(this, &LeagueDataManager::onSyncDominionSpecialty);
}

void LeagueDataManager::clearDominions()
{
    m_defences.clear();
    m_dominionIds.clear();
    m_castleX = 0;
    m_castleY = 0;
    // Resets the yield time along with the rewards, so no income is booked until a message sets a
    // new time.
    m_income = {};
    m_plunder.clear();
    m_dominions.clear();
}

// Searches the kept list in order and returns the first match. The pointer leads into m_defences
// and is good only until the next defence message or clearDominions.
const SDefendDominionSyncInfo* LeagueDataManager::getDominionDefendInfo(uint32_t dominionId) const
{
    for (const SDefendDominionSyncInfo& defence : m_defences.dominions) {
        if (defence.dominionId == dominionId)
            return &defence;
    }
    return nullptr;
}

const SDefendCastleSyncInfo* LeagueDataManager::getCastleDefendInfo(uint64_t playerId) const
{
    for (const SDefendCastleSyncInfo& defence : m_defences.castles) {
        if (defence.playerId == playerId)
            return &defence;
    }
    return nullptr;
}

// Outside a league the answer is no, whatever ids are still held. A negative id turns into a large
// unsigned one, which onSyncOwnerDominion does not let into the set.
bool LeagueDataManager::isOwnedDominion(int dominionId) const
{
    return isSelfInLeague() && m_dominionIds.contains(static_cast<uint32_t>(dominionId));
}

// The player's own effect is added to the base from the global settings: a base of 3 and an effect
// of 2 allow 5. Without a league the limit is zero, whatever the effect.
int LeagueDataManager::getMaxDominionCount() const
{
    if (m_league.id == 0)
        return 0;
    return GetMainPlayer()->getEffectValue(EffectType::ExtraDominions) +
           CGlobalConfig::singleton()->BaseOwnerDominionCount;
}

// Tests run from the widest to the narrowest: membership, then a league without territories, then
// the target's neighbours. A target that has no row is refused without a tip, even when showTip is
// set.
bool LeagueDataManager::checkDominionAttackable(int dominionId, bool showTip) const
{
    if (!isSelfInLeague()) {
        if (showTip)
            CSystemTip::showTid("war_tips_text1");
        return false;
    }
    // A league that holds nothing has no border to attack from, so this test lets it attack
    // anywhere; without it the neighbour rule would keep such a league from taking its first
    // territory.
    if (m_dominionIds.empty())
        return true;
    const DominionInfo* const row = CDominionConfig::singleton()->getConfig(dominionId);
    if (!row)
        return false;
    // One owned neighbour is enough: a target connected to 4 and 7 can be attacked by a league
    // that owns 7 and 9.
    for (const int neighbour : row->Connect) {
        if (m_dominionIds.contains(static_cast<uint32_t>(neighbour)))
            return true;
    }
    if (showTip)
        CSystemTip::showTid("war_tips_text2");
    return false;
}

// Finds the record or creates it on first mention, so handlers need not care which message comes
// first. The pointer stays good while other records are added, but not once its own is erased.
ClientDominionInfo* LeagueDataManager::dominionRecord(uint32_t dominionId)
{
    if (const auto known = m_dominions.find(dominionId); known != m_dominions.end())
        return &known->second;
    // Only ids from the table get a record, which keeps the map from growing with unknown ids.
    if (!CDominionConfig::singleton()->getConfig(static_cast<int>(dominionId)))
        return nullptr;
    ClientDominionInfo& record = m_dominions[dominionId];
    record.dominionId = dominionId;
    return &record;
}

// The refresh books yields for the whole map, not just the record asked for, and is skipped when
// there is no such record to show.
const ClientDominionInfo* LeagueDataManager::getDominionInfo(uint32_t dominionId, bool refresh)
{
    if (refresh && m_dominions.contains(dominionId))
        refreshDominionSpecialty();
    return findRow(m_dominions, dominionId);
}

const std::map<uint32_t, ClientDominionInfo>& LeagueDataManager::getAllDominionInfo(bool refresh)
{
    if (refresh)
        refreshDominionSpecialty();
    return m_dominions;
}

// The first query names the owned territories, the second carries no ids. A league without
// territories sends neither.
void LeagueDataManager::reqDominionInfo() const
{
    if (m_dominionIds.empty())
        return;
    CMSG_QUERY_DOMINION_SPECIALTY query;
    query.dominionIds.assign(m_dominionIds.begin(), m_dominionIds.end());
    sendMessage(query);
    sendMessage(CMSG_QUERY_DOMINION_INFO{});
}

// Counts from scratch, so repeated calls do not drift: each record first gets its full number of
// places, then loses one for each member stationed there. With 5 places and 2 members, 3 stay
// free. A dominionId of zero means the member holds no place.
void LeagueDataManager::recalcDomJobInfo()
{
    const CDominionPlaceConfig* const places = CDominionPlaceConfig::singleton();
    for (auto& [id, record] : m_dominions)
        record.freePlaces = static_cast<int16_t>(places->getPlaceNum(static_cast<int>(id)));
    for (const auto& [playerId, member] : m_members) {
        if (ClientDominionInfo* const record = member.dominionId != 0 ? dominionRecord(member.dominionId) : nullptr)
            --record->freePlaces;
    }
}

// Adds up the profit of each known building at its present level. A territory without a profit
// row, or a level missing from that row, adds nothing.
int64_t LeagueDataManager::getAllDominionProfit() const
{
    int64_t total = 0;
    for (const CMSG_SYNC_ALL_DOMINION_BUILD::DOMINION_BUILD_INFO& building : m_dominionBuildings) {
        const CDominionConfig::ProfitInfo* const profit =
            CDominionConfig::singleton()->getProfitInfo(building.dominionId);
        if (const NumberValue* const value = profit ? findRow(profit->profitByLevel, building.level) : nullptr)
            total += value->second;
    }
    return total;
}

// Not const, because the periods passed since the last call are booked before the rewards are
// handed out.
const LeagueIncome& LeagueDataManager::getIncomeReward()
{
    refreshIncomeReward();
    return m_income;
}

void LeagueDataManager::refreshIncomeReward()
{
    // Zero stands for no start time yet. Counting from it would book the whole server clock as
    // yield.
    if (m_income.lastYieldTime == 0)
        return;
    const LeagueWarConfigManager* const war = LeagueWarConfigManager::getInstance();
    const uint32_t periods = periodsSince(m_income.lastYieldTime, war->Gain_time);
    if (periods == 0)
        return;
    // Each id held now is credited with all the passed periods, so the set must still be the one
    // that was owned during them.
    for (const uint32_t id : m_dominionIds) {
        const DominionInfo* const row = CDominionConfig::singleton()->getConfig(static_cast<int>(id));
        if (!row)
            continue;
        for (const RewardThing64& output : row->Specialty) {
            // The league's income is what Defend_Ratio, in ten-thousandths, leaves over: with a
            // count of 1000 and a ratio of 3000, 700 per period, or 2100 for three. Rounding is
            // done per period, so booking three at once equals booking one three times.
            const int64_t share = output.count * (10'000 - war->Defend_Ratio) / 10'000;
            m_income.rewards[{output.type, output.id}] += share * periods;
        }
    }
    // Moves on by whole periods instead of to the present, so the started period is not lost: from
    // 1000, with 3 periods of 300, to 1900 even if it is already 1950.
    m_income.lastYieldTime += periods * static_cast<uint32_t>(war->Gain_time);
}

// The counterpart of refreshIncomeReward for the share that stays in the territories. It goes
// through the records, not the owned ids, and one yield time serves them all, which is why they
// have to be booked together.
void LeagueDataManager::refreshDominionSpecialty()
{
    const LeagueWarConfigManager* const war = LeagueWarConfigManager::getInstance();
    const uint32_t periods = periodsSince(m_lastWarehouseYieldTime, war->Gain_time);
    if (periods == 0)
        return;
    for (auto& [id, record] : m_dominions) {
        const DominionInfo* const row = CDominionConfig::singleton()->getConfig(static_cast<int>(id));
        if (!row)
            continue;
        for (const RewardThing64& output : row->Specialty) {
            // The other side of the split: a count of 1000 at a ratio of 3000 puts 300 per period
            // in the warehouse.
            const int64_t share = output.count * war->Defend_Ratio / 10'000;
            record.warehouse[{output.type, output.id}] += share * periods;
        }
    }
    m_lastWarehouseYieldTime += periods * static_cast<uint32_t>(war->Gain_time);
}

void LeagueDataManager::onSyncDefendInfo(const CMSG_SYNC_DEFEND_INFO& message)
{
    // Each record is one of the player's hero queues standing somewhere: the lists together hold no more than the
    // queues a player can have out, the first ones sent kept.
    size_t room = CGlobalConfig::singleton()->getMostQueuesOut();
    // Each call uses up part of the same room: with room for 5 and lists of 3, 4 and 2, the calls
    // keep 3, 2 and 0. Assigning replaces the earlier content, so an empty list sent empties the
    // one kept.
    const auto keep = [&room](auto& kept, const auto& sent) {
        const size_t taken = std::min(room, sent.size());
        kept.assign(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(taken));
        room -= taken;
    };
    // The order of these calls is the order of precedence when room runs out: castles, then
    // dominions, then stations.
    keep(m_defences.castles, message.castles);
    keep(m_defences.dominions, message.dominions);
    keep(m_defences.stations, message.stations);
}

void LeagueDataManager::onSyncOwnerDominion(const CMSG_SYNC_OWNER_DOMINION_ID& message)
{
    // What the old territories have yielded so far is booked before the set changes.
    refreshIncomeReward();
    using Operation = CMSG_SYNC_OWNER_DOMINION_ID::Operation;
    switch (message.operation) {
    case Operation::List:
    case Operation::Gained:
        // A territory that the tables do not hold is none the league can own: the set holds no more than the table.
        for (const uint32_t id : message.dominionIds) {
            // The limit is tested before the cast, as a larger id would become negative in the
            // table lookup. Inserting an id that is already held changes nothing.
            if (id <= static_cast<uint32_t>(std::numeric_limits<int>::max()) &&
                CDominionConfig::singleton()->getConfig(static_cast<int>(id)))
                m_dominionIds.insert(id);
        }
        break;
    case Operation::Lost:
        // The record goes with the ownership, and its warehouse with it. Pointers got earlier from
        // getDominionInfo for this id end here.
        for (const uint32_t id : message.dominionIds) {
            m_dominionIds.erase(id);
            m_dominions.erase(id);
        }
        break;
    }
}

void LeagueDataManager::onSyncSelfCastlePos(const CMSG_NOTIFY_OWNER_CASTLE& message)
{
    m_castleX = message.x;
    m_castleY = message.y;
    // calculateState measures from the castle's position, so both coordinates are stored before
    // the change is told.
    onChange();
}

void LeagueDataManager::onSyncAllDominionBuild(const CMSG_SYNC_ALL_DOMINION_BUILD& message)
{
    m_dominionBuildings = message.buildings;
    onChange();
}

void LeagueDataManager::onSyncDominionInfo(const CMSG_SYNC_DOMINION_INFO& message)
{
    // Goes by index because ownTroops runs parallel to dominions and may be shorter; a record
    // without an entry there keeps the troops it had.
    for (size_t i = 0; i < message.dominions.size(); ++i) {
        const SDominionInfoBase& received = message.dominions[i];
        ClientDominionInfo* const record = dominionRecord(received.dominionId);
        if (!record)
            continue;
        // Assigning through the base replaces only the part the server sends; what
        // ClientDominionInfo adds to it keeps its values.
        static_cast<SDominionInfoBase&>(*record) = received;
        if (i < message.ownTroops.size())
            record->ownTroops = message.ownTroops[i];
    }
}

void LeagueDataManager::onSyncDominionBuildInfo(const CMSG_DOMINION_BUILD_INFO& message)
{
    const auto& received = message.dominion;
    ClientDominionInfo* const record = dominionRecord(received.dominionId);
    if (!record)
        return;
    // The level is taken from the first building alone, and an empty list leaves the old level
    // standing.
    if (!received.buildings.empty())
        record->level = static_cast<int16_t>(received.buildings.front().level);
    const int64_t now = SSTimer::getServerTime();
    // With nothing left to build, the end is put one second into the past, so it already counts as
    // over: at 5000, zero seconds give 4999 and 60 give 5060.
    record->buildEndTime = received.remainingSeconds == 0 ? now - 1 : now + received.remainingSeconds;
}

void LeagueDataManager::onSyncDominionSpecialty(const CMSG_SYNC_DOMINION_SPECIALTY& message)
{
    // The message tells the time to the next yield, while the refresh counts from the last one, a
    // period earlier. With a period of 3600 and 600 seconds to go, the offset is -3000. The 64-bit
    // type keeps that difference negative instead of letting it wrap.
    m_lastWarehouseYieldTime =
        serverTimeAfter(int64_t{message.secondsToNextYield} - LeagueWarConfigManager::getInstance()->Gain_time);
    for (const CMSG_SYNC_DOMINION_SPECIALTY::Warehouse& warehouse : message.warehouses) {
        // The server's amounts replace those booked locally rather than adding to them.
        if (ClientDominionInfo* const record = dominionRecord(warehouse.dominionId))
            record->warehouse = warehouse.rewards;
    }
}

void LeagueDataManager::onSyncIncomeReward(const CMSG_SYNC_LEAGUE_INCOME_REWARD& message)
{
    // Rewards and yield time are replaced together, so local booking goes on from the very moment
    // the server's totals stand for.
    m_income.rewards = message.rewards;
    m_income.lastYieldTime =
        serverTimeAfter(int64_t{message.secondsToNextYield} - LeagueWarConfigManager::getInstance()->Gain_time);
}

void LeagueDataManager::onSyncPlunderReward(const CMSG_SYNC_LEAGUE_PLUNDER_REWARD& message)
{
    m_plunder = message.rewards;
}

void LeagueDataManager::onSyncWarEndPeace(const CMSG_LEAGUE_WAR_END_PEACE&)
{
    m_plunder.clear();
    // The count starts anew at this moment, so periods from before the peace are not booked into
    // the emptied rewards.
    m_income.lastYieldTime = SSTimer::getServerTime();
    m_income.rewards.clear();
}

// The first building whose range covers the castle gives its Wealth effects and ends the search.
// Effects of several buildings therefore do not add up, and the order of m_dominionBuildings
// decides between overlapping ones.
void LeagueDataManager::calculateState()
{
    std::vector<int>& effects = getClearVec();
    if (!isSelfInLeague())
        return;
    for (const CMSG_SYNC_ALL_DOMINION_BUILD::DOMINION_BUILD_INFO& building : m_dominionBuildings) {
        const DominionInfo* const dominion = CDominionConfig::singleton()->getConfig(building.dominionId);
        const DominionBuidlingLevelUpConfig* const level = CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(
            building.dominionId, building.buildingId, building.level);
        if (!dominion || !level)
            continue;
        const auto reach = static_cast<uint32_t>(level->Range);
        // Each axis is measured by itself, so the range is a square with its edge included: for a
        // castle at 100, 50 and a Range of 8, a territory at 108, 45 reaches it and one at 109, 45
        // does not. Widening to 64 bits keeps the subtraction from overflowing.
        const auto dx = static_cast<uint32_t>(std::abs(int64_t{m_castleX} - dominion->x));
        const auto dy = static_cast<uint32_t>(std::abs(int64_t{m_castleY} - dominion->y));
        if (dx <= reach && dy <= reach) {
            effects.insert(effects.end(), level->Wealth.begin(), level->Wealth.end());
            return;
        }
    }
}

void LeagueDataManager::onDominionChanged(const CMSG_DOMINION_CHANGE_HAND& message)
{
    const base::JsonDocument document(message.json);
    const base::JsonReader json = document.root();
    // Text that does not parse, or whose root is not an object, is dropped without a notice.
    if (!document.isParsed() || !json.isObject())
        return;
    const DominionInfo* const dominion = CDominionConfig::singleton()->getConfig(json.getInt("dominion_id"));
    if (!dominion)
        return;
    std::string defender;
    std::string attacker;
    if (!leagueName(json, "defender_league_name", "defender_npc_league_id", defender) ||
        !leagueName(json, "attacker_league_name", "attacker_npc_league_id", attacker))
        return;

    const SSString dominionName = tableText(dominion->TID);
    // Without a defender the text takes two names, attacker and territory; otherwise the defender
    // follows as the third. The arguments must keep this order for the texts to read right.
    const SSString notice =
        defender.empty() ? SSStringForUI(tableText("change_master_text1")).format(attacker, dominionName)
                         : SSStringForUI(tableText("change_master_text2")).format(attacker, dominionName, defender);
    const char* const crow = CImagePathConfig::singleton()->getPath("full_service_call_crow").c_str();
    CMarqueeUI::showUI(false, {.notices = {{.value = 0, .text = notice, .extra = crow}}});
}
