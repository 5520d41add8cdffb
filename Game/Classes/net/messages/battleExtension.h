#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

// What the further values of a league battle record mean, item by item, in each form of record. The client reads
// them and the sandbox server writes them from these lists, so the two cannot disagree. A side's values are its
// league's short name, a value carried for it (-1 when none), its league's power, its power and its castle level;
// a record's status is compared, never read for meaning. A player's portrait travels as the byte after his name.

namespace battleext {

/// A rally on the own server, sent whole.
enum class WholeRally : size_t {
    AttackerShortName,
    DefenderShortName,
    AttackerExtra,
    DefenderExtra,
    AttackerLeaguePower,
    DefenderLeaguePower,
    AttackerPower,
    DefenderPower,
    AttackerCastleLevel,
    DefenderCastleLevel,
    Status,
    AttackerHidden,
    DefenderHidden,
    Count,
};

/// The attacking half of a rally across servers.
enum class RallyAttacker : size_t {
    ShortName,
    Extra,
    LeaguePower,
    Power,
    CastleLevel,
    Status,
    Revenge,
    RevengeValue,
    Hidden,
    Count,
};

/// The defending half of a rally across servers.
enum class RallyDefender : size_t { ShortName, Extra, LeaguePower, Power, CastleLevel, Status, Hidden, Count };

/// One player's march on another on the own server, sent whole.
enum class WholeBattle : size_t {
    AttackerShortName,
    DefenderShortName,
    AttackerExtra,
    DefenderExtra,
    AttackerLeaguePower,
    DefenderLeaguePower,
    AttackerPower,
    DefenderPower,
    AttackerCastleLevel,
    DefenderCastleLevel,
    /// Server time at which the march set out.
    MarchStart,
    Status,
    AttackerMark,
    DefenderMark,
    Count,
};

/// The attacking half of a march across servers.
enum class BattleAttacker : size_t {
    ShortName,
    Extra,
    LeaguePower,
    Power,
    CastleLevel,
    MarchStart,
    Status,
    Revenge,
    RevengeValue,
    AttackerMark,
    Count,
};

/// The defending half of a march across servers.
enum class BattleDefender : size_t { ShortName, Extra, LeaguePower, Power, CastleLevel, Status, DefenderMark, Count };

/// Builds the text of one form, items in their order and separated by ';'; an item not set stays empty.
template <class Item>
class Writer {
public:
    Writer& set(Item item, std::string value)
    {
        m_items[static_cast<size_t>(item)] = std::move(value);
        return *this;
    }
    template <class Number>
    Writer& set(Item item, Number value) requires std::is_arithmetic_v<Number>
    {
        return set(item, std::to_string(value));
    }

    std::string text() const
    {
        std::string joined;
        for (size_t i = 0; i < m_items.size(); ++i)
            joined += (i == 0 ? "" : ";") + m_items[i];
        return joined;
    }

private:
    std::array<std::string, static_cast<size_t>(Item::Count)> m_items;
};

/// The position of an item, for a reader.
template <class Item>
constexpr size_t at(Item item)
{
    return static_cast<size_t>(item);
}

} // namespace battleext
