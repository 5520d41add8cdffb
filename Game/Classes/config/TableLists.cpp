/*
 * Turns list attributes into typed lists, on top of the splitting that TableRow does. Numeric
 * readers start from its pairs, groups or integers, whose numbers are already clamped to int; text
 * readers start from its pieces. readRewardThings goes through readTextGroups and toInt64 instead,
 * so that an amount beyond 32 bits survives.
 */
#include "config/TableLists.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

std::vector<IDValue> readIdValues(TableRow row, const char* name)
{
    std::vector<IDValue> list;
    for (const auto& [id, value] : row.pairs(name)) {
        list.push_back({id, value});
    }
    return list;
}

std::vector<IDValue> readRewardTriples(TableRow row, const char* name)
{
    std::vector<IDValue> rewards;
    for (const std::vector<int>& group : row.groups(name)) {
        // "1,5,100;2,7" gives only {5, 100}: the second group is one number short and is dropped
        // without notice.
        if (group.size() == 3) {
            rewards.push_back({group[1], group[2]});
        }
    }
    return rewards;
}

std::vector<RewardThing64> readRewardThings(TableRow row, const char* name)
{
    std::vector<RewardThing64> things;
    for (const std::vector<std::string>& parts : readTextGroups(row, name)) {
        if (parts.size() >= 3) {
            things.push_back({toInt(parts[0]), toInt(parts[1]), toInt64(parts[2])});
        }
    }
    return things;
}

std::vector<int> readFlattened(TableRow row, const char* name)
{
    std::vector<int> numbers;
    for (const std::vector<int>& group : row.groups(name)) {
        appendAll(numbers, group);
    }
    return numbers;
}

bool readLeadingPair(TableRow row, const char* name, NumberValue& out, char separator)
{
    const std::vector<int> numbers = row.integers(name, separator);
    if (numbers.size() < 2) {
        return false;
    }
    out = {numbers[0], numbers[1]};
    return true;
}

NumberValue readPaddedPair(TableRow row, const char* name, char separator)
{
    std::vector<int> numbers = row.integers(name, separator);
    // Fills up with zeros and cuts off extras, so both indexes below exist: "5" gives {5, 0} and
    // "1,2,3" gives {1, 2}.
    numbers.resize(2);
    return {numbers[0], numbers[1]};
}

std::vector<std::string> readAllTexts(TableRow row, const char* name)
{
    std::vector<std::string> texts = row.pieces(name);
    // An absent or empty attribute has no pieces; the one empty text added here means that a
    // caller can take the first element.
    if (texts.empty()) {
        texts.emplace_back();
    }
    return texts;
}

std::vector<std::string> readFilledTexts(TableRow row, const char* name)
{
    std::vector<std::string> texts = row.pieces(name);
    std::erase(texts, std::string());
    return texts;
}

std::vector<std::vector<std::string>> readTextGroups(TableRow row, const char* name, char between, char within)
{
    std::vector<std::vector<std::string>> groups;
    for (const std::string& group : row.pieces(name, between)) {
        // Starting with one empty part keeps empty texts in place: "a,,b" has three parts, and an
        // empty group has one.
        std::vector<std::string>& parts = groups.emplace_back(1);
        for (const char character : group) {
            if (character == within) {
                parts.emplace_back();
            } else {
                parts.back() += character;
            }
        }
    }
    return groups;
}

int toInt(const std::string& piece)
{
    using Limits = std::numeric_limits<int>;
    // Narrowing without the clamp would wrap; "3000000000" becomes 2147483647.
    return static_cast<int>(std::clamp<int64_t>(toInt64(piece), Limits::min(), Limits::max()));
}

int64_t toInt64(const std::string& piece)
{
    return std::strtoll(piece.c_str(), nullptr, 10);
}

double toDouble(const std::string& piece)
{
    return std::strtod(piece.c_str(), nullptr);
}
