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

    /// Says that what is being done moves money or what was paid for (gold spent or given, a purchase delivered):
    /// what goes to the player from now on, the answer among it, is held until the server has committed the change
    /// to its store, so that no answer tells of what a crash would lose. A commit that fails holds it until one works.
    void movesMoney();
    /// Whether frames wait for a commit.
    bool awaitsCommit() const { return m_awaitingCommit; }

private:
    friend class Connection;
    friend class Server;

    void noteHandedOut() override;
    /// Sends what was held while a request was answered, unless it waits for a commit.
    void releaseAnswers();
    /// The commit that frames waited for is done.
    void committed();
    void sendNow(const Frame& frame);

    Server& m_server;
    int64_t m_accountId;
    Connection* m_connection = nullptr;
    bool m_quiet = false;
    std::map<uint16_t, Frame> m_lastSent;
    std::set<uint16_t> m_heldIds;
    std::vector<Frame> m_heldBack;
    /// Set while the server answers one of the player's requests: what is sent meanwhile waits in m_answers, until
    /// the answer is known not to wait for a commit.
    bool m_answering = false;
    bool m_awaitingCommit = false;
    std::vector<Frame> m_answers;
    /// Whether the server is to save the player's states at its next save.
    bool m_toSave = false;
    /// Whether the store could not say if the account was new, so that its starts wait until it can.
    bool m_startsUndecided = false;
};

} // namespace sandbox
