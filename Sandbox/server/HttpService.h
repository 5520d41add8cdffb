#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sandbox {

struct HttpRequest {
    std::string path;
    /// Query parameters, form fields and multipart parts alike.
    std::map<std::string, std::string> fields;
    /// The file name of each multipart part that carries one.
    std::map<std::string, std::string> fileNames;
    std::string body;
    /// The form fields and multipart parts of the body alone, never the address's query: where a secret is read.
    std::map<std::string, std::string> bodyFields;

    std::string field(const std::string& name) const;
    std::string bodyField(const std::string& name) const;
};

struct HttpReply {
    std::string body;
    int status = 200;
    /// How long the service waits before it answers, for a slow service. The game server is not held up meanwhile.
    std::chrono::milliseconds delay{0};
};

/// The sandbox's web services, on loopback. Handlers run on a thread of the service, never during a poll of the
/// game server.
class HttpService {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    HttpService();
    ~HttpService();

    /// Answers GET and POST for every path that starts with `prefix`; the longest prefix wins.
    void route(const std::string& prefix, Handler handler);

    /// Port 0 takes any free one.
    bool start(uint16_t port);
    void stop();
    uint16_t port() const;
    /// "http://localhost:PORT"
    std::string address() const;

    /// The latest requests, oldest first.
    std::vector<HttpRequest> received() const;

    /// Runs `work` while no handler does.
    void exclusively(const std::function<void()>& work);

private:
    struct Service;
    std::unique_ptr<Service> m_service;
};

} // namespace sandbox
