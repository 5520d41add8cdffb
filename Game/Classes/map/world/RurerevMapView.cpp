// How the world map's view moves and what a tap on it hits: the centre tile and the queries it asks, the arrows
// to the neighbouring realms and to the player's castle, culling, the wheel and the renderer's blocks.

#include "map/world/RurerevMap.h"

#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/display/CImagePathConfig.h"
#include "config/map/MapNeighbourConfig.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/march/RurerevMapLine.h"
#include "map/menu/MenuInfo_CoordOnly.h"
#include "map/model/MapBaseModel.h"
#include "map/model/MapCastleMovingModel.h"
#include "map/model/MapThirdCastleModel.h"
#include "map/tmx/TMXBlock.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/CachedTMXTileMap.h"
#include "map/world/MapEdgeArrows.h"

#include <algorithm>
#include <cmath>

namespace {

/// The edge arrows in the map's order, towards grid x - 1, y - 1, y + 1 and x + 1, as the images that lead there.
constexpr int kArrowImages[4] = {1, 4, 3, 2};
constexpr engine::Vec2 kArrowAnchors[4] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
enum Arrow { kTowardsLeft = 0, kTowardsAbove = 1, kTowardsBelow = 2, kTowardsRight = 3 };
enum Corner { kL = 0, kT = 1, kR = 2, kB = 3 };

/// The point of segment a-b at that x; the nearer end when the segment has no such point.
engine::Vec2 pointAtX(engine::Vec2 a, engine::Vec2 b, float x)
{
    if (a.x == b.x)
        return a;
    const float t = std::clamp((x - a.x) / (b.x - a.x), 0.0F, 1.0F);
    return a + (b - a) * t;
}

engine::Vec2 pointAtY(engine::Vec2 a, engine::Vec2 b, float y)
{
    if (a.y == b.y)
        return a;
    const float t = std::clamp((y - a.y) / (b.y - a.y), 0.0F, 1.0F);
    return a + (b - a) * t;
}

/// How far objects around a tap are offered the touch, in tiles along each axis.
constexpr int kTapReach = 7;

} // namespace

void RurerevMap::createEdgeArrows()
{
    for (int arrow = 0; arrow < 4; ++arrow) {
        const int image = kArrowImages[arrow];
        auto* widget =
            engine::create<engine::ImageView>(CImagePathConfig::singleton()->getPath(MapEdgeArrows::imageKey(image)));
        widget->setAnchorPoint(kArrowAnchors[arrow]);
        widget->setLocalZOrder(static_cast<int>(m_zBase));
        widget->onClick([this, image] { onEdgeArrow(image); });
        widget->setVisible(false);
        m_container->addChild(widget);
        m_edgeArrows[static_cast<size_t>(arrow)] = widget;
    }
}

void RurerevMap::computeCorners()
{
    const auto cell = [this](float x, float y) {
        return convertTileCoordToNodeCoord({x - kDrawMarginX, y - kDrawMarginY});
    };
    const float w = static_cast<float>(m_mapWidth);
    const float h = static_cast<float>(m_mapHeight);
    m_outerCorners = {cell(40, 39 + h), cell(40, 39), cell(40 + w, 39), cell(40 + w, 39 + h)};
    m_innerCorners = {cell(42, 37 + h), cell(42, 41), cell(38 + w, 41), cell(38 + w, 37 + h)};
}

void RurerevMap::onEdgeArrow(int image)
{
    const std::optional<MapEdgeArrows::Entry> entry = MapEdgeArrows::entryFor(image, getCurrentServer(), m_centreTile);
    if (entry)
        focusPos(entry->serverId, entry->tile);
}

void RurerevMap::updateEdgeArrows()
{
    const MapNeighbourConfig::Info* row = MapNeighbourConfig::getInstance()->getInfo(getCurrentServer());
    const int neighbours[4] = {row ? row->left : 0, row ? row->above : 0, row ? row->below : 0, row ? row->right : 0};
    for (size_t arrow = 0; arrow < 4; ++arrow) {
        const auto realm = m_serverInfos.find(neighbours[arrow]);
        const bool open = neighbours[arrow] > 0 && realm != m_serverInfos.end() && realm->second.closed == 0;
        safeVisible(m_edgeArrows[arrow], open);
    }
}

void RurerevMap::placeEdgeArrows(engine::Vec2 p)
{
    const auto& [L, T, R, B] = m_outerCorners;
    const auto& inner = m_innerCorners;
    const auto place = [this](Arrow arrow, engine::Vec2 at) {
        if (engine::Widget* widget = m_edgeArrows[arrow])
            widget->setPosition(at);
    };
    if (p.x < (L.x + T.x) / 2) {
        const float x = std::max(p.x, inner[kL].x);
        place(kTowardsLeft, pointAtX(L, T, x));
        place(kTowardsBelow, pointAtX(L, B, x));
    } else if (p.x > (T.x + R.x) / 2) {
        const float x = std::min(p.x, inner[kR].x);
        place(kTowardsAbove, pointAtX(R, T, x));
        place(kTowardsRight, pointAtX(R, B, x));
    } else if (p.y < (L.y + B.y) / 2) {
        const float left = std::max(pointAtX(L, B, p.x).y, inner[kB].y);
        const float right = std::max(pointAtX(R, B, p.x).y, inner[kB].y);
        place(kTowardsBelow, pointAtY(B, L, left));
        place(kTowardsRight, pointAtY(B, R, right));
    } else if (p.y > (L.y + T.y) / 2) {
        const float left = std::min(pointAtX(L, T, p.x).y, inner[kT].y);
        const float right = std::min(pointAtX(R, T, p.x).y, inner[kT].y);
        place(kTowardsLeft, pointAtY(T, L, left));
        place(kTowardsAbove, pointAtY(T, R, right));
    }
}

void RurerevMap::onMapMoved(bool scrolled)
{
    if (!m_scrollView)
        return;
    const engine::Size view = m_scrollView->getViewSize();
    const engine::Vec2 offset = m_scrollView->getContentOffset();
    const float z = m_scrollView->getZoomScale();
    engine::Vec2 point{(view.width / 2 - offset.x) / z, (view.height / 2 - offset.y) / z};
    const engine::Vec2 tile = convertNodeCoordToTileCoord(point);
    m_centreTile = {std::clamp(tile.x, 0.0F, static_cast<float>(m_mapWidth - 1)),
                    std::clamp(tile.y, 0.0F, static_cast<float>(m_mapHeight - 1))};
    if (m_centreTile != tile && !m_recentring) {
        // Past an edge: the clamped tile goes back to the middle of the view. The way back through the node space
        // may miss the edge by a rounding, so the move that this makes is taken as it comes.
        point = convertTileCoordToNodeCoord(m_centreTile);
        m_recentring = true;
        m_scrollView->setContentOffset({view.width / 2 - point.x * z, view.height / 2 - point.y * z});
        m_recentring = false;
        return;
    }
    if (CMapSwitchUI* hud = CMapSwitchUI::_getDialog())
        hud->setPosition(static_cast<int>(m_centreTile.x), static_cast<int>(m_centreTile.y));
    const engine::Vec2 moved = m_centreTile - m_lastQueryCentre;
    if (scrolled && !m_queryPending && m_shownServer != 0 && moved.x * moved.x + moved.y * moved.y > kRequeryDistanceSq)
        queryMapObject();
    updateNaviArrow();
    placeEdgeArrows(point);
    const float left = -offset.x / z;
    const float bottom = -offset.y / z;
    cullModels(left, bottom, left + view.width / z, bottom + view.height / z);
}

std::array<float, 4> RurerevMap::visibleRect() const
{
    const engine::Size view = m_scrollView->getViewSize();
    const engine::Vec2 offset = m_scrollView->getContentOffset();
    const float z = m_scrollView->getZoomScale();
    const float left = -offset.x / z;
    const float bottom = -offset.y / z;
    return {left, bottom, left + view.width / z, bottom + view.height / z};
}

void RurerevMap::cullModels()
{
    if (!m_scrollView)
        return;
    const auto [left, bottom, right, top] = visibleRect();
    cullModels(left, bottom, right, top);
}

void RurerevMap::cullModels(float left, float bottom, float right, float top)
{
    for (auto& [id, info] : m_registry.objects()) {
        if (info.model)
            info.model->setVisible(!info.isOutside(left, bottom, right, top));
    }
}

void RurerevMap::updateNaviArrow()
{
    CMapSwitchUI* hud = CMapSwitchUI::_getDialog();
    engine::Node* panel = hud ? hud->getArrowArea() : nullptr;
    if (!panel || !m_scrollView)
        return;
    const engine::Vec2 castle = m_ownCastlePos - engine::Vec2{1.5F, 1.5F};
    const engine::Vec2 world = m_container->convertToWorldSpace(convertTileCoordToNodeCoord(castle));
    const engine::Vec2 q = m_scrollView->convertToNodeSpace(world);
    const engine::Vec2 at = panel->getPosition();
    const engine::Size size = panel->getContentSize();
    const float cx = at.x + size.width / 2;
    const float cy = at.y + size.height / 2;
    const float dx = q.x - cx - at.x;
    const float dy = q.y - cy - at.y;
    const bool shown = isSelfServer() && dx * dx + dy * dy > 2 * cx * cx;
    const float distance = shown ? castle.distance(m_centreTile) : 0;
    hud->showNaviArrow(shown, distance, world);
}

void RurerevMap::onClicked()
{
    if (!m_scrollView)
        return;
    const engine::Vec2 start = m_touches.getStartPoint();
    const engine::Vec2 tile = convertNodeCoordToTileCoord(m_container->convertToNodeSpace(start));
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
    const int ix = static_cast<int>(tile.x + 0.5F);
    const int iy = static_cast<int>(tile.y + 0.5F);
    if (!target && !getOpenMenu()) {
        std::vector<MapBaseModel*> castles;
        std::vector<MapBaseModel*> others;
        for (const auto& [id, info] : m_registry.objects()) {
            if (!info.model || !info.model->isVisible() || info.type > kObjHarbor)
                continue;
            if (std::abs(info.tileX - ix) > kTapReach || std::abs(info.tileY - iy) > kTapReach)
                continue;
            (info.type == kObjCastle || info.type == kObjDominion ? castles : others).push_back(info.model.get());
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
    if (!m_scrollView)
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
    switch (object->type) {
    case kObjResource:
        onShowResourceMenu(nullptr, id);
        break;
    case kObjMonster:
        onShowMonsterMenu(nullptr, id);
        break;
    case kObjCastle:
        // A stronghold of the computer is a castle too, with a menu of its own.
        if (dynamic_cast<const MapThirdCastleModel*>(object->model.get()))
            onShowThirdCastleMenu(nullptr, id);
        else
            onShowCastleMenu(nullptr, id);
        break;
    case kObjDominion:
        onShowDominionMenu(nullptr, id);
        break;
    case kObjStation:
        onShowTentMenu(nullptr, id);
        break;
    default:
        break;
    }
}

bool RurerevMap::checkShowCastle(engine::Vec2 touchPos)
{
    if (!m_scrollView)
        return false;
    const engine::Vec2 tile = convertNodeCoordToTileCoord(m_container->convertToNodeSpace(touchPos));
    const uint64_t id = getObjectIdAtTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
    const ObjInfo* object = getObject(id);
    if (!object)
        return false;
    if (object->type == kObjDominion) {
        onShowDominionMenu(nullptr, id);
        return true;
    }
    if (object->type == kObjCastle) {
        if (dynamic_cast<const MapThirdCastleModel*>(object->model.get()))
            onShowThirdCastleMenu(nullptr, id);
        else
            onShowCastleMenu(nullptr, id);
        return true;
    }
    return false;
}

void RurerevMap::onWheelEvent(float scrollY)
{
    if (!m_scrollView)
        return;
    m_scrollView->setZoomScale(m_scrollView->getZoomScale() * (scrollY > 0 ? 0.9F : 1.1F));
}

void RurerevMap::onTMXBlockChange(const sseasy::TMXBlock* block, bool)
{
    // A renderer block is not one of the map's blocks: a model of a block that has gone may still be in view,
    // and one of a block that came may not be yet. Each takes what the view says.
    if (!block || !m_scrollView)
        return;
    const engine::Rect& tiles = block->getTileRect();
    const std::unordered_set<uint64_t>* found = m_registry.idsInBlock(
        getViewBlockID(static_cast<uint16_t>(std::max(0.0F, tiles.origin.x - CachedTMXTileMap::kLayerMargin)),
                       static_cast<uint16_t>(std::max(0.0F, tiles.origin.y - CachedTMXTileMap::kLayerMargin))));
    if (!found)
        return;
    const auto [left, bottom, right, top] = visibleRect();
    for (const uint64_t id : *found) {
        const ObjInfo* object = m_registry.find(id);
        if (object && object->model)
            object->model->setVisible(!object->isOutside(left, bottom, right, top));
    }
}

void RurerevMap::scrollViewDidScroll(engine::ScrollView* view)
{
    if (m_followedMarch != 0 && getOpenMenu()) {
        m_container->stopActionByTag(kFollowTag);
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
