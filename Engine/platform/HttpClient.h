#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The text as one value of a web address, as the transfer library escapes it: every byte but letters, digits and
/// "-._~" becomes "%XX".
std::string percentEncode(std::string_view text);

struct HttpRequest {
    /// "http://" is assumed when the address names no scheme. Only HTTP and HTTPS are spoken.
    std::string url;
    /// Makes it a POST.
    std::optional<std::string> body;
    /// Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> headers;
    /// The sender's own note; it comes back with the response.
    std::string tag;
    double connectTimeoutSeconds = 30;
    /// How long the server may take over its whole answer once it is connected.
    double readTimeoutSeconds = 60;
    /// A longer answer is cut off and fails, with `HttpResponse::tooLarge` set.
    size_t mostBodyBytes = kLargestBody;

    static constexpr size_t kLargestBody = size_t{64} << 20;
};

struct HttpResponse {
    std::string tag;
    /// 0 when no whole answer arrived; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    /// The answer was longer than the request allowed.
    bool tooLarge = false;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Makes HTTP requests on a worker thread, several at a time, and delivers each response on the main thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Transport = std::function<HttpResponse(const HttpRequest&)>;

    static HttpClient& instance();
    ~HttpClient();

    /// `callback` is called exactly once, in a later frame, and never leaves the main thread.
    void send(HttpRequest request, Callback callback = {});
    /// Blocks until every request has its response waiting for the next frame; for runs on the virtual clock.
    void waitUntilIdle();
    /// Answers requests with `transport` instead of the network; an empty one restores the network.
    void setTransport(Transport transport);

private:
    class Worker;
    struct State;

    HttpClient();

    Worker& worker();
    void deliverLater(unsigned id, HttpResponse response);

    std::unique_ptr<State> m_state;
};

} // namespace engine
