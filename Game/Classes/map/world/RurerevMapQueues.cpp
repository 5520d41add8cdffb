// The rows of the main screen's march list, one per hero queue that is away: gatherings, reinforcements, dominion
// stations, camps, marches on their way and rallies; and the messages that feed them.

#include "map/world/RurerevMap.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/march/HeroExpeditionUI.h"
#include "app/frame/CContinualRunner.h"
#include "base/SSTimer.h"
#include "config/dominion/CDominionConfig.h"
#include "config/enums/MapEnums.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/menu/CMapTimeProgressInfo.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/MapOverlay.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace {

/// A frame slower than this counts against the particle overlay.
constexpr float kSlowFrameSeconds = 0.035F;
constexpr int kSlowFramesBeforeOverlayOff = 300;
/// A gathering of this resource type has a text of its own.
constexpr int kGoldFieldType = 17;

/// The state colours of the rows.
enum MarchState { kGoing = 1, kReturning = 2, kGathering = 3 };

engine::Color stateColour(int state)
{
    const ClientMapColorInfo* row = CClientMapConfig::singleton()->getMarchStatInfo(state);
    return row ? row->colour : engine::Color{255, 255, 255};
}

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
    return SSStringForUI(TextConfigManager::singleton()->getText(id)).format(values...).c_str();
}

/// A notice of one of these types gives way to the row of its queue from another source.
bool yieldsToOtherRow(int type)
{
    switch (type) {
    case 1:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
    case 16:
    case 113:
    case 116:
    case 122:
        return true;
    default:
        return false;
    }
}

bool isSpecialExpedition(int type)
{
    return type == 14 || type == 15 || type == 16 || type == 20 || type == 21;
}

/// Asks before the queue leaves a rally.
void confirmQuitRally(uint64_t rallyId, const char* question)
{
    const TextConfigManager* texts = TextConfigManager::singleton();
    TwoButtonParam param;
    param.content = &texts->getConfig(question);
    param.yesText = &texts->getConfig("mesbox_use_gold_check_btn");
    param.noText = &texts->getConfig("buygold_btn_no");
    CMessageBoxMgr::singleton()->showConfirm(param, [rallyId](eMessageBoxEvent answer) {
        if (answer != eMessageBoxEvent::Confirm)
            return;
        CMSG_EXIT_BUILDUP leave;
        leave.rallyId = rallyId;
        sendMessage(leave);
    });
}

void showOneButtonBox(const char* textId, const SSString& filled)
{
    const TextConfigManager* texts = TextConfigManager::singleton();
    TextInfo content = texts->getConfig(textId);
    content.text = filled;
    ConfirmParam param;
    param.content = &content;
    param.buttonText = &texts->getConfig("mesbox_use_gold_check_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, nullptr);
}

} // namespace

int RurerevMap::ResourceCollectInfo::remainingNow() const
{
    const int waited = SSTimer::getTimeCountSEC() - static_cast<int>(receiveSecond);
    return std::max(0, static_cast<int>(remainTime) - waited);
}

void RurerevMap::onNotifyCollectInfo(const CMSG_NOTIFY_COLLECT_INFO& message)
{
    ResourceCollectInfo& info = m_collectInfos[message.queueId];
    info.totalTime = message.totalTime;
    info.remainTime = message.remainTime;
    info.x = message.x;
    info.y = message.y;
    info.queueId = message.queueId;
    info.resourceId = message.resourceId;
    info.value = message.value;
    info.receiveSecond = static_cast<uint32_t>(SSTimer::getTimeCountSEC());
    refreshCollectInfoUI();
}

void RurerevMap::onNotifyStopCollect(const CMSG_NOTIFY_STOP_COLLECT& message)
{
    m_collectInfos.erase(message.queueId);
    refreshCollectInfoUI();
}

void RurerevMap::onSyncBuildup(const CMSG_SYNC_OWNER_BUILDUP& message)
{
    m_buildups.resize(message.rallies.size());
    for (size_t i = 0; i < message.rallies.size(); ++i) {
        const SOwnerBuildupSyncInfo& rally = message.rallies[i];
        m_buildups[i] = {rally.rallyId, rally.targetKind, rally.leader,       rally.timeType,
                         rally.queueId, rally.endTime,    rally.dominionId(), message.serverIdOf(i)};
    }
    dropEndedBuildups();
    refreshCollectInfoUI();
}

void RurerevMap::onSyncLeagueRallyBattle(const CMSG_SYNC_LEAGUE_BATTLE_INFO&)
{
    if (m_view.scrollView())
        m_view.scrollView()->scheduleOnce("definfo", 0, [this] { refreshCollectInfoUI(); });
}

void RurerevMap::onSyncDefendInfo(const CMSG_SYNC_DEFEND_INFO& message)
{
    if (!m_ownMarchNotices.empty()) {
        // A queue that now stands somewhere is no longer on its way.
        std::map<uint16_t, uint64_t> marchOfQueue;
        for (const auto& [id, notice] : m_ownMarchNotices)
            marchOfQueue[notice.queueId] = id;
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
    // After the league's manager has taken the records in.
    CContinualRunner::singleton()->PostHostEvent(this, [this] { refreshCollectInfoUI(); });
}

void RurerevMap::onSyncArmySupportInfo(const CMSG_SYNC_DEFEND_HERO_INFO& message)
{
    if (!m_supportPending)
        return;
    m_supportPending = false;
    const PlayerUser* player = GetMainPlayer();
    const uint64_t self = player ? static_cast<uint64_t>(player->getJovID()) : 0;
    if (!m_view.scrollView() || message.playerId == self)
        return;
    const ObjInfo* castle = m_registry.find(message.playerId);
    if (!castle)
        return;
    const uint64_t target = message.playerId;
    bool already = false;
    for (const auto& [id, notice] : m_ownMarchNotices) {
        const ObjInfo* there = getObjectAtTile(notice.toX, notice.toY);
        if (there && there->type == kObjCastle && getObjectIdAtTile(notice.toX, notice.toY) == target)
            already = true;
    }
    for (const SDefendCastleSyncInfo& reinforcement : LeagueDataManager::singleton()->getAllDefendInfo().castles)
        already = already || reinforcement.playerId == target;
    if (already) {
        showOneButtonBox("msg_defother_overflow", TextConfigManager::singleton()->getText("msg_defother_overflow"));
        return;
    }
    const int distance = static_cast<int>(distanceFromMyCastle(castle->tileX, castle->tileY));
    const int free = message.heroPlaces - message.heroCount();
    const auto tooMany = [free] {
        showOneButtonBox("msg_mass_join_noplace",
                         SSStringForUI(TextConfigManager::singleton()->getText("msg_mass_join_noplace")).format(free));
    };
    if (free < 1) {
        tooMany();
        return;
    }
    if (!canMarchExpedition())
        return;
    HeroExpeditionUI::showUI(false, {.dispatch =
                                         [target, free, tooMany](const std::vector<int>& heroIds) {
                                             if (static_cast<int>(heroIds.size()) > std::max(free, 0)) {
                                                 tooMany();
                                                 return;
                                             }
                                             CMSG_START_DEFEND defend;
                                             defend.marchType = EMarchType::Reinforce;
                                             defend.targetId = target;
                                             defend.heroIds.assign(heroIds.begin(), heroIds.end());
                                             sendMessage(defend);
                                         },
                                     .marchKind = static_cast<int>(EMarchType::Reinforce),
                                     .distance = static_cast<float>(distance),
                                     .resourceKind = 0,
                                     .heroLimit = free});
}

void RurerevMap::onSyncBattleInfo(const CMSG_SYNC_BATTLE_INFO& message)
{
    const TextConfigManager* texts = TextConfigManager::singleton();
    const SSString title = texts->getText("world_march_fight_title_1");
    const SSString body = texts->getText(message.result != 0 ? "world_march_fight_text_1" : "world_march_fight_text_2");
    SysTipInfo tip;
    tip.firstLine = &title;
    tip.secondLine = &body;
    tip.duration = 2;
    CSystemTip::show(tip);
}

const RurerevMap::ResourceCollectInfo* RurerevMap::getResourceCollectInfo(uint16_t x, uint16_t y) const
{
    for (const auto& [queueId, info] : m_collectInfos) {
        if (info.x == x && info.y == y)
            return &info;
    }
    return nullptr;
}

bool RurerevMap::dropEndedBuildups()
{
    const uint32_t now = SSTimer::getServerTime();
    return std::erase_if(m_buildups, [now](const ClientOwnerBuildupSyncInfo& rally) { return rally.endTime <= now; }) >
           0;
}

void RurerevMap::rearrangeBuildupInfo(bool refresh)
{
    if (dropEndedBuildups() || refresh)
        refreshCollectInfoUI();
}

void RurerevMap::refreshCollectInfoUI()
{
    // A rally that ends while the rows are built asks for them once more.
    while (!buildCollectRows()) {
    }
}

bool RurerevMap::buildCollectRows()
{
    if (engine::Director::instance().getDeltaTime() > kSlowFrameSeconds) {
        if (m_slowFrames++ >= kSlowFramesBeforeOverlayOff)
            RurerevMapSetPsOverlayEnabled(false);
    } else {
        m_slowFrames = 0;
    }

    // What each queue's row shows; a later source replaces an earlier row of the same queue. The rows are made once
    // all are known, so that records replaced again and again (a server may send thousands) build nothing.
    struct RowSpec {
        CMapTimeProgressInfo::Data data;
        std::string below;
        /// Above 0 for a rally's row: the seconds after which its gathering ends.
        int endsIn = 0;
    };
    std::map<uint16_t, RowSpec> rows;
    const int ownServer = getSelfServerID();
    const auto addRow = [&rows](uint16_t queueId, const CMapTimeProgressInfo::Data& data, const std::string& below,
                                int endsIn = 0) {
        rows[queueId] = {data, below, endsIn};
    };
    // A tap on a row opens what it stands for on the map.
    const auto showTile = [this](int server, int x, int y) {
        return [this, server, x, y](engine::Widget*) {
            focusFromUI(server, static_cast<float>(x), static_cast<float>(y), false);
            onMapTileHit(x, y);
        };
    };
    const auto recall = [this](uint16_t queueId) {
        return [this, queueId](engine::Widget*) {
            removeMenu();
            doBackDefence(queueId);
        };
    };

    for (const auto& [queueId, info] : m_collectInfos) {
        const int remaining = info.remainingNow();
        if (remaining <= 0)
            continue;
        const SResourceConfigInfo* field = CResourceConfig::singleton()->getResourceConfigInfo(info.resourceId);
        CMapTimeProgressInfo::Data data;
        data.colour = stateColour(kGathering);
        data.name = text(field && field->type == kGoldFieldType ? "map_march_buff_3" : "map_march_buff_1");
        // A total of 0 shows an empty arc rather than dividing by it.
        data.fromPercent =
            info.totalTime > 0 ? static_cast<float>(remaining) / static_cast<float>(info.totalTime) * 100 : 0;
        data.toPercent = 0;
        data.seconds = remaining;
        data.marchType = static_cast<int>(EMarchType::Gather);
        data.buttonImage = operationIcon(eMapMarchOperation::Recall);
        data.onTap = showTile(ownServer, info.x, info.y);
        data.onButton = recall(queueId);
        addRow(queueId, data, {});
        removeSelfMarchInfoByQID(queueId);
    }

    const ClientDefendInfo& defences = LeagueDataManager::singleton()->getAllDefendInfo();
    const auto standingRow = [&](uint16_t queueId, const char* name, EMarchType type, const std::string& below, int x,
                                 int y) {
        CMapTimeProgressInfo::Data data;
        data.colour = engine::Color{255, 255, 255};
        data.name = text(name);
        data.marchType = static_cast<int>(type);
        data.buttonImage = operationIcon(eMapMarchOperation::Recall);
        data.onTap = showTile(ownServer, x, y);
        data.onButton = recall(queueId);
        addRow(queueId, data, below);
        removeSelfMarchInfoByQID(queueId);
    };
    for (const SDefendCastleSyncInfo& reinforcement : defences.castles) {
        const SLeagueMemberSynInfo* member = LeagueDataManager::singleton()->getMember(reinforcement.playerId);
        standingRow(reinforcement.queueId, "map_march_buff_4", EMarchType::Reinforce, member ? member->name : "",
                    reinforcement.x, reinforcement.y);
    }
    for (const SDefendDominionSyncInfo& station : defences.dominions) {
        const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(station.dominionId));
        if (!dominion)
            continue;
        standingRow(station.queueId, "map_march_buff_5", EMarchType::StationInDominion,
                    TextConfigManager::singleton()->getText(dominion->TID).c_str(), dominion->x, dominion->y);
    }
    for (const SDefendStationSyncInfo& camp : defences.stations) {
        standingRow(static_cast<uint16_t>(camp.queueId), "map_march_buff_2", EMarchType::Camp,
                    formatted("map_march_pos_2", camp.x, camp.y), camp.x, camp.y);
    }

    for (auto notice = m_ownMarchNotices.begin(); notice != m_ownMarchNotices.end();) {
        const OWNER_MARCH_INFO& march = notice->second;
        if (rows.contains(march.queueId)) {
            notice = yieldsToOtherRow(march.marchType) ? m_ownMarchNotices.erase(notice) : std::next(notice);
            continue;
        }
        CMapTimeProgressInfo::Data data;
        const bool home = march.marchType >= static_cast<int>(EMarchType::Returning);
        data.colour = stateColour(home ? kReturning : kGoing);
        data.name = isSpecialExpedition(march.marchType) ? text("map_march_buff_6")
                    : home                               ? text("map_march_purpose_2")
                                                         : formatted("map_march_pos_1", march.toX, march.toY);
        const float total = march.getTotalTime();
        const float elapsed = march.getPastTime();
        if (total - elapsed > 0) {
            data.fromPercent = 100 - elapsed / total * 100;
            data.seconds = static_cast<int>(total - elapsed);
        }
        data.toPercent = 0;
        data.marchType = march.marchType;
        data.buttonImage = operationIcon(eMapMarchOperation::SpeedUp);
        const uint64_t marchId = march.marchId;
        data.onButton = [this, marchId](engine::Widget*) { doMarchSpeedUp(nullptr, marchId); };
        data.onTap = [this, marchId](engine::Widget*) {
            if (m_view.scrollView()) {
                m_view.scrollView()->stopScrolling();
                onShowMarchMenu(nullptr, marchId);
                return;
            }
            // The map is not shown: it opens where the march is now, then its menu.
            const auto notice = m_ownMarchNotices.find(marchId);
            if (notice == m_ownMarchNotices.end())
                return;
            const OWNER_MARCH_INFO& own = notice->second;
            const float total = own.getTotalTime();
            const float share = total > 0 ? std::clamp(own.getPastTime() / total, 0.0F, 1.0F) : 1.0F;
            const engine::Vec2 from{static_cast<float>(own.fromX), static_cast<float>(own.fromY)};
            const engine::Vec2 to{static_cast<float>(own.toX), static_cast<float>(own.toY)};
            const engine::Vec2 now = from + (to - from) * share;
            m_afterEnter = [this, marchId] { onShowMarchMenu(nullptr, marchId); };
            focusFromUI(own.serverId, now.x, now.y, false);
        };
        addRow(march.queueId, data, {});
        ++notice;
    }

    bool expired = false;
    const uint32_t now = SSTimer::getServerTime();
    for (const ClientOwnerBuildupSyncInfo& rally : m_buildups) {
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
        int x = static_cast<uint16_t>(rally.target);
        int y = static_cast<uint16_t>(rally.target >> 16);
        if (onDominion) {
            const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(rally.target));
            if (!dominion)
                continue;
            x = dominion->x;
            y = dominion->y;
        }
        const int gathering = LeagueDataManager::getBuildupTimeFromType(
            rally.timeType, onDominion ? EDefendType::Dominion : EDefendType::Castle);
        CMapTimeProgressInfo::Data data;
        data.colour = engine::Color{255, 255, 255};
        data.name = text(rally.serverId != 0 && rally.serverId != ownServer ? "guild_war_type_AggregaAtk"
                                                                            : "guild_Joinmass_type_atk");
        // An unknown gathering choice has no length: no arc rather than a division by it.
        data.fromPercent =
            gathering > 0 ? 100 - static_cast<float>(gathering - remaining) / static_cast<float>(gathering) * 100 : 0;
        data.toPercent = 0;
        data.seconds = remaining;
        data.marchType = static_cast<int>(onDominion ? EMarchType::RallyOnDominion : EMarchType::RallyOnCity);
        data.buttonImage =
            operationIcon(rally.leader != 0 ? eMapMarchOperation::QuitRally : eMapMarchOperation::Recall);
        const uint64_t rallyId = rally.rallyId;
        const char* question = rally.leader != 0 ? "msg_mass_quit_mass" : "msg_mass_quit_atk";
        data.onButton = [rallyId, question](engine::Widget*) { confirmQuitRally(rallyId, question); };
        const int server = rally.serverId;
        data.onTap = [this, server, x, y](engine::Widget*) {
            if (m_view.scrollView())
                m_view.scrollView()->stopScrolling();
            focusFromUI(server, static_cast<float>(x), static_cast<float>(y), false);
            onMapTileHit(x, y);
        };
        addRow(rally.queueId, data, {}, remaining);
    }
    if (expired && dropEndedBuildups())
        return false;

    // The main screen's list and the map's own panel each get a row of every queue out. Either row of a rally ends
    // it on time; the second call finds nothing left to drop.
    CMainUI* const screen = CMainUI::_getDialog();
    CMapSwitchUI* const panel = CMapSwitchUI::_getDialog();
    CMainUI::MarchRows screenRows;
    std::vector<engine::Widget*> panelRows;
    for (const auto& [queueId, spec] : rows) {
        for (const bool forPanel : {false, true}) {
            if (!(forPanel ? panel != nullptr : screen != nullptr))
                continue;
            CMapTimeProgressInfo* row = CMapTimeProgressInfo::create(spec.data);
            if (!row)
                continue;
            if (!spec.below.empty())
                row->setBelowText(spec.below);
            if (spec.endsIn > 0) {
                row->runAction(engine::act::sequence(engine::act::delay(static_cast<float>(spec.endsIn)),
                                                     engine::act::call([this] { rearrangeBuildupInfo(false); })));
            }
            if (forPanel)
                panelRows.push_back(row);
            else
                screenRows[queueId] = row;
        }
    }
    if (screen)
        screen->updateMarchQueueInfo(screenRows);
    if (panel)
        panel->setCollectRows(panelRows);
    return true;
}
