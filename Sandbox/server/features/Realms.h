#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "Sandbox/server/features/Lord.h"
#include "net/messages/player.h"

#include <map>
#include <string>

struct CMSG_MOVE_CASTLE;

namespace sandbox {

class Server;

/// The kingdoms of the realm are numbered 1 to this.
inline constexpr int kKingdomCount = 10;

inline bool isKingdomOfRealm(int64_t serverId)
{
    return serverId >= 1 && serverId <= kKingdomCount;
}

/// The kingdom that a player lives in; a migration moves him to another.
struct Homeland {
    static constexpr KeptName kKeptName{"homeland", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    int32_t serverId = kHomeKingdom;

    void fields(auto& io) { io(serverId); }
};

inline int kingdomOf(Player& player)
{
    return player.state<Homeland>().serverId;
}

/// The realm's kingdoms as the sample opens them.
std::map<int32_t, SServerInfo> sampleKingdoms();

/// Every kingdom's number, name, king, banner and opening, as the server list tells them.
struct Kingdoms {
    static constexpr KeptName kKeptName{"kingdoms", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    std::map<int32_t, SServerInfo> byId = sampleKingdoms();

    void fields(auto& io) { io(kept(byId)); }
};

Kingdoms& kingdomsOf(Server& server);
/// The server list, to one player, or to everyone once a kingdom has changed.
void sendKingdoms(Player& player);
void pushKingdoms(Server& server);
/// After a rename of a king, the server list names him as he is now called.
void kingdomFollowsLord(Player& player);
/// Whether a name looks like that of the king of a kingdom other than the player's own reign.
bool isAnotherKingsName(Player& player, const std::string& name);

/// Moves the player's castle into the kingdom whose map he looks at, for migration passes, and answers with the
/// result; the client logs in again there.
void migrate(Player& player, const CMSG_MOVE_CASTLE& request);

} // namespace sandbox
