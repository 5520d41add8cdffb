// What the world map does as its view moves and what a tap on it hits: the queries around the centre, the arrows to
// the neighbouring realms and to the player's castle, and the models shown by the frame's viewport.

#include "map/world/RurerevMap.h"

#include "UI/framework/WidgetUtils.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/CallbackList.h"
#include "config/map/MapNeighbourConfig.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/march/RurerevMapLine.h"
#include "map/menu/MenuInfo_CoordOnly.h"
#include "map/model/CMapNPCModel.h"
#include "map/model/MapBaseModel.h"
#include "map/model/MapCastleMovingModel.h"
#include "map/world/CachedTMXTileMap.h"
#include "map/world/MapEdgeArrows.h"

#include <algorithm>
#include <cmath>

namespace {

/// How far objects around a tap are offered the touch, in tiles along each axis.
constexpr int kTapReach = 7;

CallbackList<>& viewMoved()
{
    static CallbackList<> listeners;
    return listeners;
}

} // namespace

void RurerevMap::onMapMoved(bool scrolled)
{
    if (!m_view.isBuilt() || !m_view.takeCentre())
        return;
    const engine::Vec2 moved = m_view.centre() - m_lastQueryCentre;
    if (scrolled && !m_queryPending && m_shownServer != 0 && moved.x * moved.x + moved.y * moved.y > kRequeryDistanceSq)
        queryMapObject();
    updateNaviArrow();
    m_view.placeEdgeArrows(m_view.middlePoint());
}

void RurerevMap::cullModels()
{
    if (!m_view.isBuilt())
        return;
    const MapViewport& view = m_view.viewport();
    for (auto& [id, info] : m_registry.objects()) {
        if (info.model)
            info.model->setVisible(!view.excludes(info.rectLeft, info.rectBottom, info.rectRight, info.rectTop));
    }
}

void RurerevMap::cullMovers()
{
    if (!m_view.isBuilt())
        return;
    const MapViewport& view = m_view.viewport();
    // A march's figures and a walker's steps reach about two tiles beyond the point that stands for them.
    const engine::Vec2 origin = m_view.tileToNode({0, 0});
    const engine::Vec2 alongX = m_view.tileToNode({1, 0}) - origin;
    const engine::Vec2 alongY = m_view.tileToNode({0, 1}) - origin;
    const float margin = 2 * std::max(std::abs(alongX.x) + std::abs(alongY.x), std::abs(alongX.y) + std::abs(alongY.y));
    if (m_marches)
        m_marches->cull(view, margin);
    for (const engine::Ref<CMapNPCModel>& walker : m_npcActive) {
        const engine::Vec2 at = walker->getPosition();
        const bool shown = !view.excludes(at.x - margin, at.y - margin, at.x + margin, at.y + margin);
        if (walker->isVisible() != shown)
            walker->setVisible(shown);
    }
}

void RurerevMap::setMarchHidden(uint64_t marchId, bool hidden)
{
    if (m_marches)
        m_marches->setHidden(marchId, hidden);
}

void RurerevMap::bindViewMoved(const CallbackOwner* owner, std::function<void()> callback)
{
    viewMoved().bind(owner, std::move(callback));
}

void RurerevMap::updateNaviArrow() const
{
    viewMoved().notify();
}

void RurerevMap::onClicked()
{
    if (!m_view.scrollView())
        return;
    const engine::Vec2 start = m_touches.getStartPoint();
    const engine::Vec2 tile = convertNodeCoordToTileCoord(m_view.container()->convertToNodeSpace(start));
    engine::Touch touch;
    touch.location = start;
    touch.previousLocation = start;
    touch.startLocation = start;

    engine::Widget* target = nullptr;
    if (ModelPopMenu* menu = getOpenMenu()) {
        for (engine::Widget* widget : menu->getAllWidgetHasFunction()) {
            if (widget->onTouchBegan(touch)) {
                target = widget;
                break;
            }
        }
        if (!target && menu->getInfoNode()) {
            for (const engine::Ref<engine::Node>& child : menu->getInfoNode()->getChildren()) {
                auto* panel = dynamic_cast<MenuInfo_CoordOnly*>(child.get());
                if (!panel)
                    continue;
                for (engine::Widget* widget : panel->getAllWidgetHasFunction()) {
                    if (!target && widget->onTouchBegan(touch))
                        target = widget;
                }
            }
        }
    }
    const auto [ix, iy] = MapView::wholeTile(tile);
    if (!target && !getOpenMenu()) {
        std::vector<MapBaseModel*> castles;
        std::vector<MapBaseModel*> others;
        for (const auto& [id, info] : m_registry.objects()) {
            if (!info.model || !info.kind || !info.model->isVisible())
                continue;
            if (std::abs(info.tileX - ix) > kTapReach || std::abs(info.tileY - iy) > kTapReach)
                continue;
            const bool first = info.kind->tapTurn == MapObjectKind::TapTurn::BeforeMarches;
            (first ? castles : others).push_back(info.model.get());
        }
        for (MapBaseModel* model : castles) {
            if ((target = model->doTouchBegan(touch)))
                break;
        }
        if (!target && m_marches) {
            for (const auto& [id, entry] : m_marches->entries()) {
                if (entry.model && (target = entry.model->doTouchBegan(touch)))
                    break;
            }
            for (const auto& [id, entry] : m_marches->entries()) {
                if (!target && entry.line && entry.line->onTouchBegan(touch))
                    target = entry.line;
            }
        }
        for (MapBaseModel* model : others) {
            if (target)
                break;
            target = model->doTouchBegan(touch);
        }
    }
    if (target) {
        touch.previousLocation = start;
        touch.location = m_touches.getTapPoint();
        target->onTouchEnded(touch);
        return;
    }
    onMapTileHit(ix, iy);
}

void RurerevMap::onMapTileHit(int x, int y)
{
    if (!m_view.scrollView())
        return;
    if (getOpenMenu()) {
        // The tap only closes the menu.
        removeMenu();
        return;
    }
    const uint64_t id = getObjectIdAtTile(x, y);
    const ObjInfo* object = getObject(id);
    if (!object) {
        onShowSpaceMenu(x, y);
        return;
    }
    // An object whose first update still waits has no kind yet, and nothing to open.
    if (object->kind)
        object->kind->showMenu(*this, id);
}

bool RurerevMap::checkShowCastle(engine::Vec2 touchPos)
{
    if (!m_view.scrollView())
        return false;
    // Cutting the coordinate off would give the castle's edge tiles half their width and leave the rest to a march
    // standing over them.
    const auto [x, y] =
        MapView::wholeTile(convertNodeCoordToTileCoord(m_view.container()->convertToNodeSpace(touchPos)));
    const uint64_t id = getObjectIdAtTile(x, y);
    const ObjInfo* object = getObject(id);
    if (!object || !object->kind || object->kind->tapTurn != MapObjectKind::TapTurn::BeforeMarches)
        return false;
    object->kind->showMenu(*this, id);
    return true;
}

void RurerevMap::onWheelEvent(float scrollY)
{
    m_view.zoomByWheel(scrollY);
}

void RurerevMap::scrollViewDidScroll(engine::ScrollView* view)
{
    if (m_followedMarch != 0 && getOpenMenu()) {
        m_view.container()->stopActionByTag(kFollowTag);
        m_followedMarch = 0;
    }
    // A zoom that eases back after a touch shifts the view, but the player has not scrolled away from the preview.
    if (m_menuModel && !(view && view->isZoomAnimating())) {
        m_menuModel->removeFromParent();
        m_menuModel = nullptr;
    }
    onMapMoved(true);
}

void RurerevMap::scrollViewDidZoom(engine::ScrollView* view)
{
    // The zoom is kept once the player has left it alone for a while.
    view->scheduleOnce("on_zoom", 5,
                       [view] { CSystemEnvironment::singleton()->setRurerevMapZoom(view->getZoomScale()); });
    onMapMoved(false);
}
