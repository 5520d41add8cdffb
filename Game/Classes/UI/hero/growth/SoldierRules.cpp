#include "UI/hero/growth/SoldierRules.h"

#include "base/Saturate.h"

#include <cctype>
#include <cmath>
#include <limits>

int defenceFloor(int maxSoldiers, float defenceRate)
{
    return saturate<int>(std::ceil(static_cast<float>(maxSoldiers) * defenceRate));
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
