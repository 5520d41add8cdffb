#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"

#include <array>
#include <functional>

class CachedTMXTileMap;

namespace engine {
class Node;
class ScrollView;
class Widget;
} // namespace engine

namespace sseasy {
class TMXLayer;
}

/// What the world map's view shows in one frame: the rectangle in map-node space, and the tiles whose middle lies
/// in it, widened to whole tiles. It is computed once a frame and drives both the ground's blocks and the models.
struct MapViewport {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    /// Server tiles, with their fractions: the smallest and largest x and y of the four corners.
    engine::Rect tiles;

    bool operator==(const MapViewport&) const = default;
    /// Whether a rectangle of map-node space lies wholly outside.
    bool excludes(float rectLeft, float rectBottom, float rectRight, float rectTop) const
    {
        return rectRight < left || rectLeft > right || rectTop < bottom || rectBottom > top;
    }
};

/// The world map's view: the scroll view over the tiled map, its zoom, the centre tile and the conversions between
/// tiles and map-node points, the arrows along the map's edges, and the viewport of each frame. It knows nothing of
/// the objects on the map.
class MapView {
public:
    /// Server tiles start this far into the layer "normal" when drawn.
    static constexpr int kDrawMarginX = 40;
    static constexpr int kDrawMarginY = 39;
    /// The depth of the world map's tiled map, built at load and kept for the run, which the view draws: a layer's
    /// block is the layer halved depth - 1 times on each axis, so 80 tiles a side for the sample map's 1,280.
    static constexpr unsigned kStoredMapDepth = 5;
    /// The depth asked for when the view is built while no map is kept, as tests do: blocks of 40 tiles.
    static constexpr unsigned kDrawnMapDepth = 6;
    /// The side of a ground block of the kept world map, in tiles.
    static constexpr int kGroundBlockTiles = 80;

    MapView();
    ~MapView();

    /// Builds the tiled map of `file`, the scroll view over it and its container, under `parent`; false when the
    /// file does not parse.
    bool build(const char* file, engine::Node* parent, engine::Size viewSize);
    /// Takes it all off the screen and lets it go.
    void teardown();
    bool isBuilt() const { return m_scrollView != nullptr; }

    engine::ScrollView* scrollView() const { return m_scrollView; }
    engine::Node* container() const { return m_container; }
    engine::Node* root() const { return m_root; }
    CachedTMXTileMap* tileMap() const { return m_tileMap; }
    sseasy::TMXLayer* groundLayer(size_t index) const { return m_groundLayers[index]; }

    /// The map's size in server tiles.
    int mapWidth() const { return m_mapWidth; }
    int mapHeight() const { return m_mapHeight; }
    void setMapSize(int width, int height);
    /// The map-node y of tile (0, 0); the models' z orders count from it.
    float zBase() const { return m_zBase; }

    /// The map node's point of a tile point: the tile plus the layer's margin, through the ground layer, or that of
    /// the stored map while the view is not built.
    engine::Vec2 tileToNode(engine::Vec2 tile) const;
    /// The other way, in tiles with their fractions.
    engine::Vec2 nodeToTile(engine::Vec2 node) const;
    /// The tile that a point in tiles with their fractions falls on. A tile spans half a tile around its centre, for
    /// every tap and drag on the map: cutting the fractions off would shift every tile by half its width.
    struct WholeTile {
        int x = 0;
        int y = 0;
    };
    static WholeTile wholeTile(engine::Vec2 tile);

    engine::Vec2 centre() const { return m_centreTile; }
    /// Takes a tile as the centre, clamped to the map, without moving the view.
    void setCentre(engine::Vec2 tile);
    /// Centres the view on a tile, clamped to the map.
    void focus(engine::Vec2 tile);
    /// After the view moved: takes the centre tile from it. A view moved past an edge is moved back, once, and then
    /// false is answered, as the move back reports itself.
    bool takeCentre();
    /// The map-node point in the middle of the view.
    engine::Vec2 middlePoint() const;

    /// Whether the view is dragged or moved since the last call, or since it was last shown.
    bool movedSinceLastAsked();
    void forgetMotion() { m_lastContainerPos = {}; }

    /// The viewport of the scroll view as it stands; an empty one while the view is not built.
    MapViewport measure() const;
    /// The frame's viewport, once the view has been built and a frame has ended.
    const MapViewport& viewport() const { return m_viewport; }
    /// Measures the viewport and hands it to the ground layers; true when it changed since the last frame.
    bool refreshViewport();

    /// The arrows towards the neighbouring realms along the map's edges; `onTap` gets the arrow's image number.
    void createEdgeArrows(std::function<void(int image)> onTap);
    /// Shows the arrow towards grid x - 1, y - 1, y + 1 and x + 1 where `open` says.
    void showEdgeArrows(const std::array<bool, 4>& open);
    /// Slides the edge arrows along the map's edges beside a map-node point.
    void placeEdgeArrows(engine::Vec2 point);

    /// The wheel zooms the view in or out.
    void zoomByWheel(float scrollY);

private:
    void computeCorners();

    engine::Ref<CachedTMXTileMap> m_tileMap;
    sseasy::TMXLayer* m_normalLayer = nullptr;
    std::array<sseasy::TMXLayer*, 3> m_groundLayers{};
    engine::Ref<engine::ScrollView> m_scrollView;
    engine::Node* m_container = nullptr;
    engine::Ref<engine::Node> m_root;

    int m_mapWidth = 1200;
    int m_mapHeight = 1200;
    engine::Vec2 m_centreTile;
    /// Set while the view is moved back from past an edge.
    bool m_recentring = false;
    float m_zBase = 0;
    engine::Vec2 m_lastContainerPos;
    MapViewport m_viewport;

    /// Towards grid x - 1, y - 1, y + 1 and x + 1.
    std::array<engine::Ref<engine::Widget>, 4> m_edgeArrows;
    /// Map-node points of the tiles (0, 1200), (0, 0), (1200, 0) and (1200, 1200), and of those two tiles inside.
    std::array<engine::Vec2, 4> m_outerCorners{};
    std::array<engine::Vec2, 4> m_innerCorners{};
};
