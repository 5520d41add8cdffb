#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

class Player;

/// The most of one item that one request may use or buy: the game's count boxes stop there.
inline constexpr int64_t kMostItemsPerRequest = 999;

/// Whether a count that a request names is at least 1 and at most `most`.
constexpr bool isCountWithin(int64_t count, int64_t most)
{
    return count >= 1 && count <= most;
}

/// What a text that a player gives others to read must be, beyond valid UTF-8 without control characters.
enum class Presented {
    /// A name, his own, his league's or his kingdom's: no format, direction or invisible character either, no space
    /// but the plain one, none at either end or two in a row, and not empty.
    Name,
    /// A text that others read under a name, a league's declaration or notice: its spaces as the writer set them.
    Text,
};
/// The length in characters of a text that can stand before others as it is, by the rule of its kind; none when it
/// cannot.
std::optional<size_t> presentableLength(std::string_view text, Presented kind = Presented::Name);
/// Whether a name that a player gives (himself, his league, his kingdom) can stand before others as it is.
inline bool isPresentableName(std::string_view name)
{
    return presentableLength(name, Presented::Name).has_value();
}
/// The name as two names are compared: letters of either case, of the Latin, Greek and Cyrillic scripts and the
/// full-width forms, as one. For a presentable name.
std::string foldedName(std::string_view name);

/// Says in the log why a request of the player is refused; the request is then answered with nothing, as the real
/// server does. Used as `return refuse(player, "no such trap");`.
void refuse(const Player& player, std::string_view why);

} // namespace sandbox
