#include "UI/hero/ScoreStars.h"

#include <cmath>

namespace {

/// A fraction below this is taken for a whole number of stars.
constexpr float kHalfStarThreshold = 0.00001f;

} // namespace

ScoreStars scoreStars(float score)
{
    if (!(score > 0))
        return {};
    const float whole = std::floor(score);
    return {.full = static_cast<int>(whole), .half = score - whole > kHalfStarThreshold};
}
