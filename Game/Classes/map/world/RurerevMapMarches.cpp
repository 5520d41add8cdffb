// The marches on the world map: the drawing of the marches, a march's record queued and taken off, the view that
// follows a march, and the march requests. The server's march news comes in through `MapMarchStream`.

#include "map/world/RurerevMap.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/march/CMarchSpeedUpUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "app/audio/AudioManager.h"
#include "base/SSTimer.h"
#include "base/Saturate.h"
#include "config/enums/MarchType.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/model/CDominionCastleModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleModel.h"
#include "map/world/ScrollFollow.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives 0 while there is no player, so 0 must not be taken for a real id.
uint64_t selfId()
{
    const PlayerUser* player = GetMainPlayer();
    return player ? static_cast<uint64_t>(player->getJovID()) : 0;
}

/// The title of the tip of a march that came home, by its type; null for none.

float straightTiles(int fromX, int fromY, int toX, int toY)
{
    // From (3, 4) to (6, 8) the differences are 3 and 4, which makes 5 tiles.
    const float dx = static_cast<float>(toX - fromX);
    const float dy = static_cast<float>(toY - fromY);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// Gives the display its link to the map as plain values and callbacks. Values such as selfId and
// the tutorial flag are read once, here, while the castle tile and the view centre are asked for
// again at each call. The callbacks capture this, so the display must not outlive the map that
// owns it.
void RurerevMap::makeMarchDisplay()
{
    MarchDisplay::Context context;
    context.scrollView = m_view.scrollView();
    context.container = m_view.container();
    context.baseZOrder = static_cast<int>(m_view.zBase());
    context.selfId = selfId();
    context.tutorial = m_storyMode;
    context.castleTile = [this] { return m_ownCastlePos; };
    context.viewCentre = [this] { return m_view.centre(); };
    // Describes what stands on a tile, or gives nothing when the tile has no known object. The
    // casts fill just the fields that fit the model: level and owner for a castle, dominion and
    // owner for a seat, type for a monster. An object without a model fails all three casts and
    // still comes back with its id and kind.
    context.objectAt = [this](int x, int y) -> std::optional<MarchDisplay::TileObject> {
        const uint64_t id = getObjectIdAtTile(x, y);
        const ObjInfo* info = getObject(id);
        if (!info)
            return std::nullopt;
        MarchDisplay::TileObject object;
        object.id = id;
        object.kind = info->kind ? info->kind->type : kObjNone;
        object.model = info->model.get();
        if (const auto* castle = dynamic_cast<const MapCastleModel*>(info->model.get())) {
            object.level = castle->getData().level;
            object.ownerId = castle->getData().ownerId;
        } else if (const auto* seat = dynamic_cast<const CDominionCastleModel*>(info->model.get())) {
            object.dominionId = seat->getData().dominionId;
            object.ownerId = seat->getData().ownerId;
        } else if (const auto* monster = dynamic_cast<const CMonsterModel*>(info->model.get())) {
            object.monsterType = monster->getData().typeId;
        }
        return object;
    };
    context.tileToNode = [this](engine::Vec2 tile) { return convertTileCoordToNodeCoord(tile); };
    context.isLeagueMember = [](uint64_t playerId) { return LeagueDataManager::singleton()->isMember(playerId); };
    context.isOwnedDominion = [](uint32_t dominionId) {
        return LeagueDataManager::singleton()->isOwnedDominion(static_cast<int>(dominionId));
    };
    // An id that the registry doesn't hold is passed over.
    context.forceSync = [this](uint64_t objectId) {
        if (ObjInfo* found = m_registry.find(objectId))
            forceSyncInfo(*found);
    };
    // The id is compared first, so that one march can't end the following of another.
    context.stopFollowing = [this](uint64_t marchId) {
        if (m_followedMarch == marchId)
            followMarch(0, 0);
    };
    context.showMarchMenu = [this](engine::Node* tapped, uint64_t marchId) { onShowMarchMenu(tapped, marchId); };
    context.showLineMenu = [this](engine::Vec2 point, uint64_t marchId) { onShowLineMenu(point, marchId); };
    context.showCastleAt = [this](engine::Vec2 point) { return checkShowCastle(point); };
    context.refreshQueueRows = [this] {
        // Once on the next frame, however many marches asked in this one.
        if (m_view.scrollView())
            m_view.scrollView()->scheduleOnce("definfo", 0, [this] { refreshCollectInfoUI(); });
    };
    context.playBattleMusic = [this] { PlayBackgroundMusic(true); };
    context.playSound = [](int soundId) { AudioManager::singleton()->PlayEffect(static_cast<uint16_t>(soundId)); };
    // Made last, once the context is complete. A display from an earlier call is destroyed here,
    // with all it held.
    m_marches = std::make_unique<MarchDisplay>(std::move(context));
}

void RurerevMap::onSyncMarch(const CMSG_SYNC_MARCH& message)
{
    m_marchStream.onSyncMarch(message);
}

// Only stores the record in the registry; nothing is drawn by this call.
void RurerevMap::queueMarch(ModelMarchInfo march)
{
    m_registry.queueMarch(std::move(march));
}

void RurerevMap::dropQueuedMarch(uint64_t marchId)
{
    m_registry.dropQueuedMarch(marchId);
}

// Clears a march from the queue, from the following and from the display. The following has to end
// before the display removes the march, because the follow action works on its model.
void RurerevMap::removeMarch(uint64_t marchId)
{
    // Without a container or a display nothing is touched, and a queued record stays queued too.
    if (!m_view.container() || !m_marches)
        return;
    m_registry.dropQueuedMarch(marchId);
    if (m_followedMarch == marchId)
        followMarch(0, 0);
    m_marches->remove(marchId);
}

// Id 0 ends the following. The result is true only when a march is being followed after the call,
// so ending it gives false as well.
bool RurerevMap::followMarch(uint64_t marchId, float fraction, engine::Vec2 aside)
{
    if (marchId == 0) {
        if (m_view.container())
            m_view.container()->stopActionByTag(kFollowTag);
        m_followedMarch = 0;
        return false;
    }
    const MarchDisplay::Entry* entry = m_marches ? m_marches->find(marchId) : nullptr;
    // A failed request leaves the present following as it is, since the old action is stopped only
    // further down.
    if (!entry || !m_view.container())
        return false;
    // All follow actions share one tag and only one may run; two would pull the view towards
    // different marches.
    m_view.container()->stopActionByTag(kFollowTag);
    ScrollFollow* follow = ScrollFollow::create(
        entry->model, [this] { onFollowStep(); }, fraction);
    follow->setTag(kFollowTag);
    follow->setMarchId(marchId);
    follow->setAside(aside);
    m_view.container()->runAction(follow);
    m_followedMarch = marchId;
    return true;
}

// Runs from the follow action. While a query is pending the step is skipped, and a later step
// takes up the view's new position.
void RurerevMap::onFollowStep()
{
    if (m_queryPending || !m_view.scrollView())
        return;
    // A move of the view like any other: the centre is taken there, and a query sent once it is far enough.
    onMapMoved(true);
}

void RurerevMap::doMarchSpeedUp(engine::Node*, uint64_t marchId)
{
    // The menu closes even when no dialog opens below.
    removeMenu();
    float distance = 0;
    float covered = 0;
    float speed = 0;
    float extra = 0;
    int received = 0;
    // The player's own notice comes first, and the displayed record serves when there is none.
    // With neither, there is nothing to work out.
    if (const auto notice = getOwnMarchNotices().find(marchId); notice != getOwnMarchNotices().end()) {
        const OWNER_MARCH_INFO& own = notice->second;
        distance = straightTiles(own.fromX, own.fromY, own.toX, own.toY);
        covered = static_cast<float>(own.covered);
        speed = static_cast<float>(own.speed);
        extra = own.extraDistance;
        received = static_cast<int>(own.receiveSecond);
    } else if (const MarchDisplay::Entry* entry = m_marches ? m_marches->find(marchId) : nullptr) {
        const ModelMarchInfo& march = entry->model->getMarchInfo();
        distance = march.getDistance();
        covered = static_cast<float>(march.progress);
        speed = static_cast<float>(march.speed);
        extra = march.extraDistance;
        received = march.arrivalSecond;
    } else {
        return;
    }
    // Guards the divisions by speed below.
    if (speed <= 0)
        return;
    // With 30 tiles, no extra distance and a speed of 100 the total is 300 seconds. The saturation
    // keeps a very slow march from overflowing the int.
    const int total = saturate<int>((distance + extra) / speed * 1000);
    // What was covered when the record arrived and the seconds since then are both taken off.
    // Covered isn't multiplied by 1000 as the distance is: with a total of 300, covered 6000,
    // speed 100 and 40 seconds since, 300 - (60 + 40) leaves 200.
    const int remaining = saturate<int>(static_cast<float>(total) -
                                        (covered / speed + static_cast<float>(SSTimer::getTimeCountSEC() - received)));
    // A march that is due or overdue comes out at 0 or less and gets no dialog.
    if (remaining > 0)
        CMarchSpeedUpUI::showUI(false, {.marchId = marchId, .remainSeconds = remaining, .totalSeconds = total});
}

void RurerevMap::doBackDefence(uint16_t queueId)
{
    const TextConfigManager* texts = TextConfigManager::singleton();
    TwoButtonParam param;
    // The box takes pointers to the configured texts, so these must not be copies that end with
    // this function.
    param.content = &texts->getConfig("msg_mass_quit_atk");
    param.yesText = &texts->getConfig("mesbox_use_gold_check_btn");
    param.noText = &texts->getConfig("buygold_btn_no");
    // The queue id is captured by value, because the answer can come after this function has
    // returned. Any answer but Confirm sends nothing.
    CMessageBoxMgr::singleton()->showConfirm(param, [queueId](eMessageBoxEvent answer) {
        if (answer != eMessageBoxEvent::Confirm)
            return;
        CMSG_BACK_DEFEND recall;
        recall.queueIds = {queueId};
        sendMessage(recall);
    });
}

// If no march may leave, the stream is dropped and the dispatch callback behind it isn't used.
void RurerevMap::showQueueUI(const Core::DataStream& stream)
{
    if (canMarchExpedition())
        HeroExpeditionUI::showUIWithStream(false, stream);
}

bool RurerevMap::canMarchExpedition()
{
    return HeroQueueDataManager::singleton()->canExpedition();
}

const RurerevMap::OWNER_MARCH_INFO* RurerevMap::getMarchInfoByQueueId(uint16_t queueId) const
{
    return OwnMarchManager::singleton()->noticeOfQueue(queueId);
}

void RurerevMap::removeSelfMarchInfoByQID(uint16_t queueId)
{
    OwnMarchManager::singleton()->removeNoticeOfQueue(queueId);
}

// Null when there is no display or it doesn't know the march, so callers must test the result.
const MarchDisplay::Entry* RurerevMap::getMarchById(uint64_t marchId) const
{
    return m_marches ? m_marches->find(marchId) : nullptr;
}

// The display keeps the waiting callbacks. Without one the callback is discarded, and the caller
// isn't told.
void RurerevMap::setPendingCallback(uint64_t id, std::function<void(uint64_t)> callback)
{
    if (m_marches)
        m_marches->whenShown(id, std::move(callback));
}

// False also when there is no display.
bool RurerevMap::runPendingCallback(uint64_t id)
{
    return m_marches && m_marches->runWaiting(id);
}

void RurerevMap::removePendingCallback(uint64_t id)
{
    if (m_marches)
        m_marches->dropWaiting(id);
}
