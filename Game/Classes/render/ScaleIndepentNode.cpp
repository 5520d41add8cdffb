/*
 * Visits children with a transform whose parent scale is cancelled, then shifts those of z-order 0
 * and above to their zoomed positions.
 */
#include "render/ScaleIndepentNode.h"

#include <cmath>

using engine::Mat4;
using engine::Vec2;

namespace {

// Caps the factor at 10000, which also avoids dividing by a scale of 0. A scale of 0.5 gives 2.
float reciprocal(float scale)
{
    constexpr float kLargest = 10000;
    return std::abs(scale) < 1 / kLargest ? kLargest : 1 / scale;
}

} // namespace

Mat4 ScaleIndepentNode::transform(const Mat4& parentToWorld) const
{
    constexpr size_t kScaleX = 0;
    constexpr size_t kScaleY = 5;
    Mat4 local = getNodeToParentTransform();
    local.m[kScaleX] *= reciprocal(parentToWorld.m[kScaleX]);
    local.m[kScaleY] *= reciprocal(parentToWorld.m[kScaleY]);
    return parentToWorld * local;
}

void ScaleIndepentNode::visit(engine::Renderer& renderer, const Mat4& parentToWorld)
{
    if (!isVisible())
        return;
    const Mat4 unscaled = transform(parentToWorld);
    const Mat4 scaled = getNodeToWorldTransform();
    const Vec2 origin = scaled.transformPoint({});

    // The two loops share one index, so they need the children in z-order: negative ones first,
    // then this node, then the rest.
    sortChildren();
    const Children& children = getChildren();
    size_t index = 0;
    for (; index < children.size() && children[index]->getLocalZOrder() < 0; ++index)
        children[index]->visit(renderer, unscaled);
    draw(renderer, unscaled);

    for (; index < children.size(); ++index) {
        Node& child = *children[index];
        // With a zoom of 2, a child at x 10 belongs at 20; the shift is 20 - 10 = 10, and the
        // child's own position adds the other 10.
        const Vec2 shift = scaled.transformPoint(child.getPosition()) - origin - child.getPosition();
        child.visit(renderer, unscaled * Mat4::translation({shift.x, shift.y, 0}));
    }
}
