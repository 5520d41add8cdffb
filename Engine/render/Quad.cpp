/*
 * Builds upright quads from a rectangle; y grows upwards in space but v grows downwards in the
 * texture, so the top corners take the smaller v.
 */
#include "Engine/render/Quad.h"

namespace engine {

Quad Quad::covering(const Rect& area)
{
    return covering(area, {0, 0}, {1, 1});
}

Quad Quad::covering(const Rect& area, Vec2 uvTopLeft, Vec2 uvBottomRight)
{
    const float right = area.maxX();
    const float top = area.maxY();
    return {
        {{area.origin.x, top}, uvTopLeft},
        {{area.origin.x, area.origin.y}, {uvTopLeft.x, uvBottomRight.y}},
        {{right, top}, {uvBottomRight.x, uvTopLeft.y}},
        {{right, area.origin.y}, uvBottomRight},
    };
}

} // namespace engine
