// The rows of the main screen's march list and the map's panel, one per hero queue that is away, made from the
// player's own marches and drawn here with what their taps do; and the messages that feed them.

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

/// The widget data of a row, with what its taps do.
CMapTimeProgressInfo::Data rowData(RurerevMap* map, const MarchRow& row)
{
    CMapTimeProgressInfo::Data data;
    data.colour = row.colour;
    data.name = row.name;
    data.fromPercent = row.fromPercent;
    data.toPercent = row.toPercent;
    data.seconds = row.seconds;
    data.marchType = row.marchType;
    data.buttonImage = row.buttonImage;
    const int server = row.serverId;
    const int x = row.x;
    const int y = row.y;
    switch (row.kind) {
    case MarchRow::Kind::Gathering:
    case MarchRow::Kind::Standing: {
        // A tap on the row opens what it stands for on the map; its button calls the queue home.
        data.onTap = [map, server, x, y](engine::Widget*) {
            map->focusFromUI(server, static_cast<float>(x), static_cast<float>(y), false);
            map->onMapTileHit(x, y);
        };
        const uint16_t queueId = row.queueId;
        data.onButton = [map, queueId](engine::Widget*) {
            map->removeMenu();
            map->doBackDefence(queueId);
        };
        break;
    }
    case MarchRow::Kind::Marching: {
        const uint64_t marchId = row.marchId;
        data.onButton = [map, marchId](engine::Widget*) { map->doMarchSpeedUp(nullptr, marchId); };
        data.onTap = [map, marchId](engine::Widget*) {
            if (map->getScrollView()) {
                map->getScrollView()->stopScrolling();
                map->onShowMarchMenu(nullptr, marchId);
                return;
            }
            // The map is not shown: it opens where the march is now, then its menu.
            const OWNER_MARCH_INFO* own = OwnMarchManager::singleton()->notice(marchId);
            if (!own)
                return;
            const float total = own->getTotalTime();
            const float share = total > 0 ? std::clamp(own->getPastTime() / total, 0.0F, 1.0F) : 1.0F;
            const engine::Vec2 from{static_cast<float>(own->fromX), static_cast<float>(own->fromY)};
            const engine::Vec2 to{static_cast<float>(own->toX), static_cast<float>(own->toY)};
            const engine::Vec2 now = from + (to - from) * share;
            map->setAfterEnter([map, marchId] { map->onShowMarchMenu(nullptr, marchId); });
            map->focusFromUI(own->serverId, now.x, now.y, false);
        };
        break;
    }
    case MarchRow::Kind::Rally: {
        const uint64_t rallyId = row.rallyId;
        const char* question = row.leader ? "msg_mass_quit_mass" : "msg_mass_quit_atk";
        data.onButton = [rallyId, question](engine::Widget*) { confirmQuitRally(rallyId, question); };
        data.onTap = [map, server, x, y](engine::Widget*) {
            if (map->getScrollView())
                map->getScrollView()->stopScrolling();
            map->focusFromUI(server, static_cast<float>(x), static_cast<float>(y), false);
            map->onMapTileHit(x, y);
        };
        break;
    }
    }
    return data;
}

} // namespace

void MapMarchStream::onSyncLeagueRallyBattle(const CMSG_SYNC_LEAGUE_BATTLE_INFO&)
{
    if (m_map.m_view.scrollView())
        m_map.m_view.scrollView()->scheduleOnce("definfo", 0, [this] { m_map.refreshCollectInfoUI(); });
}

void MapMarchStream::onSyncDefendInfo(const CMSG_SYNC_DEFEND_INFO& message)
{
    OwnMarchManager::singleton()->onSyncDefendInfo(message);
    // After the league's manager has taken the records in.
    CContinualRunner::singleton()->PostHostEvent(&m_map, [this] { m_map.refreshCollectInfoUI(); });
}

void MapMarchStream::onSyncArmySupportInfo(const CMSG_SYNC_DEFEND_HERO_INFO& message)
{
    if (!m_map.m_supportPending)
        return;
    m_map.m_supportPending = false;
    const PlayerUser* player = GetMainPlayer();
    const uint64_t self = player ? static_cast<uint64_t>(player->getJovID()) : 0;
    if (!m_map.m_view.scrollView() || message.playerId == self)
        return;
    const MapObject* castle = m_map.m_registry.find(message.playerId);
    if (!castle)
        return;
    const uint64_t target = message.playerId;
    bool already = false;
    for (const auto& [id, notice] : OwnMarchManager::singleton()->notices()) {
        const MapObject* there = m_map.getObjectAtTile(notice.toX, notice.toY);
        if (there && there->type == RurerevMap::kObjCastle && m_map.getObjectIdAtTile(notice.toX, notice.toY) == target)
            already = true;
    }
    for (const SDefendCastleSyncInfo& reinforcement : LeagueDataManager::singleton()->getAllDefendInfo().castles)
        already = already || reinforcement.playerId == target;
    if (already) {
        showOneButtonBox("msg_defother_overflow", TextConfigManager::singleton()->getText("msg_defother_overflow"));
        return;
    }
    const int distance = static_cast<int>(m_map.distanceFromMyCastle(castle->tileX, castle->tileY));
    const int free = message.heroPlaces - message.heroCount();
    const auto tooMany = [free] {
        showOneButtonBox(
            "msg_mass_join_noplace",
            SSStringForUI(TextConfigManager::singleton()->getText("msg_mass_join_noplace")).format(std::max(free, 0)));
    };
    if (free < 1) {
        tooMany();
        return;
    }
    if (!m_map.canMarchExpedition())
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

void MapMarchStream::onSyncBattleInfo(const CMSG_SYNC_BATTLE_INFO& message)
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

const std::map<uint64_t, OWNER_MARCH_INFO>& RurerevMap::getOwnMarchNotices() const
{
    return OwnMarchManager::singleton()->notices();
}

const std::vector<ClientOwnerBuildupSyncInfo>& RurerevMap::getAllBuildup() const
{
    return OwnMarchManager::singleton()->rallies();
}

const std::map<uint16_t, ResourceCollectInfo>& RurerevMap::getCollectInfos() const
{
    return OwnMarchManager::singleton()->gatherings();
}

const ResourceCollectInfo* RurerevMap::getResourceCollectInfo(uint16_t x, uint16_t y) const
{
    return OwnMarchManager::singleton()->gatheringAt(x, y);
}

void RurerevMap::rearrangeBuildupInfo(bool refresh)
{
    if (OwnMarchManager::singleton()->dropEndedRallies() || refresh)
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

    OwnMarchManager::Rows rows;
    if (!OwnMarchManager::singleton()->makeRows(getSelfServerID(), rows))
        return false;

    // The main screen's list and the map's own panel each get a row of every queue out. Either row of a rally ends
    // it on time; the second call finds nothing left to drop.
    CMainUI* const screen = CMainUI::_getDialog();
    CMapSwitchUI* const panel = CMapSwitchUI::_getDialog();
    CMainUI::MarchRows screenRows;
    std::vector<engine::Widget*> panelRows;
    for (const auto& [queueId, spec] : rows) {
        const CMapTimeProgressInfo::Data data = rowData(this, spec);
        for (const bool forPanel : {false, true}) {
            if (!(forPanel ? panel != nullptr : screen != nullptr))
                continue;
            CMapTimeProgressInfo* row = CMapTimeProgressInfo::create(data);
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
