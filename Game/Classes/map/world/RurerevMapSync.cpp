// The world map's object messages that have no place in the first view: seats, harbors, tents, the computer's
// castles, a monster's death, the player's own castle and the list of realms.

#include "map/world/RurerevMap.h"

#include "Engine/actions/Actions.h"
#include "UI/framework/WidgetUtils.h"
#include "app/audio/AudioManager.h"
#include "base/Logging.h"
#include "config/display/CModelConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CHarborConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/model/CMarchTentModel.h"
#include "map/model/CModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleMovingModel.h"
#include "map/model/MapThirdCastleModel.h"
#include "map/tmx/TMXLayer.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/CachedTMXTileMap.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/player.h"

#include <cmath>

namespace {

/// The sound of a monster's fall.
constexpr uint16_t kMonsterDeathSound = 14;

} // namespace

struct RurerevMap::QueuedTentSyncInfo : IQueuedSyncInfo {
    explicit QueuedTentSyncInfo(const SStationSynInfoBase& tent)
        : IQueuedSyncInfo(tent.id, tent.x, tent.y), record(tent)
    {}
    bool process(RurerevMap* map, ObjInfo& info) override { return map->applyTent(record, info); }
    SStationSynInfoBase record;
};

struct RurerevMap::QueuedThirdForceSyncInfo : IQueuedSyncInfo {
    QueuedThirdForceSyncInfo(const SThirdForceSynInfoBase& force, float tileX, float tileY)
        : IQueuedSyncInfo(force.id, tileX, tileY), record(force)
    {}
    bool process(RurerevMap* map, ObjInfo& info) override { return map->applyThirdForce(record, info); }
    SThirdForceSynInfoBase record;
};

void RurerevMap::onStationEnterScene(const SStationSynInfoBase& record)
{
    if (m_view.container())
        addSyncInfo(std::make_unique<QueuedTentSyncInfo>(record));
}

bool RurerevMap::applyTent(const SStationSynInfoBase& record, ObjInfo& info)
{
    const SceneModelInfo* modelInfo = CModelConfig::singleton()->getResourceInfo(100);
    if (!modelInfo)
        return false;
    const uint64_t id = record.id;
    auto* model = MapBaseModel::createFromInfo<CMarchTentModel>(
        m_view.scrollView(), m_view.container(), modelInfo, getTileType(record.x, record.y), "idle",
        [this, id](engine::Node*) { onShowTentMenu(nullptr, id); }, 0);
    model->initData(record);
    info.tileX = record.x;
    info.tileY = record.y;
    placeModel(id, info, model, kObjStation, 1, 1);
    return true;
}

void RurerevMap::onSyncThirdForce(const SThirdForceSynInfoBase& record)
{
    if (!m_view.container())
        return;
    const DominionNpcConfigData* row = CDominionNpcConfig::singleton()->getinfo(record.npcId);
    const float x = row ? static_cast<float>(row->x) : 0;
    const float y = row ? static_cast<float>(row->y) : 0;
    addSyncInfo(std::make_unique<QueuedThirdForceSyncInfo>(record, x, y));
}

bool RurerevMap::applyThirdForce(const SThirdForceSynInfoBase& record, ObjInfo& info)
{
    const DominionNpcConfigData* row = CDominionNpcConfig::singleton()->getinfo(record.npcId);
    const DominionModelInfo* modelInfo = row ? CModelConfig::singleton()->getDominionInfo(row->Model) : nullptr;
    if (!modelInfo)
        return false;
    const uint64_t id = record.id;
    const int size = std::max(row->Grid, 1);
    auto* model = MapBaseModel::createFromInfo<MapThirdCastleModel>(
        m_view.scrollView(), m_view.container(), modelInfo, -1, "idle",
        [this, id](engine::Node*) { onShowThirdCastleMenu(nullptr, id); }, size);
    model->initController(m_orderDrawer);
    model->setData(record);
    info.tileX = static_cast<uint16_t>(row->x);
    info.tileY = static_cast<uint16_t>(row->y);
    placeModel(id, info, model, kObjCastle, size, size);
    return true;
}

void RurerevMap::onDominionSync(const SDominionSynInfoBase& record)
{
    if (!m_view.container())
        return;
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(record.dominionId));
    if (!dominion)
        return;
    addSyncInfo(std::make_unique<QueuedCustomSyncInfo>(
        record.id, static_cast<float>(dominion->x), static_cast<float>(dominion->y),
        [record](RurerevMap* map, ObjInfo& info) { return map->applyDominion(record, info); }));
}

void RurerevMap::onHarborEnterScene(const SHarborSynInfoBase& record)
{
    if (!m_view.container())
        return;
    const HarborInfo* harbor = CHarborConfig::singleton()->getConfig(static_cast<int>(record.harborId));
    if (!harbor)
        return;
    addSyncInfo(std::make_unique<QueuedCustomSyncInfo>(
        record.id, static_cast<float>(harbor->x), static_cast<float>(harbor->y),
        [record](RurerevMap* map, ObjInfo& info) {
            return map->applyHarbor(record.id, record.harborId, record.text, info);
        }));
}

void RurerevMap::onMonsterDie(const CMSG_MONSTER_DIE& message)
{
    if (!m_view.container())
        return;
    ObjInfo* found = m_registry.find(message.id);
    if (!found)
        return;
    // A monster whose first update still waits gets its model first, so that its fall is seen.
    forceSyncInfo(*found);
    auto* monster = dynamic_cast<CMonsterModel*>(found->model.get());
    // Only a monster dies: the same id may have come to stand for something else.
    if (!monster)
        return;
    monster->setDead();
    monster->stopActionByTag(kMonsterActionTag);
    const float battle = CGlobalConfig::singleton()->BattleTime.castle;
    const float fall = CClientGlobalConfig::singleton()->MonsterDieTime;
    const float delay = battle > fall ? battle - fall : battle * 0.5F;
    engine::WeakRef<CMonsterModel> weak(monster);
    monster->runAction(engine::act::sequence(engine::act::delay(delay), engine::act::call([weak] {
                                                 CMonsterModel* dying = weak.get();
                                                 if (!dying)
                                                     return;
                                                 if (CModel* creature = dying->getModel())
                                                     creature->changeFace("die", -1);
                                                 dying->setNameLayerVisible(false);
                                                 AudioManager::singleton()->PlayEffect(kMonsterDeathSound);
                                             })));
    // The server takes the body off the map with its leave notice.
}

void RurerevMap::onNotifyOwnerCastle(const CMSG_NOTIFY_OWNER_CASTLE& message)
{
    const int oldX = static_cast<int>(m_ownCastlePos.x);
    const int oldY = static_cast<int>(m_ownCastlePos.y);
    const uint64_t self = GetMainPlayer() ? static_cast<uint64_t>(GetMainPlayer()->getJovID()) : 0;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            // Only what the castle itself held: another object may have taken a tile since.
            m_registry.releaseTile(oldX + i, oldY + j, self);
        }
    }
    m_ownCastlePos = {static_cast<float>(message.x), static_cast<float>(message.y)};
    if (ObjInfo* own = m_registry.find(self)) {
        own->tileX = message.x;
        own->tileY = message.y;
        if (own->model)
            own->model->setPosition(convertTileCoordToNodeCoord(m_ownCastlePos));
    }
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            m_registry.setTileOwner(message.x + i, message.y + j, self);
            removeMapGroundLayerObject(message.x + i, message.y + j);
        }
    }
    const engine::Vec2 away = m_view.centre() - m_ownCastlePos;
    if (away.x * away.x + away.y * away.y > kRequeryDistanceSq)
        focusPos(0, m_ownCastlePos);
    if (CMapSwitchUI* hud = CMapSwitchUI::_getDialog()) {
        const bool abroad = message.flag != 0 && !isSelfServer();
        safeVisible(hud->getLayerMask(), abroad);
        safeVisible(hud->getGoHomeButton(), abroad);
    }
    if (m_view.scrollView())
        updateNaviArrow();
}

void RurerevMap::onSyncServerInfoList(const CMSG_SYNC_SERVER_INFO_LIST& message)
{
    for (const SServerInfo& server : message.servers)
        m_serverInfos[server.serverId] = server;
}

void RurerevMap::removeMapGroundLayerObject(int x, int y)
{
    const int layerX = x + CachedTMXTileMap::kLayerMargin;
    const int layerY = y + CachedTMXTileMap::kLayerMargin;
    for (size_t index = 0; index < 3; ++index) {
        sseasy::TMXLayer* layer = m_view.groundLayer(index);
        if (!layer)
            continue;
        const engine::Size size = layer->getLayerSize();
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 2; ++i) {
                const int cellX = layerX + i;
                const int cellY = layerY + j;
                if (x < 0 || y < 0 || cellX >= static_cast<int>(size.width) || cellY >= static_cast<int>(size.height))
                    continue;
                const engine::Vec2 cell{static_cast<float>(cellX), static_cast<float>(cellY)};
                if (layer->getTileGIDAt(cell) != 0)
                    layer->setTileGID(0, cell);
            }
        }
    }
}

void RurerevMap::showMovingModel(int x, int y)
{
    if (!m_view.container())
        return;
    if (!m_menuModel) {
        const int level = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
        const ClientMapCastleInfo* castle = CClientMapConfig::singleton()->getCastleInfo(level);
        const SceneModelInfo* modelInfo = castle ? CModelConfig::singleton()->getCastleInfo(castle->model) : nullptr;
        if (!modelInfo)
            return;
        m_menuModel = MapBaseModel::createFromInfo<MapCastleMovingModel>(m_view.scrollView(), m_view.container(),
                                                                         modelInfo, -1, "idle", {}, 0);
        m_menuModel->setLocalZOrder(static_cast<int>(m_view.zBase() + 9));
        // The preview follows the finger tile by tile, and its drag does not scroll the map.
        engine::Node* handle = m_menuModel->getTouchArea() ? m_menuModel->getTouchArea() : m_menuModel.get();
        engine::TouchListener* drag = handle->listenToTouches(true);
        engine::WeakRef<engine::Node> weakHandle(handle);
        drag->onBegan = [this, weakHandle](const engine::Touch& touch) {
            engine::Node* node = weakHandle.get();
            if (!node || !m_menuModel || !node->isVisible())
                return false;
            const engine::Vec2 local = node->convertToNodeSpace(touch.location);
            const engine::Size size = node->getContentSize();
            if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height)
                return false;
            m_previewDragFrom = m_view.container()->convertToNodeSpace(touch.location);
            m_previewDragStart = m_menuModel->getPosition();
            return true;
        };
        const auto follow = [this](const engine::Touch& touch) {
            if (!m_menuModel || !m_view.container())
                return;
            const engine::Vec2 at =
                m_previewDragStart + (m_view.container()->convertToNodeSpace(touch.location) - m_previewDragFrom);
            const engine::Vec2 tile = convertNodeCoordToTileCoord(at);
            m_menuModel->setPos(static_cast<int>(tile.x), static_cast<int>(tile.y));
        };
        drag->onMoved = follow;
        drag->onEnded = follow;
    }
    m_menuModel->setPos(x, y);
}
