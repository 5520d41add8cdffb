#include "Engine/core/Clock.h"
#include "Tests/sandbox/SandboxWire.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

using WireWebServices = SandboxWire;

constexpr size_t kMegabyte = 1 << 20;

/// A client of the web services that writes raw bytes, as one written from the protocol alone would.
class WebClient {
public:
    explicit WebClient(uint16_t port) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (m_socket < 0 || connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("the web client could not reach the sandbox's web services");
    }
    ~WebClient() { close(m_socket); }
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// False once the service has stopped taking bytes.
    bool send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }

    /// All that the service sends until it closes the connection or `patience` of wall-clock time has passed.
    std::string reply(std::chrono::milliseconds patience = 3s)
    {
        std::string reply;
        const auto end = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < end) {
            pollfd watched{m_socket, POLLIN, 0};
            if (poll(&watched, 1, 10) <= 0)
                continue;
            char bytes[4096];
            const ssize_t count = recv(m_socket, bytes, sizeof bytes, 0);
            if (count <= 0) {
                m_closed = true;
                break;
            }
            reply.append(bytes, static_cast<size_t>(count));
        }
        return reply;
    }
    bool isClosed() const { return m_closed; }

private:
    int m_socket;
    bool m_closed = false;
};

std::string statusLine(const std::string& reply)
{
    return reply.substr(0, reply.find("\r\n"));
}

TEST_F(WireWebServices, SlowAndIdleClientsStopNoServiceAndAreCutOffAtTheirDeadline)
{
    const size_t idle = residentBytes();
    // A hundred send a request line and one header, and would send a header line every 2 seconds.
    std::vector<std::unique_ptr<WebClient>> slow;
    for (int i = 0; i < 100; ++i) {
        slow.push_back(std::make_unique<WebClient>(server.http().port()));
        slow.back()->send("GET /products HTTP/1.1\r\nHost: localhost\r\n");
    }
    std::this_thread::sleep_for(50ms);

    WebClient other(server.http().port());
    other.send("GET /products HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_EQ(statusLine(other.reply(1s)), "HTTP/1.1 200 OK") << "another client is served meanwhile";
    EXPECT_LT(fastestLogIn(1001), 100ms);

    // More that send nothing than there are workers left: the last of them wait for a worker.
    for (size_t i = 0; i < HttpService::kWorkers; ++i)
        slow.push_back(std::make_unique<WebClient>(server.http().port()));
    // Past their deadline the first workers are free again, and the idle ones that waited for them are taken up.
    engine::Clock::advanceMillis(HttpService::kRequestMillis + 1'000);
    WebClient later(server.http().port());
    later.send("GET /products HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_EQ(statusLine(later.reply(3s)), "HTTP/1.1 200 OK");
    engine::Clock::advanceMillis(HttpService::kRequestMillis + 1'000);
    for (const auto& client : slow) {
        client->reply(2s);
        EXPECT_TRUE(client->isClosed()) << "a request past its deadline";
    }
    EXPECT_LT(residentBytes(), idle + 200 * kMegabyte);
}

TEST_F(WireWebServices, ATranslationIsAnsweredWhileTheGameServerTakesItsTurn)
{
    // The game server's turn lasts as long as the request takes: a service that waited for the turn to end would
    // answer only after the client had given up.
    std::optional<WebReply> reply;
    server.http().exclusively([&] { reply = webPost("/api/translate.php", "target=fr&texts=[{\"5\":\"Hello\"}]"); });
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_NE(reply->body.find("fr: Hello"), std::string::npos) << reply->body;
}

TEST_F(WireWebServices, ABodyPastTheLimitIsRefusedAndNoBodyIsKept)
{
    const size_t idle = residentBytes();
    WebClient large(server.http().port());
    large.send("POST /products HTTP/1.1\r\nHost: localhost\r\nContent-Length: 52428800\r\n\r\n");
    // The service reads what it is sent and throws it away.
    const std::string part(kMegabyte, 'x');
    for (int i = 0; i < 50; ++i)
        large.send(part);
    EXPECT_EQ(statusLine(large.reply()), "HTTP/1.1 413 Payload Too Large");
    EXPECT_LT(residentBytes(), idle + 200 * kMegabyte);

    WebClient small(server.http().port());
    small.send("POST /products HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
               "Content-Length: 11\r\n\r\nname=Aldric");
    EXPECT_EQ(statusLine(small.reply()), "HTTP/1.1 200 OK");
    const auto received = server.http().received();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().path, "/products");
    EXPECT_TRUE(received.back().body.empty());
    EXPECT_TRUE(received.back().fields.empty());
    EXPECT_TRUE(received.back().bodyFields.empty());
}

} // namespace
} // namespace sandbox
