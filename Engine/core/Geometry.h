#pragma once

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees)
{
    return degrees * (kPi / 180.0f);
}

constexpr float toDegrees(float radians)
{
    return radians * (180.0f / kPi);
}

/// The value at `t` on the way from `from` (0) to `to` (1).
template <class T>
constexpr T mix(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// A point or an offset. The y axis points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that `{column * 40, 0}` needs no casts.
    template <class X, class Y>
    requires requires(X a, Y b) { a * 1.0f + b * 1.0f + 1.0f; }
    constexpr Vec2(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const;
    float distance(Vec2 other) const { return (other - *this).length(); }
    /// Radians, anticlockwise from the x axis.
    float angle() const;
    /// The zero vector stays zero.
    Vec2 normalized() const;
    /// Turned anticlockwise about the origin.
    Vec2 rotated(float radians) const;
};

inline constexpr Vec2 kAnchorBottomLeft{0, 0};
inline constexpr Vec2 kAnchorBottom{0.5f, 0};
inline constexpr Vec2 kAnchorLeft{0, 0.5f};
inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr Vec2 kAnchorRight{1, 0.5f};
inline constexpr Vec2 kAnchorTopLeft{0, 1};
inline constexpr Vec2 kAnchorTop{0.5f, 1};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Vec3 cross(Vec3 other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    float length() const;
    Vec3 normalized() const;
};

struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vec4&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires requires(W a, H b) { a * 1.0f + b * 1.0f + 1.0f; }
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle given by its bottom-left corner. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool contains(Vec2 point) const
    {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// The smallest rectangle that holds both.
    Rect united(const Rect& other) const;
    /// The shared area; empty when there is none.
    Rect intersected(const Rect& other) const;
};

/// A 4x4 transform, stored by columns as GL expects. Starts as the identity.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 translation(Vec3 offset);
    static Mat4 scaling(Vec3 factors);
    /// Anticlockwise when `axis` points at the viewer.
    static Mat4 rotation(Vec3 axis, float radians);
    static Mat4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    /// `(a * b)` applies `b` first.
    Mat4 operator*(const Mat4& other) const;
    bool operator==(const Mat4&) const = default;

    Vec2 transformPoint(Vec2 p) const { return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]}; }
    Vec3 transformPoint3D(Vec3 p) const;
    /// The upright bounds of the transformed rectangle.
    Rect transformRect(const Rect& rect) const;
    /// The point of the plane z = 0 that lands on `point`; infinitely far away if the plane has collapsed.
    Vec2 untransformPoint(Vec2 point) const;
    /// The identity when there is no inverse.
    Mat4 inverse() const;
};

} // namespace engine
