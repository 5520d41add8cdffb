#include "Sandbox/server/HttpService.h"

#include "Engine/core/Clock.h"
#include "Sandbox/server/JsonText.h"
#include "Sandbox/server/Names.h"
#include "Sandbox/server/Refuse.h"

#include <httplib.h>
#include <json/json.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace sandbox {
namespace {

constexpr size_t kRequestsKept = 256;
constexpr int kNotFound = 404;
constexpr int kBadRequest = 400;
constexpr std::string_view kBrokenText = "a text that is not valid UTF-8, holds a control, a direction override or an "
                                         "invisible character, or breaks a line that is one line";
/// How long a client may be silent while it sends or takes a request, as the library's own default.
constexpr std::chrono::seconds kSilenceLimit{5};
/// How often a read that waits looks at the server's clock.
constexpr int kWaitSliceMillis = 50;

/// Closes a connection with a reset, sparing the server the closing handshake with a client that sent nothing.
void resetAndClose(int socket)
{
    const linger reset{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(socket);
}

/// Whether nothing of a request has come on the connection yet.
bool hasSentNothing(int socket)
{
    pollfd waiting{socket, POLLIN, 0};
    return poll(&waiting, 1, 0) == 0;
}

uint32_t peerAddress(int socket)
{
    sockaddr_in peer = {};
    socklen_t size = sizeof peer;
    return getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 ? peer.sin_addr.s_addr : 0;
}

class Workers;
/// Set while the thread that accepts connections hands one to the workers.
thread_local Workers* t_handingTo = nullptr;

/// The service's workers, made one by one: a thread that the system cannot make (as memory runs out) is thrown as
/// std::system_error with the workers already made stopped, where the library's own pool would end the process. They
/// hold at most HttpService::kMostConnections connections, waiting for a worker or served: past them a newcomer takes
/// the place of the oldest waiting connection that has sent nothing of the address that holds the most waiting, and
/// is closed at once when there is none, so that idle clients of some addresses neither fill the server's descriptors
/// nor keep others out.
class Workers : public httplib::TaskQueue {
public:
    /// `serve` answers one connection and closes it; `acceptedAt` is on the server's clock.
    using Serve = std::function<void(int socket, int64_t acceptedAt)>;

    Workers(size_t count, Serve serve)
        : m_serve(std::move(serve)), m_mostIdle(count * 3 / 4), m_begun(epoll_create1(EPOLL_CLOEXEC))
    {
        try {
            for (size_t made = 0; made < count; ++made)
                m_threads.emplace_back([this] { work(); });
        } catch (...) {
            shutdown();
            throw;
        }
    }
    ~Workers() override
    {
        shutdown();
        if (m_begun >= 0)
            ::close(m_begun);
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// The library's job for a connection it has accepted, run at once: it hands the connection to take().
    void enqueue(std::function<void()> job) override
    {
        t_handingTo = this;
        job();
        t_handingTo = nullptr;
    }

    void take(int socket)
    {
        const Waiting newcomer{socket, peerAddress(socket), engine::Clock::monotonicMillis(), false};
        // Told once when the first bytes of its request, or its end, come, so that finding a request that has begun
        // costs the workers what has come rather than a look at every connection that waits. Watched once it waits,
        // with the lock held: word that its request has begun, taken before it waited, would be lost.
        epoll_event begun = {};
        begun.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
        begun.data.fd = socket;
        int leaving = -1;
        bool wake = false;
        {
            const std::lock_guard lock(m_mutex);
            if (m_waiting.size() + m_serving >= static_cast<size_t>(HttpService::kMostConnections) &&
                (leaving = makeRoom()) < 0) {
                tally("closed a web connection, as the web port held all it may");
                leaving = socket;
            } else {
                m_waiting.push_back(newcomer);
                note(newcomer.address);
                epoll_ctl(m_begun, EPOLL_CTL_ADD, socket, &begun);
                wake = m_servingIdle < m_mostIdle || !m_looking;
            }
        }
        // Closed out of the lock, which the workers wait for, as closing costs the system the reset's round.
        if (leaving >= 0)
            resetAndClose(leaving);
        if (wake)
            m_wake.notify_one();
    }

    /// How many waiting connections the workers have looked at to find one whose request has begun, since they
    /// started.
    uint64_t lookedAt() const
    {
        const std::lock_guard lock(m_mutex);
        return m_lookedAt;
    }

    /// Lets the connections waiting be served, then ends every worker.
    void shutdown() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) {
            if (thread.joinable())
                thread.join();
        }
    }

private:
    struct Waiting {
        int socket;
        uint32_t address;
        int64_t acceptedAt;
        /// Taken up before anything of its request had come.
        bool idle = false;
    };

    /// Takes out the oldest waiting connection that has sent nothing, of the address that holds the most waiting:
    /// its socket, for the caller to close, or -1 when there is none. Called with the lock held.
    int makeRoom()
    {
        std::vector<std::pair<int, uint32_t>> byHolding;
        for (const auto& [address, count] : m_waitingOf)
            byHolding.emplace_back(count, address);
        std::ranges::sort(byHolding, std::greater<>());
        for (const auto& [count, address] : byHolding) {
            const auto idle = std::ranges::find_if(m_waiting, [address](const Waiting& waiting) {
                return waiting.address == address && hasSentNothing(waiting.socket);
            });
            if (idle != m_waiting.end()) {
                const int socket = idle->socket;
                forget(idle->address);
                m_waiting.erase(idle);
                tally("closed a waiting web connection that had sent nothing, of the address that held the most, to "
                      "make room");
                return socket;
            }
        }
        return -1;
    }

    /// Counts the connections of each address that wait for a worker. Called with the lock held.
    void note(uint32_t address) { ++m_waitingOf[address]; }
    void forget(uint32_t address)
    {
        if (const auto found = m_waitingOf.find(address); found != m_waitingOf.end() && --found->second <= 0)
            m_waitingOf.erase(found);
    }

    /// A waiting connection whose request has begun to come, or the oldest when a worker may still take up
    /// one that has sent nothing: a quarter of the workers are kept for requests that have come, so that idle
    /// clients, each holding a worker for up to HttpService::kRequestMillis, keep no request waiting for all of that.
    /// Called with the lock held.
    std::optional<Waiting> takeNext()
    {
        // One at a time: each is told once, and one left unread would be told to no other.
        epoll_event begun = {};
        while (epoll_wait(m_begun, &begun, 1, 0) == 1) {
            ++m_lookedAt;
            // One taken up already before its request began, or closed since, is no longer waiting.
            const auto at = std::ranges::find(m_waiting, begun.data.fd, &Waiting::socket);
            if (at == m_waiting.end())
                continue;
            const Waiting next = *at;
            m_waiting.erase(at);
            forget(next.address);
            return next;
        }
        if (m_waiting.empty() || m_servingIdle >= m_mostIdle)
            return std::nullopt;
        ++m_servingIdle;
        const Waiting next = m_waiting.front();
        m_waiting.pop_front();
        forget(next.address);
        return Waiting{next.socket, next.address, next.acceptedAt, true};
    }

    void work()
    {
        constexpr int kLookAgainMillis = 5;
        while (true) {
            std::optional<Waiting> next;
            {
                std::unique_lock lock(m_mutex);
                while (!(next = takeNext())) {
                    if (m_stopping && m_waiting.empty())
                        return;
                    // One worker watches, out of the lock, for a waiting connection whose request begins to come,
                    // and looks again now and then for the service's end. The others wait to be woken, by a newcomer
                    // that a worker may take up before its request has come or when no worker watches: a hundred
                    // workers woken for each newcomer would hold the lock that taking the next one in waits for.
                    if (m_looking) {
                        m_wake.wait(lock);
                        continue;
                    }
                    m_looking = true;
                    lock.unlock();
                    pollfd begun{m_begun, POLLIN, 0};
                    poll(&begun, 1, kLookAgainMillis);
                    lock.lock();
                    m_looking = false;
                }
                ++m_serving;
                // Another worker takes over watching, for what else waits.
                if (!m_looking && !m_waiting.empty())
                    m_wake.notify_one();
            }
            m_serve(next->socket, next->acceptedAt);
            const std::lock_guard lock(m_mutex);
            --m_serving;
            m_servingIdle -= next->idle ? 1 : 0;
        }
    }

    Serve m_serve;
    /// How many workers may take up connections that have sent nothing.
    const size_t m_mostIdle;
    /// Tells of the waiting connections whose requests have begun to come.
    const int m_begun;
    uint64_t m_lookedAt = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Waiting> m_waiting;
    std::map<uint32_t, int> m_waitingOf;
    size_t m_serving = 0;
    size_t m_servingIdle = 0;
    /// Whether a worker is looking again now and then for a waiting connection whose request has begun to come.
    bool m_looking = false;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

/// One request's connection, which fails its reads once the request has taken longer than its deadline on the
/// server's clock: a client that sends a header line now and then holds a worker no longer than that.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int socket, int64_t deadlineMillis) : m_socket(socket), m_deadline(deadlineMillis) {}

    bool is_readable() const override { return m_next < m_end || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* bytes, size_t size) override
    {
        if (m_next == m_end) {
            if (!waitFor(POLLIN))
                return -1;
            const ssize_t count = recv(m_socket, m_buffer, sizeof m_buffer, 0);
            if (count <= 0)
                return count;
            m_next = 0;
            m_end = static_cast<size_t>(count);
        }
        const size_t count = std::min(size, m_end - m_next);
        std::copy_n(m_buffer + m_next, count, bytes);
        m_next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        return waitFor(POLLOUT) ? send(m_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(getsockname, ip, port); }
    int socket() const override { return m_socket; }

private:
    /// Reads wait on the request's deadline, writes (the reply, after the handler) only on the client's silence.
    bool waitFor(short event) const
    {
        const auto silentUntil = std::chrono::steady_clock::now() + kSilenceLimit;
        while (event != POLLIN || engine::Clock::monotonicMillis() <= m_deadline) {
            pollfd watched{m_socket, event, 0};
            const int ready = poll(&watched, 1, kWaitSliceMillis);
            if (ready > 0)
                return true;
            if ((ready < 0 && errno != EINTR) || std::chrono::steady_clock::now() > silentUntil)
                return false;
        }
        return false;
    }

    void addressOf(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_in address = {};
        socklen_t size = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (query(m_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            inet_ntop(AF_INET, &address.sin_addr, text, sizeof text))
            ip = text;
        port = ntohs(address.sin_port);
    }

    int m_socket;
    int64_t m_deadline;
    char m_buffer[4096];
    size_t m_next = 0;
    size_t m_end = 0;
};

/// The library's server, taking one request per connection through a DeadlineStream.
class DeadlineServer : public httplib::Server {
public:
    /// Answers the connection, accepted at `acceptedAt` of the server's clock, and closes it; one that waited for a
    /// worker longer than HttpService::kRequestMillis with nothing sent is closed at once.
    void serve(int socket, int64_t acceptedAt)
    {
        if (engine::Clock::monotonicMillis() - acceptedAt > HttpService::kRequestMillis && hasSentNothing(socket)) {
            tally("closed a web connection that sent nothing while it waited for a worker");
            resetAndClose(socket);
            return;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        DeadlineStream stream(socket, engine::Clock::monotonicMillis() + HttpService::kRequestMillis);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }

private:
    bool process_and_close_socket(int socket) override
    {
        if (t_handingTo)
            t_handingTo->take(socket);
        else
            serve(socket, engine::Clock::monotonicMillis());
        return true;
    }
};

/// The library listens with a backlog of five, so that a burst of connections, slow clients' among them, leaves the
/// next client's connection to be tried again a second later. Its listening socket is found by its port, and listens
/// with the system's backlog instead.
void widenBacklog(uint16_t port)
{
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failed)) {
        int socket = -1;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), socket).ec != std::errc())
            continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        sockaddr_in address = {};
        socklen_t addressSize = sizeof address;
        if (getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening != 0 &&
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port) {
            listen(socket, SOMAXCONN);
            return;
        }
    }
}

/// Whether each text of a JSON value, its keys among them, stands as one line.
bool holdsPresentableTexts(const Json::Value& value)
{
    if (value.isString())
        return presentableLength(value.asString(), Presented::Line).has_value();
    if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) {
            if (!presentableLength(key, Presented::Line) || !holdsPresentableTexts(value[key]))
                return false;
        }
    } else if (value.isArray()) {
        for (const Json::Value& each : value) {
            if (!holdsPresentableTexts(each))
                return false;
        }
    }
    return true;
}

/// Whether a text that a request carries keeps to the rule for every text a player sends: valid UTF-8 with no
/// control, direction control or other invisible character, its line breaks kept; a JSON object or list (a hero's
/// file, the texts to translate) also each of its own texts, a line each, as its escapes would otherwise carry any
/// character.
bool keepsToTheTextRule(const std::string& text)
{
    if (!presentableLength(text, Presented::Text))
        return false;
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || (text[first] != '{' && text[first] != '['))
        return true;
    const std::optional<Json::Value> parsed = parsedJson(text);
    return !parsed || holdsPresentableTexts(*parsed);
}

/// Whether every text of the request keeps to the rule: its path, its fields from the address, the form and the
/// parts, and the parts' file names.
bool keepsToTheTextRule(const HttpRequest& request)
{
    const auto allKeep = [](const std::map<std::string, std::string>& fields) {
        return std::ranges::all_of(fields, [](const auto& field) {
            return keepsToTheTextRule(field.first) && keepsToTheTextRule(field.second);
        });
    };
    return keepsToTheTextRule(request.path) && allKeep(request.fields) && allKeep(request.bodyFields) &&
           allKeep(request.fileNames);
}

HttpRequest convert(const httplib::Request& request)
{
    HttpRequest result{request.path, {request.params.begin(), request.params.end()}, {}, request.body, {}};
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::Params form;
        httplib::detail::parse_query_text(request.body, form);
        result.bodyFields = {form.begin(), form.end()};
    }
    for (const auto& [name, part] : request.files) {
        result.fields[name] = part.content;
        result.bodyFields[name] = part.content;
        if (!part.filename.empty())
            result.fileNames[name] = part.filename;
    }
    return result;
}

} // namespace

std::string HttpRequest::field(const std::string& name) const
{
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

std::string HttpRequest::bodyField(const std::string& name) const
{
    const auto found = bodyFields.find(name);
    return found == bodyFields.end() ? std::string() : found->second;
}

struct HttpService::Service {
    struct Route {
        Handler handler;
        Reads reads = Reads::GameState;
    };

    /// Holds the worker until the server's clock reaches `atMillis`, unless kWaitingAnswers wait already.
    void waitUntil(int64_t atMillis)
    {
        constexpr auto kSlice = std::chrono::milliseconds(5);
        if (atMillis <= engine::Clock::monotonicMillis())
            return;
        if (waitingAnswers.fetch_add(1) < kWaitingAnswers) {
            while (engine::Clock::monotonicMillis() < atMillis && server.is_running())
                std::this_thread::sleep_for(kSlice);
        }
        waitingAnswers.fetch_sub(1);
    }

    HttpReply answer(const HttpRequest& request)
    {
        Route route;
        std::string prefix;
        {
            const std::lock_guard lock(records);
            HttpRequest path;
            path.path = request.path;
            received.push_back(std::move(path));
            if (received.size() > kRequestsKept)
                received.pop_front();
            const auto found =
                std::ranges::find_if(routes, [&](const auto& entry) { return request.path.starts_with(entry.first); });
            if (found == routes.end())
                return {"", kNotFound};
            route = found->second;
            prefix = found->first;
        }
        // Every text a request carries is held to the one rule before any handler sees it.
        if (!keepsToTheTextRule(request)) {
            tally("refused a web request to " + prefix + ", as " + std::string(kBrokenText));
            Json::Value refusal(Json::objectValue);
            refusal["error"]["message"] = std::string(kBrokenText);
            return {jsonText(refusal), kBadRequest};
        }
        if (route.reads == Reads::OwnData)
            return route.handler(request);
        const std::lock_guard lock(game);
        return route.handler(request);
    }

    DeadlineServer server;
    std::thread listener;
    uint16_t port = 0;
    /// Held by the game server's poll and by handlers that read the game's state.
    std::recursive_mutex game;
    /// Guards the routes and the record of requests, never held while a handler runs.
    std::mutex records;
    /// Descending, so that of two matching prefixes the longer comes first.
    std::map<std::string, Route, std::greater<>> routes;
    std::deque<HttpRequest> received;
    std::atomic<bool> workersStarted{false};
    /// The library's, while the service runs.
    std::atomic<Workers*> workers{nullptr};
    /// Set by the listener's thread when the workers could not be made.
    std::atomic<bool> failed{false};
    std::string failure;
    std::atomic<int> waitingAnswers{0};
};

HttpService::HttpService() : m_service(std::make_unique<Service>())
{
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        const HttpReply reply = m_service->answer(convert(request));
        std::this_thread::sleep_for(reply.delay);
        m_service->waitUntil(reply.answerAtMillis);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    };
    httplib::Server& server = m_service->server;
    server.Get(".*", handler).Post(".*", handler);
    server.set_payload_max_length(kMostBodyBytes);
    // The library's own options share the port with any other server on it (SO_REUSEPORT): a second sandbox would
    // then bind beside a running one and take some of its requests. Only a port in TIME_WAIT may be taken again.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.new_task_queue = [this] {
        auto* const workers = new Workers(
            kWorkers, [this](int socket, int64_t acceptedAt) { m_service->server.serve(socket, acceptedAt); });
        m_service->workers = workers;
        m_service->workersStarted = true;
        return workers;
    };
}

HttpService::~HttpService()
{
    stop();
}

void HttpService::route(const std::string& prefix, Handler handler, Reads reads)
{
    const std::lock_guard lock(m_service->records);
    m_service->routes[prefix] = {std::move(handler), reads};
}

std::vector<std::string> HttpService::prefixes() const
{
    const std::lock_guard lock(m_service->records);
    std::vector<std::string> all;
    for (const auto& [prefix, route] : m_service->routes)
        all.push_back(prefix);
    return all;
}

bool HttpService::start(uint16_t port)
{
    httplib::Server& server = m_service->server;
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : server.bind_to_port("127.0.0.1", port) * port;
    if (bound <= 0)
        return false;
    m_service->port = static_cast<uint16_t>(bound);
    m_service->workersStarted = false;
    m_service->failed = false;
    m_service->failure.clear();
    widenBacklog(m_service->port);
    const auto ranOut = [this](const char* what, const std::system_error& error) {
        m_service->failure = std::string("memory ran out as ") + what + " (" + error.what() + ")";
        m_service->failed = true;
    };
    try {
        m_service->listener = std::thread([&server, ranOut] {
            try {
                server.listen_after_bind();
            } catch (const std::system_error& error) {
                ranOut("the web service's workers were started", error);
            }
        });
    } catch (const std::system_error& error) {
        ranOut("the web service's listener was started", error);
        return false;
    }
    // The library ignores a stop that comes before its loop runs. Its workers are started on the listener's thread as
    // the loop begins: once the service is started, its threads have done their setting up and take nothing more until
    // a request comes.
    while ((!server.is_running() || !m_service->workersStarted) && !m_service->failed)
        std::this_thread::yield();
    if (m_service->failed) {
        m_service->listener.join();
        return false;
    }
    return true;
}

const std::string& HttpService::failure() const
{
    return m_service->failure;
}

void HttpService::stop()
{
    if (!m_service->listener.joinable())
        return;
    m_service->server.stop();
    m_service->listener.join();
    m_service->workers = nullptr;
}

uint64_t HttpService::waitingLookedAt() const
{
    const Workers* workers = m_service->workers;
    return workers ? workers->lookedAt() : 0;
}

uint16_t HttpService::port() const
{
    return m_service->port;
}

std::string HttpService::address() const
{
    return "http://localhost:" + std::to_string(port());
}

std::vector<HttpRequest> HttpService::received() const
{
    const std::lock_guard lock(m_service->records);
    return {m_service->received.begin(), m_service->received.end()};
}

void HttpService::exclusively(const std::function<void()>& work)
{
    const std::lock_guard lock(m_service->game);
    work();
}

} // namespace sandbox
