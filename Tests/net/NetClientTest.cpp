/*
 * Runs the hub's network client against a real loopback socket and checks that frames survive
 * splitting, backlog, closing and reconnecting. Client and peer share the test's thread: the
 * client gets its turns from `poll`, which keeps copies of the frames it picks in `picked`, while
 * the peer helpers send or read raw bytes in between. The constructor only binds the listening
 * socket, so a test has to call `connect` before it uses the peer. Waiting goes through
 * `pollUntil`, which fails the test instead of hanging when a condition stays false.
 */
#include "Tests/support/Bytes.h"
#include "net/CNetClient.h"
#include "net/Message.h"
#include "net/MessageSubject.h"
#include "net/SSSocket.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Blob : Message<Blob, 7> {
    std::string bytes;

    void fields(auto& io) { io(restOf(bytes)); }
};

// Builds a message whose frame is `frameSize` bytes long. The size must be at least the header's,
// since the subtraction is unsigned and would wrap. The contents repeat every 251 bytes, a prime,
// so a piece displaced by a power of two does not match.
Blob blobOf(size_t frameSize, char seed)
{
    Blob blob;
    while (blob.bytes.size() < frameSize - wire::kHeaderSize)
        blob.bytes += static_cast<char>(seed + blob.bytes.size() % 251);
    return blob;
}

/// The hub's client, connected over loopback to a peer whose every byte the test controls.
class NetClient : public testing::Test, public IMessageListener {
protected:
    NetClient()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        const int smallWindow = 4096;
        // Accepted sockets inherit this small buffer, so a peer that does not read soon leaves the
        // client with bytes it cannot hand to the kernel. It has to be set before the connection
        // is made.
        setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &smallWindow, sizeof smallWindow);
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The bind asked for port 0, so the system picked a free one, and only this call tells
        // which.
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        client.SetHost("localhost", ntohs(address.sin_port));
        MessageSubject::singleton()->RegListener(this);
    }
    // The hub and its client outlive the test: they hear of it no more, and its connection goes with it, with the
    // frames that it left unsent or unpicked.
    ~NetClient() override
    {
        MessageSubject::singleton()->UnRegListener(this);
        client.DisConnect();
        client.ClearMsg();
        if (m_peer >= 0)
            close(m_peer);
        close(m_listener);
    }

    // Until `listen` runs, the bound port refuses connections, which the failed-connect test
    // relies on. Connecting before accepting works on one thread because the kernel completes the
    // handshake in the backlog. Without TCP_NODELAY, small pieces could be held back and merged.
    void connect()
    {
        listen(m_listener, 1);
        ASSERT_TRUE(client.Connect(1000));
        m_peer = accept(m_listener, nullptr, nullptr);
        const int on = 1;
        setsockopt(m_peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    // The send blocks when the socket buffers are full, and nobody polls the client meanwhile, so
    // large streams have to be sent in pieces with polls between them.
    void peerSends(std::string_view bytes)
    {
        ASSERT_EQ(send(m_peer, bytes.data(), bytes.size(), 0), std::ssize(bytes));
    }
    void peerCloses() { close(m_peer); }

    /// Polls the client while the peer reads a little at a time.
    std::string peerReads(size_t count)
    {
        std::string bytes;
        pollUntil([&] {
            char piece[1500];
            // Asks for no more than is still missing, so bytes beyond `count` stay in the socket
            // for the next call. With nothing to read, `recv` returns -1, which the next line
            // turns into an append of zero bytes.
            const ssize_t got = recv(m_peer, piece, std::min(sizeof piece, count - bytes.size()), MSG_DONTWAIT);
            bytes.append(piece, std::max<ssize_t>(got, 0));
            return bytes.size() == count;
        });
        return bytes;
    }

    void poll(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            if (const auto message = client.PickMsg())
                picked.emplace_back(message->data(), message->length());
        }
    }

    // Tests the condition before the first poll. A missed deadline only leaves this function, so
    // the caller carries on and its own checks run against whatever arrived.
    void pollUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            poll();
        }
    }

    // Counts the calls instead of setting a flag, so that a second report of the same close shows.
    void onConnectClose() override { ++closes; }

    CNetClient& client = *MessageSubject::singleton()->getNetClient();
    std::vector<std::string> picked;
    int closes = 0;

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_peer = -1;
};

TEST_F(NetClient, HandsOutOneFrameAPollAndSkipsIdZero)
{
    connect();
    // The body of the frame with id 0 looks like a frame itself, length 4 and id 9. If only the
    // header were skipped, a frame 9 would appear among the picked ones.
    peerSends(frameOf(1, "aa") + frameOf(2) + frameOf(0, "0400 0900") + frameOf(3, "bbcc"));
    pollUntil([&] { return !picked.empty(); });
    EXPECT_EQ(picked.size(), 1U);
    poll();
    EXPECT_EQ(picked.size(), 2U);
    poll(5);
    EXPECT_THAT(picked, ElementsAre(frameOf(1, "aa"), frameOf(2), frameOf(3, "bbcc")));
}

TEST_F(NetClient, WaitsForTheLastByteOfAFrame)
{
    connect();
    const std::string frame = frameOf(9, "010203");
    // Each round polls before it sends, so the client is tried with nought to six of the seven
    // bytes, including half a length and a header without its body.
    for (const char& byte : frame) {
        poll(3);
        EXPECT_THAT(picked, IsEmpty());
        peerSends({&byte, 1});
    }
    pollUntil([&] { return !picked.empty(); });
    poll(3);
    EXPECT_THAT(picked, ElementsAre(frame));
}

TEST_F(NetClient, ReceivesMoreOfTheLargestFramesThanItsBufferHolds)
{
    connect();
    std::vector<std::string> frames;
    std::string stream;
    for (char seed = 0; seed < 10; ++seed)
        stream += frames.emplace_back(blobOf(65'535, seed).toFrame());
    // In pieces that straddle the frames, so that the buffer is never empty.
    for (size_t sent = 0; sent < stream.size(); sent += 10'000) {
        peerSends(std::string_view(stream).substr(sent, 10'000));
        poll();
    }
    pollUntil([&] { return picked.size() >= frames.size(); });
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing more than half a megabyte of
    // bytes.
    EXPECT_TRUE(picked == frames);
}

TEST_F(NetClient, ASlowPeerGetsEveryByteInOrder)
{
    connect();
    std::string expected;
    std::string received;
    for (char seed = 0; seed < 14; ++seed) {
        const Blob blob = blobOf(65'535 - seed, seed);
        sendMessage(blob);
        expected += blob.toFrame();
        // The peer starts late and stays five frames behind.
        if (seed >= 5)
            received += peerReads(65'000);
    }
    // The 14 frames add up to 917,399 bytes, of which nine reads of 65,000 took 585,000. This
    // reads the remaining 332,399.
    received += peerReads(expected.size() - received.size());
    EXPECT_TRUE(received == expected);
}

TEST_F(NetClient, APriorityFrameOvertakesWholeFramesOnly)
{
    connect();
    const Blob blob = blobOf(65'535, 1);
    for (int i = 0; i < 6; ++i)
        sendMessage(blob);
    const std::string urgent = frameOf(8, "ee");
    client.SendFirstMsg(urgent.data(), static_cast<int>(urgent.size()));

    const size_t position = peerReads(6 * 65'535 + urgent.size()).find(urgent);
    // The position must be a frame boundary, and one ahead of the last blob's end. If the frame is
    // not found, `npos` is itself a multiple of 65,535 and passes this check, so the next one is
    // needed to catch it.
    EXPECT_EQ(position % 65'535, 0U);
    EXPECT_LT(position, 6U * 65'535);
}

TEST_F(NetClient, SendsNothingOfAMessageThatIsTooLarge)
{
    // Both messages are handed over before there is a connection. The peer's first five bytes are
    // the small frame, so the large one left nothing behind and the small one was kept until the
    // connect.
    sendMessage(blobOf(65'536, 0));
    sendMessage(blobOf(5, 'x'));
    connect();
    EXPECT_EQ(peerReads(5), frameOf(Blob::kId, "78"));
}

TEST_F(NetClient, ACloseInMidFrameIsReportedOnceAndLosesNoWholeFrame)
{
    connect();
    // The last frame announces eight bytes but only five are sent before the close.
    peerSends(frameOf(1) + frameOf(2) + frameOf(3) + frameOf(4) + bytesOf("0800 0500 ff"));
    peerCloses();
    pollUntil([&] { return closes > 0; });
    poll(300);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(picked, ElementsAre(frameOf(1), frameOf(2), frameOf(3), frameOf(4)));

    // The half frame must not carry over: its three missing bytes would be taken from the start of
    // frame 6, and that frame would never be picked.
    connect();
    peerSends(frameOf(6));
    pollUntil([&] { return picked.size() > 4; });
    EXPECT_EQ(picked.back(), frameOf(6));
}

TEST_F(NetClient, ALengthBelowTheHeaderEndsTheConnection)
{
    connect();
    // A length of 3 cannot even cover the four-byte header, so there is no telling where the next
    // frame starts, and frame 3 is not handed out although its bytes are intact.
    peerSends(frameOf(1) + bytesOf("0300 0200") + frameOf(3));
    pollUntil([&] { return closes > 0; });
    poll(10);
    EXPECT_THAT(picked, ElementsAre(frameOf(1)));
    EXPECT_EQ(client.GetStatus(), CNetClient::Status::Closed);
}

TEST_F(NetClient, SurvivesSendingToAClosedPeer)
{
    connect();
    sendMessage(blobOf(8, 0));
    peerSends(frameOf(1));
    peerCloses();
    // The peer closed without reading the first blob, so these sends can meet a reset connection.
    // An unsuppressed SIGPIPE from such a write would end the whole test run.
    for (int i = 0; i < 5; ++i)
        sendMessage(blobOf(8, 0));
    pollUntil([&] { return closes > 0; });
}

TEST_F(NetClient, AFailedConnectTellsItsStep)
{
    // The hub's client is the run's: it has never connected in a run of this test alone, and is closed after the
    // connections of earlier tests. A connect that fails leaves it as it was.
    const CNetClient::Status before = client.GetStatus();
    EXPECT_NE(before, CNetClient::Status::Connected);
    EXPECT_FALSE(client.Connect(1000));
    // The step error packs the system's error and the step into one number, error times 100 plus
    // step. The refusal surfaces only after the wait, not from the connect call itself.
    EXPECT_EQ(client.getSocketStepError(), ECONNREFUSED * 100 + SocketStep::PendingAfterWait);
    EXPECT_EQ(client.GetStatus(), before);

    SSSocket socket;
    EXPECT_FALSE(socket.connect("0.0.0.0", 1, 10, false));
    EXPECT_EQ(socket.getStepError(), SocketStep::ZeroAddress);
    EXPECT_EQ(socket.send("x", 1), ISocket::kClosed);
}

} // namespace
