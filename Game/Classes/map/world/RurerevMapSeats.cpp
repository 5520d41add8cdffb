/*
 * Turns seat and harbour records into map models and fills the map object that carries each. Both
 * methods look up their config rows first and return false, leaving the object untouched, when a
 * required row or the view's container is absent. A seat keeps its model across updates, while a
 * harbour gets a new one on each call.
 */
#include "map/world/RurerevMap.h"

#include "UI/framework/effects/IEffect.h"
#include "config/display/CModelConfig.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/map/CHarborConfig.h"
#include "map/model/CDominionCastleModel.h"
#include "map/model/CHarborModel.h"
#include "map/world/NodeTreeOrderDrawer.h"
#include "net/messages/map.h"

#include <algorithm>

namespace {

/// A seat's keep, whose level decides how far the seat reaches.
constexpr int kSeatBuilding = 1;
constexpr int kSeatAreaEffect = 1062;

} // namespace

bool RurerevMap::applyDominion(const SDominionSynInfoBase& record, ObjInfo& info)
{
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(record.dominionId));
    const DominionModelInfo* modelInfo = row ? CModelConfig::singleton()->getDominionInfo(row->Model) : nullptr;
    // The row's Range later scales the area effect, so a level without a row rejects the whole
    // record.
    const DominionBuidlingLevelUpConfig* level =
        row ? CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(row->ID, kSeatBuilding, record.level)
            : nullptr;
    if (!modelInfo || !level || !m_view.container())
        return false;

    const uint64_t id = record.id;
    // The cast gives null for an object with no model and for one whose model has another type;
    // both get a new seat, and a previous model leaves the scene.
    auto* seat = dynamic_cast<CDominionCastleModel*>(info.model.get());
    if (!seat) {
        seat = MapBaseModel::createFromInfo<CDominionCastleModel>(
            m_view.scrollView(), m_view.container(), modelInfo, -1, "idle",
            [this, id](engine::Node*) { onShowDominionMenu(nullptr, id); }, modelInfo->Grid);
        seat->initController(m_orderDrawer);
        // A model stands at its footprint's first tile; the seat's footprint is centred on the seat's own tile.
        const float back = static_cast<float>(modelInfo->Grid) / 2 - 0.5F;
        // With a model Grid of 3, back is 1, so a seat on tile 100 has its model at tile 99.
        const engine::Vec2 at =
            convertTileCoordToNodeCoord({static_cast<float>(row->x) - back, static_cast<float>(row->y) - back});
        seat->setPosition(at);
        seat->setLocalZOrder(static_cast<int>(m_view.zBase() - at.y));
        if (info.model)
            info.model->removeFromParent();

        const int size = std::max(row->Grid, 1);
        info.type = kObjDominion;
        info.model = seat;
        info.tileX = static_cast<uint16_t>(row->x);
        info.tileY = static_cast<uint16_t>(row->y);
        info.areaBeginX = 1 - size;
        info.areaBeginY = 1 - size;
        info.areaEndX = size;
        info.areaEndY = size;
        info.unconfirmed = false;
        info.calcRect([this](engine::Vec2 tile) { return convertTileCoordToNodeCoord(tile); });
        // A row Grid of 2 at x 100 claims tiles 99 to 101: the start is 100 - 2 + 1 and the width
        // 2 * 2 - 1 = 3, which equals areaEndX - areaBeginX.
        setCoordObjMapArea(id, row->x - size + 1, row->y - size + 1, 2 * size - 1, 2 * size - 1);
    }
    // New and kept seats both pass here, so an update reaches a model built earlier.
    seat->setData(record, m_orderDrawer);

    if (!info.effect) {
        if (IEffect* area = IEffect::createFromID(kSeatAreaEffect, m_view.container())) {
            area->setScale(static_cast<float>(level->Range));
            area->setPosition(convertTileCoordToNodeCoord({static_cast<float>(row->x), static_cast<float>(row->y)}));
            // One less than zBase minus its own y, the order a model at this position would get,
            // so the area lies beneath it.
            area->setLocalZOrder(static_cast<int>(m_view.zBase() - area->getPosition().y) - 1);
            info.effect = area;
        }
    }
    return true;
}

bool RurerevMap::applyHarbor(uint64_t id, uint32_t harborId, const std::string& text, ObjInfo& info)
{
    const HarborInfo* row = CHarborConfig::singleton()->getConfig(static_cast<int>(harborId));
    const SceneModelInfo* modelInfo = row ? CModelConfig::singleton()->getResourceInfo(row->Model) : nullptr;
    if (!row || !m_view.container())
        return false;

    auto* harbor = MapBaseModel::createFromInfo<CHarborModel>(
        m_view.scrollView(), m_view.container(), modelInfo, -1, "idle",
        [this, id](engine::Node*) { onShowHarborMenu(nullptr, id); }, 0);
    harbor->objectId = id;
    harbor->harborId = harborId;
    harbor->text = text;
    // The call to placeModel passes no coordinates, so info must hold the tile beforehand.
    info.tileX = static_cast<uint16_t>(row->x);
    info.tileY = static_cast<uint16_t>(row->y);
    placeModel(id, info, harbor, kObjHarbor, 1, 1);
    return true;
}
