#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/scene/Node.h"
#include "Engine/tilemap/TMXMapInfo.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace sseasy {

class TMXBlock;

/// One layer of a tiled map. It draws no tile itself: whenever its transform changes it works out which tiles the
/// window shows, makes the blocks that cover them, shows, hides and frees blocks, and tells the block callback.
class TMXLayer : public engine::Node {
public:
    using BlockCallback = std::function<void(TMXBlock* block, bool visible)>;

    /// Above this many blocks, a cull frees those that left the view; below, it only hides them.
    static constexpr size_t kBlocksKeptHidden = 4;

    TMXLayer();
    ~TMXLayer() override;

    static TMXLayer* create(engine::TMXTilesetInfo* tileset, engine::TMXLayerInfo* layer, engine::TMXMapInfo* mapInfo,
                            unsigned blockDepth);

    bool initWithTilesetInfo(engine::TMXTilesetInfo* tileset, engine::TMXLayerInfo* layer, engine::TMXMapInfo* mapInfo);
    /// Notes the animated tiles and reads the layer's own properties; run once after creation.
    void setupTiles();
    void checkGIDforAnimation();
    /// Whether the tile at that index shows an animation of the tileset: it is drawn as a sprite of its own, not by
    /// a quad. Kept beside the tiles, so that a tile's value is its flips and its 13-bit id alone.
    bool isAnimatedTile(int index) const { return m_animatedTiles.contains(index); }
    void parseInternalProperties();

    void setBlockDepth(unsigned depth);
    /// The layer size halved depth - 1 times on each axis, in whole tiles.
    void calculateBlockSize();

    engine::Vec2 calculateLayerOffset(engine::Vec2 offsetInTiles) const;
    engine::Mat4 tileToNodeTransform();
    const engine::Mat4& getTileToNodeTransform() const { return m_tileToNode; }
    /// The node position of a tile's corner.
    engine::Vec2 getPositionAt(engine::Vec2 tile) const;
    int getVertexZForPos(engine::Vec2 tile) const;

    void draw(engine::Renderer& renderer, const engine::Mat4& world) override;
    /// The rectangle of its own space that the view shows, handed over by whoever moves the view before the draw.
    /// Once it has one, its draw takes the blocks from it instead of from the window and the draw's transform.
    void setViewRect(const engine::Rect& rect);
    void updateBlocks(const engine::Rect& visibleRect);
    /// Whether some block holds the tile point, edges included.
    bool isInBlocks(float x, float y) const;
    TMXBlock* createBlock(float x, float y);
    /// Shows the blocks that meet `rect`; hides the others, or with `free` removes them. True when one was removed.
    bool updataTmxBlock(const engine::Rect& rect, bool free);
    void clearTmxBlock();

    /// Without the flip bits, which go to `flags`.
    uint32_t getTileGIDAt(engine::Vec2 tile, uint16_t* flags = nullptr) const;
    /// Turns the tile into a sprite of its own, or answers the one it already is; null where there is no tile.
    engine::Sprite* getTileAt(engine::Vec2 tile);
    void removeTileAt(engine::Vec2 tile);
    void setTileGID(uint32_t gid, engine::Vec2 tile, uint16_t flags = 0);
    void setupTileSprite(engine::Sprite* sprite, engine::Vec2 tile, uint32_t gid);
    void setFlaggedTileGIDByIndex(int index, uint16_t value);
    void removeChild(engine::Node* child, bool cleanup = true) override;

    std::string getProperty(const std::string& name) const;
    void setMipMap();
    void setAntiAlias();
    void setAlias();

    const std::string& getLayerName() const { return m_layerName; }
    engine::Size getLayerSize() const { return m_layerSize; }
    engine::Size getMapTileSize() const { return m_mapTileSize; }
    engine::Size getBlockSize() const { return m_blockSize; }
    int getBlockDepth() const { return m_blockDepth; }
    engine::TMXOrientation getLayerOrientation() const { return m_orientation; }
    /// Shared with the layer record; writing a value behind the renderer's back is not seen by built blocks.
    uint16_t* getTiles() const { return m_tiles; }
    engine::TMXTilesetInfo* getTileSet() const { return m_tileset; }
    engine::TMXLayerInfo* getLayerInfo() const { return m_layerInfo; }
    engine::Texture* getTexture() const { return m_texture; }
    engine::Texture* getAlphaTexture() const { return m_alphaTexture; }
    const std::vector<TMXBlock*>& getBlocks() const { return m_blocks; }
    /// In tiles, as of the last cull.
    const engine::Rect& getVisibleTileRect() const { return m_visibleTileRect; }
    int getVertexZValue() const { return m_vertexZValue; }
    bool isAutomaticVertexZ() const { return m_useAutomaticVertexZ; }
    float getAlphaFuncValue() const { return m_alphaFuncValue; }
    uint8_t getLayerOpacity() const { return m_layerOpacity; }

    void setBlockChangeCallback(BlockCallback callback) { m_blockChange = std::move(callback); }

    /// The world map sets these directly.
    bool m_alphaTest = false;
    bool m_premultipliedAlpha = true;

private:
    void notify(TMXBlock* block, bool visible);
    /// The tile at that index changed: the next draw culls, and the block that holds a new or changed tile builds
    /// its quads again.
    void tileChanged(int index);
    void noteAnimation(int index);
    /// 0 for a tile outside the layer.
    uint16_t tileValueAt(int x, int y) const;

    std::string m_layerName;
    engine::Size m_layerSize;
    engine::Size m_mapTileSize;
    uint16_t* m_tiles = nullptr;
    engine::Ref<engine::TMXTilesetInfo> m_tileset;
    engine::TMXOrientation m_orientation = engine::TMXOrientation::Orthogonal;
    engine::TMXProperties m_properties;
    engine::Ref<engine::Texture> m_texture;
    engine::Ref<engine::Texture> m_alphaTexture;
    engine::Ref<engine::TMXLayerInfo> m_layerInfo;
    int m_vertexZValue = 0;
    bool m_useAutomaticVertexZ = false;
    float m_alphaFuncValue = 0;
    uint8_t m_layerOpacity = 255;
    engine::Mat4 m_tileToNode;
    engine::Mat4 m_nodeToTile;

    struct TileSprite {
        engine::Sprite* sprite = nullptr;
        uint32_t gid = 0;
    };
    /// Tiles that were turned into sprites, by index; the sprites are children of the layer.
    std::unordered_map<int, TileSprite> m_spriteTiles;
    std::unordered_set<int> m_animatedTiles;

    bool m_cullDirty = true;
    std::vector<TMXBlock*> m_blocks;
    engine::Size m_blockSize;
    engine::Rect m_visibleTileRect;
    engine::Rect m_viewRect;
    bool m_hasViewRect = false;
    int m_blockDepth = 1;
    BlockCallback m_blockChange;
    /// The transform of the last cull; another one means the view moved.
    engine::Mat4 m_lastWorld;
    bool m_hasCulled = false;

    friend class TMXBlock;
};

} // namespace sseasy
