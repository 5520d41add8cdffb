/*
 * Sends requests to a local server on a thread of its own and checks that answers, failures and
 * timeouts come back through a frame. The server takes whatever port is free, so runs do not
 * collide. Percent encoding is tested separately, without a server.
 */
#include "Engine/platform/HttpClient.h"
#include "Tests/support/scene/SceneTest.h"

#include <httplib.h>

#include <future>
#include <thread>

using namespace engine;

namespace {

class HttpClientTest : public SceneTest {
protected:
    HttpClientTest()
    {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(request.get_header_value("X-Note") + request.body, "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response&) { testOver.wait(); });
        address = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        // Waits until the server is running, so that neither a request nor the destructor's stop()
        // comes before it.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~HttpClientTest() override
    {
        // Releases a handler still held in /stall before the server stops; otherwise its thread
        // would never finish and joining would hang.
        endOfTest.set_value();
        server.stop();
    }

    HttpResponse fetch(const HttpRequest& request)
    {
        std::optional<HttpResponse> response;
        HttpClient::instance().send(request, [&](const HttpResponse& received) { response = received; });
        HttpClient::instance().waitUntilIdle();
        // The transfer is over by now, but the callback may only run in step(), so it must not
        // have filled the response yet.
        EXPECT_FALSE(response) << "a response must wait for a frame";
        step();
        return response.value();
    }

    HttpRequest get(const std::string& path) const
    {
        HttpRequest request;
        request.url = address + path;
        return request;
    }

    std::promise<void> endOfTest;
    // Declared after the promise it is taken from, as members are initialised in order of
    // declaration.
    std::shared_future<void> testOver = endOfTest.get_future();
    httplib::Server server;
    std::string address;
    // Declared last, so it is destroyed and joined first, while the server it uses still exists.
    std::jthread thread;
};

TEST_F(HttpClientTest, PostsBytesAndBringsBackTheTag)
{
    HttpRequest request = get("/echo");
    // The explicit length keeps the NUL and what follows; with the header's "hi" in front the echo
    // is 5 bytes.
    request.body = std::string("a\0b", 3);
    request.headers = {"X-Note: hi"};
    request.tag = "mine";
    const HttpResponse response = fetch(request);
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, std::string("hia\0b", 5));
    EXPECT_EQ(response.tag, "mine");
}

TEST_F(HttpClientTest, FailuresAreReportedAndNeverHang)
{
    EXPECT_EQ(fetch(get("/nothing")).status, 404);

    HttpRequest request = get("/stall");
    request.readTimeoutSeconds = 0.05;
    // A server that answers too late, a port where no listener is expected, and a scheme that is
    // not the web's.
    for (const std::string& url : {request.url, std::string("127.0.0.1:1"), std::string("file:///etc/passwd")}) {
        request.url = url;
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded()) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_NE(response.error, "") << url;
    }
}

// A value of a web address keeps letters, digits and "-._~" and escapes every other byte, a NUL and bytes that are no
// UTF-8 among them.
TEST(PercentEncoding, EveryByteButTheUnreservedIsEscaped)
{
    // Escaping goes byte by byte: Æ is two bytes in UTF-8 and becomes %C3%86.
    const struct {
        std::string text;
        std::string encoded;
    } kCases[] = {
        {"", ""},
        {"Az09-._~", "Az09-._~"},
        {"a b&c=d/e?f", "a%20b%26c%3Dd%2Fe%3Ff"},
        {"Ærin", "%C3%86rin"},
        {std::string("a\0b", 3), "a%00b"},
        {"\xFF\x80", "%FF%80"},
    };
    for (const auto& each : kCases)
        EXPECT_EQ(engine::percentEncode(each.text), each.encoded) << each.encoded;
}

} // namespace
