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
    /// When the answer goes out, on the server's monotonic clock (engine::Clock): a refusal that is made to wait, as
    /// a wrong key's. At most HttpService::kWaitingAnswers wait at once; past them one goes out at once.
    int64_t answerAtMillis = 0;
};

/// What a web service's handler reads.
enum class Reads {
    /// The game's state: it runs while the game server does not poll.
    GameState,
    /// Only what it was given when it was installed and the request: it runs at once, whatever the game does.
    OwnData,
};

/// The sandbox's web services, on loopback. Handlers run on a thread of the service, each request read and parsed
/// there before its handler waits for the game's turn, if it reads the game's state at all.
class HttpService {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// A request must have come whole this long after its connection was taken up, on the server's clock; a client
    /// that takes longer is cut off. On loopback a request comes at once, the largest body in milliseconds.
    static constexpr int64_t kRequestMillis = 1'000;
    /// How many requests are served at once; more wait for a worker. More than a hundred slow or idle clients hold,
    /// so that the services answer at once while they are open, and within about kRequestMillis for each further
    /// kWorkers of them.
    static constexpr size_t kWorkers = 128;
    /// A request with a larger body is refused with 413 and its body is not read. The largest the game sends, a
    /// hero's file, is a small part of it.
    static constexpr size_t kMostBodyBytes = 1 << 20;
    /// Answers that wait for their time (HttpReply::answerAtMillis) at once, each holding a worker.
    static constexpr int kWaitingAnswers = kWorkers / 4;
    /// Connections accepted and not yet answered, waiting for a worker or served by one. Past it a newcomer takes the
    /// place of the oldest waiting connection that has sent nothing, of the address that holds the most waiting, and
    /// is closed at once when there is none; one that waited for a worker longer than kRequestMillis with no request
    /// come is closed when a worker takes it up. So idle clients neither fill the server's descriptors nor keep
    /// another address's requests out.
    static constexpr int kMostConnections = 512;

    HttpService();
    ~HttpService();

    /// Answers GET and POST for every path that starts with `prefix`; the longest prefix wins. Every text that a
    /// request carries (its path, fields, parts and their file names, and each text of one that holds JSON) is held
    /// to the rule for a player's texts before the handler sees it, and the request is refused with 400 when one
    /// breaks it.
    void route(const std::string& prefix, Handler handler, Reads reads = Reads::GameState);
    /// The prefixes routed, for the tests' sweeps.
    std::vector<std::string> prefixes() const;

    /// Port 0 takes any free one. False when the port cannot be had, or when a thread of the service cannot be made
    /// (as memory runs out): failure() then says so.
    bool start(uint16_t port);
    /// Why the last start could not make the service's threads; empty when it could.
    const std::string& failure() const;
    void stop();
    uint16_t port() const;
    /// "http://localhost:PORT"
    std::string address() const;

    /// How many waiting connections the workers have looked at, while the service runs, to find one whose request
    /// has begun to come, for tests: it grows with the requests that come, not with the connections that wait.
    uint64_t waitingLookedAt() const;

    /// The paths of the latest 256 requests, oldest first, for tests; no field or body is kept.
    std::vector<HttpRequest> received() const;

    /// Runs `work` while no handler that reads the game's state does.
    void exclusively(const std::function<void()>& work);

private:
    struct Service;
    std::unique_ptr<Service> m_service;
};

} // namespace sandbox
