#pragma once

#include <cstdint>

/// The chat's send cool-down: the game sends a player's next line only once its clock, which counts whole seconds,
/// has moved on this many seconds since his last one.
inline constexpr int64_t kChatLineCoolDownSeconds = 4;

/// Whether a clock of whole seconds that read `last` when the player's last line went and reads `now` still holds his
/// next line back: the game's own test before it sends. A clock that reads less than at the last line holds nothing
/// back.
constexpr bool isChatLineHeldBack(uint64_t last, uint64_t now)
{
    return now - last < static_cast<uint64_t>(kChatLineCoolDownSeconds);
}

/// Whether a line that reaches the server `elapsed` seconds of the server's clock after the player's last came sooner
/// than the game sends one. The two clocks count whole seconds that turn at different moments, so a line that the
/// game let go when its clock had moved on by the cool-down may arrive when the server's has moved on by a second
/// less; only a line sooner than that is too soon. A server clock that went back makes no line too soon.
constexpr bool isChatLineTooSoon(int64_t elapsed)
{
    return elapsed >= 0 && elapsed < kChatLineCoolDownSeconds - 1;
}
