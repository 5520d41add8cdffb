/*
 * Translates between an upright, untrimmed picture, measured from its bottom left, and the texture
 * region that stores it, measured from the top left and perhaps turned.
 */
#include "Engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture& texture) : SpriteFrame(texture, {0, 0, texture.size().width, texture.size().height})
{}

// Until setTrim is called, the picture counts as untrimmed: its size is that of the rect.
SpriteFrame::SpriteFrame(Texture& texture, const Rect& rect, bool rotated)
    : m_texture(&texture), m_rect(rect), m_size{rect.size.width, rect.size.height}, m_rotated(rotated)
{}

void SpriteFrame::setTrim(Size originalSize, Vec2 offset)
{
    m_size = originalSize;
    m_offset = offset;
}

Rect SpriteFrame::visibleRect() const
{
    // The cut is centred, then shifted: 40 of 100 points with offset 5 start at 30 + 5 = 35.
    return {(m_size.width - m_rect.size.width) / 2 + m_offset.x, (m_size.height - m_rect.size.height) / 2 + m_offset.y,
            m_rect.size.width, m_rect.size.height};
}

// For a 10 by 20 picture, the bottom left lies at (0, 20) in its region, or at (0, 0) if it is
// stored turned.
Vec2 SpriteFrame::uvAt(Vec2 point) const
{
    const Rect visible = visibleRect();
    const float right = point.x - visible.origin.x;
    const float up = point.y - visible.origin.y;
    // A sheet stores a rotated picture turned clockwise.
    const Vec2 inRect = m_rotated ? Vec2{up, right} : Vec2{right, m_rect.size.height - up};
    return {(m_rect.origin.x + inRect.x) / m_texture->size().width,
            (m_rect.origin.y + inRect.y) / m_texture->size().height};
}

Quad SpriteFrame::quad(const Rect& source, const Rect& target) const
{
    Quad quad = Quad::covering(target);
    const float right = source.maxX();
    const float top = source.maxY();
    quad.topLeft.uv = uvAt({source.origin.x, top});
    quad.bottomLeft.uv = uvAt({source.origin.x, source.origin.y});
    quad.topRight.uv = uvAt({right, top});
    quad.bottomRight.uv = uvAt({right, source.origin.y});
    return quad;
}

} // namespace engine
