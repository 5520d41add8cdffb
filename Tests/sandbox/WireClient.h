#pragma once

#include "Sandbox/server/Frame.h"
#include "Sandbox/server/Server.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// A client that speaks the game's wire to a sandbox server of the test's own process, as a program written from
/// the message headers alone would: it sends frames and reads frames, and knows nothing of the game. Each wait
/// polls the server itself, so a test needs no thread; the server takes the connection in at the first of them, as
/// the game's connection is taken in with its login already sent.
class WireClient {
public:
    /// Connects from 127.0.0.`host`, a client of an address of its own unless it is 1.
    explicit WireClient(Server& server, uint8_t host = 1);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    template <class Message>
    void send(const Message& message)
    {
        sendBytes(message.toFrame());
    }
    /// Any bytes at all, whole frames or not.
    void sendBytes(std::string_view bytes);

    /// Polls the server until a frame of the reply's id has come, and takes it with every frame before it; none
    /// when the server sent none within `polls` rounds (each round polls and reads once, then waits a moment).
    template <class Reply>
    std::optional<Reply> await(int polls = kPatience)
    {
        if (const auto frame = awaitFrame(Reply::kId, polls))
            return Reply::fromFrame(frame->data());
        return std::nullopt;
    }
    std::optional<Frame> awaitFrame(uint16_t id, int polls = kPatience);

    /// Polls the server a few rounds and takes what has come.
    std::vector<Frame> drain(int polls = 5);
    /// Every frame taken so far, in order; forget() empties it.
    const std::vector<Frame>& taken() const { return m_taken; }
    void forget() { m_taken.clear(); }
    /// The frames of one id among those taken.
    template <class Message>
    std::vector<Message> takenOf() const
    {
        std::vector<Message> found;
        for (const Frame& frame : m_taken) {
            if (frameId(frame) == Message::kId)
                found.push_back(Message::fromFrame(frame.data()));
        }
        return found;
    }

    /// The whole login a game makes: the login server's token, the entry into the game and the request for the
    /// player's state, whose end it waits for. False at the first step that the server refuses.
    bool logIn(int64_t accountId, const std::string& accessKey);
    /// Whether the server has closed this connection (polling it a few rounds to see).
    bool isClosedByServer(int polls = 5);
    /// Whether a send or read has met the connection closed, without reading or polling, for a client that never
    /// reads.
    bool hasMetItsEnd() const { return m_closed; }
    /// The client's socket, for a test that writes to it from a thread of its own and leaves the client alone
    /// meanwhile.
    int descriptor() const { return m_socket; }

    static constexpr int kPatience = 200;

private:
    /// Reads what has arrived without waiting; false once the server has closed the connection.
    bool readAvailable();
    std::optional<Frame> nextWholeFrame();

    Server& m_server;
    int m_socket = -1;
    bool m_closed = false;
    std::string m_incoming;
    std::vector<Frame> m_taken;
};

} // namespace sandbox
