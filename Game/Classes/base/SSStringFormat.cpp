/*
 * Turns numbers into text and back, and fills numbered placeholders. Integers are written through
 * decimal(), which the float conversion also uses for its whole part and its hundredths.
 * format_helper() reads a placeholder's number with toInteger() and fills one placeholder per
 * call, so the format functions chain it, each call working on the previous result.
 */
#include "base/SSString.h"

#include "base/Saturate.h"
#include "base/StringSources.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

template <class Integer>
SSString decimal(Integer number)
{
    // The longest 64-bit values take 20 characters. No terminator is written, hence the explicit
    // length below.
    char digits[24];
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return {digits, static_cast<unsigned>(end - digits)};
}

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

} // namespace

SSString SSString::fromInteger64(long long number)
{
    return decimal(number);
}

SSString& SSString::fromUInteger64(unsigned long long number)
{
    return *this = decimal(number);
}

SSString& SSString::fromVariant(float number)
{
    const float magnitude = std::fabs(number);
    const float fraction = magnitude - std::trunc(magnitude);
    // Counted in eighths of a hundredth, so that 1.05f, which is stored a little short, still gives "1.05".
    const int hundredths = (saturate(fraction * 800) + 1) >> 3;

    *this = number < 0 ? "-" : "";
    // Rounding can carry into the whole part: 2.999 gives 100 hundredths, so 2 becomes 3 and the
    // text is "3.00".
    append(decimal(saturate<long long>(magnitude) + hundredths / 100));
    if (fraction > 0)
        append(hundredths % 100 < 10 ? ".0" : ".").append(decimal(hundredths % 100));
    return *this;
}

int SSString::toInteger(const char* text)
{
    // Clamped while still 64 bits wide, so "3000000000" gives 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<long long>(toInteger64(text), INT_MIN, INT_MAX));
}

long long SSString::toInteger64(const char* text)
{
    return text != nullptr ? std::strtoll(text, nullptr, 10) : 0;
}

unsigned long long SSString::toUInteger64(const char* text)
{
    unsigned long long number = 0;
    for (; text != nullptr && isDigit(*text); ++text)
        number = number * 10 + static_cast<unsigned>(*text - '0');
    return number;
}

uint32_t SSString::toLongFormRadix(int base) const
{
    const long long number = std::strtoll(c_str(), nullptr, base);
    constexpr long long kLimit = UINT32_MAX;
    return number > kLimit || number < -kLimit ? UINT32_MAX : static_cast<uint32_t>(number);
}

double SSString::toDouble() const
{
    return std::strtod(c_str(), nullptr);
}

SSString SSString::format_helper(const SSString* format, int index, const SSString& value)
{
    if (format == nullptr)
        return {};
    const std::string_view text = format->view();
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const char* const name = text.data() + open + 1;
        // The digit test rejects "{ 1}" and "{+1}", which toInteger() alone would accept. The
        // whole run of digits is read, so index 1 does not match "{12}".
        if (!isDigit(*name) || toInteger(name) != index)
            continue;
        const size_t close = text.find('}', open);
        // With no closing brace after this one, no later placeholder can be complete either.
        if (close == std::string_view::npos)
            break;
        return SSString(text.substr(0, open)).append(value).append(text.data() + close + 1);
    }
    return *format;
}

SSString SSString::format(const std::vector<SSString>& values) const
{
    SSString result = *this;
    int index = 1;
    // Inserted text is searched again: "{1} {2}" with the values "{2}" and "x" becomes "{2} {2}",
    // then "x {2}".
    for (const SSString& value : values)
        result = format_helper(&result, index++, value);
    return FormatStringBySourceID(result);
}
