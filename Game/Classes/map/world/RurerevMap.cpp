/*
 * Runs the world map as a single instance that builds its view on entry and tears it down in
 * close(), while its message listeners stay. enterBigMap() calls show(), which builds the view
 * hidden, then focusPos(), which sets the centre, changes realm through enableSync() where needed
 * and asks the server for the objects around it. The scene change's callbacks reveal the map and
 * start the timer that applies queued updates. Objects and their tiles live in the registry,
 * marches in their own display, and both are emptied when the realm changes.
 */
#include "map/world/RurerevMap.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Events.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "app/audio/AudioManager.h"
#include "app/logic/CGameLogic.h"
#include "app/reload/GameReloadManager.h"
#include "app/screens/SceneChangeUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/settings/CUserEnvironment.h"
#include "base/Logging.h"
#include "base/SSTimer.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CModelConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/model/CMapNPCModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleModel.h"
#include "map/model/MapModelCache.h"
#include "map/model/MapResourceModel.h"
#include "map/tmx/TMXLayer.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/CachedTMXTileMap.h"
#include "map/world/MapEdgeArrows.h"
#include "map/world/NodeTreeOrderDrawer.h"
#include "map/world/RurerevMapMenuSupport.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/login.h"
#include "net/messages/map.h"
#include "net/messages/march.h"
#include "net/messages/player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

/// Marches within this many tiles of a query's centre must be sent again before its end.
constexpr float kMarchViewRange = 10;
/// The cloud over the map carries this tag in the container.
constexpr int kCloudTag = static_cast<int>(0xEFFA0001U);
/// The name plates and the effects that the order drawer draws lie above the marches, their lines and armies, so that
/// an army leaving or reaching a castle, or passing one, never hides its name. The castle move's preview, at the same
/// order but added later, and the menus lie over them.
constexpr int kPlatesOrder = MarchDisplay::kModelOrder + 1;

constexpr const char* kMapFile = "map/big_map.tmx";
constexpr int kBackgroundMusic = 2;

} // namespace

RurerevMap* RurerevMap::getInstance()
{
    // The models the map holds at exit give their figures back to the pool, which must outlive the map.
    MapModelCache::getInstance();
    static RurerevMap instance;
    return &instance;
}

RurerevMap::RurerevMap()
{
    initialize();
}

RurerevMap::~RurerevMap() = default;

// Without a message hub this returns false before anything is registered. The listeners are tied
// to the instance, not to the view, so messages also arrive while the map is closed and handlers
// must allow for a missing scroll view.
bool RurerevMap::initialize()
{
    MessageSubject* hub = MessageSubject::singleton();
    if (!hub)
        return false;
    GameReloadManager::getInstance()->Register(this);
    CGameLogic::singleton()->RegListener(this);
    m_marchStream.listen(*hub);
    m_stream.listen(*hub);
    hub->registerListener<CMSG_NOTIFY_OWNER_CASTLE>(
        this, [this](const CMSG_NOTIFY_OWNER_CASTLE& message) { m_stream.onNotifyOwnerCastle(message); });
    // The player's own marches, gatherings and rallies are the manager's, which hears their news and makes the rows
    // again itself.
    watchRows();
    // The march and tent models listen for names and tent armies only while they ask; an answer that comes when
    // nobody waits for it any more (the model left the view, or the dialog opened) is dropped on purpose.
    hub->ignoreMessage<CMSG_SYNC_NAME_INFO>();
    hub->ignoreMessage<CMSG_SYNC_MARCH_ARMY_INFO>();
    // The list is kept because enableSync() reads it to choose which edge arrows to show.
    hub->registerListener<CMSG_SYNC_SERVER_INFO_LIST>(this, [this](const CMSG_SYNC_SERVER_INFO_LIST& message) {
        CUserManager::fileRealms(m_serverInfos, message.servers);
    });
    hub->registerListener<CMSG_USERINFO_RETURN>(this, [this](const auto&) { m_stream.onUserInfoReturn(); });
    // The HUD hears the answer to its monster search while it is open; one that comes after it has closed is dropped.
    hub->ignoreMessage<CMSG_RESPONSE_MONSTER_POS>();
    CUserManager::singleton()->RegListener(this);
    return true;
}

engine::Vec2 RurerevMap::getSelfPos()
{
    return getInstance()->m_ownCastlePos;
}

void RurerevMap::preload()
{
    // The stored map is loaded once; later calls return here and leave the view's size as it is.
    if (CachedTMXTileMap::getStoredMap())
        return;
    CachedTMXTileMap* map = CachedTMXTileMap::create(kMapFile, MapView::kStoredMapDepth);
    if (!map)
        return;
    CachedTMXTileMap::setStoredMap(map);
    // The file has a margin on both sides that is not part of the playable map: with a margin of
    // 3, a file 106 tiles wide would count as 100.
    m_view.setMapSize(static_cast<int>(map->getMapSize().width) - 2 * CachedTMXTileMap::kLayerMargin,
                      static_cast<int>(map->getMapSize().height) - 2 * CachedTMXTileMap::kLayerMargin);
}

// False both before the view is built and between show() and present(), while it is built but
// hidden.
bool RurerevMap::isVisible() const
{
    return m_view.scrollView() && m_view.scrollView()->isVisible();
}

// show() resets both flags, so setting them before it has no lasting effect. Story mode also makes
// onUserInfoReturn() leave the map alone.
void RurerevMap::initForTutorial()
{
    m_musicLocked = true;
    m_storyMode = true;
}

// Resets the state of one visit, builds the view if there is none, and leaves map and HUD hidden
// for present() to reveal. A view that is already built is kept with its listeners, so nothing is
// attached twice. If the build fails, it returns before the HUD is opened.
void RurerevMap::show()
{
    m_storyMode = false;
    m_shownServer = 0;
    monsterSearchShowsNormal() = CUserEnvironment::getInstance()->getUserValue("monster_find_show_normal", true);
    m_followedMarch = 0;
    m_musicLocked = false;
    m_keepMenuOnUpdate = false;
    m_supportPending = false;
    m_view.forgetMotion();
    monsterSearchLevel(false) = 0;
    monsterSearchLevel(true) = 0;
    if (!m_view.isBuilt()) {
        engine::Node* mainLayer = UIManager::singleton()->getMainLayer();
        const engine::Size viewSize = mainLayer ? mainLayer->getContentSize() : engine::Size{};
        if (!m_view.build(kMapFile, mainLayer, viewSize))
            return;
        engine::ScrollView* view = m_view.scrollView();
        // The map hears the back key after the dialogs over it and before the game's quit box: an open ring goes
        // first.
        m_view.root()->listenToKeys([this](engine::KeyCode key) {
            // The press is claimed by clearing the manager's flag, not by the return value, which
            // is false either way. With no ring open the flag stays set for whoever asks next.
            UIManager* manager = UIManager::singleton();
            if (key == engine::KeyCode::Back && manager->isKeyBack() && getOpenMenu()) {
                removeMenu();
                manager->setKeyBack(false);
            }
            return false;
        });
        engine::Node* container = m_view.container();
        const engine::Size mapSize = m_view.tileMap()->getContentSize();
        if (engine::Node* cloud = CreateCloudEffect({mapSize.width / 2, mapSize.height / 2}, container)) {
            cloud->setLocalZOrder(static_cast<int>(m_view.zBase() + 2));
            cloud->setTag(kCloudTag);
        }

        const CClientMapConfig* table = CClientMapConfig::singleton();
        // The table's zooms are meant for a view 720 high: at a height of 1080 the factor is 1.5,
        // so an entry of 0.8 becomes 1.2. The scroll view's own limits take the outer entries 3
        // and 0, the soft ones the inner entries 2 and 1.
        const float f = viewSize.height / 720.0F;
        m_touches.setSoftZoomLimits(f * table->zoom[2], f * table->zoom[1]);
        view->setZoomLimits(f * table->zoom[3], f * table->zoom[0]);
        const float stored = CSystemEnvironment::singleton()->getRurerevMapZoom();
        // A stored zoom wins over the table's, and only the table's needs the height factor. The
        // division is undone by present(), which multiplies by the same number: a zoom of 1.2 with
        // a ratio of 1.5 starts at 0.8 and grows back to 1.2.
        view->setZoomScale((stored > 0 ? stored : f * table->init_zoom[0]) / table->init_zoom[1]);
        view->setBounceEnabled(false);
        view->setDelegate(this);
        view->setDecelerationTime(1);
        m_touches.attach(view, [this](engine::Vec2) { onClicked(); });
        auto* wheel = engine::create<engine::WheelListener>();
        wheel->onWheel = [this](engine::Vec2, float notches) {
            onWheelEvent(notches);
            return true;
        };
        view->addListener(wheel);

        m_spaceMarker = nullptr;
        m_orderDrawer = engine::create<NodeTreeOrderDrawer>();
        m_orderDrawer->setLocalZOrder(static_cast<int>(m_view.zBase()) + kPlatesOrder);
        // The open ring lies over the plates as the controls do: a plate whose words it would cover is left out.
        m_orderDrawer->setPlateCovers([this](std::vector<engine::Rect>& boxes) {
            if (const CMapSwitchUI* controls = CMapSwitchUI::_getDialog())
                controls->addBoxesOverTheMap(boxes);
            if (const ModelPopMenu* ring = m_openMenu.get())
                ring->addShownBoxes(boxes);
        });
        container->addChild(m_orderDrawer);
        m_view.createEdgeArrows([this](int image) {
            // Realm and centre are read when the arrow is pressed, not when it is created, so the
            // arrow follows the view as it moves. An arrow that leads nowhere gives no entry and
            // does nothing.
            const std::optional<MapEdgeArrows::Entry> entry =
                MapEdgeArrows::entryFor(image, getCurrentServer(), m_view.centre());
            if (entry)
                focusPos(entry->serverId, entry->tile);
        });
        makeMarchDisplay();
        // The one measure of the view a frame, after whatever moved it and before the draw: the ground's blocks
        // take it at their draw, and the models are shown or hidden by it here.
        view->scheduleFrameEnd("viewport", [this] {
            // The objects need a new check only when the viewport has changed, but marching things
            // can cross its edge while the view stands still, so cullMovers() runs every time.
            if (m_view.refreshViewport())
                cullModels();
            cullMovers();
        });
        // placeModel() reads the viewport as soon as the view is built, so it needs a first
        // measure before any frame has ended.
        m_view.refreshViewport();
    }
    CMapSwitchUI::showUI(true);
    watchRows();
    refreshCollectInfoUI();
    // A centre no tile can have, so that the first query of the visit is not taken for a repeat of
    // the last one.
    m_lastQueryCentre = {-100, -100};
    m_view.scrollView()->setVisible(false);
    m_view.container()->setVisible(false);
    if (CMapSwitchUI* hud = CMapSwitchUI::_getDialog())
        hud->setVisible(false);
    hookVideos();
}

void RurerevMap::present()
{
    if (!m_view.scrollView())
        return;
    m_view.scrollView()->setVisible(true);
    const float z = m_view.scrollView()->getZoomScale();
    // Undoes the division made in show() over two seconds, which gives the zoom in on entry.
    // onLeaveScroll() divides again on the way out, so the three must use the same ratio.
    m_view.scrollView()->setZoomScaleInDuration(z * CClientMapConfig::singleton()->init_zoom[1], 2);
    m_view.container()->setVisible(true);
    if (CMapSwitchUI* hud = CMapSwitchUI::_getDialog())
        hud->setVisible(true);
}

void RurerevMap::enterBigMap(std::function<void()> before, std::function<void()> after)
{
    // Server 0 stands for the player's own realm.
    enterBigMap(0, static_cast<int>(m_ownCastlePos.x), static_cast<int>(m_ownCastlePos.y), std::move(before),
                std::move(after));
}

void RurerevMap::enterBigMap(int server, int x, int y, std::function<void()> before, std::function<void()> after)
{
    if (CMainUI* hud = CMainUI::_getDialog())
        hud->beforeEnterBigMap();
    // present() does nothing without a scroll view, so this relies on the scene change calling
    // back after show() below has built it. `before` runs once the map is visible, `after` once
    // updates are being applied.
    SceneChangeUI::showUI(
        [this, before = std::move(before)] {
            if (!m_musicLocked) {
                AudioManager::singleton()->StopAllEffectAudio();
                AudioManager::singleton()->PlayBackground(kBackgroundMusic, true);
            }
            if (CMainUI* hud = CMainUI::_getDialog())
                hud->onEnterBigMap();
            present();
            if (before)
                before();
        },
        [this, after = std::move(after)] {
            // Updates that arrived during the change have waited in the registry's queue and are
            // applied from here on.
            enableObjSyncInfoProcess();
            if (after)
                after();
            // The exchange empties the member before the call, so the callback serves one entry
            // only, and one that sets a successor does not wipe it out.
            if (auto once = std::exchange(m_afterEnter, {}))
                once();
        },
        true);
    show();
    focusPos(server, {static_cast<float>(x), static_cast<float>(y)});
}

// Empties the map while its container still exists, then cuts touches and delegate off the scroll
// view before the teardown takes it away. It may be called with no view built: the HUD, the
// marches and the model cache are dropped all the same.
void RurerevMap::close()
{
    CMapSwitchUI::closeUI(true);
    if (m_view.isBuilt()) {
        CMSG_ENABLE_VIEW off;
        off.enable = 0;
        sendMessage(off);
        clear();
        // The lists hold counted references, so leaving the parent does not free a walker until
        // the lists are cleared too.
        for (const engine::Ref<CMapNPCModel>& walker : m_npcActive)
            walker->removeFromParent();
        for (const engine::Ref<CMapNPCModel>& walker : m_npcPool)
            walker->removeFromParent();
        m_npcActive.clear();
        m_npcPool.clear();
        m_touches.detach();
        m_view.scrollView()->setDelegate(nullptr);
        m_view.teardown();
        m_orderDrawer = nullptr;
        // A query left pending would hold back the next visit's first one if it had the same
        // centre.
        m_queryPending = false;
        m_menuModel = nullptr;
        m_search.foundMonsterEffect = nullptr;
    }
    // Calls that waited for a march to be drawn go unrun.
    m_marches.reset();
    // Cleared after the objects and marches, whose models hand their figures back to this cache.
    MapModelCache::getInstance().clear();
    // The story ends with its map: a soft restart or a reconnect after it takes the player's own marches as always.
    m_storyMode = false;
}

// Shared by close() and enableSync(). Realms use the same tile coordinates, so objects of the old
// realm would otherwise stand on the tiles of the new one.
void RurerevMap::clear()
{
    m_registry.clear();
    if (m_marches)
        m_marches->clear();
    m_followedMarch = 0;
}

void RurerevMap::onLeaveScroll()
{
    if (!m_view.scrollView())
        return;
    m_view.scrollView()->setZoomScaleInDuration(
        m_view.scrollView()->getZoomScale() / CClientMapConfig::singleton()->init_zoom[1], 2);
}

engine::Vec2 RurerevMap::convertTileCoordToNodeCoord(engine::Vec2 tile) const
{
    return m_view.tileToNode(tile);
}

engine::Vec2 RurerevMap::convertNodeCoordToTileCoord(engine::Vec2 node) const
{
    return m_view.nodeToTile(node);
}

// The inverse of focusFromMiniMap(): on a map 1200 tiles wide, tile 300 is at 0.25, and 0.25 leads
// back to tile 300.
engine::Vec2 RurerevMap::convertTileCoordToMapRatio(engine::Vec2 tile) const
{
    return {tile.x / static_cast<float>(m_view.mapWidth()), tile.y / static_cast<float>(m_view.mapHeight())};
}

float RurerevMap::distanceFromMyCastle(float x, float y) const
{
    return m_ownCastlePos.distance({x, y});
}

uint32_t RurerevMap::getTileKey(int x, int y)
{
    return MapObjectRegistry::tileKey(x, y);
}

uint32_t RurerevMap::getViewBlockID(uint16_t x, uint16_t y)
{
    return MapObjectRegistry::indexBlockId(x, y);
}

uint32_t RurerevMap::getObjBlockID(uint16_t x, uint16_t y)
{
    return MapObjectRegistry::searchBlockId(x, y);
}

int RurerevMap::getTileType(int x, int y)
{
    return CachedTMXTileMap::getGroundClass(x, y);
}

// A negative server keeps the realm that is shown, 0 means the player's own, and another number
// means that realm. Does nothing until the view is built.
void RurerevMap::focusPos(int server, engine::Vec2 tile)
{
    if (!m_view.scrollView())
        return;
    removeMenu();
    m_view.scrollView()->stopScrolling();
    // The realm's objects are asked for around the new centre, which the move itself then takes again.
    m_view.setCentre(tile);
    if (server >= 0) {
        const int realm = server == 0 ? getSelfServerID() : server;
        // enableSync() throws away all objects, so it runs only for a real change of realm. show()
        // sets the shown realm to 0, so the first focus of a visit enables even the player's own.
        if (realm != m_shownServer)
            enableSync(server);
    }
    m_view.focus(tile);
    // After a change to another realm this is usually held back, since the look message has
    // already asked around the same centre. It sends a query if focus() settled on a different
    // one.
    queryMapObject();
}

// With the view built, the move and the tap happen at once. Otherwise the map is entered first,
// and the tap waits for the end of the entry.
void RurerevMap::focusFromUI(int server, float x, float y, bool tap)
{
    if (m_view.scrollView()) {
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        focusPos(server, {x, y});
        if (tap)
            onMapTileHit(static_cast<int>(x), static_cast<int>(y));
        return;
    }
    enterBigMap(
        server, static_cast<int>(x), static_cast<int>(y),
        [] { UIManager::singleton()->closeAllAutoCloseDialog(false); },
        [this, tap, x, y] {
            if (tap)
                onMapTileHit(static_cast<int>(x), static_cast<int>(y));
        });
}

void RurerevMap::focusFromMiniMap(float rx, float ry)
{
    focusPos(m_shownServer, {static_cast<float>(m_view.mapWidth()) * rx, static_cast<float>(m_view.mapHeight()) * ry});
}

void RurerevMap::focusToDominion(int server, int dominionId)
{
    // An unknown dominion id is ignored, and the view stays where it is.
    if (const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(dominionId))
        focusFromUI(server, static_cast<float>(dominion->x), static_cast<float>(dominion->y), false);
}

// Switches the realm whose objects the server sends. The centre must be set beforehand, because
// the message for another realm carries it.
void RurerevMap::enableSync(int server)
{
    clear();
    if (server != 0 && server != getSelfServerID()) {
        m_shownServer = server;
        CMSG_START_LOOK_OTHER_SERVER look;
        look.serverId = server;
        look.x = static_cast<uint16_t>(m_view.centre().x);
        look.y = static_cast<uint16_t>(m_view.centre().y);
        sendMessage(look);
        // The look message counts as a query, so that queryMapObject() does not ask a second time
        // for the same place.
        m_lastQueryCentre = m_view.centre();
        m_queryPending = true;
    } else {
        // This message carries no position; focusPos() follows it with a query that does.
        CMSG_ENABLE_VIEW on;
        on.enable = 1;
        sendMessage(on);
        m_shownServer = getSelfServerID();
    }
    if (CMapSwitchUI* hud = CMapSwitchUI::_getDialog()) {
        safeVisible(hud->getLayerMask(), !isSelfServer());
        safeVisible(hud->getGoHomeButton(), !isSelfServer());
    }
    m_view.showEdgeArrows(MapEdgeArrows::openArrows(getCurrentServer(), m_serverInfos));
}

void RurerevMap::queryMapObject()
{
    // A repeat is dropped only while the same centre is still waiting for its answer; a moved
    // centre asks again even if an answer is due.
    if (m_queryPending && m_view.centre() == m_lastQueryCentre)
        return;
    CMSG_QUERY_MAP query;
    query.x = static_cast<uint16_t>(m_view.centre().x);
    query.y = static_cast<uint16_t>(m_view.centre().y);
    sendMessage(query);
    m_lastQueryCentre = m_view.centre();
    m_queryPending = true;
    // Marks everything in range as doubtful; placeModel() takes the mark off each object that is
    // placed again. What stays marked was not placed since the query.
    enumObjInViewRange(query.x, query.y, [](uint64_t, ObjInfo& info) { info.unconfirmed = true; });
    if (m_marches) {
        const auto near = [this](uint16_t x, uint16_t y) {
            const float dx = static_cast<float>(x) - m_view.centre().x;
            const float dy = static_cast<float>(y) - m_view.centre().y;
            // Compares squares to spare the root: an end 6 and 8 tiles away gives 100 and is just
            // in range, one 7 and 8 away gives 113 and is not.
            return dx * dx + dy * dy <= kMarchViewRange * kMarchViewRange;
        };
        for (const auto& [id, entry] : m_marches->entries()) {
            const ModelMarchInfo& march = entry.model->getMarchInfo();
            // Only the two ends count, so a march that merely passes the centre between distant
            // ends is not marked.
            if (near(march.startX(), march.startY()) || near(march.targetX(), march.targetY()))
                entry.model->markDirty(true);
        }
    }
}

// A shown server of 0 means that no realm has been chosen yet, as show() leaves it, and counts as
// the player's own. getCurrentServer() follows the same rule.
bool RurerevMap::isSelfServer() const
{
    return m_shownServer == 0 || m_shownServer == getSelfServerID();
}

int RurerevMap::getCurrentServer() const
{
    return m_shownServer != 0 ? m_shownServer : getSelfServerID();
}

int RurerevMap::getSelfServerID()
{
    const PlayerUser* player = GetMainPlayer();
    // 0 when there is no main player, the same number that stands for no chosen realm.
    return player ? player->getServerId() : 0;
}

const RurerevMap::ObjInfo* RurerevMap::getObject(uint64_t id) const
{
    return m_registry.find(id);
}

const RurerevMap::ObjInfo* RurerevMap::getObjectAtTile(int x, int y) const
{
    return m_registry.atTile(x, y);
}

void RurerevMap::addSyncInfo(std::unique_ptr<IQueuedSyncInfo> update)
{
    m_registry.queue(std::move(update), m_view.centre());
}

void RurerevMap::removeObject(uint64_t id, bool immediate)
{
    // Without a container there is nothing to take a model from, so the call is ignored before the
    // build and after close().
    if (m_view.container())
        m_registry.remove(id, immediate);
}

void RurerevMap::processAllSyncInfo(int count, bool all)
{
    if (m_registry.idle())
        return;
    // A count of zero or less lets the view decide: one budget while it moves, another at rest.
    // The timer passes 0 for this reason.
    if (count <= 0) {
        count =
            m_view.movedSinceLastAsked() ? MapObjectRegistry::kUpdatesWhileMoving : MapObjectRegistry::kUpdatesAtRest;
    }
    // The marches are reset by close(), so the handler checks for them and returns false when they
    // are gone.
    m_registry.process(count, all, m_view.centre(), m_stream.applyUpdate(),
                       [this](ModelMarchInfo&& march) { return m_marches && m_marches->display(std::move(march)); });
}

void RurerevMap::enableObjSyncInfoProcess()
{
    // An interval of 0 runs it every frame. The timer belongs to the scroll view, so it must be
    // started again after each build.
    if (m_view.scrollView())
        m_view.scrollView()->schedule("process", 0, [this](float) { processAllSyncInfo(0, false); });
}

// Applies the object's update now, past the queue and its budget per frame.
bool RurerevMap::forceSyncInfo(ObjInfo& info)
{
    return m_registry.applyNow(info, m_stream.applyUpdate());
}

void RurerevMap::clearAllSyncInfo()
{
    m_registry.clearUpdates();
}

void RurerevMap::enumObjInViewRange(int x, int y, const std::function<void(uint64_t, ObjInfo&)>& visit)
{
    m_registry.forEachInRange(x, y, kViewRange, visit);
}

void RurerevMap::placeModel(uint64_t id, ObjInfo& info, MapBaseModel* model, const MapObjectKind& kind, int areaEndX,
                            int areaEndY)
{
    // Lower on the screen draws in front.
    const engine::Vec2 at =
        convertTileCoordToNodeCoord({static_cast<float>(info.tileX), static_cast<float>(info.tileY)});
    model->setPosition(at);
    // With a base of 10000, a model at height 2500 gets order 7500 and one at 2400 gets 7600, so
    // the latter is drawn over it.
    model->setLocalZOrder(static_cast<int>(m_view.zBase() - at.y));
    // An update may bring the same model again, which must stay in the scene; only a replaced one
    // is removed.
    if (info.model && info.model != model)
        info.model->removeFromParent();
    info.type = kind.type;
    info.kind = &kind;
    info.model = model;
    info.areaBeginX = 0;
    info.areaBeginY = 0;
    info.areaEndX = areaEndX;
    info.areaEndY = areaEndY;
    // Needs the tile and the area set above, and fills the rectangle that the visibility test
    // below reads.
    info.calcRect([this](engine::Vec2 tile) { return convertTileCoordToNodeCoord(tile); });
    info.unconfirmed = false;
    setCoordObjMapArea(id, info.tileX, info.tileY, areaEndX, areaEndY);
    if (m_view.isBuilt()) {
        const MapViewport& view = m_view.viewport();
        // cullModels() runs only when the viewport changes, so a model placed outside a resting
        // view would stay visible unless it is tested here.
        model->setVisible(!view.excludes(info.rectLeft, info.rectBottom, info.rectRight, info.rectTop));
    }
}

void RurerevMap::setCoordObjMapArea(uint64_t id, int x, int y, int width, int height)
{
    m_registry.enterArea(id, x, y, width, height);
    // An object of 2 by 2 at (10, 20) clears the ground decoration on tiles 10 to 11 by 20 to 21.
    // A width or height of zero clears none.
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i)
            removeMapGroundLayerObject(x + i, y + j);
    }
    // An empty tile's menu is out of date once something stands on its tile.
    int menuX = 0;
    int menuY = 0;
    // The menu's tile is filled in only when the call returns true, so it has to come first. The
    // far edges are exclusive: for that 2 by 2 object a menu at (11, 21) is reopened, one at (12,
    // 20) is left alone.
    if (worldmenu::spaceMenuTile(m_openMenu.get(), menuX, menuY) && menuX >= x && menuX < x + width && menuY >= y &&
        menuY < y + height)
        reopenMenuAt(menuX, menuY);
}

uint64_t RurerevMap::getObjectIdAtTile(int x, int y) const
{
    return m_registry.idAtTile(x, y);
}

// Asks the server again for the realm on show once the player's data has come in. Unlike
// enableSync() it keeps the objects already there. It does nothing without a view or in story
// mode.
void MapObjectStream::onUserInfoReturn()
{
    if (!m_map.m_view.scrollView() || m_map.m_storyMode)
        return;
    if (m_map.m_shownServer != 0 && m_map.m_shownServer != m_map.getSelfServerID()) {
        CMSG_START_LOOK_OTHER_SERVER look;
        look.serverId = m_map.m_shownServer;
        look.x = static_cast<uint16_t>(m_map.m_view.centre().x);
        look.y = static_cast<uint16_t>(m_map.m_view.centre().y);
        sendMessage(look);
        // Recorded as a query for this centre, as in enableSync(), so that the same place is not
        // asked for twice.
        m_map.m_lastQueryCentre = m_map.m_view.centre();
        m_map.m_queryPending = true;
        return;
    }
    CMSG_ENABLE_VIEW on;
    on.enable = 1;
    sendMessage(on);
    m_map.m_shownServer = m_map.getSelfServerID();
    m_map.queryMapObject();
}
