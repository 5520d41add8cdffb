#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class GpuBuffer;
class ProgramState;
class Texture;
class TMXTilesetInfo;
enum class TMXOrientation : int;
} // namespace engine

namespace sseasy {

class TMXLayer;

/// A rectangle of a layer's tiles. It builds quads for its tiles once, at its first draw, and afterwards only rewrites
/// the indices of those in view: one primitive, and so one draw call, per vertex Z.
class TMXBlock : public engine::Node {
public:
    /// A quad's four corners, in the order the indices name them.
    struct QuadRecord {
        engine::GpuVertex topLeft;
        engine::GpuVertex bottomLeft;
        engine::GpuVertex topRight;
        engine::GpuVertex bottomRight;
    };

    TMXBlock();
    ~TMXBlock() override;

    static TMXBlock* create(TMXLayer* layer, engine::Size blockSize, engine::Size mapTileSize, int firstColumn,
                            int firstRow);
    bool initWithTilesetInfo(TMXLayer* layer, engine::Size blockSize, engine::Size mapTileSize, int firstColumn,
                             int firstRow);

    void draw(engine::Renderer& renderer, const engine::Mat4& world) override;
    void updateTotalQuads();
    void updateTiles(const engine::Rect& visibleRect);
    void updateVertexBuffer();
    void updateIndexBuffer();
    void updatePrimitives();
    /// One of its tiles changed: its quads are built again at the next draw, the view's indices with them.
    void rebuildQuads();

    /// The slot of a layer tile in this block, or -1 outside it.
    int getIndexInBlock(int x, int y) const;
    void diryCullRect() { m_cullDirty = true; }

    /// In layer tiles.
    const engine::Rect& getTileRect() const { return m_tileRect; }
    TMXLayer* getLayer() const { return m_layer; }
    const std::vector<QuadRecord>& getQuads() const { return m_quads; }
    const std::vector<uint16_t>& getIndices() const { return m_indices; }
    const std::vector<int>& getTileToQuad() const { return m_tileToQuad; }
    /// By vertex Z.
    const std::map<int, engine::Primitive>& getPrimitives() const { return m_primitives; }
    const std::unordered_map<int, int>& getVisibleCounts() const { return m_visibleCounts; }
    bool isQuadsDirty() const { return m_quadsDirty; }
    bool isCullDirty() const { return m_cullDirty; }
    /// How often the quads were built: once in a block's life, and again after a tile of it was given or changed.
    int getQuadBuilds() const { return m_quadBuilds; }

private:
    TMXLayer* m_layer = nullptr;
    engine::Ref<engine::TMXTilesetInfo> m_tileset;
    engine::Ref<engine::Texture> m_texture;
    engine::Size m_blockSize;
    engine::Size m_mapTileSize;
    engine::TMXOrientation m_orientation{};
    engine::Rect m_tileRect;
    std::vector<QuadRecord> m_quads;
    std::vector<int> m_tileToQuad;
    std::vector<uint16_t> m_indices;
    /// The first quad of each vertex Z, in ascending Z.
    std::map<int, int> m_vertexZOffsets;
    std::unordered_map<int, int> m_visibleCounts;
    /// Reused by each cull, so that culling allocates nothing once the block has been seen.
    std::map<int, int> m_cursors;
    std::map<int, engine::Primitive> m_primitives;
    std::unique_ptr<engine::GpuBuffer> m_vertexBuffer;
    std::unique_ptr<engine::GpuBuffer> m_indexBuffer;
    engine::Ref<engine::ProgramState> m_programState;
    bool m_quadsDirty = true;
    bool m_cullDirty = true;
    int m_quadBuilds = 0;
};

} // namespace sseasy
