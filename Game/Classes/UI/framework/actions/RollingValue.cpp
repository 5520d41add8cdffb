/*
 * Interpolates between two whole numbers and clamps the result, as rounding could carry it past
 * the target.
 */
#include "UI/framework/actions/RollingValue.h"

#include "base/Saturate.h"

#include <algorithm>

int64_t rollingValue(int64_t from, int64_t to, float progress)
{
    // A float cannot hold 16,777,217, so the end is returned directly.
    if (progress >= 1)
        return to;
    const auto span = static_cast<float>(static_cast<double>(to) - static_cast<double>(from));
    const auto value = saturate<int64_t>(static_cast<float>(from) + span * progress);
    return to > from ? std::min(value, to) : std::max(value, to);
}
