/*
 * Turns typed text and held buttons into counts by plain arithmetic, with no state kept between
 * calls. Each function settles its own bounds, so what it returns needs no second check against
 * the maximum it was given. Where digits are read by hand, they saturate at the largest 32-bit
 * value.
 */
#include "UI/common/CountRules.h"

#include "base/SSString.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>

int typedBatchCount(const std::string& text, int64_t maximum)
{
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c != ','; });
    size_t at = 0;
    bool negative = false;
    if (at < digits.size() && (digits[at] == '-' || digits[at] == '+'))
        negative = digits[at++] == '-';
    int64_t value = 0;
    // Capping after each digit keeps the product far inside 64 bits: from 2147483647 one more
    // digit gives at most 21474836479, which is cut back at once.
    for (; at < digits.size() && std::isdigit(static_cast<unsigned char>(digits[at])); ++at) {
        value = std::min<int64_t>(value * 10 + (digits[at] - '0'), std::numeric_limits<int32_t>::max());
    }
    if (negative)
        value = -value;
    value = std::min(value, maximum);
    // Empty text, zero and negative numbers give 1, even with a maximum of 0; "1,250" with a
    // maximum of 999 gives 999.
    return value <= 0 ? 1 : static_cast<int>(value);
}

int typedCount(const std::string& text, int maximum)
{
    // A negative maximum counts as 0 here, because clamp is undefined when its upper bound lies
    // below its lower one.
    return std::clamp(SSString::toInteger(text.c_str()), 0, std::max(maximum, 0));
}

int heldPlusCount(int count, int sliderAt, int step, int maximum)
{
    const int64_t top = std::max(maximum, 0);
    // Early steps build on `count`, later ones on `sliderAt`: from a slider at 10, step 3 gives 10
    // + 8 = 18.
    if (step <= 1)
        return static_cast<int>(std::clamp<int64_t>(int64_t{count} + 1, 0, top));
    // A 32-bit shift by 32 or more is undefined; the hold's late steps add nothing.
    const int64_t raise = step < 32 ? int64_t{1} << step : 0;
    return static_cast<int>(std::clamp<int64_t>(int64_t{sliderAt} + raise, 0, top));
}

int64_t typedNumber(const std::string& text)
{
    std::string digits;
    for (const char c : text) {
        if (c != ',')
            digits.push_back(c);
    }
    size_t at = 0;
    while (at < digits.size() && std::isspace(static_cast<unsigned char>(digits[at])))
        ++at;
    bool negative = false;
    if (at < digits.size() && (digits[at] == '-' || digits[at] == '+'))
        negative = digits[at++] == '-';
    int64_t value = 0;
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    for (; at < digits.size() && std::isdigit(static_cast<unsigned char>(digits[at])); ++at)
        value = std::min(value * 10 + (digits[at] - '0'), kLargest);
    return negative ? -value : value;
}
