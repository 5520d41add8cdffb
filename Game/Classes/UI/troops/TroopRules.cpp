/*
 * Does the arithmetic behind the troop, trap and carousel screens in functions that keep no state,
 * so a result depends on the arguments alone.
 */
#include "UI/troops/TroopRules.h"

#include "base/SSString.h"
#include "base/Saturate.h"

#include <algorithm>
#include <cmath>

int64_t troopNeed(int perTroop, int count, float costCut)
{
    const float need = static_cast<float>(perTroop) * static_cast<float>(count) * (1.0f - costCut);
    return saturate<int64_t>(need);
}

bool holdsEnough(int64_t held, int64_t needed)
{
    return held >= needed;
}

int firstAmountOf(const std::vector<NumberValue>& costs, int resource)
{
    const auto found = std::find_if(costs.begin(), costs.end(),
                                    [resource](const NumberValue& cost) { return cost.first == resource; });
    return found != costs.end() ? found->second : 0;
}

int trapShareDone(int total, int leftBefore, int leftAfter)
{
    // Work done against work done plus work left: total 100 with 40 left before and 20 after gives
    // 100 * 60 / 80 = 75. The 64-bit sums keep large counts from overflowing.
    const int64_t divisor = int64_t{leftAfter} + total - leftBefore;
    if (divisor == 0)
        return 0;
    return static_cast<int>(100 * (int64_t{total} - leftBefore) / divisor);
}

CarouselLook carouselLook(float distance, float pageWidth)
{
    // One page away gives scale 0.88, opacity 153 and y 50; a page width of 0 counts as no
    // distance.
    const float pages = pageWidth > 0 ? std::fabs(distance / pageWidth) : 0;
    CarouselLook look;
    look.z = saturate(-distance);
    look.scale = 1 - 0.12f * pages;
    look.opacity = std::clamp(saturate(255 - 0.4f * 255 * pages), 0, 255);
    look.y = 60 * pages - 10;
    return look;
}

bool showsMultiplier(const std::string& text)
{
    return !text.empty() && text != "1";
}
