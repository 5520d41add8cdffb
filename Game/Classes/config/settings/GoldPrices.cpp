/*
 * Turns needs and job times into gold through the curves of `CValueCountConfig`.
 * `goldForNeedsInTurn` calls `goldForNeeds` once for each need list, with a view of the store that
 * shrinks as earlier lists take their share. While the price table cannot be loaded, the prices
 * come to 0.
 */
#include "config/settings/GoldPrices.h"

#include "config/settings/CGlobalConfig.h"
#include "config/settings/CValueCountConfig.h"

#include <algorithm>
#include <climits>
#include <map>

int freeFinishSeconds(int freeFinishEffect)
{
    const CGlobalConfig* settings = CGlobalConfig::singleton();
    return (settings ? settings->getBuildingFreeTimeWithoutEffect() : 0) + freeFinishEffect;
}

int64_t goldForNeeds(const std::vector<NumberValue>& needs, const std::function<int64_t(AttributeNumber)>& owned)
{
    const CValueCountConfig* prices = CValueCountConfig::singleton();
    if (!prices)
        return 0;
    int64_t gold = 0;
    for (const auto& [number, amount] : needs) {
        const auto kind = static_cast<AttributeNumber>(number);
        const bool isTime = kind > AttributeNumber::LastStored;
        // `owned` is not asked about time. A negative holding adds to the shortfall: a need of 10
        // against -5 is priced for 15.
        const int64_t held = isTime ? 0 : std::max<int64_t>(owned(kind), INT32_MIN);
        if (amount > held)
            gold += static_cast<int64_t>(prices->costImpl(kind, amount - held));
    }
    return gold;
}

int64_t goldForNeedsInTurn(const std::vector<std::vector<NumberValue>>& needs,
                           const std::function<int64_t(AttributeNumber)>& owned)
{
    std::map<AttributeNumber, int64_t> taken;
    const auto left = [&](AttributeNumber kind) { return owned(kind) - taken[kind]; };
    int64_t gold = 0;
    for (const std::vector<NumberValue>& need : needs) {
        // Priced before its own share is taken. With 100 in store and needs of 80 and 50, the
        // first is free and the second, finding 20 left, is priced for 30.
        gold += goldForNeeds(need, left);
        for (const auto& [number, amount] : need) {
            const auto kind = static_cast<AttributeNumber>(number);
            // The share is at most what is left, and nothing when the holding is negative, since
            // gold covers the rest.
            if (kind <= AttributeNumber::LastStored)
                taken[kind] += std::clamp<int64_t>(left(kind), 0, amount);
        }
    }
    return gold;
}

int64_t goldForTime(AttributeNumber timeKind, int64_t seconds, int freeSeconds)
{
    const CValueCountConfig* prices = CValueCountConfig::singleton();
    // 300 seconds with 120 free are priced as 180; a job within the free time costs 0.
    const int64_t priced = std::max<int64_t>(seconds - freeSeconds, 0);
    return prices && priced > 0 ? static_cast<int64_t>(prices->costImpl(timeKind, priced)) : 0;
}
