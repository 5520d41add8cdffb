/*
 * Draws one rectangular block of a tile layer. The work is split by how often it changes: quads
 * for every plain tile are built when the map data changes, while the index list is refilled from
 * those quads when the visible range changes. Indices are grouped by vertex z, so each z value
 * becomes one primitive with its own draw call. Animated tiles bypass this path and live as child
 * sprites that run an action. Drawing triggers whatever rebuild is pending, so callers only mark
 * the block dirty.
 */
#include "map/tmx/TMXBlock.h"

#include "Engine/actions/Action.h"
#include "Engine/render/Gpu.h"
#include "Engine/render/ProgramCache.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/Texture.h"
#include "Engine/tilemap/TMXMapInfo.h"
#include "map/tmx/TMXLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sseasy {

using engine::GpuVertex;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// At 1, pixels and points coincide and the divisions by it change nothing.
constexpr float kContentScale = 1;
// Two triangles make up a tile.
constexpr int kIndicesPerTile = 6;
/// The alpha test of a block drops only what is fully clear.
constexpr float kBlockAlphaThreshold = 1.0f / 255.0f;

/// Shows a tile's frames in turn, for ever.
class TileAnimate : public engine::Action {
public:
    // Copies the frame list and holds a reference to the tileset, as both are needed for as long
    // as the action runs.
    TileAnimate(const engine::TMXTilesetInfo& tileset, const std::vector<engine::TMXAnimationFrame>& frames)
        : Action(kEndless), m_tileset(&tileset), m_frames(frames)
    {}

    void step(double dt) override
    {
        advance(dt);
        auto* sprite = dynamic_cast<engine::Sprite*>(getTarget());
        if (!sprite || m_frames.empty())
            return;
        m_inFrame += dt;
        // Time beyond a frame's end carries over, so a slow tick can pass several frames: with
        // frames of 0.5 s, a step of 1.25 s moves on by two and leaves 0.25. A frame without a
        // duration stops the advance there; without that test a list of such frames would loop for
        // ever. The sprite keeps the picture it was created with until the first frame has run
        // out.
        while (m_frames[m_frame].seconds > 0 && m_inFrame >= m_frames[m_frame].seconds) {
            m_inFrame -= m_frames[m_frame].seconds;
            m_frame = (m_frame + 1) % m_frames.size();
            const Rect rect = m_tileset->getRectForGID(m_frames[m_frame].gid);
            sprite->setTextureRect({rect.origin * (1 / kContentScale), rect.size * (1 / kContentScale)});
        }
    }
    bool isDone() const override { return false; }

private:
    engine::Ref<const engine::TMXTilesetInfo> m_tileset;
    std::vector<engine::TMXAnimationFrame> m_frames;
    size_t m_frame = 0;
    double m_inFrame = 0;
};

} // namespace

TMXBlock::TMXBlock() = default;
TMXBlock::~TMXBlock() = default;

TMXBlock* TMXBlock::create(TMXLayer* layer, Size blockSize, Size mapTileSize, int firstColumn, int firstRow)
{
    auto* block = engine::create<TMXBlock>();
    block->initWithTilesetInfo(layer, blockSize, mapTileSize, firstColumn, firstRow);
    return block;
}

bool TMXBlock::initWithTilesetInfo(TMXLayer* layer, Size blockSize, Size mapTileSize, int firstColumn, int firstRow)
{
    m_layer = layer;
    m_tileset = layer->getTileSet();
    m_texture = layer->getTexture();
    m_blockSize = blockSize;
    m_mapTileSize = mapTileSize;
    m_orientation = layer->getLayerOrientation();
    m_quadsDirty = true;
    setContentSize(
        {blockSize.width * mapTileSize.width / kContentScale, blockSize.height * mapTileSize.height / kContentScale});

    // Without alpha testing no program is picked here. With it, the choice depends on whether the
    // layer keeps its alpha in a second texture.
    if (layer->m_alphaTest) {
        auto& programs = engine::ProgramCache::instance();
        const bool separate = layer->getAlphaTexture() != nullptr;
        m_programState = engine::makeRef<engine::ProgramState>(
            programs.builtin(separate ? engine::BuiltinProgram::PrimitiveSeparateAlphaTest
                                      : engine::BuiltinProgram::PrimitiveAlphaTest));
        m_programState->setUniform(engine::ProgramCache::kAlphaThreshold, kBlockAlphaThreshold);
    }
    // Origin in map columns and rows, not points; index lookup and culling both subtract it or
    // clamp against it.
    m_tileRect = {static_cast<float>(firstColumn), static_cast<float>(firstRow), blockSize.width, blockSize.height};
    return true;
}

// Turns map coordinates into a row by row slot, or -1 outside the block. In a block 5 wide that
// starts at column 10, row 20, the tile (12, 21) gives 2 + 1 * 5 = 7.
int TMXBlock::getIndexInBlock(int x, int y) const
{
    const int column = x - static_cast<int>(m_tileRect.origin.x);
    const int row = y - static_cast<int>(m_tileRect.origin.y);
    const int width = static_cast<int>(m_blockSize.width);
    if (column < 0 || row < 0 || column >= width || row >= static_cast<int>(m_blockSize.height))
        return -1;
    return column + row * width;
}

void TMXBlock::draw(engine::Renderer& renderer, const engine::Mat4& world)
{
    // The order matters: culling reads the tile-to-quad table and z offsets that the quad build
    // makes, and the primitives take pointers to the index buffer, which must exist by then.
    updateTotalQuads();
    if (m_cullDirty) {
        updateTiles(m_layer->getVisibleTileRect());
        updateIndexBuffer();
        updatePrimitives();
        m_cullDirty = false;
    }
    if (!m_texture)
        return;

    engine::Material material;
    material.texture = m_texture;
    material.programState = m_programState;
    material.blend = m_layer->m_premultipliedAlpha ? engine::kBlendAlpha : engine::kBlendStraightAlpha;
    for (const auto& [z, primitive] : m_primitives) {
        if (primitive.indexCount < 1)
            continue;
        material.globalOrder = static_cast<float>(z);
        renderer.drawPrimitive(material, primitive, world);
    }
}

void TMXBlock::updateTotalQuads()
{
    if (!m_quadsDirty)
        return;
    ++m_quadBuilds;
    const int width = static_cast<int>(m_blockSize.width);
    const int height = static_cast<int>(m_blockSize.height);
    // Sized for a block full of plain tiles, so neither quads nor indices can outgrow their
    // arrays. Slots that stay at -1 have no quad.
    const auto slots = static_cast<size_t>(width) * static_cast<size_t>(height);
    m_quads.assign(slots, {});
    m_indices.assign(slots * kIndicesPerTile, 0);
    m_tileToQuad.assign(slots, -1);
    m_vertexZOffsets.clear();

    // Sprites of animated tiles are made again with the quads.
    for (const engine::Ref<engine::Node>& child : std::vector(getChildren()))
        if (child->getName() == "animation")
            removeChild(child, true);

    const engine::TMXTilesetInfo* tileset = m_tileset;
    Size tileSize;
    Size textureSize{1, 1};
    if (tileset) {
        tileSize = tileset->tileSize * (1 / kContentScale);
        // At least 1, as the texture coordinates are divided by these sizes.
        textureSize = {std::max(tileset->imageSize.width, 1.0f), std::max(tileset->imageSize.height, 1.0f)};
    }
    // Tiled measures this offset downwards, whereas y grows upwards here, hence the minus sign.
    const Vec2 tileOffset =
        tileset ? Vec2(static_cast<float>(tileset->tileOffsetX), -static_cast<float>(tileset->tileOffsetY)) : Vec2();
    // Opacity is baked into the vertices, so a new value shows only after the quads are rebuilt.
    const uint8_t alpha = m_layer->getLayerOpacity();
    const engine::Color colour{alpha, alpha, alpha, alpha};
    const int firstColumn = static_cast<int>(m_tileRect.origin.x);
    const int firstRow = static_cast<int>(m_tileRect.origin.y);

    int quadCount = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int X = firstColumn + x;
            const int Y = firstRow + y;
            const uint16_t value = m_layer->tileValueAt(X, Y);
            if (value == 0 || !tileset)
                continue;
            const Vec2 tile(static_cast<float>(X), static_cast<float>(Y));
            const Vec2 position = m_layer->getPositionAt(tile) + tileOffset;
            const int z = m_layer->getVertexZForPos(tile);
            const uint32_t gid = value & engine::tmx::kGidMask;

            // The layer numbers its tiles across its full width, unlike the slots of the block. A
            // tile marked as animated for which the tileset has no frames falls through and gets
            // an ordinary quad.
            if (m_layer->isAnimatedTile(X + Y * static_cast<int>(m_layer->getLayerSize().width))) {
                if (const auto* frames = tileset->animationFor(gid)) {
                    auto* sprite = engine::create<engine::Sprite>(m_texture.get());
                    if (sprite) {
                        const Rect rect = tileset->getRectForGID(gid);
                        sprite->setTextureRect({rect.origin * (1 / kContentScale), rect.size * (1 / kContentScale)});
                        sprite->setAnchorPoint({0, 0});
                        sprite->setPosition(position);
                        sprite->setPositionZ(static_cast<float>(z));
                        sprite->runAction(engine::create<TileAnimate>(*tileset, *frames));
                        // The name is what the next rebuild looks for to remove this sprite; if
                        // the two differed, sprites would pile up.
                        addChild(sprite, 1, "animation");
                    }
                    continue;
                }
            }

            // Quads are numbered without gaps, in tile order, whatever their z; empty and animated
            // tiles use up no number.
            m_tileToQuad[static_cast<size_t>(x + y * width)] = quadCount;
            ++m_vertexZOffsets[z];

            float x0 = position.x;
            float y0 = position.y;
            const bool diagonal = (value & engine::tmx::kFlipDiagonal) != 0;
            // A diagonal flip exchanges the sides: a 64 by 32 tile covers 32 by 64.
            float x1 = x0 + (diagonal ? tileSize.height : tileSize.width);
            float y1 = y0 + (diagonal ? tileSize.width : tileSize.height);
            // Flips swap the ends of the position and leave the texture coordinates alone. With x
            // from 64 to 128, the picture's left edge lands on 128.
            if (value & engine::tmx::kFlipHorizontal)
                std::swap(x0, x1);
            if (value & engine::tmx::kFlipVertical)
                std::swap(y0, y1);

            const Rect rect = tileset->getRectForGID(value);
            float left = rect.minX() / textureSize.width;
            float right = rect.maxX() / textureSize.width;
            float top = rect.minY() / textureSize.height;
            float bottom = rect.maxY() / textureSize.height;
            if (tileset->textureFlipX)
                std::swap(left, right);
            if (tileset->textureFlipY)
                std::swap(top, bottom);

            const auto fz = static_cast<float>(z);
            QuadRecord& quad = m_quads[static_cast<size_t>(quadCount++)];
            // The vertex at y0, the lower edge, takes the bottom of the texture rectangle, since
            // image rows run downwards. For a diagonal flip this corner and the opposite one trade
            // positions while the other two stay, which transposes the picture.
            quad.topLeft =
                diagonal ? GpuVertex{x1, y1, fz, colour, left, bottom} : GpuVertex{x0, y0, fz, colour, left, bottom};
            quad.bottomLeft = GpuVertex{x0, y1, fz, colour, left, top};
            quad.topRight = GpuVertex{x1, y0, fz, colour, right, bottom};
            quad.bottomRight =
                diagonal ? GpuVertex{x0, y0, fz, colour, right, top} : GpuVertex{x1, y1, fz, colour, right, top};
        }
    }

    // Turns the count of each z into the place where its group starts: counts of 3 and 2 become 0
    // and 3, and the groups lie end to end.
    int first = 0;
    for (auto& [z, count] : m_vertexZOffsets)
        count = std::exchange(first, first + count);
    updateVertexBuffer();
}

void TMXBlock::updateVertexBuffer()
{
    if (!m_vertexBuffer)
        m_vertexBuffer = std::make_unique<engine::GpuBuffer>(engine::GpuBuffer::Target::Vertices);
    m_vertexBuffer->assign(m_quads);
    m_quadsDirty = false;
}

// Both flags are needed: new quads may be numbered differently, so indices written for the old
// ones would point at the wrong tiles. A tile set in a formerly empty cell appears only after this
// call.
void TMXBlock::rebuildQuads()
{
    m_quadsDirty = true;
    m_cullDirty = true;
}

// Fills each z group from its start with the quads of visible tiles. The range is clamped to the
// block, so the slot lookup below cannot return -1.
void TMXBlock::updateTiles(const Rect& visibleRect)
{
    m_cursors = m_vertexZOffsets;
    const int firstColumn = static_cast<int>(m_tileRect.origin.x);
    const int firstRow = static_cast<int>(m_tileRect.origin.y);
    const int rowBegin = std::max(static_cast<int>(visibleRect.minY()), firstRow);
    const int rowEnd = std::min(static_cast<int>(visibleRect.maxY()), firstRow + static_cast<int>(m_blockSize.height));
    const int columnBegin = std::max(static_cast<int>(visibleRect.minX()), firstColumn);
    const int columnEnd =
        std::min(static_cast<int>(visibleRect.maxX()), firstColumn + static_cast<int>(m_blockSize.width));

    for (int y = rowBegin; y < rowEnd; ++y) {
        for (int x = columnBegin; x < columnEnd; ++x) {
            // An animated tile, a sprite of the block, has no quad.
            if (m_layer->tileValueAt(x, y) == 0)
                continue;
            const int quad = m_tileToQuad[static_cast<size_t>(getIndexInBlock(x, y))];
            if (quad < 0)
                continue;
            // Must equal the z used when the quads were built; otherwise a group could receive
            // more tiles than were counted for it and run into the next one.
            const int z = m_layer->getVertexZForPos({static_cast<float>(x), static_cast<float>(y)});
            const auto cursor = m_cursors.find(z);
            if (cursor == m_cursors.end())
                continue;
            const auto at = static_cast<size_t>(cursor->second++) * kIndicesPerTile;
            // Each quad has four vertices, and a 16-bit index reaches 65536 of them, so a block
            // may hold up to 16384 quads.
            const auto q = static_cast<uint16_t>(quad * 4);
            m_indices[at] = q;
            m_indices[at + 1] = q + 1;
            m_indices[at + 2] = q + 2;
            m_indices[at + 3] = q + 3;
            m_indices[at + 4] = q + 2;
            m_indices[at + 5] = q + 1;
        }
    }

    m_visibleCounts.clear();
    for (const auto& [z, offset] : m_vertexZOffsets) {
        // A cursor that moved from 3 to 5 means two visible tiles. Indices past that point may be
        // left from an earlier fill, and the count keeps them from being drawn.
        const int visible = m_cursors[z] - offset;
        if (visible > 0)
            m_visibleCounts[z] = visible;
    }
}

void TMXBlock::updateIndexBuffer()
{
    // Made once and refilled afterwards, so the pointers kept in the primitives stay valid.
    if (!m_indexBuffer)
        m_indexBuffer = std::make_unique<engine::GpuBuffer>(engine::GpuBuffer::Target::Indices);
    m_indexBuffer->assign(m_indices);
}

void TMXBlock::updatePrimitives()
{
    for (const auto& [z, offset] : m_vertexZOffsets) {
        const auto visible = m_visibleCounts.find(z);
        if (visible == m_visibleCounts.end()) {
            // Its last tile left the view or was cleared: nothing of it may be drawn any more.
            if (const auto kept = m_primitives.find(z); kept != m_primitives.end())
                kept->second.indexCount = 0;
            continue;
        }
        engine::Primitive& primitive = m_primitives[z];
        primitive.vertices = m_vertexBuffer.get();
        primitive.indices = m_indexBuffer.get();
        // Offsets count tiles, the primitive counts indices: a group starting at 3 with 2 visible
        // tiles draws 12 indices from index 18.
        primitive.firstIndex = offset * kIndicesPerTile;
        primitive.indexCount = visible->second * kIndicesPerTile;
    }
}

} // namespace sseasy
