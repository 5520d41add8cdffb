#pragma once

#include "Engine/render/Drawable.h"
#include "Engine/render/SpriteFrame.h"

namespace engine {

/// Shows a picture, anchored at its centre. A new picture sets the content size; another size stretches the picture.
class Sprite : public Drawable {
public:
    Sprite();

    /// For `create<Sprite>(...)`, which gives null without a picture. Takes any name that SpriteFrameCache knows.
    bool init(const std::string& picture) { return setPicture(picture); }
    bool init(SpriteFrame* frame);
    bool init(Texture* texture);

    /// False, leaving the sprite as it was, when there is no such picture.
    bool setPicture(const std::string& picture);
    /// The name last given to setPicture.
    const std::string& getPicture() const { return m_picture; }
    /// Null shows nothing.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    void setTexture(Texture* texture);
    Texture* getTexture() const override;

    /// Shows that part of the texture, in points from its top left, and takes its size.
    /// Beyond the texture its edge is stretched, or it repeats if its wrap says so.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const;

    void setFlippedX(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return m_flippedY; }

    const Quad& getQuad() const { return m_quad; }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    /// For subclasses that move the texture coordinates; a new picture or flip resets them.
    Quad& quad() { return m_quad; }

    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void rebuildQuad();
    void placeCorners();

    Ref<SpriteFrame> m_frame;
    std::string m_picture;
    Quad m_quad;
    float m_stretch = 1;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
