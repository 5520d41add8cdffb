#pragma once

#include "net/messages/login.h"

#include <string>
#include <string_view>

namespace sandbox {

class Server;

/// How the server answers those who want in. Tests change it through server.state<Gate>().
struct Gate {
    CMSG_LOGIN_RETURN::Result login = CMSG_LOGIN_RETURN::Result::Accepted;
    CMSG_ENTER_GAME_RETURN::Result enterGame = CMSG_ENTER_GAME_RETURN::Result::Accepted;
    bool allowsReconnects = true;

    /// What a test makes of the gate lasts only as long as the test.
    static constexpr bool kKept = false;
};

/// The server list that leads a client to this server. `switches` are further children of its "Update" element.
std::string serverList(const Server& server, std::string_view switches = {});

} // namespace sandbox
