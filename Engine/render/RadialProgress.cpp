/*
 * Shows part of a picture as a fan of triangles around its centre, worked out afresh from the
 * percentage at every draw, so a setter only stores its value. The picture, size and colour are
 * taken from a sprite once, in init, and the sprite itself is not kept.
 */
#include "Engine/render/RadialProgress.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Where a ray from the centre of the unit square meets its edge, for a part of a turn from twelve o'clock.
Vec2 edgePoint(float turns, bool anticlockwise)
{
    const float angle = turns * 2 * kPi;
    const Vec2 ray(anticlockwise ? -std::sin(angle) : std::sin(angle), std::cos(angle));
    // Dividing by twice the larger component makes that component exactly half, which puts the
    // point on the edge. An eighth of a turn gives a ray of (0.71, 0.71), scaled to (0.5, 0.5),
    // hence the corner (1, 1).
    return kAnchorCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

} // namespace

RadialProgress::RadialProgress()
{
    setAnchorPoint(kAnchorCenter);
}

bool RadialProgress::init(const Sprite* sprite)
{
    if (!sprite)
        return false;
    m_frame = sprite->getSpriteFrame();
    setContentSize(sprite->getContentSize());
    setColor(sprite->getColor());
    setOpacity(sprite->getOpacity());
    return true;
}

void RadialProgress::setPercent(float percent)
{
    // NaN fails the comparison and so becomes 0.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

Texture* RadialProgress::getTexture() const
{
    return m_frame ? m_frame->texture() : nullptr;
}

void RadialProgress::draw(Renderer& renderer, const Mat4& transform)
{
    if (!m_frame || m_frame->visibleRect().isEmpty())
        return;

    const Rect visible = m_frame->visibleRect();
    const Vec2 scale(getContentSize().width / m_frame->size().width, getContentSize().height / m_frame->size().height);
    const auto vertexAt = [&](Vec2 unit) {
        const Vec2 point = visible.origin + Vec2(unit.x * visible.size.width, unit.y * visible.size.height);
        return Vertex{{point.x * scale.x, point.y * scale.y}, m_frame->uvAt(point), kWhite};
    };

    // One triangle for each eighth of the turn, since each lies along a single edge.
    constexpr size_t kSectors = 8;
    std::array<Quad, kSectors> sectors;
    size_t count = 0;
    const float filled = m_percent / 100;
    // An eighth is exact in binary, so a full turn takes eight steps and fits the array. At 30
    // percent the starts are 0, 0.125 and 0.25, and the last triangle is cut short at 0.3.
    for (float start = 0; start < filled; start += 1.0f / kSectors) {
        const Vertex end = vertexAt(edgePoint(std::min(start + 1.0f / kSectors, filled), m_reverse));
        sectors[count++] = {vertexAt(kAnchorCenter), vertexAt(edgePoint(start, m_reverse)), end, end};
    }

    Material paint = material();
    paint.stretch = std::max(scale.x, scale.y);
    renderer.drawQuads(paint, {sectors.data(), count}, transform, getDisplayedColor());
}

Node* RadialProgress::createBlank() const
{
    return create<RadialProgress>();
}

void RadialProgress::copyFrom(const Node& source)
{
    Drawable::copyFrom(source);
    const auto& other = static_cast<const RadialProgress&>(source);
    m_frame = other.m_frame;
    m_percent = other.m_percent;
    m_reverse = other.m_reverse;
}

} // namespace engine
