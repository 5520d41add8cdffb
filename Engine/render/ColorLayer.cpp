#include "Engine/render/ColorLayer.h"

#include "Engine/render/ColorMix.h"

#include <cmath>

namespace engine {

ColorLayer::ColorLayer(Color color, Size size)
{
    setColor(color);
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::setGradient(Color start, Color end, Vec2 direction)
{
    // Scaled so that the gradient runs exactly from the first corner to the last.
    const float reach = std::abs(direction.x) + std::abs(direction.y);
    m_gradient = Gradient{start, end, reach > 0 ? direction / reach : direction};
}

void ColorLayer::draw(Renderer& renderer, const Mat4& transform)
{
    const Rect area({}, getContentSize());
    if (area.isEmpty())
        return;

    Quad quad = Quad::covering(area);
    if (m_gradient) {
        for (Vertex* corner : quad.corners()) {
            const Vec2 fromCenter(corner->uv.x - 0.5f, 0.5f - corner->uv.y);
            corner->color = mixColors(m_gradient->start, m_gradient->end, 0.5f + fromCenter.dot(m_gradient->direction));
        }
    }
    renderer.drawQuads(material(), {&quad, 1}, transform, getDisplayedColor());
}

Node* ColorLayer::createBlank() const
{
    return create<ColorLayer>();
}

void ColorLayer::copyFrom(const Node& source)
{
    Drawable::copyFrom(source);
    m_gradient = static_cast<const ColorLayer&>(source).m_gradient;
}

} // namespace engine
