#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/render/Blend.h"
#include "Engine/render/Quad.h"

#include <functional>
#include <memory>
#include <span>

namespace engine {

class GpuBuffer;
class Image;
class ProgramState;
class Texture;
struct TexturePlace;

/// How geometry is painted.
struct Material {
    /// Null paints plain colour.
    Texture* texture = nullptr;
    /// Null is the engine's own program.
    ProgramState* programState = nullptr;
    BlendFunc blend = kBlendAlpha;
    BlendEquation equation = BlendEquation::Add;
    /// Node units per point of the texture; with the transform it decides how finely an SVG is rasterised.
    float stretch = 1;
    /// Commands of one queue are drawn by ascending order, ties as they came.
    float globalOrder = 0;
};

/// The vertex of primitives, and of quads once they are in world space. Its colour is premultiplied.
struct GpuVertex {
    float x = 0;
    float y = 0;
    float z = 0;
    Color color = kWhite;
    float u = 0;
    float v = 0;
};

/// Triangles that stay on the GPU: a range of 16-bit indices into a buffer of GpuVertex.
struct Primitive {
    GpuBuffer* vertices = nullptr;
    GpuBuffer* indices = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
};

/// Collects commands in one place of the scene, to be drawn in another. It is empty again in every frame.
class RenderGroup {
public:
    void setGlobalOrder(float order) { m_globalOrder = order; }
    float globalOrder() const { return m_globalOrder; }

private:
    friend class Renderer;

    float m_globalOrder = 0;
    unsigned m_frame = 0;
    size_t m_queue = 0;
};

/// Records what the scene draws in a frame, then sends it to OpenGL in as few calls as the order allows.
/// Without a GL context every call is accepted and does nothing. Whatever a command refers to must outlive the frame.
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int vertices = 0;
    };

    static Renderer& instance();

    /// Call once a new context is current. Textures, buffers and programs of an earlier one rebuild themselves.
    void attachContext();
    void detachContext();
    /// True between beginFrame and endFrame when there is a context; nodes may skip building geometry otherwise.
    bool isDrawing() const { return m_drawing; }

    /// Starts a frame that shows (0, 0) to `designSize` on a framebuffer of that many pixels.
    void beginFrame(Size designSize, int pixelWidth, int pixelHeight);
    /// The same on a part of the framebuffer, in pixels from its bottom left.
    void beginFrame(Size designSize, const Rect& viewport);
    /// Clears colour, depth and stencil and draws what was recorded.
    void endFrame();
    /// Drops what was recorded.
    void discardFrame();
    /// The viewport's pixels after endFrame; empty without a context.
    Image readPixels() const;

    void setClearColor(Color color) { m_clearColor = color; }
    const Mat4& projection() const { return m_projection; }
    /// How many pixels a unit covers under a transform.
    float pixelsPerUnit(const Mat4& transform) const;
    /// Whether any of a local rectangle falls on the screen and inside the clip.
    bool isVisible(const Rect& area, const Mat4& transform) const;

    /// Vertex colours are multiplied by `tint`; neither is premultiplied.
    void drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform, Color tint);
    /// The same for pixels that are on the GPU already, such as glyphs; the material's texture is not used.
    void drawQuads(const Material& material, const TexturePlace& place, std::span<const Quad> quads,
                   const Mat4& transform, Color tint);
    void drawPrimitive(const Material& material, const Primitive& primitive, const Mat4& transform);
    /// Runs `draw` at this place in the frame. It may change any GL state: all but the stencil's is set again after it.
    void drawCustom(std::function<void()> draw, float globalOrder = 0);

    /// Sends the following commands to a group, until popGroup.
    void pushGroup(RenderGroup& group);
    void popGroup();
    /// Draws here whatever the group collects in this frame, earlier or later.
    void drawGroup(RenderGroup& group);

    /// Confines drawing to the screen bounds of a local rectangle, within any outer clip, until popClip.
    void pushClip(const Rect& area, const Mat4& transform);
    void popClip();

    /// What is drawn from beginMask to beginMasked is not shown but shapes a mask, from the pixels whose alpha is above
    /// the threshold. What follows, until endMask, shows only inside it (or outside, if inverted). Masks nest.
    void beginMask(float alphaThreshold);
    void beginMasked(bool inverted);
    void endMask();

    /// Of the last frame drawn.
    const Stats& stats() const { return m_stats; }
    /// For custom commands that draw by themselves.
    void countDrawCall(int vertices);

private:
    struct Frame;

    Renderer();
    ~Renderer();

    size_t queueOf(RenderGroup& group);

    std::unique_ptr<Frame> m_frame;
    Mat4 m_projection;
    Color m_clearColor = kBlack;
    Stats m_stats;
    bool m_drawing = false;
};

} // namespace engine
