#pragma once

#include "Sandbox/server/Frame.h"
#include "Sandbox/server/StateBag.h"

#include <functional>
#include <set>
#include <vector>

namespace sandbox {

class Connection;
class Server;

/// The numbers the game gives players: from 1 up to where the numbers of the world's own forces begin. Owner 0
/// holds what all players share, and is no account.
inline constexpr int64_t kFirstNonAccountId = 1'000'000'000'000'000'000;

constexpr bool isAccountId(int64_t id)
{
    return id >= 1 && id < kFirstNonAccountId;
}

/// One account. It lives as long as the server, online or not; each feature keeps its share in state<T>().
class Player : public StateBag {
public:
    Player(Server& server, int64_t accountId) : m_server(server), m_accountId(accountId) {}

    Server& server() const { return m_server; }
    int64_t accountId() const { return m_accountId; }
    bool isOnline() const { return m_connection != nullptr; }

    /// Dropped while the player is offline.
    template <class Message>
    void send(const Message& message)
    {
        sendFrame(frameOf(message));
    }
    void sendFrame(const Frame& frame);

    /// Runs `change` without telling the client.
    void quietly(const std::function<void()>& change);
    /// True while `quietly` runs.
    bool isSettlingQuietly() const { return m_quiet; }

    /// Keeps the frames of this id that would go to the player from now on, as a slow server's late reply, until
    /// sendHeldBack(); a frame kept goes to the connection the player has then, or nowhere while he is offline.
    void holdBack(uint16_t id) { m_heldIds.insert(id); }
    /// Sends the frames kept, in the order they were kept, and holds back no more.
    void sendHeldBack();
    size_t heldBackCount() const { return m_heldBack.size(); }

    /// The latest frame of each id that went to this player.
    const std::map<uint16_t, Frame>& lastSent() const { return m_lastSent; }

private:
    friend class Connection;

    Server& m_server;
    int64_t m_accountId;
    Connection* m_connection = nullptr;
    bool m_quiet = false;
    std::map<uint16_t, Frame> m_lastSent;
    std::set<uint16_t> m_heldIds;
    std::vector<Frame> m_heldBack;
};

} // namespace sandbox
