#pragma once

#include "Engine/render/Drawable.h"
#include "Engine/render/SpriteFrame.h"

#include <optional>
#include <vector>

namespace engine {

/// The widths of a picture's borders that keep their size, in points.
struct CapInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture that fills its content size by stretching only its middle; anchored at its centre.
/// Borders too wide for the size shrink together. With insets of 0 it stretches like a sprite.
class NineSlice : public Drawable {
public:
    NineSlice();

    /// For `create<NineSlice>(picture)`, which gives null when there is no such picture.
    bool init(const std::string& picture) { return setPicture(picture); }

    /// False, leaving the node as it was, when there is no such picture.
    /// The node takes the picture's size only while it has none.
    bool setPicture(const std::string& picture);
    const std::string& getPicture() const { return m_picture; }
    /// Makes room for a picture name of up to `length` characters, so that naming one later takes nothing from the
    /// heap.
    void reservePictureName(size_t length) { m_picture.reserve(length); }
    /// Null shows nothing.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    Texture* getTexture() const override;
    Size getPictureSize() const;

    /// Until this is called, each border is a third of the picture.
    void setCapInsets(const CapInsets& insets);
    CapInsets getCapInsets() const;

    void setFlippedX(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return m_flippedY; }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void rebuildQuads();

    Ref<SpriteFrame> m_frame;
    std::string m_picture;
    std::optional<CapInsets> m_insets;
    std::vector<Quad> m_quads;
    float m_stretch = 1;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_dirty = true;
};

} // namespace engine
