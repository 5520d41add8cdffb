/*
 * Records quads, primitives and callbacks between beginFrame and endFrame, then clears the
 * framebuffer and plays them back. Queues, clips and masks are stacks whose last entry is in force
 * and whose first, set by beginFrame, is not popped. Clip, program and blend are fixed in each
 * command as it is recorded, whereas masks work through recorded callbacks that change the stencil
 * state during playback. Without a context m_drawing stays false, and the recording calls return
 * early.
 */
#include "Engine/render/Renderer.h"

#include "Engine/render/CommandList.h"
#include "Engine/render/ProgramCache.h"
#include "Engine/render/Stretch.h"
#include "Engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// How far in front of and behind the screen things are still drawn.
constexpr float kDepthRange = 16384;

/// Masks take stencil bits from the top, which leaves the lowest to custom commands.
constexpr unsigned kFirstMaskBit = 0x80;
constexpr unsigned kAllStencilBits = 0xFF;

// One clip in two forms: `area` in design units, for culling and for nesting further clips, and
// `scissor` in framebuffer pixels for GL.
struct Clip {
    Rect area;
    PixelBox scissor;
};

/// The stencil test of the masks that are open.
struct MaskTest {
    // A pixel passes when its stencil value, limited to `bits`, equals `expected`. Bits 0xC0 with
    // expected 0x80 mean inside the first mask and outside the second.
    unsigned bits = 0;
    unsigned expected = 0;

    // Does not enable the test, because beginMask has done so. The full write mask is set again
    // even with no mask left, as clearStencilBit narrows it.
    void apply() const
    {
        if (bits == 0)
            glDisable(GL_STENCIL_TEST);
        glStencilMask(kAllStencilBits);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(expected), bits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
};

// glClear obeys the stencil write mask, so the bits of other masks survive. The mask stays
// narrowed to this bit afterwards, and beginMask relies on that while the shape is drawn.
void clearStencilBit(unsigned bit)
{
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
}

/// The bounds of quads' corners, in space and in the texture.
struct Extent {
    // The bounds start inside out, so the first vertex replaces both.
    Vec2 low{INFINITY, INFINITY};
    Vec2 high{-INFINITY, -INFINITY};
    bool leavesTexture = false;

    explicit Extent(std::span<const Quad> quads)
    {
        for (const Quad& quad : quads) {
            include(quad.topLeft);
            include(quad.bottomLeft);
            include(quad.topRight);
            include(quad.bottomRight);
        }
    }

    void include(const Vertex& vertex)
    {
        // Leaves room for rounding: a coordinate of 1.00005 lies 0.50005 from the middle and still
        // counts as inside, while 1.001 does not.
        constexpr float kHalfWithRounding = 0.5001f;
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        leavesTexture |= std::max(std::abs(vertex.uv.x - 0.5f), std::abs(vertex.uv.y - 0.5f)) > kHalfWithRounding;
    }

    Rect area() const { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
};

/// Turns the vertices of one command into what the GPU gets.
struct VertexWriter {
    const Mat4& transform;
    const TexturePlace& place;
    Color tint;
    bool premultiply;
    /// Under premultiplied blending, a colour without alpha is added to what lies below.
    bool dropAlpha;

    // The alpha has to be multiplied in before it is dropped, or a faded additive quad would be
    // added at full strength.
    Color paint(Color own) const
    {
        Color color = own * tint;
        if (premultiply)
            color = color * Color{color.a, color.a, color.a};
        return dropAlpha ? color.withAlpha(0) : color;
    }

    // `out` needs room for four vertices per quad. Positions have no z, so the third column of the
    // matrix is left out. Texture coordinates are mapped into the place: u 0.5 with left 0.25 and
    // width 0.5 becomes 0.5.
    void write(std::span<const Quad> quads, GpuVertex* out) const
    {
        const float* m = transform.m;
        Color own = kWhite;
        Color painted = paint(own);
        for (const Quad& quad : quads) {
            for (const Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
                // The painted colour is worked out again only when the vertex colour changes, so a
                // run of equal colours costs one calculation.
                if (vertex->color != own) {
                    own = vertex->color;
                    painted = paint(own);
                }
                const auto [x, y] = vertex->position;
                *out++ = {m[0] * x + m[4] * y + m[12],
                          m[1] * x + m[5] * y + m[13],
                          m[2] * x + m[6] * y + m[14],
                          painted,
                          place.left + vertex->uv.x * place.width,
                          place.top + vertex->uv.y * place.height};
            }
        }
    }
};

} // namespace

struct Renderer::Frame {
    CommandList commands;
    // Tells a RenderGroup whether its queue index belongs to this frame. The first frame is number
    // 1, so a new group, which holds 0, never matches by chance.
    unsigned number = 0;
    PixelBox viewport;
    Vec2 pixelsPerUnit;
    std::vector<size_t> queues;
    std::vector<Clip> clips;
    std::vector<MaskTest> masks;
    bool shapingMask = false;

    ProgramState* quadProgram = &ProgramCache::instance().sharedState(BuiltinProgram::Quads);
    // A state of its own, so that setting the alpha threshold leaves the shared states alone.
    Ref<ProgramState> maskProgram =
        makeRef<ProgramState>(ProgramCache::instance().builtin(BuiltinProgram::QuadsAlphaTest));

    // Needs at least one open mask. The stack's first entry stands for no mask, so two entries
    // give 0x80, three give 0x40, and the seventh nested mask gets 0x02.
    unsigned innermostMaskBit() const { return kFirstMaskBit >> (masks.size() - 2); }

    // Rounds the edges and subtracts, instead of rounding the size, so that neighbouring areas
    // neither overlap nor leave a gap. At 1.5 pixels per unit, 0..1 and 1..3 become pixels 0..2
    // and 2..5.
    PixelBox toPixels(const Rect& area) const
    {
        const auto x = [this](float units) { return static_cast<int>(std::lround(units * pixelsPerUnit.x)); };
        const auto y = [this](float units) { return static_cast<int>(std::lround(units * pixelsPerUnit.y)); };
        return {viewport.x + x(area.minX()), viewport.y + y(area.minY()), x(area.maxX()) - x(area.minX()),
                y(area.maxY()) - y(area.minY())};
    }

    DrawState stateFor(const Material& material, unsigned texture) const
    {
        ProgramState* program = material.programState ? material.programState : quadProgram;
        return {texture, 0, program, material.blend, material.equation, clips.back().scissor};
    }

    /// Adds the alpha texture to a state, with a program and a blend that suit it.
    static void useSeparateAlpha(DrawState& state, Texture& alpha, float density)
    {
        ProgramCache& programs = ProgramCache::instance();
        Program& program = *state.program->program();
        // A program that has no counterpart and is not the engine's quad program stays in use and
        // gets the alpha texture all the same.
        if (Program* counterpart = programs.separateAlphaCounterpart(program))
            state.program = &programs.sharedState(*counterpart);
        else if (&program == &programs.builtin(BuiltinProgram::Quads))
            state.program = &programs.sharedState(BuiltinProgram::QuadsSeparateAlpha);

        state.alphaTexture = alpha.ownTexture(density);
        // Must happen before addQuads, which reads the blend source to decide whether vertex
        // colours are premultiplied.
        if (state.blend.source == BlendFactor::One && state.blend != kBlendOff)
            state.blend.source = BlendFactor::SourceAlpha;
    }

    void addQuads(DrawState state, float order, const TexturePlace& place, std::span<const Quad> quads,
                  const Mat4& transform, Color tint)
    {
        // Overrides even a material's own program, because the shape depends on the alpha
        // threshold that only this one is given.
        if (shapingMask)
            state.program = maskProgram;
        // Additive quads of the default program are recorded as ordinary alpha blending with their
        // alpha dropped, so both kinds can share a draw call. The program is compared after the
        // mask override above, and the writer below reads the blend after the swap.
        const bool addsInBatch = state.blend == kBlendAdditive && state.program == quadProgram;
        if (addsInBatch)
            state.blend = kBlendAlpha;

        const VertexWriter writer{transform, place, tint, state.blend.source != BlendFactor::SourceAlpha, addsInBatch};
        writer.write(quads, commands.addQuads(queues.back(), order, state, quads.size()));
    }
};

Renderer::Renderer() : m_frame(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

Renderer& Renderer::instance()
{
    // Never deleted, so no destructor runs at exit, when the GL context may already be gone.
    static auto* renderer = new Renderer;
    return *renderer;
}

void Renderer::attachContext()
{
    // GL textures belong to the context they were made in, so the atlas starts empty in the new
    // one.
    gpu::contextAttached();
    Atlas::instance().clear();
}

void Renderer::detachContext()
{
    // Recorded commands hold texture names of this context, so they go first. This also ends a
    // frame that was under way.
    discardFrame();
    gpu::contextDetached();
}

void Renderer::beginFrame(Size designSize, int pixelWidth, int pixelHeight)
{
    beginFrame(designSize, Rect({0, 0}, {pixelWidth, pixelHeight}));
}

void Renderer::beginFrame(Size designSize, const Rect& viewport)
{
    // Set before the context check, so projection() is right even when nothing can be drawn.
    m_projection = Mat4::orthographic(0, designSize.width, 0, designSize.height, -kDepthRange, kDepthRange);
    m_drawing = gpu::available();
    if (!m_drawing)
        return;

    Frame& frame = *m_frame;
    ++frame.number;
    frame.viewport = {static_cast<int>(viewport.minX()), static_cast<int>(viewport.minY()),
                      static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height)};
    frame.pixelsPerUnit = {viewport.size.width / designSize.width, viewport.size.height / designSize.height};
    frame.commands.clear();
    frame.queues.assign(1, CommandList::kMainQueue);
    // The outermost clip is the whole design area, so anything outside the screen is culled by the
    // same test as clipped content.
    frame.clips.assign(1, {Rect({}, designSize), frame.viewport});
    frame.masks.assign(1, {});
    frame.shapingMask = false;
    Atlas::instance().beginFrame();
    Texture::beginFrame();
}

void Renderer::endFrame()
{
    if (!m_drawing)
        return;

    const PixelBox& viewport = m_frame->viewport;
    const ColorF clear = ColorF::from(m_clearColor);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // glClear is limited by the scissor box and the write masks, which the previous frame may have
    // left in any state. A stencil mask left at 0x80, for instance, would clear just one bit.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(kAllStencilBits);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // The screen stays as opaque as it was cleared, whatever blending would do to its alpha.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    // Reset before playback, because custom commands add to it through countDrawCall.
    m_stats = {};
    m_frame->commands.play(m_stats);
    // The viewport is kept, since readPixels uses it after the frame.
    discardFrame();
}

void Renderer::discardFrame()
{
    m_frame->commands.clear();
    m_drawing = false;
}

Image Renderer::readPixels() const
{
    const PixelBox& viewport = m_frame->viewport;
    if (!gpu::available() || viewport.width <= 0 || viewport.height <= 0)
        return {};

    // GL returns the bottom row first, so the rows are copied in reverse: with a height of 3, row
    // 0 comes from row 2.
    Image upsideDown(viewport.width, viewport.height);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.row(0));
    Image image(viewport.width, viewport.height);
    for (int y = 0; y < viewport.height; ++y)
        std::copy_n(upsideDown.row(viewport.height - 1 - y), viewport.width * Image::kPixelBytes, image.row(y));
    return image;
}

float Renderer::pixelsPerUnit(const Mat4& transform) const
{
    // The lengths of the transformed x and y axes are the scales, and rotation leaves them alone:
    // a quarter turn has m[0] = 0 and m[1] = 1, still length 1.
    const float* m = transform.m;
    return m_frame->pixelsPerUnit.x *
           evenScale(std::sqrt(m[0] * m[0] + m[1] * m[1]), std::sqrt(m[4] * m[4] + m[5] * m[5]));
}

bool Renderer::isVisible(const Rect& area, const Mat4& transform) const
{
    if (!m_drawing)
        return false;
    // The transform must lead to design units, the space in which clip areas are kept.
    const Rect& clip = m_frame->clips.back().area;
    return !clip.isEmpty() && clip.intersects(transform.transformRect(area));
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform, Color tint)
{
    if (!m_drawing || quads.empty() || tint.a == 0)
        return;
    const Extent extent(quads);
    if (!isVisible(extent.area(), transform))
        return;

    Texture* texture = material.texture;
    const float density = pixelsPerUnit(transform) * material.stretch;
    TexturePlace place;
    // Plain colour samples a white spot of the atlas, so it needs no program of its own.
    // Coordinates beyond 0..1 need a texture that holds this picture alone, as inside a shared one
    // they would reach its neighbours.
    if (!texture)
        place = Atlas::instance().white();
    else if (extent.leavesTexture)
        place.texture = texture->ownTexture(density);
    else
        place = texture->place(density);
    // Zero is GL's name for no texture, so there is nothing to draw from.
    if (place.texture == 0)
        return;

    DrawState state = m_frame->stateFor(material, place.texture);
    if (texture && texture->alphaTexture())
        Frame::useSeparateAlpha(state, *texture->alphaTexture(), density);
    m_frame->addQuads(state, material.globalOrder, place, quads, transform, tint);
}

void Renderer::drawQuads(const Material& material, const TexturePlace& place, std::span<const Quad> quads,
                         const Mat4& transform, Color tint)
{
    // Unlike the other overload this does not cull by bounds; the scissor still cuts off what lies
    // outside the clip.
    if (m_drawing && !quads.empty() && tint.a != 0) {
        const DrawState state = m_frame->stateFor(material, place.texture);
        m_frame->addQuads(state, material.globalOrder, place, quads, transform, tint);
    }
}

void Renderer::drawPrimitive(const Material& material, const Primitive& primitive, const Mat4& transform)
{
    if (!m_drawing || !material.texture || primitive.indexCount <= 0)
        return;

    const float density = pixelsPerUnit(transform) * material.stretch;
    Texture* alpha = material.texture->alphaTexture();
    DrawState state = m_frame->stateFor(material, material.texture->ownTexture(density));
    if (!material.programState) {
        state.program = &ProgramCache::instance().sharedState(alpha ? BuiltinProgram::PrimitiveSeparateAlpha
                                                                    : BuiltinProgram::Primitive);
    }
    if (alpha)
        Frame::useSeparateAlpha(state, *alpha, density);
    // The vertices are already on the GPU, so the transform is recorded with the command instead
    // of being applied here.
    m_frame->commands.addPrimitive(m_frame->queues.back(), material.globalOrder, state, primitive, transform);
}

void Renderer::drawCustom(std::function<void()> draw, float globalOrder)
{
    Frame& frame = *m_frame;
    if (m_drawing)
        frame.commands.addCustom(frame.queues.back(), globalOrder, frame.clips.back().scissor, std::move(draw));
}

size_t Renderer::queueOf(RenderGroup& group)
{
    // The first use in a frame stamps the group and gives it a new queue; later uses get the same
    // one. That is why pushGroup and drawGroup may come in either order.
    if (std::exchange(group.m_frame, m_frame->number) != m_frame->number)
        group.m_queue = m_frame->commands.addQueue();
    return group.m_queue;
}

void Renderer::pushGroup(RenderGroup& group)
{
    if (m_drawing)
        m_frame->queues.push_back(queueOf(group));
}

void Renderer::popGroup()
{
    if (m_drawing && m_frame->queues.size() > 1)
        m_frame->queues.pop_back();
}

void Renderer::drawGroup(RenderGroup& group)
{
    if (m_drawing)
        m_frame->commands.addGroup(m_frame->queues.back(), group.globalOrder(), queueOf(group));
}

void Renderer::pushClip(const Rect& area, const Mat4& transform)
{
    if (!m_drawing)
        return;
    const Rect visible = m_frame->clips.back().area.intersected(transform.transformRect(area));
    // An empty clip is pushed as well, so that each popClip still matches its pushClip.
    m_frame->clips.push_back({visible, visible.isEmpty() ? PixelBox{} : m_frame->toPixels(visible)});
}

void Renderer::popClip()
{
    if (m_drawing && m_frame->clips.size() > 1)
        m_frame->clips.pop_back();
}

void Renderer::beginMask(float alphaThreshold)
{
    if (!m_drawing)
        return;
    // The new entry starts as a copy of the outer test, which beginMasked extends and endMask
    // uncovers again by popping.
    m_frame->masks.push_back(m_frame->masks.back());
    m_frame->shapingMask = true;
    // The callbacks of a mask are recorded in the current queue with global order 0, so what
    // belongs to the mask needs that order too in order to play between them.
    drawCustom([program = m_frame->maskProgram.get(), bit = m_frame->innermostMaskBit(), alphaThreshold] {
        // Set during playback, so each mask's shape is drawn with its own threshold although all
        // share one program state.
        program->setUniform(ProgramCache::kAlphaThreshold, alphaThreshold);
        clearStencilBit(bit);
        glEnable(GL_STENCIL_TEST);
        // Each fragment fails the test, so no colour is written, but failing replaces the mask's
        // bit with 1. Fragments that the shader discards never get that far and leave the bit at
        // 0.
        glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    });
}

void Renderer::beginMasked(bool inverted)
{
    if (!m_drawing || m_frame->masks.size() < 2)
        return;
    const unsigned bit = m_frame->innermostMaskBit();
    MaskTest& test = m_frame->masks.back();
    test.bits |= bit;
    // An inverted mask tests its bit but expects 0. Inside a normal first mask this gives bits
    // 0xC0 and expected 0x80.
    test.expected |= inverted ? 0 : bit;
    m_frame->shapingMask = false;
    // The test is captured by value, because the stack will have changed by the time the callback
    // runs.
    drawCustom([test] { test.apply(); });
}

void Renderer::endMask()
{
    if (!m_drawing || m_frame->masks.size() < 2)
        return;
    // Read before the pop, since the bit follows from the depth of the stack.
    const unsigned bit = m_frame->innermostMaskBit();
    m_frame->masks.pop_back();
    drawCustom([bit, outer = m_frame->masks.back()] {
        clearStencilBit(bit);
        // Has to follow the clear, which leaves the write mask narrowed. When the outermost mask
        // ends, it switches the stencil test off.
        outer.apply();
    });
}

void Renderer::countDrawCall(int vertices)
{
    ++m_stats.drawCalls;
    m_stats.vertices += vertices;
}

} // namespace engine
