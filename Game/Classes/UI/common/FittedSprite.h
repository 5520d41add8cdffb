#pragma once

#include "Engine/core/Geometry.h"
#include "base/SSString.h"

namespace engine {
class Sprite;
}

/// A sprite that shows every picture at the size its layout gave it: a sprite on its own takes each picture's size.
class FittedSprite {
public:
    /// Remembers the sprite's size as laid out; null is accepted.
    void bind(engine::Sprite* sprite);
    void setPicture(const SSString& picture) const;
    void setVisible(bool visible) const;

    engine::Sprite* get() const { return m_sprite; }
    explicit operator bool() const { return m_sprite != nullptr; }

private:
    engine::Sprite* m_sprite = nullptr;
    engine::Size m_box;
};
