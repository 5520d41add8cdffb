/*
 * Holds the plain checks and sums behind the league screens, without touching a widget. A new name
 * goes through normaliseNewLeagueName first and then isValidNewLeagueName, while a rename has only
 * its line breaks removed and is then measured in both bytes and characters. Battle power
 * conditions are typed through parseBattlePower or moved by stepBattlePower, and both keep the
 * result at 0 or above. Apart from canPay, which reads the main player, the functions depend on
 * their arguments alone.
 */
#include "UI/league/LeagueRules.h"

#include "base/Utf8.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

bool isUnicodeSpace(uint32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The text's code points with where each starts, or false when it is not UTF-8.
bool decode(const std::string& text, std::vector<std::pair<size_t, uint32_t>>& out)
{
    size_t at = 0;
    while (at < text.size()) {
        uint32_t codePoint = 0;
        const int length = utf8_decode(text.c_str() + at, codePoint);
        if (length <= 0 || length > 4)
            return false;
        out.emplace_back(at, codePoint);
        at += static_cast<size_t>(length);
    }
    return true;
}

} // namespace

size_t utf8Length(const std::string& text)
{
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) {
        const unsigned size = utf8CharSize(text[at]);
        // A byte that starts no character moves on by one, so the loop ends on malformed text too.
        at += size == 0 ? 1 : size;
    }
    return count;
}

std::string withoutLineBreaks(std::string text)
{
    std::erase(text, '\n');
    std::erase(text, '\r');
    return text;
}

std::string normaliseNewLeagueName(std::string name)
{
    name = withoutLineBreaks(std::move(name));
    std::vector<std::pair<size_t, uint32_t>> points;
    // Text that fails to decode keeps its outer spaces, which is why isValidNewLeagueName still
    // looks for a space at either end.
    if (!decode(name, points))
        return name;
    size_t first = 0;
    while (first < points.size() && isUnicodeSpace(points[first].second))
        ++first;
    if (first == points.size())
        return {};
    size_t last = points.size();
    while (last > first && isUnicodeSpace(points[last - 1].second))
        --last;
    const size_t begin = points[first].first;
    // The cut falls where the first trimmed code point starts, so a last kept character of several
    // bytes stays whole.
    const size_t end = last < points.size() ? points[last].first : name.size();
    return name.substr(begin, end - begin);
}

bool isValidNewLeagueName(const std::string& normalised)
{
    return normalised.size() >= 4 && normalised.size() <= 24 && normalised.front() != ' ' && normalised.back() != ' ';
}

bool isValidLeagueRename(const std::string& withoutLineBreaks)
{
    const size_t characters = utf8Length(withoutLineBreaks);
    // Both limits matter: ten characters of three bytes each are within 20 characters but take 30
    // bytes and fail.
    return withoutLineBreaks.size() <= 29 && characters >= 4 && characters <= 20;
}

bool isValidShortName(const std::string& text)
{
    return text.size() == 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool canPay(const NumberValue& cost)
{
    return GetMainPlayer()->getValue(static_cast<AttributeNumber>(cost.first)) >= cost.second;
}

int64_t stepBattlePower(int64_t current, int multiplier, int64_t direction,
                        const std::vector<std::pair<int64_t, int64_t>>& steps)
{
    int64_t step = direction;
    for (const auto& [lowerLimit, value] : steps) {
        // The first matching row wins, so the table must run from the highest limit down. Going
        // down, the limit itself belongs to the row below: with {1000, 100} and {0, 10}, a current
        // value of 1000 steps up to 1100 but down to 990. When no row matches, the step is the
        // bare direction.
        if (direction > 0 ? lowerLimit <= current : lowerLimit < current) {
            step = direction * value;
            break;
        }
    }
    const int64_t times = std::clamp(multiplier, 1, 10);
    const int64_t next = current + step * times;
    return std::max<int64_t>(next, 0);
}

int64_t parseBattlePower(const std::string& typed)
{
    std::string digits;
    for (char c : typed)
        if (c != ',' && c != '.')
            digits += c;
    size_t at = 0;
    while (at < digits.size() && std::isspace(static_cast<unsigned char>(digits[at])))
        ++at;
    bool negative = false;
    if (at < digits.size() && (digits[at] == '-' || digits[at] == '+'))
        negative = digits[at++] == '-';
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; at < digits.size() && std::isdigit(static_cast<unsigned char>(digits[at])); ++at) {
        const int digit = digits[at] - '0';
        // The test comes before the multiplication so that it can't overflow; once the value is
        // the largest, further digits leave it there.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? 0 : value;
}

bool meetsBattlePower(int64_t playerPower, int64_t minBattlePower)
{
    return minBattlePower == 0 || playerPower >= minBattlePower;
}
