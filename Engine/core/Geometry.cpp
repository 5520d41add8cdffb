/*
 * Does the arithmetic of vectors, rectangles and 4 by 4 matrices, leaving rotation, projection and
 * the full inverse to GLM. Matrices are stored column by column, as in GLM, so values pass between
 * the two unchanged and the translation sits in `m[12]` to `m[14]`.
 */
#include "Engine/core/Geometry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace engine {
namespace {

Mat4 fromGlm(const glm::mat4& source)
{
    Mat4 result;
    std::copy_n(glm::value_ptr(source), std::size(result.m), result.m);
    return result;
}

} // namespace

float Vec2::length() const
{
    return std::sqrt(lengthSquared());
}

float Vec2::angle() const
{
    return std::atan2(y, x);
}

Vec2 Vec2::normalized() const
{
    const float size = length();
    // A zero vector has no direction and comes back as it is, which avoids a division by zero.
    return size > 0 ? *this / size : *this;
}

Vec2 Vec2::rotated(float radians) const
{
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

float Vec3::length() const
{
    return std::sqrt(dot(*this));
}

Vec3 Vec3::normalized() const
{
    const float size = length();
    return size > 0 ? *this * (1 / size) : *this;
}

Rect Rect::united(const Rect& other) const
{
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Rect Rect::intersected(const Rect& other) const
{
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    const float width = std::min(maxX(), other.maxX()) - left;
    const float height = std::min(maxY(), other.maxY()) - bottom;
    // Rectangles that do not meet give a negative extent, which becomes 0: spans 0 to 10 and 20 to
    // 30 give 20 with width 0.
    return {left, bottom, std::max(width, 0.0f), std::max(height, 0.0f)};
}

Mat4 Mat4::translation(Vec3 offset)
{
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, offset.x, offset.y, offset.z, 1}};
}

Mat4 Mat4::scaling(Vec3 factors)
{
    return {{factors.x, 0, 0, 0, 0, factors.y, 0, 0, 0, 0, factors.z, 0, 0, 0, 0, 1}};
}

Mat4 Mat4::rotation(Vec3 axis, float radians)
{
    return fromGlm(glm::rotate(glm::mat4(1), radians, glm::vec3(axis.x, axis.y, axis.z)));
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float zNear, float zFar)
{
    return fromGlm(glm::ortho(left, right, bottom, top, zNear, zFar));
}

// The product applies `other` first and this matrix second.
Mat4 Mat4::operator*(const Mat4& other) const
{
    Mat4 result;
    for (int column = 0; column < 16; column += 4) {
        const float* factors = other.m + column;
        for (int row = 0; row < 4; ++row) {
            result.m[column + row] =
                m[row] * factors[0] + m[4 + row] * factors[1] + m[8 + row] * factors[2] + m[12 + row] * factors[3];
        }
    }
    return result;
}

// Leaves out the bottom row and the division by w, so it suits matrices without perspective.
Vec3 Mat4::transformPoint3D(Vec3 p) const
{
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Rect Mat4::transformRect(const Rect& rect) const
{
    // A rotation can make any corner the outermost, so the result is the box round all four, each
    // taken as a rectangle of size 0.
    const auto cornerAt = [this](float x, float y) { return Rect(transformPoint({x, y}), Size()); };
    return cornerAt(rect.minX(), rect.minY())
        .united(cornerAt(rect.maxX(), rect.minY()))
        .united(cornerAt(rect.minX(), rect.maxY()))
        .united(cornerAt(rect.maxX(), rect.maxY()));
}

// Undoes only the x and y part. With a scale of 2 and a shift of 10, 30 becomes 20 and then 10. If
// the matrix flattens the plane there is no answer, and the point returned is far outside any
// usual area.
Vec2 Mat4::untransformPoint(Vec2 point) const
{
    const double determinant = double{m[0]} * m[5] - double{m[1]} * m[4];
    if (determinant == 0)
        return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    const double x = double{point.x} - m[12];
    const double y = double{point.y} - m[13];
    return {(m[5] * x - m[4] * y) / determinant, (m[0] * y - m[1] * x) / determinant};
}

Mat4 Mat4::inverse() const
{
    const glm::mat4 matrix = glm::make_mat4(m);
    // A matrix with determinant 0 has no inverse and gives a default `Mat4`.
    return glm::determinant(matrix) == 0 ? Mat4() : fromGlm(glm::inverse(matrix));
}

} // namespace engine
