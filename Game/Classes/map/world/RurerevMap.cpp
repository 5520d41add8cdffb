#include "map/world/RurerevMap.h"

#include "Engine/actions/Actions.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/UIManager.h"
#include "app/audio/AudioManager.h"
#include "app/screens/SceneChangeUI.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CModelConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "data/player/PlayerUser.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleModel.h"
#include "map/model/MapModelCache.h"
#include "map/model/MapResourceModel.h"
#include "map/tmx/TMXLayer.h"
#include "map/world/CachedTMXTileMap.h"
#include "map/world/NodeTreeOrderDrawer.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/login.h"
#include "net/messages/map.h"
#include "net/messages/player.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kMapFile = "map/big_map.tmx";
constexpr int kBackgroundMusic = 2;

/// Nearest to the centre first, so that what the player looks at appears first.
template <class Record>
std::vector<const Record*> nearestFirst(const std::vector<Record>& records, engine::Vec2 centre)
{
    std::vector<const Record*> order;
    order.reserve(records.size());
    for (const Record& record : records)
        order.push_back(&record);
    const auto distance = [centre](const Record* record) {
        const float dx = static_cast<float>(record->x) - centre.x;
        const float dy = static_cast<float>(record->y) - centre.y;
        return dx * dx + dy * dy;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const Record* a, const Record* b) { return distance(a) < distance(b); });
    return order;
}

RurerevMap::ObjInfo makeInfo(uint64_t id, int type, int x, int y, MapBaseModel* model)
{
    RurerevMap::ObjInfo info;
    info.id = id;
    info.type = type;
    info.x = x;
    info.y = y;
    info.model = model;
    return info;
}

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

bool RurerevMap::initialize()
{
    MessageSubject* hub = MessageSubject::singleton();
    if (!hub)
        return false;
    hub->registerListener<CMSG_CASTLE_SYNC>(this, [this](const CMSG_CASTLE_SYNC& message) {
        for (const SCastleSynInfoBase* record : nearestFirst(message.castles, m_centreTile))
            onCastleEnterScene(*record);
    });
    hub->registerListener<CMSG_MONSTER_SYNC>(this, [this](const CMSG_MONSTER_SYNC& message) {
        for (const SMonsterSyncInfoBase* record : nearestFirst(message.monsters, m_centreTile))
            onMonsterEnterScene(*record);
    });
    hub->registerListener<CMSG_RESOURCE_SYNC>(this, [this](const CMSG_RESOURCE_SYNC& message) {
        for (const SResourceSyncInfoBase* record : nearestFirst(message.resources, m_centreTile))
            onResourceEnterScene(*record);
    });
    hub->registerListener(this, &RurerevMap::onObjectLeaveScene);
    hub->registerListener(this, &RurerevMap::onQueryMapResultFinished);
    hub->registerListener(this, &RurerevMap::onNotifyOwnerCastle);
    hub->registerListener<CMSG_USERINFO_RETURN>(this, [this](const auto&) { onUserInfoReturn(); });
    ignoreUnbuiltPushes();
    return true;
}

engine::Vec2 RurerevMap::getSelfPos()
{
    return getInstance()->m_ownCastlePos;
}

void RurerevMap::preload()
{
    if (CachedTMXTileMap::getStoredMap())
        return;
    CachedTMXTileMap* map = CachedTMXTileMap::create(kMapFile, 5);
    if (!map)
        return;
    CachedTMXTileMap::setStoredMap(map);
    m_mapWidth = static_cast<int>(map->getMapSize().width) - 2 * CachedTMXTileMap::kLayerMargin;
    m_mapHeight = static_cast<int>(map->getMapSize().height) - 2 * CachedTMXTileMap::kLayerMargin;
}

bool RurerevMap::isVisible() const
{
    return m_scrollView && m_scrollView->isVisible();
}

void RurerevMap::initForTutorial()
{
    m_musicLocked = true;
    m_storyMode = true;
}

void RurerevMap::show()
{
    m_storyMode = false;
    m_shownServer = 0;
    m_musicLocked = false;
    if (!m_scrollView) {
        engine::Node* mainLayer = UIManager::singleton()->getMainLayer();
        const engine::Size viewSize = mainLayer ? mainLayer->getContentSize() : engine::Size{};
        m_tileMap = CachedTMXTileMap::create(kMapFile, 6);
        if (!m_tileMap)
            return;
        m_mapWidth = static_cast<int>(m_tileMap->getMapSize().width) - 2 * CachedTMXTileMap::kLayerMargin;
        m_mapHeight = static_cast<int>(m_tileMap->getMapSize().height) - 2 * CachedTMXTileMap::kLayerMargin;
        m_normalLayer = m_tileMap->getLayer("normal");

        m_scrollView = engine::create<engine::ScrollView>(viewSize);
        m_container = m_scrollView->getContainer();
        m_rootNode = engine::create<engine::Node>();
        m_rootNode->setLocalZOrder(1);
        m_rootNode->setContentSize(viewSize);
        if (mainLayer)
            mainLayer->addChild(m_rootNode);
        m_rootNode->addChild(m_scrollView);
        m_tileMap->setAnchorPoint({0, 0});
        m_scrollView->setAnchorPoint({0, 0});
        m_scrollView->setContainerSize(m_tileMap->getContentSize());
        m_container->addChild(m_tileMap);

        const CClientMapConfig* table = CClientMapConfig::singleton();
        const float f = viewSize.height / 720.0F;
        m_scrollView->setZoomLimits(f * table->zoom[3], f * table->zoom[0]);
        m_scrollView->setZoomScale(f * table->init_zoom[0] / table->init_zoom[1]);
        m_scrollView->setBounceEnabled(false);
        m_scrollView->setDelegate(this);
        m_scrollView->setDecelerationTime(1);
        m_touches.attach(m_scrollView, [this](engine::Vec2) { onClicked(); });

        m_orderDrawer = engine::create<NodeTreeOrderDrawer>();
        m_zBase = tileToNode({0, 0}).y;
        m_orderDrawer->setLocalZOrder(static_cast<int>(m_zBase + 5));
        m_container->addChild(m_orderDrawer);
    }
    m_lastQueryCentre = {-100, -100};
    m_scrollView->setVisible(false);
    m_container->setVisible(false);
}

void RurerevMap::present()
{
    if (!m_scrollView)
        return;
    m_scrollView->setVisible(true);
    const float z = m_scrollView->getZoomScale();
    m_scrollView->setZoomScaleInDuration(z * CClientMapConfig::singleton()->init_zoom[1], 2);
    m_container->setVisible(true);
}

void RurerevMap::enterBigMap(std::function<void()> before, std::function<void()> after)
{
    enterBigMap(0, static_cast<int>(m_ownCastlePos.x), static_cast<int>(m_ownCastlePos.y), std::move(before),
                std::move(after));
}

void RurerevMap::enterBigMap(int server, int x, int y, std::function<void()> before, std::function<void()> after)
{
    if (CMainUI* hud = CMainUI::_getDialog())
        hud->beforeEnterBigMap();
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
            if (after)
                after();
            if (auto once = std::exchange(m_afterEnter, {}))
                once();
        },
        true);
    show();
    focusPos(server, {static_cast<float>(x), static_cast<float>(y)});
}

void RurerevMap::close()
{
    if (m_scrollView) {
        CMSG_ENABLE_VIEW off;
        off.enable = 0;
        sendMessage(off);
        clear();
        m_touches.detach();
        m_scrollView->setDelegate(nullptr);
        if (m_rootNode)
            m_rootNode->removeFromParent();
        m_rootNode = nullptr;
        m_scrollView = nullptr;
        if (m_tileMap)
            m_tileMap->clearLayerBlock();
        m_container = nullptr;
        m_tileMap = nullptr;
        m_normalLayer = nullptr;
        m_orderDrawer = nullptr;
        m_queryPending = false;
    }
    MapModelCache::getInstance().clear();
}

void RurerevMap::clear()
{
    for (auto& [id, info] : m_objects) {
        if (info.model)
            info.model->removeFromParent();
    }
    m_objects.clear();
    m_objectAtTile.clear();
    m_objectsByBlock.clear();
}

void RurerevMap::onLeaveScroll()
{
    if (!m_scrollView)
        return;
    m_scrollView->setZoomScaleInDuration(m_scrollView->getZoomScale() / CClientMapConfig::singleton()->init_zoom[1], 2);
}

engine::Vec2 RurerevMap::tileToNode(engine::Vec2 tile) const
{
    return convertTileCoordToNodeCoord(tile);
}

engine::Vec2 RurerevMap::convertTileCoordToNodeCoord(engine::Vec2 tile) const
{
    const sseasy::TMXLayer* layer = m_normalLayer;
    if (!layer) {
        CachedTMXTileMap* stored = CachedTMXTileMap::getStoredMap();
        layer = stored ? stored->getLayer("normal") : nullptr;
    }
    if (!layer)
        return {};
    return layer->getPositionAt(tile + engine::Vec2(kDrawMarginX, kDrawMarginY));
}

engine::Vec2 RurerevMap::convertNodeCoordToTileCoord(engine::Vec2 node) const
{
    // The layer's transform is affine in the plane: invert it from the images of three points.
    const engine::Vec2 origin = convertTileCoordToNodeCoord({0, 0});
    const engine::Vec2 ex = convertTileCoordToNodeCoord({1, 0}) - origin;
    const engine::Vec2 ey = convertTileCoordToNodeCoord({0, 1}) - origin;
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (det == 0)
        return {};
    const engine::Vec2 d = node - origin;
    return {(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det};
}

engine::Vec2 RurerevMap::convertTileCoordToMapRatio(engine::Vec2 tile) const
{
    return {tile.x / static_cast<float>(m_mapWidth), tile.y / static_cast<float>(m_mapHeight)};
}

float RurerevMap::distanceFromMyCastle(float x, float y) const
{
    return m_ownCastlePos.distance({x, y});
}

uint32_t RurerevMap::getTileKey(int x, int y)
{
    return (static_cast<uint32_t>(x) & 0xFFFF) | (static_cast<uint32_t>(y) & 0xFFFF) << 16;
}

uint32_t RurerevMap::getViewBlockID(uint16_t x, uint16_t y)
{
    return static_cast<uint32_t>(y / 64) << 16 | (static_cast<uint32_t>(x / 64) & 0x3FF);
}

uint32_t RurerevMap::getObjBlockID(uint16_t x, uint16_t y)
{
    return static_cast<uint32_t>(y / 10) << 16 | static_cast<uint32_t>(x / 10);
}

int RurerevMap::getTileType(int x, int y)
{
    return CachedTMXTileMap::getGroundClass(x, y);
}

void RurerevMap::focusPos(int server, engine::Vec2 tile)
{
    if (!m_scrollView)
        return;
    removeMenu();
    m_scrollView->stopScrolling();
    m_centreTile = {std::clamp(tile.x, 0.0F, static_cast<float>(m_mapWidth - 1)),
                    std::clamp(tile.y, 0.0F, static_cast<float>(m_mapHeight - 1))};
    if (server >= 0) {
        const int realm = server == 0 ? getSelfServerID() : server;
        if (realm != m_shownServer)
            enableSync(server);
    }
    const engine::Vec2 point = convertTileCoordToNodeCoord(m_centreTile);
    const float z = m_scrollView->getZoomScale();
    const engine::Size view = m_scrollView->getViewSize();
    m_scrollView->setContentOffset({view.width / 2 - point.x * z, view.height / 2 - point.y * z});
    queryMapObject();
}

void RurerevMap::focusFromUI(int server, float x, float y, bool tap)
{
    if (m_scrollView) {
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
    focusPos(m_shownServer, {static_cast<float>(m_mapWidth) * rx, static_cast<float>(m_mapHeight) * ry});
}

void RurerevMap::focusToDominion(int server, int dominionId)
{
    if (const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(dominionId))
        focusFromUI(server, static_cast<float>(dominion->x), static_cast<float>(dominion->y), false);
}

void RurerevMap::enableSync(int server)
{
    clear();
    if (server != 0 && server != getSelfServerID()) {
        m_shownServer = server;
        CMSG_START_LOOK_OTHER_SERVER look;
        look.serverId = server;
        look.x = static_cast<uint16_t>(m_centreTile.x);
        look.y = static_cast<uint16_t>(m_centreTile.y);
        sendMessage(look);
        m_lastQueryCentre = m_centreTile;
        m_queryPending = true;
    } else {
        CMSG_ENABLE_VIEW on;
        on.enable = 1;
        sendMessage(on);
        m_shownServer = getSelfServerID();
    }
}

void RurerevMap::queryMapObject()
{
    if (m_queryPending && m_centreTile == m_lastQueryCentre)
        return;
    CMSG_QUERY_MAP query;
    query.x = static_cast<uint16_t>(m_centreTile.x);
    query.y = static_cast<uint16_t>(m_centreTile.y);
    sendMessage(query);
    m_lastQueryCentre = m_centreTile;
    m_queryPending = true;
    enumObjInViewRange();
}

void RurerevMap::enumObjInViewRange()
{
    // Every object within the view range, whichever blocks it lies in, must be sent again before the end marker.
    const int cx = static_cast<int>(m_lastQueryCentre.x);
    const int cy = static_cast<int>(m_lastQueryCentre.y);
    for (auto& [id, info] : m_objects) {
        if (std::abs(info.x - cx) <= kViewRange && std::abs(info.y - cy) <= kViewRange)
            info.unconfirmed = true;
    }
}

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
    return player ? player->getServerId() : 0;
}

bool RurerevMap::checkAreaPlacable(uint64_t ownerId, int x, int y, int width, int height) const
{
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            if (!checkPlacable(ownerId, x + dx, y + dy))
                return false;
        }
    }
    return true;
}

bool RurerevMap::checkPlacable(uint64_t id, int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_mapWidth || y >= m_mapHeight)
        return false;
    if (CachedTMXTileMap::isTileBlocked(x, y))
        return false;
    const auto found = m_objectAtTile.find(getTileKey(x, y));
    return found == m_objectAtTile.end() || (id != 0 && found->second == id);
}

const RurerevMap::ObjInfo* RurerevMap::getObject(uint64_t id) const
{
    const auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : &found->second;
}

const RurerevMap::ObjInfo* RurerevMap::getObjectAtTile(int x, int y) const
{
    const auto found = m_objectAtTile.find(getTileKey(x, y));
    return found == m_objectAtTile.end() ? nullptr : getObject(found->second);
}

void RurerevMap::placeObject(ObjInfo info)
{
    removeObject(info.id);
    if (info.model) {
        // Lower on the screen draws in front.
        const engine::Vec2 at = convertTileCoordToNodeCoord({static_cast<float>(info.x), static_cast<float>(info.y)});
        info.model->setPosition(at);
        info.model->setLocalZOrder(static_cast<int>(m_zBase - at.y));
    }
    for (int dy = 0; dy < info.height; ++dy) {
        for (int dx = 0; dx < info.width; ++dx)
            m_objectAtTile[getTileKey(info.x + dx, info.y + dy)] = info.id;
    }
    m_objectsByBlock[getViewBlockID(static_cast<uint16_t>(info.x), static_cast<uint16_t>(info.y))].insert(info.id);
    const uint64_t id = info.id;
    m_objects[id] = std::move(info);
    cullModels();
}

void RurerevMap::removeObject(uint64_t id)
{
    const auto found = m_objects.find(id);
    if (found == m_objects.end())
        return;
    ObjInfo& info = found->second;
    if (info.model)
        info.model->removeFromParent();
    // Another object may have taken some of these tiles since: leave those.
    for (int dy = 0; dy < info.height; ++dy) {
        for (int dx = 0; dx < info.width; ++dx) {
            const auto tile = m_objectAtTile.find(getTileKey(info.x + dx, info.y + dy));
            if (tile != m_objectAtTile.end() && tile->second == id)
                m_objectAtTile.erase(tile);
        }
    }
    const auto block =
        m_objectsByBlock.find(getViewBlockID(static_cast<uint16_t>(info.x), static_cast<uint16_t>(info.y)));
    if (block != m_objectsByBlock.end())
        block->second.erase(id);
    m_objects.erase(found);
}

void RurerevMap::onCastleEnterScene(const SCastleSynInfoBase& record)
{
    if (!m_scrollView)
        return;
    ObjInfo info;
    info.id = record.ownerId;
    info.type = kObjCastle;
    info.x = record.x;
    info.y = record.y;
    info.width = 2;
    info.height = 2;
    const ClientMapCastleInfo* castle = CClientMapConfig::singleton()->getCastleInfo(record.level);
    const SceneModelInfo* modelInfo = castle ? CModelConfig::singleton()->getCastleInfo(castle->model) : nullptr;
    const uint64_t id = record.ownerId;
    auto* model = MapBaseModel::createFromInfo<MapCastleModel>(
        m_scrollView, m_container, modelInfo, SceneModelInfo::Item::kMainModel, "idle",
        [this, id](engine::Node*) { onShowCastleMenu(nullptr, id); }, 0);
    model->initController(m_orderDrawer);
    model->setData(record, m_orderDrawer);
    if (MapCastleModel::ownerOf(record) == MapCastleModel::Owner::Self)
        m_ownCastlePos = {static_cast<float>(record.x), static_cast<float>(record.y)};
    info.model = model;
    placeObject(std::move(info));
}

void RurerevMap::onMonsterEnterScene(const SMonsterSyncInfoBase& record)
{
    if (!m_scrollView)
        return;
    // A monster already on the map stays as it is until it leaves.
    if (const ObjInfo* known = getObject(record.id); known && known->type == kObjMonster)
        return;
    const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(record.typeId);
    const SceneModelInfo* modelInfo = row ? CModelConfig::singleton()->getMonsterInfo(row->model) : nullptr;
    const uint64_t id = record.id;
    auto* model = CMonsterModel::create(m_scrollView, m_container, modelInfo, "idle", 0,
                                        [this, id](engine::Node*) { onShowMonsterMenu(nullptr, id); });
    if (!model)
        return;
    model->initData(record, m_orderDrawer);
    placeObject(makeInfo(record.id, kObjMonster, record.x, record.y, model));
}

void RurerevMap::onResourceEnterScene(const SResourceSyncInfoBase& record)
{
    if (!m_scrollView)
        return;
    const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(record.typeId);
    const SceneModelInfo* modelInfo = row ? CModelConfig::singleton()->getResourceInfo(row->model) : nullptr;
    const uint64_t id = record.id;
    auto* model = MapBaseModel::createFromInfo<MapResourceModel>(
        m_scrollView, m_container, modelInfo, SceneModelInfo::Item::kMainModel, "idle",
        [this, id](engine::Node*) { onShowResourceMenu(nullptr, id); }, 0);
    model->initData(record);
    placeObject(makeInfo(record.id, kObjResource, record.x, record.y, model));
}

void RurerevMap::onObjectLeaveScene(const CMSG_OBJECT_LEAVE_SCENE& message)
{
    removeObject(message.id);
}

void RurerevMap::onQueryMapResultFinished(const CMSG_QUERY_MAP_RESULT&)
{
    m_queryPending = false;
    std::vector<uint64_t> gone;
    for (const auto& [id, info] : m_objects) {
        if (info.unconfirmed)
            gone.push_back(id);
    }
    for (const uint64_t id : gone)
        removeObject(id);
    if (m_onQueryResult)
        m_onQueryResult();
}

void RurerevMap::onNotifyOwnerCastle(const CMSG_NOTIFY_OWNER_CASTLE& message)
{
    m_ownCastlePos = {static_cast<float>(message.x), static_cast<float>(message.y)};
}

void RurerevMap::onUserInfoReturn()
{
    if (!m_scrollView || m_storyMode)
        return;
    if (m_shownServer != 0 && m_shownServer != getSelfServerID()) {
        CMSG_START_LOOK_OTHER_SERVER look;
        look.serverId = m_shownServer;
        look.x = static_cast<uint16_t>(m_centreTile.x);
        look.y = static_cast<uint16_t>(m_centreTile.y);
        sendMessage(look);
        m_lastQueryCentre = m_centreTile;
        m_queryPending = true;
        return;
    }
    CMSG_ENABLE_VIEW on;
    on.enable = 1;
    sendMessage(on);
    m_shownServer = getSelfServerID();
    queryMapObject();
}

void RurerevMap::scrollViewDidScroll(engine::ScrollView*)
{
    onMapMoved(true);
}

void RurerevMap::scrollViewDidZoom(engine::ScrollView*)
{
    onMapMoved(false);
}

void RurerevMap::onMapMoved(bool scrolled)
{
    if (!m_scrollView)
        return;
    const engine::Size view = m_scrollView->getViewSize();
    const engine::Vec2 offset = m_scrollView->getContentOffset();
    const float z = m_scrollView->getZoomScale();
    const engine::Vec2 point{(view.width / 2 - offset.x) / z, (view.height / 2 - offset.y) / z};
    const engine::Vec2 tile = convertNodeCoordToTileCoord(point);
    m_centreTile = {std::clamp(tile.x, 0.0F, static_cast<float>(m_mapWidth - 1)),
                    std::clamp(tile.y, 0.0F, static_cast<float>(m_mapHeight - 1))};
    if (m_centreTile != tile) {
        const engine::Vec2 clamped = convertTileCoordToNodeCoord(m_centreTile);
        m_scrollView->setContentOffset({view.width / 2 - clamped.x * z, view.height / 2 - clamped.y * z});
        return;
    }
    const engine::Vec2 moved = m_centreTile - m_lastQueryCentre;
    if (scrolled && !m_queryPending && m_shownServer != 0 && moved.x * moved.x + moved.y * moved.y > kRequeryDistanceSq)
        queryMapObject();
    cullModels();
}

void RurerevMap::cullModels()
{
    if (!m_scrollView)
        return;
    const engine::Size view = m_scrollView->getViewSize();
    const engine::Vec2 offset = m_scrollView->getContentOffset();
    const float s = m_scrollView->getZoomScale();
    const float left = -offset.x / s;
    const float bottom = -offset.y / s;
    const float right = left + view.width / s;
    const float top = bottom + view.height / s;
    for (auto& [id, info] : m_objects) {
        if (!info.model)
            continue;
        const engine::Vec2 at = info.model->getPosition();
        const engine::Size size = info.model->getContentSize();
        const bool outside = at.x + size.width < left || at.x > right || at.y + size.height < bottom || at.y > top;
        info.model->setVisible(!outside);
    }
}

void RurerevMap::onClicked()
{
    if (!m_scrollView)
        return;
    const engine::Vec2 node = m_container->convertToNodeSpace(m_touches.getStartPoint());
    const engine::Vec2 tile = convertNodeCoordToTileCoord(node);
    onMapTileHit(static_cast<int>(tile.x + 0.5F), static_cast<int>(tile.y + 0.5F));
}

void RurerevMap::onMapTileHit(int x, int y)
{
    if (!m_scrollView)
        return;
    const ObjInfo* object = getObjectAtTile(x, y);
    if (!object) {
        onShowSpaceMenu(x, y);
        return;
    }
    switch (object->type) {
    case kObjResource:
        onShowResourceMenu(nullptr, object->id);
        break;
    case kObjMonster:
        onShowMonsterMenu(nullptr, object->id);
        break;
    case kObjCastle:
        onShowCastleMenu(nullptr, object->id);
        break;
    case kObjDominion:
        onShowDominionMenu(nullptr, object->id);
        break;
    case kObjStation:
        onShowTentMenu(nullptr, object->id);
        break;
    default:
        break;
    }
}
