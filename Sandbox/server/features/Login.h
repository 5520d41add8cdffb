#pragma once

#include "net/messages/login.h"

#include <string>
#include <string_view>

namespace sandbox {

class Player;
class Server;

/// How the server answers those who want in. Tests change it through server.state<Gate>().
struct Gate {
    CMSG_LOGIN_RETURN::Result login = CMSG_LOGIN_RETURN::Result::Accepted;
    CMSG_ENTER_GAME_RETURN::Result enterGame = CMSG_ENTER_GAME_RETURN::Result::Accepted;
    bool allowsReconnects = true;

    /// What a test makes of the gate lasts only as long as the test.
    static constexpr bool kKept = false;
};

/// Whether the key is the one that the account is bound to: how a web service knows that a request outside the
/// game's connection comes from the account's own player. An account bound to no key yet holds none.
bool holdsAccessKey(Player& player, const std::string& accessKey);

/// The server list that leads a client to this server. `switches` are further children of its "Update" element.
std::string serverList(const Server& server, std::string_view switches = {});

} // namespace sandbox
