#pragma once

#include <cstdint>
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

/// Says in the log why a request of the player is refused; the request is then answered with nothing, as the real
/// server does. Used as `return refuse(player, "no such trap");`.
void refuse(const Player& player, std::string_view why);

} // namespace sandbox
