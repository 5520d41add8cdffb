#pragma once

#include <cstdint>
#include <functional>

class GoldAsk;
class MessageSubject;

// The kingdom's banner and its name change alike: the player is asked for the change's gold, the request goes out
// once it is paid while the game is connected, and the list of kingdoms that comes after it is the answer.

/// Asks with `ask` whether to pay `cost` gold; once paid, and while the game is connected, `send` sends the
/// request through the hub it is handed.
void askToPayForKingdomChange(const GoldAsk& ask, int64_t cost, std::function<void(MessageSubject&)> send);
/// Tells of a change that was answered: the server map drawn again and the tip `textId` shown.
void showKingdomChanged(const char* textId);
