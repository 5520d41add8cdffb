/*
 * Stores a node's placement and turns it into matrices on demand. Setters save the value and mark
 * the cached matrix dirty, and the next getNodeToParentTransform rebuilds it. World matrices are
 * multiplied up through the parents on each call and never cached, so moving an ancestor needs no
 * notice to its descendants. The conversions and the world bounds rest on that product.
 */
#include "Engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

/// Scales, skews, then turns clockwise: all that a flat node needs, without a matrix product.
Mat4 flatTransform(Vec3 scale, Vec2 skew, float degrees)
{
    Vec2 xAxis{scale.x, 0};
    Vec2 yAxis{0, scale.y};
    if (skew != Vec2()) {
        // With scale (2, 1) and a y skew of 45 degrees, the x axis becomes (2, 2).
        xAxis.y = scale.x * std::tan(toRadians(skew.y));
        yAxis.x = scale.y * std::tan(toRadians(skew.x));
    }
    if (degrees != 0) {
        // The angle is negated to turn clockwise: at 90 degrees the x axis (1, 0) becomes (0, -1).
        xAxis = xAxis.rotated(-toRadians(degrees));
        yAxis = yAxis.rotated(-toRadians(degrees));
    }
    // Listed axis by axis; the translation, elements 12 to 14, stays zero for computeTransform to
    // fill in.
    return {{xAxis.x, xAxis.y, 0, 0, yAxis.x, yAxis.y, 0, 0, 0, 0, scale.z, 0, 0, 0, 0, 1}};
}

Mat4 spatialTransform(Vec3 scale, Vec2 skew, Vec3 degrees)
{
    // The rightmost factor applies first. The flat part gets 0 degrees because the z turn must
    // come last, after x and y.
    return Mat4::rotation({0, 0, 1}, -toRadians(degrees.z)) * Mat4::rotation({0, 1, 0}, toRadians(degrees.y)) *
           Mat4::rotation({1, 0, 0}, toRadians(degrees.x)) * flatTransform(scale, skew, 0);
}

} // namespace

void Node::setPosition(Vec2 position)
{
    if (position != m_position)
        noteShownChange();
    m_position = position;
    m_transformDirty = true;
}

void Node::setPositionZ(float z)
{
    // Depth alone is not counted as a shown change; setScaleZ does the same.
    m_positionZ = z;
    m_transformDirty = true;
}

void Node::setScale(float scale)
{
    if (m_scale != Vec3{scale, scale, scale})
        noteShownChange();
    m_scale = {scale, scale, scale};
    m_transformDirty = true;
}

void Node::setScale(float x, float y)
{
    if (x != m_scale.x || y != m_scale.y)
        noteShownChange();
    m_scale = {x, y, m_scale.z};
    m_transformDirty = true;
}

void Node::setScaleZ(float z)
{
    m_scale.z = z;
    m_transformDirty = true;
}

void Node::setRotation3D(Vec3 degrees)
{
    if (degrees != m_rotation)
        noteShownChange();
    m_rotation = degrees;
    m_transformDirty = true;
}

void Node::setSkew(Vec2 degrees)
{
    if (degrees != m_skew)
        noteShownChange();
    m_skew = degrees;
    m_transformDirty = true;
}

void Node::setAnchorPoint(Vec2 anchor)
{
    if (anchor != m_anchor)
        noteShownChange();
    m_anchor = anchor;
    m_transformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore != m_ignoreAnchor)
        noteShownChange();
    m_ignoreAnchor = ignore;
    m_transformDirty = true;
}

void Node::setContentSize(Size size)
{
    if (size != m_size)
        noteShownChange();
    m_size = size;
    // The anchor is a fraction of the size, so a new size shifts the matrix too.
    m_transformDirty = true;
}

const Mat4& Node::getNodeToParentTransform() const
{
    // A new node starts out not dirty, which relies on the default matrix matching the default
    // properties.
    if (m_transformDirty)
        computeTransform();
    return m_transform;
}

void Node::computeTransform() const
{
    const bool isFlat = m_rotation.x == 0 && m_rotation.y == 0;
    m_transform = isFlat ? flatTransform(m_scale, m_skew, m_rotation.z) : spatialTransform(m_scale, m_skew, m_rotation);

    const Vec2 anchor = getAnchorPointInPoints();
    // With size 100 by 50, anchor (0.5, 0.5), position (10, 20) and the anchor ignored, the pivot
    // is (60, 45).
    const Vec2 pivot = m_ignoreAnchor ? m_position + anchor : m_position;
    // Must be taken while the translation is still zero. In that example a scale of 2 moves the
    // anchor to (100, 50), so the translation becomes (-40, -5) and the anchor lands on the pivot.
    const Vec3 movedAnchor = m_transform.transformPoint3D({anchor.x, anchor.y, 0});
    m_transform.m[12] = pivot.x - movedAnchor.x;
    m_transform.m[13] = pivot.y - movedAnchor.y;
    m_transform.m[14] = m_positionZ - movedAnchor.z;
    m_transformDirty = false;
}

Mat4 Node::getNodeToWorldTransform() const
{
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().transformRect({Vec2(), m_size});
}

Rect Node::getWorldBoundingBox() const
{
    return getNodeToWorldTransform().transformRect({Vec2(), m_size});
}

Vec2 Node::convertToWorldSpace(Vec2 local) const
{
    return getNodeToWorldTransform().transformPoint(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const
{
    return getNodeToWorldTransform().untransformPoint(world);
}

Vec2 Node::getWorldPosition() const
{
    return convertToWorldSpace(getAnchorPointInPoints());
}

bool Node::containsWorldPoint(Vec2 world) const
{
    // Testing in the node's own space respects rotation and skew, where the world bounding box
    // would also take in its empty corners.
    return Rect(Vec2(), m_size).contains(convertToNodeSpace(world));
}

} // namespace engine
