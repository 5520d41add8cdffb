#pragma once

#include "net/messages/player.h"

#include <array>
#include <cstdint>
#include <string>

/// How a row of the profile's statistics shows its number.
enum class AttrRowKind {
    /// The plain number; drawn again only when it changed.
    Count,
    /// Hundredths shown as a whole percent: 1299 is "12%".
    Share,
    /// The number itself as a percent: 15 is "15%".
    Percent,
};

struct AttrRow {
    /// The index into the own statistics.
    int number;
    AttrRowKind kind;
};

/// The 39 rows of the own profile, row 1 first. The numbers do not run in order: row 15 shows number 45, row 39
/// number 6.
extern const std::array<AttrRow, 39> kRoleAttrRows;

/// The text a row shows for its value (thousands grouped). Takes the own profile's unsigned numbers and another
/// player's signed ones alike.
std::string attrRowText(AttrRowKind kind, int64_t value);

/// The own profile reads each number of the record as unsigned 32 bits, whatever the sign it travels with.
inline uint32_t ownStatistic(const MyAttr& record, size_t number)
{
    return static_cast<uint32_t>(record[number]);
}

/// The statistics index of the eleven rows of another player's card, row 1 first; row 5 is a percent.
extern const std::array<int, 11> kOtherAttrRows;
constexpr int kOtherAttrPercentRow = 5;

/// The energy bar's fill in percent: full when the maximum is not above 0.
float energyPercent(int64_t energy, int32_t maximum);
