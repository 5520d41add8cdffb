/*
 * Bends a linear progress along a curve. Only the "in" form of each family is written out; the
 * others mirror it. Family and direction are computed from the value of `Ease`, so its order must
 * match that of the two enums here.
 */
#include "Engine/actions/Easing.h"

#include "Engine/core/Geometry.h"

#include <cmath>

namespace engine {
namespace {

/// In the order of `Ease`, which lists each family as in, out, in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circle, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut, Count };

/// Four parabolic hops, each a quarter as high as the one before.
float bounceOut(float t)
{
    // The first hop is only its falling half, 1 wide; the others are 1, 0.5 and 0.25 wide, 2.75
    // together. A hop touches 1 at its edges: around 1.5 the offset is 0.5, and its square cancels
    // the height of 1/4.
    constexpr float kSpan = 2.75f;
    const auto hop = [t](float center, float height) {
        const float offset = t * kSpan - center;
        return offset * offset + 1 - height;
    };
    if (t * kSpan < 1)
        return hop(0, 1);
    if (t * kSpan < 2)
        return hop(1.5f, 1.0f / 4);
    if (t * kSpan < 2.5f)
        return hop(2.25f, 1.0f / 16);
    return hop(2.625f, 1.0f / 64);
}

float easeIn(Family family, float t)
{
    constexpr float kElasticPeriod = 0.3f;
    constexpr float kBackOvershoot = 1.70158f; // Swings back by a tenth.
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circle:
        return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Family::Back:
        return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Family::Bounce:
        return 1 - bounceOut(1 - t);
    }
    return t;
}

} // namespace

float applyEase(Ease curve, float progress)
{
    // The ends skip the formulas because not all of them meet 0 exactly: `Expo` gives 1/1024
    // there.
    if (curve == Ease::Linear || progress <= 0 || progress >= 1)
        return progress;

    constexpr int kDirections = static_cast<int>(Direction::Count);
    // `QuadInOut` is 6, so its index is 5: family 5 / 3 = 1, `Quad`, and direction 5 % 3 = 2,
    // `InOut`.
    const int index = static_cast<int>(curve) - static_cast<int>(Ease::SineIn);
    const auto family = static_cast<Family>(index / kDirections);
    switch (static_cast<Direction>(index % kDirections)) {
    case Direction::In:
        return easeIn(family, progress);
    case Direction::Out:
        return 1 - easeIn(family, 1 - progress);
    default:
        // Two half-size copies of the curve, the second turned about the middle: `QuadInOut` gives
        // 0.125 at 0.25 and 0.875 at 0.75.
        return progress < 0.5f ? easeIn(family, progress * 2) / 2 : 1 - easeIn(family, 2 - progress * 2) / 2;
    }
}

} // namespace engine
