// The map's side of the march lists: it has the player's own marches make their rows again when a source changed,
// and shows them in its panel; and the messages that feed them.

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
    if (engine::Director::instance().getDeltaTime() > kSlowFrameSeconds) {
        if (m_slowFrames++ >= kSlowFramesBeforeOverlayOff)
            RurerevMapSetPsOverlayEnabled(false);
    } else {
        m_slowFrames = 0;
    }

    // The main screen and the map's panel listen to the manager for the rows they show.
    OwnMarchManager::singleton()->remakeRows(getSelfServerID());
}
