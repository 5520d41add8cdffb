/*
 * Builds the scroll view over the tiled map and translates between tiles, map-node points and
 * scroll offsets. `build` fetches the layer that the conversions go through, and focusing,
 * measuring and placing the arrows rest on those conversions. After a scroll, `takeCentre` turns
 * the middle of the view into a tile and pulls the view back from past an edge, while
 * `refreshViewport` measures the visible rectangle and passes it to the layers. The edge arrows
 * sit in the same container as the ground, so they scroll with it.
 */
#include "map/world/MapView.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ScrollView.h"
#include "UI/framework/WidgetUtils.h"
#include "config/display/CImagePathConfig.h"
#include "map/tmx/TMXLayer.h"
#include "map/world/CachedTMXTileMap.h"
#include "map/world/MapEdgeArrows.h"

#include <algorithm>
#include <cmath>

namespace {

/// The edge arrows in the map's order, towards grid x - 1, y - 1, y + 1 and x + 1, as the images that lead there.
constexpr int kArrowImages[4] = {1, 4, 3, 2};
// Indexed by Arrow, like the images. The anchor is the image's corner nearest the map, so the
// arrow lies outside the edge: {1, 0} puts its lower right corner on the upper left edge.
constexpr engine::Vec2 kArrowAnchors[4] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
enum Arrow { kTowardsLeft = 0, kTowardsAbove = 1, kTowardsBelow = 2, kTowardsRight = 3 };
enum Corner { kL = 0, kT = 1, kR = 2, kB = 3 };

/// The point of segment a-b at that x; the nearer end when the segment has no such point.
engine::Vec2 pointAtX(engine::Vec2 a, engine::Vec2 b, float x)
{
    if (a.x == b.x)
        return a;
    // From x 0 to 10, an x of 15 gives t = 1.5, clamped to 1, which returns b.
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

} // namespace

MapView::MapView() = default;
MapView::~MapView() = default;

bool MapView::build(const char* file, engine::Node* parent, engine::Size viewSize)
{
    m_tileMap = CachedTMXTileMap::create(file, kDrawnMapDepth);
    if (!m_tileMap)
        return false;
    // The margin lies on both sides of the layers, so it comes off twice.
    setMapSize(static_cast<int>(m_tileMap->getMapSize().width) - 2 * CachedTMXTileMap::kLayerMargin,
               static_cast<int>(m_tileMap->getMapSize().height) - 2 * CachedTMXTileMap::kLayerMargin);
    // The layers are plain pointers into the tile map, so teardown clears them together with it.
    m_normalLayer = m_tileMap->getLayer("normal");
    m_groundLayers = {m_tileMap->getLayer("map_ground_1"), m_tileMap->getLayer("map_ground_2"),
                      m_tileMap->getLayer("map_ground_3")};

    m_scrollView = engine::create<engine::ScrollView>(viewSize);
    m_container = m_scrollView->getContainer();
    m_root = engine::create<engine::Node>();
    m_root->setLocalZOrder(1);
    m_root->setContentSize(viewSize);
    if (parent)
        parent->addChild(m_root);
    m_root->addChild(m_scrollView);
    m_tileMap->setAnchorPoint({0, 0});
    m_scrollView->setAnchorPoint({0, 0});
    m_scrollView->setContainerSize(m_tileMap->getContentSize());
    m_container->addChild(m_tileMap);
    // Goes through the normal layer, so it has to follow the fetch above.
    m_zBase = tileToNode({0, 0}).y;
    m_lastContainerPos = {};
    m_viewport = {};
    return true;
}

void MapView::teardown()
{
    if (m_root)
        m_root->removeFromParent();
    m_root = nullptr;
    m_scrollView = nullptr;
    if (m_tileMap)
        m_tileMap->clearLayerBlock();
    m_container = nullptr;
    m_tileMap = nullptr;
    m_normalLayer = nullptr;
    m_groundLayers = {};
    m_edgeArrows = {};
    m_viewport = {};
}

void MapView::setMapSize(int width, int height)
{
    m_mapWidth = width;
    m_mapHeight = height;
}

engine::Vec2 MapView::tileToNode(engine::Vec2 tile) const
{
    const sseasy::TMXLayer* layer = m_normalLayer;
    if (!layer) {
        CachedTMXTileMap* stored = CachedTMXTileMap::getStoredMap();
        layer = stored ? stored->getLayer("normal") : nullptr;
    }
    if (!layer)
        return {};
    // Server tile (0, 0) is tile (40, 39) of the layer.
    return layer->getPositionAt(tile + engine::Vec2(kDrawMarginX, kDrawMarginY));
}

engine::Vec2 MapView::nodeToTile(engine::Vec2 node) const
{
    // The layer's transform is affine in the plane: invert it from the images of three points.
    const engine::Vec2 origin = tileToNode({0, 0});
    // The steps in node space for one tile along x and one along y.
    const engine::Vec2 ex = tileToNode({1, 0}) - origin;
    const engine::Vec2 ey = tileToNode({0, 1}) - origin;
    // Zero when the steps span no plane, as when there is no layer and all three points are (0,
    // 0).
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (det == 0)
        return {};
    const engine::Vec2 d = node - origin;
    // Cramer's rule. With ex = (10, -5), ey = (-10, -5) and d = (0, -10), det is -100 and the tile
    // is (1, 1).
    return {(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det};
}

MapView::WholeTile MapView::wholeTile(engine::Vec2 tile)
{
    // 3.4 gives 3 and 3.5 gives 4. Floor matters below zero: -0.6 gives -1, where a cast alone
    // would give 0 and count a point off the map as on it.
    return {static_cast<int>(std::floor(tile.x + 0.5F)), static_cast<int>(std::floor(tile.y + 0.5F))};
}

void MapView::setCentre(engine::Vec2 tile)
{
    m_centreTile = {std::clamp(tile.x, 0.0F, static_cast<float>(m_mapWidth - 1)),
                    std::clamp(tile.y, 0.0F, static_cast<float>(m_mapHeight - 1))};
}

void MapView::focus(engine::Vec2 tile)
{
    setCentre(tile);
    if (!m_scrollView)
        return;
    const engine::Vec2 point = tileToNode(m_centreTile);
    const float z = m_scrollView->getZoomScale();
    const engine::Size view = m_scrollView->getViewSize();
    // Solves offset + point * zoom = middle of the view. For a view 800 wide at zoom 2, point x
    // 1000 gives 400 - 2000 = -1600; `middlePoint` inverts this.
    m_scrollView->setContentOffset({view.width / 2 - point.x * z, view.height / 2 - point.y * z});
}

engine::Vec2 MapView::middlePoint() const
{
    const engine::Size view = m_scrollView->getViewSize();
    const engine::Vec2 offset = m_scrollView->getContentOffset();
    const float z = m_scrollView->getZoomScale();
    return {(view.width / 2 - offset.x) / z, (view.height / 2 - offset.y) / z};
}

bool MapView::takeCentre()
{
    const engine::Vec2 tile = nodeToTile(middlePoint());
    m_centreTile = {std::clamp(tile.x, 0.0F, static_cast<float>(m_mapWidth - 1)),
                    std::clamp(tile.y, 0.0F, static_cast<float>(m_mapHeight - 1))};
    // Clamping leaves a tile inside the map untouched, so exact equality means that no edge was
    // passed.
    if (m_centreTile == tile || m_recentring)
        return true;
    // Past an edge: the clamped tile goes back to the middle of the view. The way back through the node space may
    // miss the edge by a rounding, so the move that this makes is taken as it comes.
    const engine::Vec2 point = tileToNode(m_centreTile);
    const engine::Size view = m_scrollView->getViewSize();
    const float z = m_scrollView->getZoomScale();
    // The move below reports itself and can re-enter this method; the flag makes that inner call
    // accept the centre as it is instead of correcting it again without end.
    m_recentring = true;
    m_scrollView->setContentOffset({view.width / 2 - point.x * z, view.height / 2 - point.y * z});
    m_recentring = false;
    return false;
}

// Asking consumes the movement: a second call at the same position answers false unless a drag is
// on.
bool MapView::movedSinceLastAsked()
{
    const engine::Vec2 at = m_container ? m_container->getPosition() : engine::Vec2{};
    const bool moving = (m_scrollView && m_scrollView->isDragging()) || at != m_lastContainerPos;
    m_lastContainerPos = at;
    return moving;
}

MapViewport MapView::measure() const
{
    if (!m_scrollView)
        return {};
    const engine::Size view = m_scrollView->getViewSize();
    const engine::Vec2 offset = m_scrollView->getContentOffset();
    const float z = m_scrollView->getZoomScale();
    MapViewport viewport;
    // The offset is the content's shift in zoomed units: -1600 at zoom 2 puts the left side at
    // 800, and a view 800 wide ends at 1200.
    viewport.left = -offset.x / z;
    viewport.bottom = -offset.y / z;
    viewport.right = viewport.left + view.width / z;
    viewport.top = viewport.bottom + view.height / z;
    // Tile axes may run aslant to the view, so opposite corners alone would not give the extremes.
    // The resulting box can hold tiles that are off the screen.
    const engine::Vec2 corners[4] = {
        nodeToTile({viewport.left, viewport.bottom}), nodeToTile({viewport.right, viewport.bottom}),
        nodeToTile({viewport.left, viewport.top}), nodeToTile({viewport.right, viewport.top})};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const engine::Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    viewport.tiles = {minX, minY, maxX - minX, maxY - minY};
    return viewport;
}

bool MapView::refreshViewport()
{
    const MapViewport now = measure();
    const bool changed = !(now == m_viewport);
    m_viewport = now;
    if (!m_tileMap)
        return changed;
    // Each layer takes the view's rectangle in its own space.
    const engine::Rect inContainer{now.left, now.bottom, now.right - now.left, now.top - now.bottom};
    // A layer's points pass through its own transform, then the map's, to reach the container; the
    // inverse of that product brings the view's rectangle back into the layer.
    const engine::Mat4& mapToContainer = m_tileMap->getNodeToParentTransform();
    for (const engine::Ref<engine::Node>& child : m_tileMap->getChildren()) {
        if (auto* layer = dynamic_cast<sseasy::TMXLayer*>(child.get()))
            layer->setViewRect(
                (mapToContainer * layer->getNodeToParentTransform()).inverse().transformRect(inContainer));
    }
    return changed;
}

// Needs a built view, as the arrows go into its container and take their z order from the base
// found there. They stay hidden until `showEdgeArrows` opens them.
void MapView::createEdgeArrows(std::function<void(int image)> onTap)
{
    for (int arrow = 0; arrow < 4; ++arrow) {
        const int image = kArrowImages[arrow];
        auto* widget =
            engine::create<engine::ImageView>(CImagePathConfig::singleton()->getPath(MapEdgeArrows::imageKey(image)));
        widget->setAnchorPoint(kArrowAnchors[arrow]);
        widget->setLocalZOrder(static_cast<int>(m_zBase));
        widget->onClick([onTap, image] { onTap(image); });
        widget->setVisible(false);
        m_container->addChild(widget);
        m_edgeArrows[static_cast<size_t>(arrow)] = widget;
    }
    computeCorners();
}

void MapView::showEdgeArrows(const std::array<bool, 4>& open)
{
    for (size_t arrow = 0; arrow < 4; ++arrow)
        safeVisible(m_edgeArrows[arrow], open[arrow]);
}

void MapView::computeCorners()
{
    // Takes layer tiles: subtracting the margin cancels the one `tileToNode` adds. For a 1200 map,
    // outer L is server tile (0, 1200) and inner L is (2, 1198).
    const auto cell = [this](float x, float y) { return tileToNode({x - kDrawMarginX, y - kDrawMarginY}); };
    const float w = static_cast<float>(m_mapWidth);
    const float h = static_cast<float>(m_mapHeight);
    m_outerCorners = {cell(40, 39 + h), cell(40, 39), cell(40 + w, 39), cell(40 + w, 39 + h)};
    m_innerCorners = {cell(42, 37 + h), cell(42, 41), cell(38 + w, 41), cell(38 + w, 37 + h)};
}

// Moves just the two arrows whose edges meet at the corner p is near; the others keep their place,
// and near the middle of the map none moves. The left and right corners are tested first, so they
// win over bottom and top.
void MapView::placeEdgeArrows(engine::Vec2 p)
{
    const auto& [L, T, R, B] = m_outerCorners;
    const auto& inner = m_innerCorners;
    const auto place = [this](Arrow arrow, engine::Vec2 at) {
        if (engine::Widget* widget = m_edgeArrows[arrow])
            widget->setPosition(at);
    };
    if (p.x < (L.x + T.x) / 2) {
        // Stops the pair two tiles short of the corner, where both arrows would otherwise meet on
        // one point.
        const float x = std::max(p.x, inner[kL].x);
        place(kTowardsLeft, pointAtX(L, T, x));
        place(kTowardsBelow, pointAtX(L, B, x));
    } else if (p.x > (T.x + R.x) / 2) {
        const float x = std::min(p.x, inner[kR].x);
        place(kTowardsAbove, pointAtX(R, T, x));
        place(kTowardsRight, pointAtX(R, B, x));
    } else if (p.y < (L.y + B.y) / 2) {
        // Finds the edge's height at p.x, raises it to the inner corner's, then turns it back into
        // a point. When p.x is left of B, the right edge has no point there, so `pointAtX` gives B
        // and the right arrow waits at the inner corner's height.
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

void MapView::zoomByWheel(float scrollY)
{
    // A positive scroll shrinks the scale, zero or less enlarges it. The steps multiply, so one
    // each way leaves 0.99 of the zoom.
    if (m_scrollView)
        m_scrollView->setZoomScale(m_scrollView->getZoomScale() * (scrollY > 0 ? 0.9F : 1.1F));
}
