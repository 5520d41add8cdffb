/*
 * Keeps one map layer's tile values, the affine maps between tile and node space, and the set of
 * blocks that covers what is in view. A draw that finds the view moved or the cull marked dirty
 * turns the visible rectangle into tiles, creates the blocks missing under it, then hides or frees
 * the rest. Edits write the shared tile array first and then report the index, which updates the
 * animation set, forces a cull and has the affected block rebuild its quads. A tile can also be
 * taken out of the array and live on as a child sprite; its value is then kept in the sprite
 * record, and the array holds 0 in its place.
 */
#include "map/tmx/TMXLayer.h"

#include "Engine/render/Sprite.h"
#include "Engine/render/Texture.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Director.h"
#include "map/tmx/TMXBlock.h"

#include <algorithm>
#include <cmath>

namespace sseasy {

using engine::Mat4;
using engine::Rect;
using engine::Size;
using engine::TMXOrientation;
using engine::Vec2;

namespace {

/// Points per pixel are one in this engine: the design resolution does the scaling.
constexpr float kContentScale = 1;

// Builds a 2D transform in column-major order: x' = a*x + c*y + tx and y' = b*x + d*y + ty. The
// entries not written keep what a default Mat4 gives them.
Mat4 affine(float a, float b, float c, float d, float tx, float ty)
{
    Mat4 m;
    m.m[0] = a;
    m.m[1] = b;
    m.m[4] = c;
    m.m[5] = d;
    m.m[12] = tx;
    m.m[13] = ty;
    return m;
}

// An empty name gives null, which callers take as "no such texture". For a deferred image the
// cache is handed the expected size as well, floored to whole pixels.
engine::Texture* loadTexture(const std::string& file, bool deferred, Size imageSize)
{
    if (file.empty())
        return nullptr;
    auto& cache = engine::TextureCache::instance();
    if (!deferred)
        return cache.load(file);
    return cache.tryAdd(file, {std::floor(imageSize.width), std::floor(imageSize.height)});
}

} // namespace

// Both are defined here and not in the header, which only forward-declares engine::Texture, the
// type two of the Ref members hold.
TMXLayer::TMXLayer() = default;
TMXLayer::~TMXLayer() = default;

TMXLayer* TMXLayer::create(engine::TMXTilesetInfo* tileset, engine::TMXLayerInfo* layer, engine::TMXMapInfo* mapInfo,
                           unsigned blockDepth)
{
    auto* created = engine::create<TMXLayer>();
    // The layer size is not known yet, so the block size worked out by this call is provisional;
    // initWithTilesetInfo computes it again from the real size and the depth stored here.
    created->setBlockDepth(blockDepth);
    created->initWithTilesetInfo(tileset, layer, mapInfo);
    return created;
}

void TMXLayer::setBlockDepth(unsigned depth)
{
    // Depth 0 counts as 1, which means no halving: a single block spans the whole layer.
    m_blockDepth = static_cast<int>(std::max(depth, 1U));
    calculateBlockSize();
}

// Halves with integer division, so fractions are dropped at each step: a 100x60 layer at depth 3
// goes 50x30, then 25x15. A 5-wide layer at depth 4 goes 2, 1, 0 and is raised back to 1.
void TMXLayer::calculateBlockSize()
{
    int width = static_cast<int>(m_layerSize.width);
    int height = static_cast<int>(m_layerSize.height);
    for (int halving = 1; halving < m_blockDepth; ++halving) {
        width /= 2;
        height /= 2;
    }
    // A block is never empty, or the blocks under a view could not be counted.
    m_blockSize = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// The tileset may be null, which leaves the layer without textures; the layer record and the map
// info are read without a check and must exist.
bool TMXLayer::initWithTilesetInfo(engine::TMXTilesetInfo* tileset, engine::TMXLayerInfo* layer,
                                   engine::TMXMapInfo* mapInfo)
{
    if (tileset) {
        m_texture = loadTexture(tileset->sourceImage, tileset->deferredTexture, tileset->imageSize);
        m_alphaTexture = loadTexture(tileset->alphaImage, tileset->deferredTexture, tileset->imageSize);
        if (m_texture && m_alphaTexture)
            m_texture->setAlphaTexture(m_alphaTexture);
    }

    m_layerName = layer->name;
    m_layerSize = layer->getLayerSize();
    // A bare pointer into the record's own vector. It holds only while that vector is not resized
    // and the record lives, which the reference taken on the next line sees to. Edits made through
    // it change the record too.
    m_tiles = layer->tiles.data();
    m_layerInfo = layer;
    m_layerOpacity = layer->opacity;
    m_properties = layer->properties;

    m_tileset = tileset;
    m_mapTileSize = mapInfo->tileSize;
    m_orientation = mapInfo->orientation;
    calculateBlockSize();

    const Vec2 offset = calculateLayerOffset(layer->offset);
    setPosition(offset * (1 / kContentScale));
    setContentSize({m_layerSize.width * m_mapTileSize.width / kContentScale,
                    m_layerSize.height * m_mapTileSize.height / kContentScale});

    // Needs the layer size, tile size and orientation set above; it also stores the inverse that
    // culling depends on.
    tileToNodeTransform();
    m_vertexZValue = 0;
    m_useAutomaticVertexZ = false;
    m_blocks.clear();
    return true;
}

void TMXLayer::setupTiles()
{
    if (m_texture) {
        m_texture->setFilter(engine::Texture::Filter::Linear);
        if (m_alphaTexture)
            m_alphaTexture->setFilter(engine::Texture::Filter::Linear);
        // Animations are looked up only for a layer that has a texture, while the properties below
        // are read either way.
        checkGIDforAnimation();
    }
    parseInternalProperties();
}

void TMXLayer::checkGIDforAnimation()
{
    // Cleared before the early return, so that a tileset without animations also leaves no stale
    // entries behind.
    m_animatedTiles.clear();
    if (!m_tileset || !m_tileset->hasAnimations())
        return;
    const size_t count = m_layerInfo->tiles.size();
    for (size_t i = 0; i < count; ++i)
        noteAnimation(static_cast<int>(i));
}

// Brings the animation set in line with the value now in the array, adding or erasing as needed.
// The new value must therefore be written before this is called. Flip bits are masked off first,
// since animations are looked up by id alone.
void TMXLayer::noteAnimation(int index)
{
    const uint16_t value = m_tiles[index];
    if (value != 0 && m_tileset && m_tileset->animationFor(value & engine::tmx::kGidMask))
        m_animatedTiles.insert(index);
    else
        m_animatedTiles.erase(index);
}

// "cc_vertexz" is either the word "automatic" or a whole number used for every tile. Text that
// does not start with a number parses as 0. The alpha value is read only in the automatic case.
void TMXLayer::parseInternalProperties()
{
    const auto vertexZ = m_properties.find("cc_vertexz");
    if (vertexZ == m_properties.end())
        return;
    if (vertexZ->second == "automatic") {
        m_useAutomaticVertexZ = true;
        const auto alpha = m_properties.find("cc_alpha_func");
        m_alphaFuncValue = alpha == m_properties.end() ? 0 : std::strtof(alpha->second.c_str(), nullptr);
    } else {
        m_vertexZValue = static_cast<int>(std::strtol(vertexZ->second.c_str(), nullptr, 10));
    }
}

// Converts an offset in tiles to node units. Tile rows grow downwards and node y upwards, hence
// the minus: with 32x32 tiles, an orthogonal offset of (2, 3) becomes (64, -96). Orientations
// other than these two get no offset.
Vec2 TMXLayer::calculateLayerOffset(Vec2 offset) const
{
    const float w = m_mapTileSize.width;
    const float h = m_mapTileSize.height;
    switch (m_orientation) {
    case TMXOrientation::Orthogonal:
        return {offset.x * w, -offset.y * h};
    case TMXOrientation::Isometric:
        return {w / 2 * (offset.x - offset.y), h / 2 * (-offset.x - offset.y)};
    default:
        return {};
    }
}

// Recomputes both directions together, so that m_nodeToTile stays the inverse of m_tileToNode. The
// last row lands at y = 0: in an orthogonal layer 10 rows high with 32x32 tiles, tile (2, 3) maps
// to (64, 192), because 288 - 3 * 32 = 192.
Mat4 TMXLayer::tileToNodeTransform()
{
    const float w = m_mapTileSize.width / kContentScale;
    const float h = m_mapTileSize.height / kContentScale;
    const float W = m_layerSize.width;
    const float H = m_layerSize.height;
    switch (m_orientation) {
    case TMXOrientation::Orthogonal:
        m_tileToNode = affine(w, 0, 0, -h, 0, h * (H - 1));
        break;
    case TMXOrientation::Hexagonal:
        m_tileToNode = affine(0.8660254f * h, -0.5f * h, 0, -h, 0, h * (H - 1));
        break;
    case TMXOrientation::Isometric:
        // With 64x32 tiles on a 10x10 layer, tile (0, 0) maps to (288, 288). One step in x moves
        // it by (32, -16) and one step in y by (-32, -16).
        m_tileToNode = affine(0.5f * w, -0.5f * h, -0.5f * w, -0.5f * h, 0.5f * w * (W - 1), h * (H - 1));
        break;
    default:
        m_tileToNode = Mat4();
        break;
    }
    m_nodeToTile = m_tileToNode.inverse();
    return m_tileToNode;
}

Vec2 TMXLayer::getPositionAt(Vec2 tile) const
{
    return m_tileToNode.transformPoint(tile);
}

// In automatic mode Z grows towards the bottom of the map. With 10 rows, an orthogonal layer runs
// from -10 in row 0 to -1 in row 9; a 10x10 isometric one from -20 at (0, 0) to -2 at (9, 9). As a
// block has one primitive per Z, automatic mode costs it more draw calls.
int TMXLayer::getVertexZForPos(Vec2 tile) const
{
    if (!m_useAutomaticVertexZ)
        return m_vertexZValue;
    const int W = static_cast<int>(m_layerSize.width);
    const int H = static_cast<int>(m_layerSize.height);
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    switch (m_orientation) {
    case TMXOrientation::Orthogonal:
        return -(H - y);
    case TMXOrientation::Isometric:
        return -((W + H) - (x + y));
    default:
        return 0;
    }
}

uint16_t TMXLayer::tileValueAt(int x, int y) const
{
    const int width = static_cast<int>(m_layerSize.width);
    if (x < 0 || y < 0 || x >= width || y >= static_cast<int>(m_layerSize.height))
        return 0;
    return m_tiles[x + y * width];
}

void TMXLayer::setViewRect(const Rect& rect)
{
    // Handing over the same rectangle again leaves the cull as it is, so a resting view costs
    // nothing per frame.
    if (m_hasViewRect && rect == m_viewRect)
        return;
    m_viewRect = rect;
    m_hasViewRect = true;
    m_cullDirty = true;
}

void TMXLayer::draw(engine::Renderer& /*renderer*/, const Mat4& world)
{
    // Once a view rectangle was set, the world transform is ignored and only m_cullDirty decides
    // whether to cull again.
    if (m_hasViewRect) {
        if (m_hasCulled && !m_cullDirty)
            return;
        m_hasCulled = true;
        updateBlocks(m_viewRect);
        m_cullDirty = false;
        return;
    }
    // m_lastWorld means nothing before the first cull, so m_hasCulled forces that one.
    const bool moved = !m_hasCulled || !(world == m_lastWorld);
    if (!moved && !m_cullDirty)
        return;
    m_lastWorld = world;
    m_hasCulled = true;
    const Size window = engine::Director::instance().getWinSize();
    // The inverse brings the window rectangle into the layer's own space, which updateBlocks
    // expects.
    updateBlocks(world.inverse().transformRect({0, 0, window.width, window.height}));
    m_cullDirty = false;
}

// Works out the visible tiles, creates the missing blocks, then shows, hides or frees. Creation
// comes first, so the count that decides about freeing includes the new blocks.
void TMXLayer::updateBlocks(const Rect& visibleRect)
{
    Rect tiles = m_nodeToTile.transformRect(visibleRect);
    // A tile's node position is its lower corner, so its body lies at smaller tile y. With 10 rows
    // of height 32, a view over node y 0 to 64 gives tile y 7 to 9; adding 1 makes it 8 to 10,
    // which are rows 8 and 9.
    tiles.origin.y += 1;
    const float left = std::floor(tiles.minX());
    const float top = std::floor(tiles.minY());
    const float width = std::ceil(tiles.maxX()) - left;
    const float height = std::ceil(tiles.maxY()) - top;

    // Tiles larger than the map's grid reach into neighbouring cells, so the range is widened or
    // their images would vanish at the view's edge. Images of 64 on a grid of 32 add ceil(2) - 1 =
    // 1 tile on each side.
    float overX = 0;
    float overY = 0;
    if (m_tileset) {
        const float largest = std::max(m_tileset->tileSize.width, m_tileset->tileSize.height) / kContentScale;
        if (m_orientation == TMXOrientation::Orthogonal) {
            overX = std::max(std::ceil(largest / m_mapTileSize.width) - 1, 0.0f);
            overY = std::max(std::ceil(largest / m_mapTileSize.height) - 1, 0.0f);
        } else if (m_orientation == TMXOrientation::Isometric) {
            // Only the extent of this rectangle matters; the translation in the transform drops
            // out when the minimum is taken from the maximum.
            const Rect extra = m_nodeToTile.transformRect(
                {0, 0, std::max(largest - m_mapTileSize.width, 0.0f), std::max(largest - m_mapTileSize.height, 0.0f)});
            overX = std::ceil(extra.maxX()) - std::floor(extra.minX());
            overY = std::ceil(extra.maxY()) - std::floor(extra.minY());
        }
    }

    const float W = m_layerSize.width;
    const float H = m_layerSize.height;
    const float beginX = std::max(left - overX, 0.0f);
    const float beginY = std::max(top - overY, 0.0f);
    const float endX = std::min(left + width + overX, W);
    const float endY = std::min(top + height + overY, H);

    if (endX > beginX && endY > beginY) {
        // The end values are exclusive, so the block is looked up by the last tile, endX - 1. The
        // test itself may use endX, as a block's far edge counts as inside it.
        if (!isInBlocks(beginX, beginY))
            createBlock(beginX, beginY);
        if (!isInBlocks(endX, beginY))
            createBlock(endX - 1, beginY);
        if (!isInBlocks(beginX, endY))
            createBlock(beginX, endY - 1);
        if (!isInBlocks(endX, endY))
            createBlock(endX - 1, endY - 1);
        // A view wider or taller than a block also needs the blocks between its corners.
        const float stepX = m_blockSize.width;
        const float stepY = m_blockSize.height;
        for (float y = std::floor(beginY / stepY) * stepY; y < endY; y += stepY) {
            for (float x = std::floor(beginX / stepX) * stepX; x < endX; x += stepX) {
                // Tests the block's centre, because a point on a shared edge also counts as inside
                // the neighbour. This also catches a block that the corner tests took for present.
                if (!isInBlocks(x + stepX / 2, y + stepY / 2))
                    createBlock(x, y);
            }
        }
    }

    m_visibleTileRect = {beginX, beginY, std::max(endX - beginX, 0.0f), std::max(endY - beginY, 0.0f)};

    // The new blocks are in the list by now, so the fifth block is the first to make a cull free
    // hidden ones.
    if (m_blocks.size() > kBlocksKeptHidden) {
        updataTmxBlock(m_visibleTileRect, true);
        return;
    }
    for (TMXBlock* block : m_blocks) {
        if (block->getTileRect().intersects(m_visibleTileRect)) {
            if (!block->isVisible()) {
                block->setVisible(true);
                notify(block, true);
            }
            // The block may stay in view while the tiles seen in it change, so it is marked on
            // each cull and not only when it reappears.
            block->diryCullRect();
        } else if (block->isVisible()) {
            block->setVisible(false);
            notify(block, false);
        }
    }
}

bool TMXLayer::isInBlocks(float x, float y) const
{
    return std::any_of(m_blocks.begin(), m_blocks.end(),
                       [point = Vec2(x, y)](const TMXBlock* block) { return block->getTileRect().contains(point); });
}

// Snaps the tile point down to the block grid: with blocks 25 wide, x = 60 gives column 50. It
// does not look for an existing block, so callers must check first or two would cover the same
// tiles.
TMXBlock* TMXLayer::createBlock(float x, float y)
{
    const int column = static_cast<int>(m_blockSize.width * std::floor(x / m_blockSize.width));
    const int row = static_cast<int>(m_blockSize.height * std::floor(y / m_blockSize.height));
    TMXBlock* block = TMXBlock::create(this, m_blockSize, m_mapTileSize, column, row);
    addChild(block);
    m_blocks.push_back(block);
    // The block is already a child and in the list when the callback runs, but the layer's opacity
    // is applied only afterwards and replaces one set there.
    notify(block, true);
    block->setOpacity(m_layerOpacity);
    return block;
}

bool TMXLayer::updataTmxBlock(const Rect& rect, bool free)
{
    bool freed = false;
    for (auto it = m_blocks.begin(); it != m_blocks.end();) {
        TMXBlock* block = *it;
        if (block->getTileRect().intersects(rect)) {
            if (!block->isVisible()) {
                block->setVisible(true);
                notify(block, true);
            }
            block->diryCullRect();
            ++it;
            continue;
        }
        // The callback hears of a block leaving while it still exists, and a block hidden by an
        // earlier cull is not reported a second time.
        if (block->isVisible()) {
            block->setVisible(false);
            notify(block, false);
        }
        if (free) {
            // Taken off the list before it is removed, since the removal may destroy it. The base
            // removeChild is enough here: the override only looks after sprite records.
            it = m_blocks.erase(it);
            Node::removeChild(block, true);
            freed = true;
        } else {
            ++it;
        }
    }
    return freed;
}

// Unlike a cull, this reports every block as gone, including those already hidden.
void TMXLayer::clearTmxBlock()
{
    // The callback may look at the list; it sees every block until the last is told.
    const std::vector<TMXBlock*> blocks = m_blocks;
    for (TMXBlock* block : blocks) {
        notify(block, false);
        block->removeFromParent(true);
    }
    m_blocks.clear();
}

// Calls a copy, so a callback may replace itself while it runs. Culling calls this in the middle
// of its loops over m_blocks, so a callback must not add or remove blocks.
void TMXLayer::notify(TMXBlock* block, bool visible)
{
    if (m_blockChange) {
        const BlockCallback callback = m_blockChange;
        callback(block, visible);
    }
}

void TMXLayer::tileChanged(int index)
{
    noteAnimation(index);
    m_cullDirty = true;
    // A cleared tile only leaves the indices at the next cull; a new or changed one needs its quad.
    if (m_tiles[index] == 0)
        return;
    const int width = static_cast<int>(m_layerSize.width);
    for (TMXBlock* block : m_blocks) {
        // Turns the index back into a column and a row: in a layer 10 wide, index 23 is tile (3,
        // 2).
        if (block->getIndexInBlock(index % width, index / width) >= 0)
            block->rebuildQuads();
    }
}

uint32_t TMXLayer::getTileGIDAt(Vec2 tile, uint16_t* flags) const
{
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    const int width = static_cast<int>(m_layerSize.width);
    uint16_t value = tileValueAt(x, y);
    // A tile that became a sprite reads 0 in the array; its record still has the full value, flips
    // included.
    if (const auto sprite = m_spriteTiles.find(x + y * width); sprite != m_spriteTiles.end() && value == 0)
        value = static_cast<uint16_t>(sprite->second.gid);
    if (flags)
        *flags = value & engine::tmx::kFlipMask;
    return value & engine::tmx::kGidMask;
}

engine::Sprite* TMXLayer::getTileAt(Vec2 tile)
{
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    const int width = static_cast<int>(m_layerSize.width);
    if (x < 0 || y < 0 || x >= width || y >= static_cast<int>(m_layerSize.height))
        return nullptr;
    const int index = x + y * width;
    // Asking again for the same tile gives the same sprite, not a second one.
    if (const auto found = m_spriteTiles.find(index); found != m_spriteTiles.end())
        return found->second.sprite;
    const uint16_t value = m_tiles[index];
    const uint32_t gid = value & engine::tmx::kGidMask;
    if (gid == 0 || !m_texture || !m_tileset)
        return nullptr;

    auto* sprite = engine::create<engine::Sprite>(m_texture.get());
    if (!sprite)
        return nullptr;
    const Rect rect = m_tileset->getRectForGID(gid);
    sprite->setTextureRect({rect.origin * (1 / kContentScale), rect.size * (1 / kContentScale)});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(getPositionAt(tile));
    sprite->setPositionZ(static_cast<float>(getVertexZForPos(tile)));
    sprite->setOpacity(m_layerOpacity);
    // removeChild finds the sprite's record by this tag, so it must stay the tile index.
    sprite->setTag(index);
    addChild(sprite, index);
    m_spriteTiles[index] = {sprite, value};
    // Without this the tile would show twice, as a quad and as a sprite. The cleared value needs
    // only a new cull, not a rebuild.
    m_tiles[index] = 0;
    tileChanged(index);
    return sprite;
}

void TMXLayer::removeTileAt(Vec2 tile)
{
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    const int width = static_cast<int>(m_layerSize.width);
    if (x < 0 || y < 0 || x >= width || y >= static_cast<int>(m_layerSize.height))
        return;
    const int index = x + y * width;
    // Clears the array value and the sprite, whichever is there. The override of removeChild also
    // drops the sprite's record.
    if (m_tiles[index] != 0) {
        m_tiles[index] = 0;
        tileChanged(index);
    }
    if (const auto found = m_spriteTiles.find(index); found != m_spriteTiles.end())
        removeChild(found->second.sprite, true);
}

void TMXLayer::setTileGID(uint32_t gid, Vec2 tile, uint16_t flags)
{
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    const int width = static_cast<int>(m_layerSize.width);
    if (x < 0 || y < 0 || x >= width || y >= static_cast<int>(m_layerSize.height))
        return;
    uint16_t currentFlags = 0;
    const uint32_t current = getTileGIDAt(tile, &currentFlags);
    // Setting what is already there does nothing, which spares a rebuild of the block's quads.
    if (current == gid && currentFlags == flags)
        return;
    if (gid == 0) {
        removeTileAt(tile);
        return;
    }
    const int index = x + y * width;
    const auto value = static_cast<uint16_t>((gid & engine::tmx::kGidMask) | flags);
    // For a tile that is a sprite, the sprite and its record are changed and the array keeps its
    // 0, so no block is touched.
    if (const auto found = m_spriteTiles.find(index); found != m_spriteTiles.end()) {
        engine::Sprite* sprite = found->second.sprite;
        const Rect rect = m_tileset->getRectForGID(gid);
        sprite->setTextureRect({rect.origin * (1 / kContentScale), rect.size * (1 / kContentScale)});
        sprite->setLocalZOrder(index);
        if (flags != 0)
            setupTileSprite(sprite, tile, value);
        found->second.gid = value;
        return;
    }
    setFlaggedTileGIDByIndex(index, value);
}

void TMXLayer::setupTileSprite(engine::Sprite* sprite, Vec2 tile, uint32_t gid)
{
    sprite->setPosition(getPositionAt(tile));
    sprite->setPositionZ(static_cast<float>(getVertexZForPos(tile)));
    sprite->setAnchorPoint({0, 0});
    sprite->setOpacity(m_layerOpacity);
    // A sprite may come here more than once, so earlier flips and rotation are reset before the
    // new ones are applied.
    sprite->setFlippedX(false);
    sprite->setFlippedY(false);
    sprite->setRotation(0);
    const bool horizontal = (gid & engine::tmx::kFlipHorizontal) != 0;
    const bool vertical = (gid & engine::tmx::kFlipVertical) != 0;
    if (gid & engine::tmx::kFlipDiagonal) {
        const Size size = sprite->getContentSize();
        sprite->setAnchorPoint({0.5f, 0.5f});
        // A quarter turn swaps width and height, and the sprite now turns about its centre. A
        // 64x32 tile covers 32x64 once turned, so its centre lies (16, 32) from the corner.
        sprite->setPosition(sprite->getPosition() + Vec2(size.height / 2, size.width / 2));
        if (vertical && !horizontal) {
            sprite->setRotation(270);
        } else if (horizontal && !vertical) {
            sprite->setRotation(90);
        } else if (horizontal && vertical) {
            sprite->setRotation(90);
            sprite->setFlippedX(true);
        } else {
            // The diagonal bit alone mirrors the tile along its diagonal, which a rotation cannot
            // do by itself; hence the added flip.
            sprite->setRotation(270);
            sprite->setFlippedX(true);
        }
    } else {
        sprite->setFlippedX(horizontal);
        sprite->setFlippedY(vertical);
    }
}

// An index outside the layer or an unchanged value is ignored. The write comes before tileChanged,
// which reads the new value from the array.
void TMXLayer::setFlaggedTileGIDByIndex(int index, uint16_t value)
{
    if (index < 0 || static_cast<size_t>(index) >= m_layerInfo->tiles.size() || m_tiles[index] == value)
        return;
    m_tiles[index] = value;
    tileChanged(index);
}

void TMXLayer::removeChild(engine::Node* child, bool cleanup)
{
    if (child) {
        const auto found = m_spriteTiles.find(child->getTag());
        // A tag alone proves nothing, as another child may carry the same number; the pointer must
        // match too. The record goes first, because the base call may destroy the child.
        if (found != m_spriteTiles.end() && found->second.sprite == child)
            m_spriteTiles.erase(found);
    }
    Node::removeChild(child, cleanup);
}

// A missing property and one set to an empty text both give an empty string.
std::string TMXLayer::getProperty(const std::string& name) const
{
    const auto found = m_properties.find(name);
    return found == m_properties.end() ? std::string() : found->second;
}

void TMXLayer::setMipMap()
{
    if (m_texture && !m_texture->isMipmapped())
        m_texture->setMipmapped(true);
    if (m_alphaTexture && !m_alphaTexture->isMipmapped())
        m_alphaTexture->setMipmapped(true);
}

// Changes the textures themselves, not this layer's use of them, so whatever else draws with the
// same texture object is affected as well.
void TMXLayer::setAntiAlias()
{
    if (m_texture)
        m_texture->setFilter(engine::Texture::Filter::Linear);
    if (m_alphaTexture)
        m_alphaTexture->setFilter(engine::Texture::Filter::Linear);
}

void TMXLayer::setAlias()
{
    if (m_texture)
        m_texture->setFilter(engine::Texture::Filter::Nearest);
    if (m_alphaTexture)
        m_alphaTexture->setFilter(engine::Texture::Filter::Nearest);
}

} // namespace sseasy
