/*
 * Shows one picture frame as a single textured quad, kept ready between draws. A new frame or flip
 * goes through rebuildQuad, which renews the texture coordinates and then the corners. A new size
 * only needs placeCorners, so the texture coordinates survive it. draw() hands the finished quad
 * to the renderer with the sprite's material and displayed colour.
 */
#include "Engine/render/Sprite.h"

#include "Engine/render/SpriteFrameCache.h"
#include "Engine/render/Stretch.h"

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint(kAnchorCenter);
}

bool Sprite::init(SpriteFrame* frame)
{
    setSpriteFrame(frame);
    return frame != nullptr;
}

bool Sprite::init(Texture* texture)
{
    setTexture(texture);
    return texture != nullptr;
}

bool Sprite::setPicture(const std::string& picture)
{
    SpriteFrame* frame = SpriteFrameCache::instance().find(picture);
    if (!frame)
        return false;
    // The argument may be the reference that getPicture returned, and setSpriteFrame clears that
    // very string. Without this copy the name would be lost.
    std::string name = picture;
    setSpriteFrame(frame);
    m_picture = std::move(name);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    m_frame = frame;
    m_picture.clear();
    // A null frame leaves the content size as it was.
    if (frame)
        setContentSize(frame->size());
    rebuildQuad();
}

void Sprite::setTexture(Texture* texture)
{
    // The new frame is held by a temporary until the call returns, by which time m_frame has its
    // own reference.
    setSpriteFrame(texture ? makeRef<SpriteFrame>(*texture) : nullptr);
}

Texture* Sprite::getTexture() const
{
    return m_frame ? m_frame->texture() : nullptr;
}

void Sprite::setTextureRect(const Rect& rect)
{
    // Makes a new frame instead of changing the present one, which the cache and other sprites may
    // share. The new one has no trim.
    if (m_frame)
        m_frame = makeRef<SpriteFrame>(*m_frame->texture(), rect, m_frame->isRotated());
    setContentSize(rect.size);
    rebuildQuad();
}

Rect Sprite::getTextureRect() const
{
    return m_frame ? m_frame->rect() : Rect();
}

void Sprite::setFlippedX(bool flipped)
{
    // Setting the same flip again rebuilds nothing, so coordinates moved through quad() are kept.
    if (std::exchange(m_flippedX, flipped) != flipped)
        rebuildQuad();
}

void Sprite::setFlippedY(bool flipped)
{
    if (std::exchange(m_flippedY, flipped) != flipped)
        rebuildQuad();
}

void Sprite::setContentSize(Size size)
{
    Drawable::setContentSize(size);
    placeCorners();
}

void Sprite::draw(Renderer& renderer, const Mat4& transform)
{
    if (!m_frame)
        return;
    Material paint = material();
    paint.stretch = m_stretch;
    renderer.drawQuads(paint, {&m_quad, 1}, transform, getDisplayedColor());
}

Node* Sprite::createBlank() const
{
    return create<Sprite>();
}

void Sprite::copyFrom(const Node& source)
{
    Drawable::copyFrom(source);
    const auto& sprite = static_cast<const Sprite&>(source);
    m_frame = sprite.m_frame;
    m_picture = sprite.m_picture;
    // Copied, not rebuilt, so texture coordinates that a subclass has moved carry over.
    m_quad = sprite.m_quad;
    m_stretch = sprite.m_stretch;
    m_flippedX = sprite.m_flippedX;
    m_flippedY = sprite.m_flippedY;
}

void Sprite::rebuildQuad()
{
    if (!m_frame)
        return;
    // The empty target leaves the corners without a size; placeCorners sets them below.
    m_quad = m_frame->quad(m_frame->visibleRect(), {});
    if (m_flippedX) {
        std::swap(m_quad.topLeft.uv, m_quad.topRight.uv);
        std::swap(m_quad.bottomLeft.uv, m_quad.bottomRight.uv);
    }
    if (m_flippedY) {
        std::swap(m_quad.topLeft.uv, m_quad.bottomLeft.uv);
        std::swap(m_quad.topRight.uv, m_quad.bottomRight.uv);
    }
    placeCorners();
}

void Sprite::placeCorners()
{
    if (!m_frame)
        return;
    const Size size = getContentSize();
    const Size natural = m_frame->size();
    // A picture without width or height gets scale 0 instead of a division by zero.
    const float scaleX = natural.width > 0 ? size.width / natural.width : 0;
    const float scaleY = natural.height > 0 ? size.height / natural.height : 0;
    const Rect visible = m_frame->visibleRect();
    // Flipping mirrors the trimmed part within the whole picture. If pixels span 10 to 40 of a
    // width of 100, the flipped part starts at 100 - 40 = 60.
    const float left = m_flippedX ? natural.width - visible.maxX() : visible.minX();
    const float bottom = m_flippedY ? natural.height - visible.maxY() : visible.minY();

    const Rect area(left * scaleX, bottom * scaleY, visible.size.width * scaleX, visible.size.height * scaleY);
    m_quad.topLeft.position = {area.minX(), area.maxY()};
    m_quad.bottomLeft.position = area.origin;
    m_quad.topRight.position = {area.maxX(), area.maxY()};
    m_quad.bottomRight.position = {area.maxX(), area.minY()};
    m_stretch = evenScale(scaleX, scaleY);
}

} // namespace engine
