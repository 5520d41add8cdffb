#pragma once

#include "config/enums/ChatChannel.h"
#include "net/messages/ChatHistory.h"
#include "net/messages/leagueLatest.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace sandbox {

class Player;
class Server;

/// Seconds until the player may share on the world or the league channel again, counted from the last share there.
uint32_t shareCoolDownLeft(Player& player, ChatChannel channel);
/// Takes the player to have shared on the channel at that time, in seconds on the server's clock.
void noteShare(Player& player, ChatChannel channel, int64_t time);

/// Whether a personal message may go to that player: an account that the server has made, or a lord of the sample.
/// Any other number is no one's, and a message to it is refused with nothing kept.
bool isPersonalReceiver(Server& server, uint64_t playerId);

/// Posts a share of the player's on a channel as his own chat message, kept and delivered to those who hear the
/// channel, and returns it as posted; the player himself is sent nothing. None while he writes too fast.
std::optional<ChatHistory> postShare(Player& player, ChatChannel channel, uint64_t receiverId, std::string extension);
/// The message of that id and sender on a channel that the player hears; none when there is no such message, or the
/// player does not hear the channel or is not one of the conversation's two.
std::optional<ChatHistory> messageHeardBy(Player& player, ChatChannel channel, uint64_t messageId, uint64_t senderId);

/// Adds what just happened in a league to the end of that league's event log: a kind of the log and its JSON.
void noteLeagueEvent(Player& player, uint64_t leagueId, uint32_t kind, std::string content);

} // namespace sandbox
