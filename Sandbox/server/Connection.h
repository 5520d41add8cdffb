#pragma once

#include "Sandbox/server/Frame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

class Player;

/// The server's end of one client's TCP connection. Never blocks. What one client may cost the others is bounded
/// here: the bytes it leaves unread and the time it may take over a frame or stay silent.
class Connection {
public:
    /// A client that leaves more than this unread is dropped: the game reads all the time, and the largest burst the
    /// server sends (a login's pushes) is far smaller.
    static constexpr size_t kMostUnsentBytes = 2 << 20;
    /// A frame must be whole this long after its first byte came; on loopback it comes at once.
    static constexpr int64_t kFrameMillis = 10'000;
    /// A client that sends no whole frame for this long is dropped. The game sends a test at least every 15 s while
    /// it is in the game, and logs in as soon as it connects.
    static constexpr int64_t kIdleMillis = 180'000;
    /// A connection must have entered the game this long after it opened, or it is dropped: the game sends its login
    /// as soon as it has connected, and enters on a new connection as soon as the login has passed.
    static constexpr int64_t kLoginMillis = 10'000;

    /// `address` is the client's, in network order; `read` what the server has read of it already.
    Connection(int socket, uint32_t address, std::string read = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    template <class Message>
    void send(const Message& message)
    {
        sendFrame(frameOf(message));
    }
    /// Nothing more is sent once the client has left too much unread; the next poll then drops it.
    void sendFrame(const Frame& frame);
    /// Sends the frame at `untilMillis` of the server's monotonic clock, and reads nothing more of the client until
    /// then: an answer that the client is made to wait for, however many requests it sends meanwhile.
    void sendAt(const Frame& frame, int64_t untilMillis);

    /// Tells the log why a request of this connection was refused, counted with the server's other refusals.
    void noteRefusal(std::string_view why) const;
    /// The bytes waiting to go to the client.
    size_t unsentBytes() const { return m_outgoing.size(); }
    /// Drops what waits for the client, and the client at the next poll, as one that left too much unread: the
    /// server's whole store of unsent bytes is full and this client holds the most of it.
    void dropForUnsent();

    /// The next whole frame that has arrived, if any.
    std::optional<Frame> receive();
    void flush();
    void close();
    /// Closes the connection of a client that has gone or is turned away: with a reset when nothing was ever sent to
    /// it, else as close() does.
    void turnAway();
    bool isOpen() const { return m_socket >= 0; }
    /// The socket, while it is open: what the server watches for bytes to read.
    int socket() const { return m_socket; }
    /// Whether a turn must look at the connection though no bytes have come to its socket: it has never been read,
    /// holds a whole frame read already, or an answer that waits for its time.
    bool isDueWithoutBytes() const { return !m_read || m_laterAt >= 0 || hasWholeFrame(); }
    /// The same but for an answer that waits for its time: what the next turn has to do now.
    bool hasWorkWithoutBytes() const { return !m_read || (m_laterAt < 0 && hasWholeFrame()); }
    /// Whether the client has closed its end, though what it sent before may not have been read yet.
    bool isLeftByClient() const;
    uint32_t address() const { return m_address; }

    /// Why the connection must be dropped at `nowMillis` of the server's monotonic clock: a frame begun too long
    /// ago, a client silent too long, one that has not entered the game in time, or one that leaves too much unread.
    /// Null while it may stay.
    const char* overdue(int64_t nowMillis) const;

    /// Null until the client has entered the game.
    Player* player() const { return m_player; }
    /// The account whose login has passed on this connection and not yet entered the game, or 0. Such a login is
    /// under way, and is never dropped to make room for another connection.
    int64_t loginUnderWay() const { return m_player ? 0 : m_loginUnderWay; }
    /// Whether a turn of the server has read the connection since it was taken in.
    bool hasBeenRead() const { return m_read; }
    /// Whether the server's watch over sockets holds it.
    bool isWatched() const { return m_watched; }
    void setWatched() { m_watched = true; }
    /// Whether a turn has taken a whole frame of it.
    bool hasTakenFrame() const { return m_tookFrame; }
    /// The server's count of frames served when one of this connection's was last served: a turn goes round a
    /// client's connections beginning with the one served the longest ago.
    uint64_t lastServed() const { return m_lastServed; }
    void setLastServed(uint64_t serial) { m_lastServed = serial; }
    /// Whether the client's first whole frame has come and no turn has taken it yet: the game's login, its entry or
    /// its reconnect, which the next turn answers. Reads what has arrived, and handles none of it.
    bool hasFirstFrameWaiting();
    void setLoginUnderWay(int64_t accountId) { m_loginUnderWay = accountId; }
    /// The owner's host's own: a login on it showed the key that the host keeps for its account, or the player who
    /// entered on it did. Its client is the owner's, apart from the rest of its address.
    bool isOwners() const { return m_owners; }
    void markOwners() { m_owners = true; }
    /// Makes this the player's one connection; an earlier one is closed.
    void attach(Player& player);

private:
    void readAvailable();
    size_t buffered() const { return m_incoming.size() - m_taken; }
    bool hasWholeFrame() const;

    int m_socket;
    uint32_t m_address;
    Player* m_player = nullptr;
    /// Bytes before m_taken have been cut into frames already.
    std::string m_incoming;
    size_t m_taken = 0;
    std::string m_outgoing;
    bool m_overflowed = false;
    /// Whether anything has been sent to the client, and whether any byte of it has come.
    bool m_hasSent = false;
    bool m_heardFrom = false;
    int64_t m_openedAt;
    int64_t m_lastFrameAt;
    int64_t m_loginUnderWay = 0;
    bool m_read = false;
    bool m_watched = false;
    /// Whether a turn has taken a whole frame of the connection.
    bool m_tookFrame = false;
    uint64_t m_lastServed = 0;
    /// When the first byte of a frame not yet whole was seen; negative when none is waiting.
    int64_t m_partSince = -1;
    /// The frame that sendAt holds back, and until when; negative when none is.
    Frame m_later;
    int64_t m_laterAt = -1;
    /// Whether the login that passed on it, or the player who entered on it, is the owner's.
    bool m_owners = false;
};

} // namespace sandbox
