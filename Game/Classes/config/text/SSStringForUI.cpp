/*
 * Writes numbers for the screens with commas between thousands, and floats with two decimals
 * unless they are whole.
 */
#include "config/text/SSStringForUI.h"

#include "base/Saturate.h"

#include <cmath>

namespace {

std::string groupDigits(uint64_t magnitude, bool negative)
{
    std::string digits = std::to_string(magnitude);
    for (size_t groupStart = digits.size(); groupStart > 3;) {
        // 1234567 gets a comma at 4, then at 1; 123456 ends at 3, so none lands in front.
        groupStart -= 3;
        digits.insert(groupStart, 1, ',');
    }
    return negative ? '-' + digits : digits;
}

} // namespace

SSStringForUI SSStringForUI::fromMagnitude(uint64_t magnitude, bool negative)
{
    return fromVariant(groupDigits(magnitude, negative));
}

SSStringForUI SSStringForUI::fromVariant(float value)
{
    const bool negative = value < 0;
    float wholePart = 0;
    const float fraction = std::modf(std::fabs(value), &wholePart);
    const auto whole = saturate<uint64_t>(wholePart);
    // The negated test also catches NaN, which must not reach the integer cast below.
    if (!(fraction > 0)) {
        return fromMagnitude(whole, negative);
    }

    // Working in eighths of a hundredth lets 0.1f, which lies just beside 0.1, show as 0.10.
    const int hundredths = (static_cast<int>(fraction * 800) + 1) / 8;
    // A fraction can round up to 100 hundredths: 1.999 carries into the whole part and shows as
    // 2.00.
    std::string text = groupDigits(whole + hundredths / 100, negative);
    text += '.';
    text += static_cast<char>('0' + hundredths / 10 % 10);
    text += static_cast<char>('0' + hundredths % 10);
    return fromVariant(text);
}
