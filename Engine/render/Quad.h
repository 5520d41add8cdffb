#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"

#include <array>

namespace engine {

/// Texture coordinates run from (0, 0) at a picture's top left to (1, 1), wherever its pixels are kept.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color = kWhite;
};

/// The unit of 2D drawing. A triangle is a quad whose last two corners coincide.
struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    /// An upright, white quad over `area` that shows the whole texture.
    static Quad covering(const Rect& area);
    /// The same, showing the part of the texture between two corners.
    static Quad covering(const Rect& area, Vec2 uvTopLeft, Vec2 uvBottomRight);

    std::array<Vertex*, 4> corners() { return {&topLeft, &bottomLeft, &topRight, &bottomRight}; }
};

} // namespace engine
