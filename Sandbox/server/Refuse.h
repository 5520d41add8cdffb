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
/// server does. Used as `return refuse(player, "no such trap");`. Counted through tally().
void refuse(const Player& player, std::string_view why);

/// Counts one refusal or drop under what it was ("refused a login, as ..."). Every refusal and drop of the server
/// passes through here, so that a client refused thousands of times a second writes one line a second rather than a
/// line each: the log tells the count of each kind that came since it last told them, a line for each, at once when a
/// second of the server's monotonic clock has passed since then, and otherwise at the first tellTallies() after it
/// has. Safe on any thread.
void tally(std::string_view what);
/// Tells what tally() has counted and not told, once a second has passed since the last line; `now` tells it at
/// once, as the server does when it ends.
void tellTallies(bool now = false);

} // namespace sandbox
