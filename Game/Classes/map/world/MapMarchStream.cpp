/*
 * Turns the server's march messages into queued drawings, removals, tips and boxes. `listen` ties
 * one handler to each message type, and the handlers keep no state of their own: they work on the
 * map they were given, the own marches' notices and the league's data. A synced march passes
 * several filters before it joins the map's queue, and its removal later drops the queued record
 * as well as the model. The defence answer is acted on only after a request, which the map's
 * support flag marks.
 */
#include "map/world/MapMarchStream.h"

#include "Engine/widgets/ScrollView.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/march/HeroExpeditionUI.h"
#include "config/enums/MarchType.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/PlayerUser.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/world/RurerevMap.h"
#include "map/world/RurerevMapMenuSupport.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>
#include <vector>

namespace {

// Gives the text id of the tip's title for a march that came home, or null for a type not listed,
// and the tip then has no title. Case labels must be distinct constants, so `homeOf` has to give
// each type listed here a number of its own.
const char* returnTitle(int type)
{
    using T = EMarchType;
    switch (type) {
    case marchNumber(homeOf(T::Scout)):
        return "world_march_return_title_5";
    case marchNumber(homeOf(T::Gather)):
        return "world_march_return_title_1";
    case marchNumber(homeOf(T::AttackMonster)):
    case marchNumber(homeOf(T::AttackCity)):
    case marchNumber(homeOf(T::ExpeditionAttackOnCity)):
        return "world_march_return_title_2";
    case marchNumber(homeOf(T::Trade)):
    case marchNumber(homeOf(T::Reinforce)):
    case marchNumber(homeOf(T::StationInDominion)):
        return "world_march_return_title_3";
    case marchNumber(homeOf(T::RallyOnCity)):
    case marchNumber(homeOf(T::RallyAttackOnCity)):
    case marchNumber(homeOf(T::RallyOnDominion)):
    case marchNumber(homeOf(T::RallyAttackOnDominion)):
    case marchNumber(homeOf(T::Camp)):
    case marchNumber(homeOf(T::ExpeditionAttackOnDominion)):
    case marchNumber(homeOf(T::CoastLeg)):
    case marchNumber(homeOf(T::CityLeg)):
        return "world_march_return_title_4";
    default:
        return nullptr;
    }
}

void showOneButtonBox(const char* textId, const SSString& filled)
{
    const TextConfigManager* texts = TextConfigManager::singleton();
    // A copy, so that the filled text does not end up in the config's shared row.
    TextInfo content = texts->getConfig(textId);
    content.text = filled;
    ConfirmParam param;
    param.content = &content;
    param.buttonText = &texts->getConfig("mesbox_use_gold_check_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, nullptr);
}

} // namespace

void MapMarchStream::listen(MessageSubject& hub)
{
    // The handlers capture `this` while the map is the registered owner, so this object has to
    // live as long as the map's registrations do.
    hub.registerListener<CMSG_SYNC_MARCH>(&m_map, [this](const CMSG_SYNC_MARCH& message) { onSyncMarch(message); });
    hub.registerListener<CMSG_SYNC_REMOVE_MARCH>(
        &m_map, [this](const CMSG_SYNC_REMOVE_MARCH& message) { onMarchRemoved(message); });
    hub.registerListener<CMSG_NOTIFY_MARCH_END>(
        &m_map, [this](const CMSG_NOTIFY_MARCH_END& message) { onNotifyMarchEnd(message); });
    hub.registerListener<CMSG_SYNC_LEAGUE_BATTLE_INFO>(
        &m_map, [this](const CMSG_SYNC_LEAGUE_BATTLE_INFO& message) { onSyncLeagueRallyBattle(message); });
    hub.registerListener<CMSG_SYNC_DEFEND_HERO_INFO>(
        &m_map, [this](const CMSG_SYNC_DEFEND_HERO_INFO& message) { onSyncArmySupportInfo(message); });
    hub.registerListener<CMSG_SYNC_BATTLE_INFO>(
        &m_map, [this](const CMSG_SYNC_BATTLE_INFO& message) { onSyncBattleInfo(message); });
}

void MapMarchStream::onSyncMarch(const CMSG_SYNC_MARCH& message)
{
    if (!m_map.getContainer() || !m_map.getMarches() || message.marches.empty())
        return;
    const uint64_t self = worldmenu::selfId();
    const bool abroad = m_map.getCurrentServer() != RurerevMap::getSelfServerID();
    const bool inLeague = LeagueDataManager::singleton()->isSelfInLeague();
    static const std::vector<SMarchArmyInfo> kNoArmies;
    static const std::vector<SMarchArmyInfoGroup> kNoGroups;
    for (size_t i = 0; i < message.marches.size(); ++i) {
        const SMarchSyncInfo& march = message.marches[i];
        // In another realm only league members' marches pass, or without a league only the
        // player's own; in the home realm this filter lets everything through.
        if (abroad && (inLeague ? !LeagueDataManager::singleton()->isMember(march.ownerId) : march.ownerId != self))
            continue;
        // A march that starts and ends on the same tile has no way to draw.
        if (march.fromX == march.toX && march.fromY == march.toY)
            continue;
        if (march.ownerId == self) {
            // The player's own march is left out when its notice names another realm than the one
            // on view; without a notice it is queued like the rest.
            if (const auto notice = m_map.getOwnMarchNotices().find(march.marchId);
                notice != m_map.getOwnMarchNotices().end() && notice->second.serverId != m_map.getCurrentServer())
                continue;
        }
        if (const MarchDisplay::Entry* shown = m_map.getMarches()->find(march.marchId))
            shown->model->markDirty(false);
        // The newest record of a march is the one to draw.
        const auto& armies = i < message.marchArmies.size() ? message.marchArmies[i] : kNoArmies;
        // Both lists run parallel to the marches but may be shorter; a march past their end gets
        // an empty list instead of an index out of range.
        const auto& groups = i < message.marchGroups.size() ? message.marchGroups[i] : kNoGroups;
        m_map.queueMarch(ModelMarchInfo::fromSync(march, armies, groups));
    }
}

void MapMarchStream::onMarchRemoved(const CMSG_SYNC_REMOVE_MARCH& message)
{
    // A march that is over is not drawn afterwards from an older record.
    m_map.dropQueuedMarch(message.marchId);
    const MarchDisplay::Entry* entry = m_map.getMarches() ? m_map.getMarches()->find(message.marchId) : nullptr;
    if (!entry)
        return;
    // Unless the server forces the removal, the model's end check can hold it back: when it
    // answers false, the model stays and only the rows are refreshed. A model without a check is
    // removed at once.
    if (message.forced == 0 && entry->model->getEndCheck()) {
        if (!entry->model->getEndCheck()()) {
            m_map.refreshCollectInfoUI();
            return;
        }
    }
    m_map.removeMarch(message.marchId);
}

void MapMarchStream::onNotifyMarchEnd(const CMSG_NOTIFY_MARCH_END& message)
{
    // The player's own march's notice and its row are the manager's, which hears this news too.
    if (MarchDisplay* marches = m_map.getMarches())
        marches->dropWaiting(message.marchId);
    // Quiet silences only the tip; the waiting entry has been dropped by now.
    if (message.quiet == 1)
        return;
    const TextConfigManager* texts = TextConfigManager::singleton();
    const PlayerUser* player = GetMainPlayer();
    const SSStringForUI name = SSStringForUI::fromVariant(player ? player->getName() : "");
    const char* titleId = message.returned != 0 ? returnTitle(message.marchType) : "map_walk_cue_arrive";
    const TextInfo* title = titleId ? texts->tryGetConfig(titleId) : nullptr;
    const SSString body =
        texts->getConfig(message.returned != 0 ? "world_march_return_text" : "world_march_arrive_text").filled(name);
    // The tip takes addresses, so the filled body is a named local that outlives the call to
    // `show`.
    SysTipInfo tip;
    tip.firstLine = title ? &title->text : nullptr;
    tip.secondLine = &body;
    tip.duration = 2;
    CSystemTip::show(tip);
}

void MapMarchStream::onSyncLeagueRallyBattle(const CMSG_SYNC_LEAGUE_BATTLE_INFO&)
{
    // Runs from the view's scheduler with no delay instead of inside the message handler; without
    // a scroll view nothing is refreshed.
    if (engine::ScrollView* view = m_map.getScrollView())
        view->scheduleOnce("definfo", 0, [this] { m_map.refreshCollectInfoUI(); });
}

void MapMarchStream::onSyncArmySupportInfo(const CMSG_SYNC_DEFEND_HERO_INFO& message)
{
    if (!m_map.isSupportPending())
        return;
    // Cleared before the other tests, so a request is answered at most once, even when the answer
    // leads to nothing.
    m_map.setSupportPending(false);
    const PlayerUser* player = GetMainPlayer();
    const uint64_t self = player ? static_cast<uint64_t>(player->getJovID()) : 0;
    if (!m_map.getScrollView() || message.playerId == self)
        return;
    const MapObject* castle = m_map.getObject(message.playerId);
    if (!castle)
        return;
    const uint64_t target = message.playerId;
    bool already = false;
    // Two sources can show that this castle has been reinforced already: own marches, matched by
    // what stands on their target tile whatever their type, and the league's defence list, matched
    // by player id. Either one is enough to refuse.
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
    // With 5 places and 3 heroes there, 2 are free. The number can fall below 0, so the box shows
    // at least 0.
    const int free = message.heroPlaces - message.heroCount();
    const auto tooMany = [free] {
        showOneButtonBox("msg_mass_join_noplace",
                         TextConfigManager::singleton()->getConfig("msg_mass_join_noplace").filled(std::max(free, 0)));
    };
    if (free < 1) {
        tooMany();
        return;
    }
    if (!m_map.canMarchExpedition())
        return;
    // The callback can run after this handler has returned, so it captures by value. It tests the
    // chosen number against the free places of this answer: with 2 free, 3 heroes bring up the box
    // and nothing is sent.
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
    // Any result but 0 picks the first text.
    const SSString body = texts->getText(message.result != 0 ? "world_march_fight_text_1" : "world_march_fight_text_2");
    SysTipInfo tip;
    tip.firstLine = &title;
    tip.secondLine = &body;
    tip.duration = 2;
    CSystemTip::show(tip);
}
