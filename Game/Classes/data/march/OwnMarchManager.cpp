/*
 * Keeps three stores fed by server messages (notices of marches under way, gatherings and rallies)
 * and turns them, with the league's defences, into one row per hero queue. The listeners set in
 * init change a store and then call remakeRows, which runs makeRows over the sources in a fixed
 * order, keeps the result and notifies the lists. The order matters, since gatherings and defences
 * remove the notice of their queue before the notices are read, and a rally shows only for a queue
 * that has no row yet. Making rows therefore also prunes the stores. Times from the server are
 * counted on from the moment of receipt.
 */
#include "data/march/OwnMarchManager.h"

#include "app/frame/CContinualRunner.h"
#include "base/SSTimer.h"
#include "base/ServerStores.h"
#include "config/dominion/CDominionConfig.h"
#include "config/enums/MapEnums.h"
#include "config/enums/MarchType.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/PackedTile.h"
#include "net/KeptTexts.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// A gathering of this resource type has a text of its own.
constexpr int kGoldFieldType = 17;

/// The state colours of the rows.
enum MarchState { kGoing = 1, kReturning = 2, kGathering = 3 };

// A state without a configuration row gets white.
engine::Color stateColour(int state)
{
    const ClientMapColorInfo* row = CClientMapConfig::singleton()->getMarchStatInfo(state);
    return row ? row->colour : engine::Color{255, 255, 255};
}

// The null check matters because a std::string must not be built from a null pointer.
std::string operationIcon(eMapMarchOperation operation)
{
    const char* icon = CClientMapConfig::singleton()->getMarchOperationIcon(operation);
    return icon ? icon : "";
}

std::string text(const char* id)
{
    return TextConfigManager::singleton()->getText(id).c_str();
}

template <class... Values>
std::string formatted(const char* id, const Values&... values)
{
    return TextConfigManager::singleton()->getConfig(id).filled(values...).c_str();
}

/// A notice of one of these types gives way to the row of its queue from another source.
bool yieldsToOtherRow(int type)
{
    using T = EMarchType;
    // A type that falls to the default keeps its notice: makeRows skips it while the other row
    // stands, and it can show again once that row is gone.
    switch (type) {
    case marchNumber(T::Gather):
    case marchNumber(T::Reinforce):
    case marchNumber(T::RallyOnCity):
    case marchNumber(T::RallyAttackOnCity):
    case marchNumber(T::StationInDominion):
    case marchNumber(T::RallyOnDominion):
    case marchNumber(T::RallyAttackOnDominion):
    case marchNumber(T::Camp):
    case marchNumber(T::ExpeditionRally):
    case marchNumber(T::ExpeditionAttack):
    case marchNumber(homeOf(T::ExpeditionAttackOnCity)):
    case marchNumber(homeOf(T::ExpeditionAttack)):
    case marchNumber(homeOf(T::CoastLeg)):
        return true;
    default:
        return false;
    }
}

// Decides only the row's text; makeRows tests it before the homeward check, so this text wins over
// the returning one.
bool isSpecialExpedition(int type)
{
    using T = EMarchType;
    switch (type) {
    case marchNumber(T::ExpeditionRally):
    case marchNumber(T::ExpeditionToCoast):
    case marchNumber(T::ExpeditionAttack):
    case marchNumber(T::TravelToCoast):
    case marchNumber(T::ExpeditionAttackOnDominion):
        return true;
    default:
        return false;
    }
}

/// Arrivals of these types end the march's notice: what they leave behind is told by other news or nothing.
bool endsNoticeOnArrival(int type)
{
    using T = EMarchType;
    switch (type) {
    case marchNumber(T::Trade):
    case marchNumber(T::RallyOnCity):
    case marchNumber(T::RallyAttackOnCity):
    case marchNumber(T::RallyOnDominion):
    case marchNumber(T::RallyAttackOnDominion):
    case marchNumber(T::ExpeditionToHarbor):
        return true;
    default:
        // The comparison relies on the order of the enum: a type numbered above
        // ExpeditionAttackOnCity ends its notice on arrival without being listed here.
        return type == marchNumber(T::Scout) || type > marchNumber(T::ExpeditionAttackOnCity);
    }
}

float straightTiles(int fromX, int fromY, int toX, int toY)
{
    const float dx = static_cast<float>(toX - fromX);
    const float dy = static_cast<float>(toY - fromY);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

float OWNER_MARCH_INFO::getTotalTime() const
{
    // A speed of 0 never arrives: it shows no time rather than an endless one.
    if (speed <= 0)
        return 0;
    // Speed is in thousandths of a tile per second, so it is divided by 1000. From (0,0) to (3,4)
    // with an extra distance of 1 at speed 500, the march takes (5 + 1) / 0.5 = 12 seconds.
    return (straightTiles(fromX, fromY, toX, toY) + extraDistance) / (static_cast<float>(speed) / 1000);
}

float OWNER_MARCH_INFO::getPastTime() const
{
    // Guards the division below; with getTotalTime also 0, such a march has no time remaining
    // either.
    if (speed <= 0)
        return 0;
    const int waited = SSTimer::getTimeCountSEC() - static_cast<int>(receiveSecond);
    // Both covered and speed are in thousandths, so their quotient is already seconds: 1500
    // covered at speed 500 is 3 seconds, and 4 seconds since the notice make 7.
    return static_cast<float>(covered) / static_cast<float>(speed) + static_cast<float>(waited);
}

float OWNER_MARCH_INFO::getRemainTime() const
{
    // The past time keeps growing after arrival until the notice goes, hence the floor of 0.
    return std::max(0.0F, getTotalTime() - getPastTime());
}

int ResourceCollectInfo::remainingNow() const
{
    // In 64 bits: a time from the server may lie anywhere in the range of 32 bits.
    const int64_t waited = int64_t{SSTimer::getTimeCountSEC()} - static_cast<int>(receiveSecond);
    // With 100 seconds left at receipt and 30 waited, 70 remain. A remainTime above the range of
    // int turns negative in the cast and so counts as over.
    const int64_t left = int64_t{static_cast<int>(remainTime)} - waited;
    return static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void OwnMarchManager::init()
{
    // The rows are remade here and not in the handlers, so code that calls a handler directly has
    // to call remakeRows itself.
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener<CMSG_NOTIFY_OWNER_MARCH>(this, [this](const CMSG_NOTIFY_OWNER_MARCH& message) {
        onNotifyOwnerMarch(message);
        remakeRows();
    });
    // The end of a march without a notice changes nothing, so the rows are left as they are.
    hub->registerListener<CMSG_NOTIFY_MARCH_END>(this, [this](const CMSG_NOTIFY_MARCH_END& message) {
        if (onNotifyMarchEnd(message))
            remakeRows();
    });
    hub->registerListener<CMSG_NOTIFY_COLLECT_INFO>(this, [this](const CMSG_NOTIFY_COLLECT_INFO& message) {
        onNotifyCollectInfo(message);
        remakeRows();
    });
    hub->registerListener<CMSG_NOTIFY_STOP_COLLECT>(this, [this](const CMSG_NOTIFY_STOP_COLLECT& message) {
        onNotifyStopCollect(message);
        remakeRows();
    });
    hub->registerListener<CMSG_SYNC_OWNER_BUILDUP>(this, [this](const CMSG_SYNC_OWNER_BUILDUP& message) {
        onSyncBuildup(message);
        remakeRows();
    });
    // The notices of the queues that now stand are dropped at once; only the making of the rows
    // waits.
    hub->registerListener<CMSG_SYNC_DEFEND_INFO>(this, [this](const CMSG_SYNC_DEFEND_INFO& message) {
        onSyncDefendInfo(message);
        // The rows show the league's defences too: they are made once the league's manager has taken them in.
        CContinualRunner::singleton()->PostHostEvent(this, [this] { remakeRows(); });
    });
}

void OwnMarchManager::onNotifyOwnerMarch(const CMSG_NOTIFY_OWNER_MARCH& message)
{
    // This has to come before the subscript below, which would create the entry.
    if (!takesRecord(m_ownMarchNotices, message.marchId))
        return;
    // A repeated march id overwrites its notice in place. Each field is assigned, so nothing of
    // the older notice remains; a field added to the struct needs its line here too.
    OWNER_MARCH_INFO& notice = m_ownMarchNotices[message.marchId];
    notice.marchId = message.marchId;
    notice.queueId = message.queueId;
    notice.secondId = message.secondId;
    notice.marchType = message.marchType;
    notice.speed = static_cast<int32_t>(message.speed);
    notice.fromX = message.fromX;
    notice.fromY = message.fromY;
    notice.toX = message.toX;
    notice.toY = message.toY;
    notice.covered = message.covered;
    notice.extraDistance = message.extraDistance;
    notice.text = message.text;
    cutUtf8(notice.text, kMostKeptTextBytes);
    notice.serverId = static_cast<int32_t>(message.serverId);
    // The covered distance holds for this moment only, and getPastTime adds the seconds that have
    // passed since.
    notice.receiveSecond = static_cast<uint32_t>(SSTimer::getTimeCountSEC());
}

bool OwnMarchManager::onNotifyMarchEnd(const CMSG_NOTIFY_MARCH_END& message)
{
    // The erase runs only when the march returned or its type ends the notice. Otherwise the
    // notice stays, and the result is false, as it is for an unknown march id.
    return (message.returned != 0 || endsNoticeOnArrival(message.marchType)) &&
           m_ownMarchNotices.erase(message.marchId) > 0;
}

void OwnMarchManager::onNotifyCollectInfo(const CMSG_NOTIFY_COLLECT_INFO& message)
{
    // Each gathering is one of the player's hero queues out: no more of them than a player can have out.
    if (!takesRecord(m_collectInfos, message.queueId, CGlobalConfig::singleton()->getMostQueuesOut()))
        return;
    ResourceCollectInfo& info = m_collectInfos[message.queueId];
    info.totalTime = message.totalTime;
    info.remainTime = message.remainTime;
    info.x = message.x;
    info.y = message.y;
    info.queueId = message.queueId;
    info.resourceId = message.resourceId;
    info.value = message.value;
    info.receiveSecond = static_cast<uint32_t>(SSTimer::getTimeCountSEC());
}

void OwnMarchManager::onNotifyStopCollect(const CMSG_NOTIFY_STOP_COLLECT& message)
{
    // A queue without a gathering is ignored.
    m_collectInfos.erase(message.queueId);
}

void OwnMarchManager::onSyncBuildup(const CMSG_SYNC_OWNER_BUILDUP& message)
{
    // The list is replaced. Each rally the player is in holds one of the player's hero queues: the rallies still
    // gathering are kept up to the queues a player can have out, the first ones sent.
    const size_t most = CGlobalConfig::singleton()->getMostQueuesOut();
    const uint32_t now = SSTimer::getServerTime();
    // Clearing comes first, so an empty message leaves no rallies.
    m_buildups.clear();
    for (size_t i = 0; i < message.rallies.size() && m_buildups.size() < most; ++i) {
        const SOwnerBuildupSyncInfo& rally = message.rallies[i];
        // Ended rallies do not use up the limit: at time 100 with a limit of 2, end times 90, 110,
        // 120 and 130 keep 110 and 120.
        if (rally.endTime <= now)
            continue;
        // The values follow the order of the struct's fields, so reordering those breaks this
        // line. The realm is looked up by the rally's place in the message, which differs from its
        // place in m_buildups once one was skipped.
        m_buildups.push_back({rally.rallyId, rally.targetKind, rally.leader, rally.timeType, rally.queueId,
                              rally.endTime, rally.dominionId(), message.serverIdOf(i)});
    }
}

void OwnMarchManager::onSyncDefendInfo(const CMSG_SYNC_DEFEND_INFO& message)
{
    if (m_ownMarchNotices.empty())
        return;
    // Indexes the notices by queue. If two notices share a queue, the one with the higher march id
    // is written last and is the one found.
    std::map<uint16_t, uint64_t> marchOfQueue;
    for (const auto& [id, notice] : m_ownMarchNotices)
        marchOfQueue[notice.queueId] = id;
    // The cast brings signed queue ids back to the unsigned key, so -1 looks up 65535. A queue
    // named twice does no harm, as the second erase finds nothing.
    const auto settle = [&](int16_t queueId) {
        if (const auto found = marchOfQueue.find(static_cast<uint16_t>(queueId)); found != marchOfQueue.end())
            m_ownMarchNotices.erase(found->second);
    };
    for (const SDefendCastleSyncInfo& castle : message.castles)
        settle(static_cast<int16_t>(castle.queueId));
    for (const SDefendDominionSyncInfo& dominion : message.dominions)
        settle(static_cast<int16_t>(dominion.queueId));
    for (const SDefendStationSyncInfo& station : message.stations)
        settle(station.queueId);
}

// Does not notify: whoever shows the rows learns of the change at the next remakeRows.
void OwnMarchManager::clear()
{
    m_buildups.clear();
    m_ownMarchNotices.clear();
    m_collectInfos.clear();
    m_rows.clear();
}

// The pointer leads into the map and holds until this notice is erased; a newer notice of the same
// march changes the object behind it.
const OWNER_MARCH_INFO* OwnMarchManager::notice(uint64_t marchId) const
{
    const auto found = m_ownMarchNotices.find(marchId);
    return found == m_ownMarchNotices.end() ? nullptr : &found->second;
}

const OWNER_MARCH_INFO* OwnMarchManager::noticeOfQueue(uint16_t queueId) const
{
    // The map is ordered by march id, so the first match has the lowest one.
    for (const auto& [id, notice] : m_ownMarchNotices) {
        if (notice.queueId == queueId)
            return &notice;
    }
    return nullptr;
}

void OwnMarchManager::removeNoticeOfQueue(uint16_t queueId)
{
    for (auto notice = m_ownMarchNotices.begin(); notice != m_ownMarchNotices.end(); ++notice) {
        if (notice->second.queueId == queueId) {
            m_ownMarchNotices.erase(notice);
            // The erased iterator must not be advanced, so the search stops here and at most one
            // notice goes per call.
            return;
        }
    }
}

const ResourceCollectInfo* OwnMarchManager::gatheringAt(uint16_t x, uint16_t y) const
{
    for (const auto& [queueId, info] : m_collectInfos) {
        if (info.x == x && info.y == y)
            return &info;
    }
    return nullptr;
}

// Uses the same limit as onSyncBuildup: a rally that ends exactly now has ended.
bool OwnMarchManager::dropEndedRallies()
{
    const uint32_t now = SSTimer::getServerTime();
    return std::erase_if(m_buildups, [now](const ClientOwnerBuildupSyncInfo& rally) { return rally.endTime <= now; }) >
           0;
}

bool OwnMarchManager::makeRows(int ownServer, Rows& rows)
{
    // The rows are plain data, made once all sources are known, so that records replaced again and again (a server
    // may send thousands) build nothing.
    rows.clear();
    // Shared by the three kinds of defences. It overwrites a gathering's row of the same queue.
    const auto standing = [&](uint16_t queueId, MarchRow::Kind kind, const char* name, EMarchType type,
                              const std::string& below, int x, int y) {
        MarchRow row;
        row.kind = kind;
        row.queueId = queueId;
        row.name = text(name);
        row.below = below;
        row.marchType = static_cast<int>(type);
        // A standing queue shows a full arc and no countdown.
        row.toPercent = 100;
        row.buttonImage = operationIcon(eMapMarchOperation::Recall);
        row.serverId = ownServer;
        row.x = x;
        row.y = y;
        rows[queueId] = row;
        // Goes whatever the march type is; yieldsToOtherRow is asked only about notices still
        // there in the later loop.
        removeNoticeOfQueue(queueId);
    };

    for (const auto& [queueId, info] : m_collectInfos) {
        const int remaining = info.remainingNow();
        // A gathering that has run out gives no row but stays stored until the server's stop
        // message, so its queue is free for a row from another source.
        if (remaining <= 0)
            continue;
        const SResourceConfigInfo* field = CResourceConfig::singleton()->getResourceConfigInfo(info.resourceId);
        MarchRow row;
        row.kind = MarchRow::Kind::Gathering;
        row.queueId = queueId;
        row.colour = stateColour(kGathering);
        row.name = text(field && field->type == kGoldFieldType ? "map_march_buff_3" : "map_march_buff_1");
        // A total of 0 shows an empty arc rather than dividing by it.
        row.fromPercent =
            info.totalTime > 0 ? static_cast<float>(remaining) / static_cast<float>(info.totalTime) * 100 : 0;
        // Arc and countdown use the same reading: 30 seconds left of 120 give an arc from 25
        // percent and a countdown of 30.
        row.seconds = remaining;
        row.marchType = static_cast<int>(EMarchType::Gather);
        row.buttonImage = operationIcon(eMapMarchOperation::Recall);
        row.serverId = ownServer;
        row.x = info.x;
        row.y = info.y;
        rows[queueId] = row;
        removeNoticeOfQueue(queueId);
    }

    // These belong to the league's manager, which is why init defers the remake after a defence
    // message.
    const ClientDefendInfo& defences = LeagueDataManager::singleton()->getAllDefendInfo();
    for (const SDefendCastleSyncInfo& reinforcement : defences.castles) {
        const SLeagueMemberSynInfo* member = LeagueDataManager::singleton()->getMember(reinforcement.playerId);
        standing(reinforcement.queueId, MarchRow::Kind::Standing, "map_march_buff_4", EMarchType::Reinforce,
                 member ? member->name : "", reinforcement.x, reinforcement.y);
    }
    for (const SDefendDominionSyncInfo& station : defences.dominions) {
        const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(station.dominionId));
        // Without its configuration there is no place to show. As standing is not called, the
        // queue's notice survives and may give the row instead.
        if (!dominion)
            continue;
        standing(station.queueId, MarchRow::Kind::Standing, "map_march_buff_5", EMarchType::StationInDominion,
                 TextConfigManager::singleton()->getText(dominion->TID).c_str(), dominion->x, dominion->y);
    }
    for (const SDefendStationSyncInfo& camp : defences.stations) {
        standing(static_cast<uint16_t>(camp.queueId), MarchRow::Kind::Standing, "map_march_buff_2", EMarchType::Camp,
                 formatted("map_march_pos_2", camp.x, camp.y), camp.x, camp.y);
    }

    // The loop advances in its body because an erase already yields the next iterator.
    for (auto notice = m_ownMarchNotices.begin(); notice != m_ownMarchNotices.end();) {
        const OWNER_MARCH_INFO& march = notice->second;
        // The row may also come from an earlier notice of the same queue, so among several the
        // lowest march id is shown.
        if (rows.contains(march.queueId)) {
            notice = yieldsToOtherRow(march.marchType) ? m_ownMarchNotices.erase(notice) : std::next(notice);
            continue;
        }
        MarchRow row;
        row.kind = MarchRow::Kind::Marching;
        row.queueId = march.queueId;
        // Relies on the homeward types being numbered from Returning upwards.
        const bool home = march.marchType >= static_cast<int>(EMarchType::Returning);
        row.colour = stateColour(home ? kReturning : kGoing);
        row.name = isSpecialExpedition(march.marchType) ? text("map_march_buff_6")
                   : home                               ? text("map_march_purpose_2")
                                                        : formatted("map_march_pos_1", march.toX, march.toY);
        const float total = march.getTotalTime();
        const float elapsed = march.getPastTime();
        // Once the time is up, arc and countdown keep their 0. A march with speed 0 has a total of
        // 0 and also stops here, so the division is never by 0. With 12 seconds in total and 7
        // elapsed, the arc starts near 41.7 percent and the countdown at 5.
        if (total - elapsed > 0) {
            row.fromPercent = 100 - elapsed / total * 100;
            row.seconds = static_cast<int>(total - elapsed);
        }
        row.marchType = march.marchType;
        row.buttonImage = operationIcon(eMapMarchOperation::SpeedUp);
        row.serverId = march.serverId;
        row.marchId = march.marchId;
        rows[march.queueId] = row;
        ++notice;
    }

    bool expired = false;
    const uint32_t now = SSTimer::getServerTime();
    for (const ClientOwnerBuildupSyncInfo& rally : m_buildups) {
        // Checked before the end time: an ended rally whose queue already has a row does not ask
        // for another pass.
        if (rows.contains(rally.queueId))
            continue;
        // In 64 bits: an end time from the server may lie any distance from now.
        const int64_t left = int64_t{rally.endTime} - int64_t{now};
        if (left < 1) {
            expired = true;
            continue;
        }
        const int remaining = static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max()));
        const bool onDominion = rally.targetKind == static_cast<uint8_t>(EDefendType::Dominion);
        // Reads the target as a tile first; for a dominion it is an id, and the configured place
        // replaces these values.
        int x = PackedTile::of(rally.target).x;
        int y = PackedTile::of(rally.target).y;
        if (onDominion) {
            const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(rally.target));
            if (!dominion)
                continue;
            x = dominion->x;
            y = dominion->y;
        }
        // The message gives only the end and a choice of duration, so the full length for the arc
        // is looked up. With a length of 300 and 75 seconds left, the arc starts at 100 - 225 /
        // 300 * 100 = 25 percent.
        const int gathering = LeagueDataManager::getBuildupTimeFromType(
            rally.timeType, onDominion ? EDefendType::Dominion : EDefendType::Castle);
        MarchRow row;
        row.kind = MarchRow::Kind::Rally;
        row.queueId = rally.queueId;
        // A realm of 0 means the player's own, so only a nonzero realm other than ownServer gets
        // the first text.
        row.name = text(rally.serverId != 0 && rally.serverId != ownServer ? "guild_war_type_AggregaAtk"
                                                                           : "guild_Joinmass_type_atk");
        // An unknown gathering choice has no length: no arc rather than a division by it.
        row.fromPercent =
            gathering > 0 ? 100 - static_cast<float>(gathering - remaining) / static_cast<float>(gathering) * 100 : 0;
        row.seconds = remaining;
        row.marchType = static_cast<int>(onDominion ? EMarchType::RallyOnDominion : EMarchType::RallyOnCity);
        // The leader gets the quit operation, the other members the recall one.
        row.buttonImage = operationIcon(rally.leader != 0 ? eMapMarchOperation::QuitRally : eMapMarchOperation::Recall);
        row.serverId = rally.serverId;
        row.x = x;
        row.y = y;
        row.rallyId = rally.rallyId;
        row.leader = rally.leader != 0;
        row.endsIn = remaining;
        rows[rally.queueId] = row;
    }
    // A row stands for one of the player's hero queues out: no more rows than a player can have queues out, however
    // many gatherings, marches and rallies the server names.
    const size_t most = CGlobalConfig::singleton()->getMostQueuesOut();
    // The map is ordered by queue id, so the highest ids go first: with a limit of 5 and queues 1
    // to 7, 7 and then 6 are dropped.
    while (rows.size() > most)
        rows.erase(std::prev(rows.end()));
    // False only if a rally really went. Should the clock read again in dropEndedRallies find none
    // ended, the rows count as finished and the caller does not loop.
    return !(expired && dropEndedRallies());
}

void OwnMarchManager::remakeRows()
{
    // Without a player the realm is 0, and rallies with a nonzero realm then read as being in
    // another one.
    const PlayerUser* player = GetMainPlayer();
    remakeRows(player ? player->getServerId() : 0);
}

// The loop ends because each failed pass has removed at least one rally, and makeRows starts from
// empty rows each time.
void OwnMarchManager::remakeRows(int ownServer)
{
    // A rally that ends while the rows are made asks for them once more.
    while (!makeRows(ownServer, m_rows)) {
    }
    // Comes after the loop so that callbacks reading rows() find the finished set; it is sent even
    // when no row differs.
    m_rowsChanged.notify();
}
