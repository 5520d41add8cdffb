#pragma once

#include "Sandbox/server/Frame.h"

#include <optional>
#include <string>

namespace sandbox {

class Player;

/// The server's end of one client's TCP connection. Never blocks.
class Connection {
public:
    explicit Connection(int socket);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    template <class Message>
    void send(const Message& message)
    {
        sendFrame(message.toFrame());
    }
    void sendFrame(const Frame& frame);

    /// The next whole frame that has arrived, if any.
    std::optional<Frame> receive();
    void flush();
    void close();
    bool isOpen() const { return m_socket >= 0; }

    /// Null until the client has entered the game.
    Player* player() const { return m_player; }
    /// Makes this the player's one connection; an earlier one is closed.
    void attach(Player& player);

private:
    void readAvailable();

    int m_socket;
    Player* m_player = nullptr;
    std::string m_incoming;
    std::string m_outgoing;
};

} // namespace sandbox
