#include "UI/role/RoleAttrRows.h"

#include "base/Formatting.h"

namespace {

constexpr AttrRow count(int number)
{
    return {number, AttrRowKind::Count};
}

constexpr AttrRow share(int number)
{
    return {number, AttrRowKind::Share};
}

} // namespace

const std::array<AttrRow, 39> kRoleAttrRows = {
    count(7),  count(8),  count(9),  count(10), {11, AttrRowKind::Percent},
    count(12), count(13), count(14), count(15), count(16),
    count(17), count(18), count(19), count(20), count(45),
    share(22), share(23), share(24), count(25), share(26),
    share(27), share(28), count(29), count(30), share(31),
    count(32), share(33), share(34), share(35), share(36),
    share(37), share(38), share(39), share(40), share(41),
    share(42), share(43), share(44), count(6),
};

const std::array<int, 11> kOtherAttrRows = {5, 6, 7, 8, 9, 10, 11, 12, 13, 4, 17};

std::string attrRowText(AttrRowKind kind, int64_t value)
{
    switch (kind) {
    case AttrRowKind::Share:
        return FormatThousandsSeparator(value / 100) + "%";
    case AttrRowKind::Percent:
        return FormatThousandsSeparator(value) + "%";
    case AttrRowKind::Count:
        break;
    }
    return FormatThousandsSeparator(value);
}

float energyPercent(int64_t energy, int32_t maximum)
{
    if (maximum < 1)
        return 100.0f;
    return static_cast<float>(energy) * 100.0f / static_cast<float>(maximum);
}
