// The world map's message about the player's own castle.

#include "map/world/MapObjectStream.h"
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

// Moves the player's castle to the tile in the message: the old 2 by 2 footprint is released, the
// position and model are updated, and the new footprint is claimed. The release must come first,
// because both steps use the same owner id. In a move from (10, 10) to (11, 10) the tiles with x
// 11 belong to both footprints, and releasing last would free what had just been claimed.
void MapObjectStream::onNotifyOwnerCastle(const CMSG_NOTIFY_OWNER_CASTLE& message)
{
    const int oldX = static_cast<int>(m_map.m_ownCastlePos.x);
    const int oldY = static_cast<int>(m_map.m_ownCastlePos.y);
    // Without a main player the id is 0, and the steps below run with that id.
    const uint64_t self = GetMainPlayer() ? static_cast<uint64_t>(GetMainPlayer()->getJovID()) : 0;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            // Only what the castle itself held: another object may have taken a tile since.
            m_map.m_registry.releaseTile(oldX + i, oldY + j, self);
        }
    }
    m_map.m_ownCastlePos = {static_cast<float>(message.x), static_cast<float>(message.y)};
    // The castle's object may not be in the registry yet. Its position is still stored and its
    // tiles are still claimed.
    if (MapObject* own = m_map.m_registry.find(self)) {
        own->tileX = message.x;
        own->tileY = message.y;
        if (own->model)
            own->model->setPosition(m_map.convertTileCoordToNodeCoord(m_map.m_ownCastlePos));
    }
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            m_map.m_registry.setTileOwner(message.x + i, message.y + j, self);
            // Ground decoration under the castle is cleared too. Each call clears 2 by 2 cells, so
            // the four calls for a castle at (10, 10) cover tiles 10 to 12 on both axes.
            m_map.removeMapGroundLayerObject(message.x + i, message.y + j);
        }
    }
    // Distances are compared as squares, which spares a square root. The view jumps only if the
    // castle is farther from the centre than the distance that makes a scroll query again.
    const engine::Vec2 away = m_map.m_view.centre() - m_map.m_ownCastlePos;
    if (away.x * away.x + away.y * away.y > RurerevMap::kRequeryDistanceSq)
        m_map.focusPos(0, m_map.m_ownCastlePos);
    if (CMapSwitchUI* hud = CMapSwitchUI::_getDialog()) {
        // Both conditions are needed: the mask and the way-home button stay hidden in the player's
        // own realm whatever the flag says.
        const bool abroad = message.flag != 0 && !m_map.isSelfServer();
        safeVisible(hud->getLayerMask(), abroad);
        safeVisible(hud->getGoHomeButton(), abroad);
    }
    if (m_map.m_view.scrollView())
        m_map.updateNaviArrow();
}

// Empties a 2 by 2 block of cells, starting at the given map tile, on up to three ground layers.
// Layers carry a margin around the map, so a tile's cell index is its coordinate plus
// kLayerMargin.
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
                // The lower bound tests the map tile and the upper bound tests the cell with the
                // margin added. A block that crosses the far edge is therefore cleared only where
                // cells exist.
                if (x < 0 || y < 0 || cellX >= static_cast<int>(size.width) || cellY >= static_cast<int>(size.height))
                    continue;
                const engine::Vec2 cell{static_cast<float>(cellX), static_cast<float>(cellY)};
                // A GID of 0 means an empty cell, so cells that are already empty are not written
                // again.
                if (layer->getTileGIDAt(cell) != 0)
                    layer->setTileGID(0, cell);
            }
        }
    }
}

// Shows the preview of the castle at a tile. The model and its drag listener are built only when
// no preview exists; otherwise the call just moves the one on show.
void RurerevMap::showMovingModel(int x, int y)
{
    if (!m_view.container())
        return;
    if (!m_menuModel) {
        // The preview takes the look of the player's highest town hall level. If that level has no
        // castle row or model, no preview appears.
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
        // The callback holds the handle weakly and checks it on each touch, so the listener does
        // not keep the node alive.
        engine::WeakRef<engine::Node> weakHandle(handle);
        drag->onBegan = [this, weakHandle](const engine::Touch& touch) {
            engine::Node* node = weakHandle.get();
            if (!node || !m_menuModel || !node->isVisible())
                return false;
            const engine::Vec2 local = node->convertToNodeSpace(touch.location);
            const engine::Size size = node->getContentSize();
            if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height)
                return false;
            // Finger and preview are both recorded in container coordinates, so the later
            // difference between them can be added directly.
            m_previewDragFrom = m_view.container()->convertToNodeSpace(touch.location);
            m_previewDragStart = m_menuModel->getPosition();
            return true;
        };
        const auto follow = [this](const engine::Touch& touch) {
            if (!m_menuModel || !m_view.container())
                return;
            // The offset is taken from the start of the drag, not from the last step, so rounding
            // to tiles does not add up. A preview at 480 grabbed at 500 goes to 510 when the
            // finger reaches 530, and is then snapped to a whole tile.
            const engine::Vec2 at =
                m_previewDragStart + (m_view.container()->convertToNodeSpace(touch.location) - m_previewDragFrom);
            const auto [x, y] = MapView::wholeTile(convertNodeCoordToTileCoord(at));
            m_menuModel->setPos(x, y);
        };
        drag->onMoved = follow;
        // The end of the touch is handled like a move, so the preview finishes on the tile of the
        // last finger position.
        drag->onEnded = follow;
    }
    m_menuModel->setPos(x, y);
}
