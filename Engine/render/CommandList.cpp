#include "Engine/render/CommandList.h"

#include "Engine/render/Program.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

/// As many as 16-bit indices reach.
constexpr size_t kQuadsPerCall = 16384;
constexpr size_t kIndicesPerQuad = 6;

std::vector<uint16_t> makeQuadIndices()
{
    std::vector<uint16_t> indices(kQuadsPerCall * kIndicesPerQuad);
    uint16_t* index = indices.data();
    for (size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const size_t corner : {0, 1, 2, 3, 2, 1})
            *index++ = static_cast<uint16_t>(quad * CommandList::kVerticesPerQuad + corner);
    }
    return indices;
}

void setScissor(const PixelBox& box)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

/// The state that commands find, and that custom ones are freed from restoring.
void resetGlState()
{
    for (GLuint location = 0; location < kAttributeNames.size(); ++location)
        glDisableVertexAttribArray(location);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glActiveTexture(GL_TEXTURE0);
}

bool applyState(const DrawState& state, const Mat4& modelView)
{
    setScissor(state.scissor);
    glBlendFunc(static_cast<GLenum>(state.blend.source), static_cast<GLenum>(state.blend.destination));
    glBlendEquation(static_cast<GLenum>(state.equation));
    if (state.alphaTexture != 0) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.alphaTexture);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, state.texture);
    return state.program->apply(modelView);
}

void pointAtVertices(size_t firstVertex)
{
    const auto point = [firstVertex](Attribute attribute, GLint components, GLenum type, size_t offset) {
        const auto location = static_cast<GLuint>(attribute);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(GpuVertex),
                              gpu::bufferOffset(firstVertex * sizeof(GpuVertex) + offset));
    };
    point(Attribute::Position, 3, GL_FLOAT, offsetof(GpuVertex, x));
    point(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    point(Attribute::TexCoord, 2, GL_FLOAT, offsetof(GpuVertex, u));
}

} // namespace

void CommandList::clear()
{
    m_queueCount = 0;
    m_vertexCount = 0;
    m_primitives.clear();
    m_customs.clear();
    addQueue();
}

size_t CommandList::addQueue()
{
    if (m_queueCount == m_queues.size())
        m_queues.emplace_back();
    m_queues[m_queueCount].commands.clear();
    return m_queueCount++;
}

GpuVertex* CommandList::addQuads(size_t queue, float order, const DrawState& state, size_t quadCount)
{
    const size_t first = m_vertexCount;
    m_vertexCount += quadCount * kVerticesPerQuad;
    if (m_vertexCount > m_vertices.size())
        m_vertices.resize(m_vertexCount * 2);

    std::vector<Command>& commands = m_queues[queue].commands;
    Command* last = commands.empty() ? nullptr : &commands.back();
    if (last && last->kind == Command::Kind::Quads && last->first + last->vertexCount == first &&
        last->order == order && last->state == state) {
        last->vertexCount += m_vertexCount - first;
    } else {
        commands.push_back({Command::Kind::Quads, order, state, first, m_vertexCount - first});
    }
    return m_vertices.data() + first;
}

void CommandList::addPrimitive(size_t queue, float order, const DrawState& state, const Primitive& primitive,
                               const Mat4& transform)
{
    m_queues[queue].commands.push_back({Command::Kind::Primitive, order, state, m_primitives.size()});
    m_primitives.push_back({primitive, transform});
}

void CommandList::addCustom(size_t queue, float order, const PixelBox& scissor, std::function<void()> draw)
{
    DrawState state;
    state.scissor = scissor;
    m_queues[queue].commands.push_back({Command::Kind::Custom, order, state, m_customs.size()});
    m_customs.push_back(std::move(draw));
}

void CommandList::addGroup(size_t queue, float order, size_t groupQueue)
{
    m_queues[queue].commands.push_back({Command::Kind::Group, order, {}, groupQueue});
}

void CommandList::play(Renderer::Stats& stats)
{
    m_flatCommands.clear();
    m_flatVertices.clear();
    flatten(kMainQueue);
    uploadVertices();

    resetGlState();
    for (const Command& command : m_flatCommands) {
        if (command.kind == Command::Kind::Quads) {
            playQuads(command, stats);
        } else if (command.kind == Command::Kind::Primitive) {
            playPrimitive(command, stats);
        } else {
            resetGlState();
            setScissor(command.state.scissor);
            m_customs[command.first]();
            resetGlState();
        }
    }
}

/// Lines up a queue's commands, with its groups' in their places, and merges the quads that become neighbours.
void CommandList::flatten(size_t index)
{
    Queue& queue = m_queues[index];
    if (std::exchange(queue.beingFlattened, true))
        return;

    const auto byOrder = [](const Command& a, const Command& b) { return a.order < b.order; };
    if (!std::is_sorted(queue.commands.begin(), queue.commands.end(), byOrder))
        std::stable_sort(queue.commands.begin(), queue.commands.end(), byOrder);

    for (const Command& command : queue.commands) {
        if (command.kind == Command::Kind::Group) {
            flatten(command.first);
        } else if (command.kind != Command::Kind::Quads) {
            m_flatCommands.push_back(command);
        } else {
            const Command* last = m_flatCommands.empty() ? nullptr : &m_flatCommands.back();
            if (!last || last->kind != Command::Kind::Quads || last->state != command.state)
                m_flatCommands.push_back({command.kind, command.order, command.state, m_flatVertices.size()});
            m_flatCommands.back().vertexCount += command.vertexCount;
            const GpuVertex* first = m_vertices.data() + command.first;
            m_flatVertices.insert(m_flatVertices.end(), first, first + command.vertexCount);
        }
    }
    queue.beingFlattened = false;
}

void CommandList::uploadVertices()
{
    if (m_quadIndices.byteCount() == 0)
        m_quadIndices.assign(makeQuadIndices());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer ? m_vertexBuffer.name() : m_vertexBuffer.create());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_flatVertices.size() * sizeof(GpuVertex)),
                 m_flatVertices.data(), GL_STREAM_DRAW);
}

void CommandList::playQuads(const Command& command, Renderer::Stats& stats)
{
    if (!applyState(command.state, Mat4()))
        return;
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.name());
    m_quadIndices.bind();

    const size_t quadCount = command.vertexCount / kVerticesPerQuad;
    for (size_t done = 0; done < quadCount; done += kQuadsPerCall) {
        const size_t quads = std::min(quadCount - done, kQuadsPerCall);
        pointAtVertices(command.first + done * kVerticesPerQuad);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * kIndicesPerQuad), GL_UNSIGNED_SHORT, nullptr);
        ++stats.drawCalls;
    }
    stats.vertices += static_cast<int>(quadCount * kIndicesPerQuad);
}

void CommandList::playPrimitive(const Command& command, Renderer::Stats& stats)
{
    const auto& [primitive, transform] = m_primitives[command.first];
    if (!applyState(command.state, transform))
        return;
    primitive.vertices->bind();
    primitive.indices->bind();
    pointAtVertices(0);
    glDrawElements(GL_TRIANGLES, primitive.indexCount, GL_UNSIGNED_SHORT,
                   gpu::bufferOffset(primitive.firstIndex * sizeof(uint16_t)));
    ++stats.drawCalls;
    stats.vertices += primitive.indexCount;
}

} // namespace engine
