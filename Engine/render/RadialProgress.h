#pragma once

#include "Engine/render/Sprite.h"

namespace engine {

/// Shows a sector of a sprite's picture, growing clockwise from twelve o'clock. It has the sprite's size.
class RadialProgress : public Drawable {
public:
    RadialProgress();

    /// For `create<RadialProgress>(sprite)`: takes the sprite's picture, size and colour. False for no sprite.
    bool init(const Sprite* sprite);
    /// The picture whose sector is shown; null shows nothing. The size stays as it is.
    void setSpriteFrame(SpriteFrame* frame) { m_frame = frame; }

    /// Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    /// Grows anticlockwise instead.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    Texture* getTexture() const override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    Ref<SpriteFrame> m_frame;
    float m_percent = 0;
    bool m_reverse = false;
};

} // namespace engine
