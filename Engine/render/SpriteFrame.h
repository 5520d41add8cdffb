#pragma once

#include "Engine/render/Quad.h"
#include "Engine/render/Texture.h"

namespace engine {

/// A picture as a part of a texture. A sheet may have turned it and trimmed its transparent border.
class SpriteFrame : public Object {
public:
    /// The whole texture.
    explicit SpriteFrame(Texture& texture);
    /// `rect` is in points from the texture's top left, with the upright picture's width and height.
    SpriteFrame(Texture& texture, const Rect& rect, bool rotated = false);

    /// Says that the picture was cut from a larger one, whose centre lies `offset` short of the cut's.
    void setTrim(Size originalSize, Vec2 offset);

    Texture* texture() const { return m_texture.get(); }
    const Rect& rect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    /// The untrimmed size.
    Size size() const { return m_size; }
    /// The part of the untrimmed picture that has pixels, from its bottom left.
    Rect visibleRect() const;

    /// The texture coordinates of a point of the untrimmed picture.
    Vec2 uvAt(Vec2 point) const;
    /// A quad over `target` that shows the part `source` of the untrimmed picture.
    Quad quad(const Rect& source, const Rect& target) const;

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Size m_size;
    Vec2 m_offset;
    bool m_rotated = false;
};

} // namespace engine
