#pragma once

#include "Engine/render/Gpu.h"
#include "Engine/render/Renderer.h"

#include <functional>
#include <vector>

namespace engine {

/// Pixels of the framebuffer, from its bottom left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
};

/// Everything that GL must be set to for a command. Neighbouring quads with equal states share a draw call.
struct DrawState {
    unsigned texture = 0;
    unsigned alphaTexture = 0;
    ProgramState* program = nullptr;
    BlendFunc blend;
    BlendEquation equation = BlendEquation::Add;
    PixelBox scissor;

    bool operator==(const DrawState&) const = default;
};

/// One frame's drawing: recorded into queues while the scene is visited, then played to GL.
/// Its storage is kept from frame to frame.
class CommandList {
public:
    static constexpr size_t kMainQueue = 0;
    static constexpr size_t kVerticesPerQuad = 4;

    CommandList() { clear(); }

    void clear();
    size_t addQueue();

    /// Answers room for the quads' vertices, which the caller fills at once.
    GpuVertex* addQuads(size_t queue, float order, const DrawState& state, size_t quadCount);
    void addPrimitive(size_t queue, float order, const DrawState& state, const Primitive& primitive,
                      const Mat4& transform);
    void addCustom(size_t queue, float order, const PixelBox& scissor, std::function<void()> draw);
    void addGroup(size_t queue, float order, size_t groupQueue);

    void play(Renderer::Stats& stats);

private:
    struct Command {
        enum class Kind : uint8_t { Quads, Primitive, Custom, Group };

        Kind kind;
        float order;
        DrawState state;
        /// The first vertex, or an index into the list of the command's kind.
        size_t first;
        size_t vertexCount = 0;
    };

    struct Queue {
        std::vector<Command> commands;
        bool beingFlattened = false;
    };

    struct PlacedPrimitive {
        Primitive primitive;
        Mat4 transform;
    };

    void flatten(size_t queue);
    void uploadVertices();
    void playQuads(const Command& command, Renderer::Stats& stats);
    void playPrimitive(const Command& command, Renderer::Stats& stats);

    std::vector<Queue> m_queues;
    size_t m_queueCount = 0;
    /// Only grows; the frame uses the first `m_vertexCount`.
    std::vector<GpuVertex> m_vertices;
    size_t m_vertexCount = 0;
    std::vector<PlacedPrimitive> m_primitives;
    std::vector<std::function<void()>> m_customs;

    std::vector<Command> m_flatCommands;
    std::vector<GpuVertex> m_flatVertices;
    GpuHandle m_vertexBuffer{GpuHandle::Kind::Buffer};
    GpuBuffer m_quadIndices{GpuBuffer::Target::Indices};
};

} // namespace engine
