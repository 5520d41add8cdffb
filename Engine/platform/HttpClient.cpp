/*
 * Sends HTTP requests through curl's multi interface on one thread and brings the answers back to
 * the main thread. `send` files the callback under a new id and hands the request to the worker,
 * or answers it on the spot if a transport is set. The worker owns each transfer until it
 * completes, fails or runs out of time, then passes id and response to `deliverLater`, which takes
 * the callback out and calls it through the scheduler. The callback map has no lock, so only the
 * main thread may call `send` and `waitUntilIdle`; the worker's mutex guards just the incoming
 * list and the count of unfinished requests.
 */
#include "Engine/platform/HttpClient.h"

#include "Engine/scene/Scheduler.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <map>
#include <mutex>
#include <new>
#include <thread>

namespace engine {

std::string percentEncode(std::string_view text)
{
    // A length of 0 would make curl measure the text with strlen, and an empty view may hold a
    // null pointer.
    if (text.empty())
        return {};
    // The handle has not been read since the library's 7.82; the text may hold NUL bytes, so its length is given.
    char* const escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (escaped == nullptr)
        throw std::bad_alloc();
    // Reading up to the terminator loses nothing, since a NUL byte in the text has become "%00";
    // "a b" gives "a%20b".
    std::string result(escaped);
    curl_free(escaped);
    return result;
}
namespace {

constexpr long kMostRedirects = 5;
// The longest sleep while transfers are active, and so roughly how late an expired read timeout
// can be noticed.
constexpr int kPollMillis = 100;

/// One request on its way.
class Transfer {
public:
    Transfer(unsigned id, HttpRequest request) : m_id(id), m_request(std::move(request)), m_handle(curl_easy_init())
    {
        m_response.tag = m_request.tag;
        for (const std::string& header : m_request.headers)
            m_headers = curl_slist_append(m_headers, header.c_str());

        curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMostRedirects);
        // Without this curl may use signals for timeouts, which does not work in a program with
        // several threads.
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_handle, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
        // Curl takes whole milliseconds: 0.5 seconds becomes 500. Anything under 0.001 becomes 0,
        // which curl reads as its own default and not as no time at all.
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(m_request.connectTimeoutSeconds * 1000));
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_handle, CURLOPT_PREREQFUNCTION, &Transfer::onConnected);
        curl_easy_setopt(m_handle, CURLOPT_PREREQDATA, this);
        if (m_request.body) {
            // Curl keeps this pointer and does not copy the bytes, so `m_request` must stay
            // unchanged while the transfer lives. Giving the size separately lets the body hold
            // NUL bytes, and an empty body is still a POST.
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_request.body->data());
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body->size()));
        }
    }

    ~Transfer()
    {
        // The header list is freed after the handle that refers to it.
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    // Curl holds `this` for its callbacks, so a transfer must stay at one address; the worker
    // moves only the pointers to it.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    unsigned id() const { return m_id; }
    CURL* handle() const { return m_handle; }
    // False until a connection exists; up to then curl's own connect timeout applies.
    bool isOverdue() const
    {
        const std::chrono::duration<double> allowed(m_request.readTimeoutSeconds);
        return m_connectedAt && std::chrono::steady_clock::now() - *m_connectedAt > allowed;
    }

    // Moves the response out, so it may be called only once. On failure the status stays 0 and a
    // partly received body is dropped, while `tooLarge`, if `onData` set it, is kept.
    HttpResponse finish(CURLcode result)
    {
        long status = 0;
        if (result == CURLE_OK) {
            curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        } else {
            m_response.error = curl_easy_strerror(result);
            m_response.body.clear();
        }
        m_response.status = static_cast<int>(status);
        return std::move(m_response);
    }

private:
    static size_t onData(char* data, size_t, size_t size, void* transfer)
    {
        Transfer& self = *static_cast<Transfer*>(transfer);
        std::string& body = self.m_response.body;
        // Tested before appending, so the body never exceeds the limit: with 8 bytes held and a
        // limit of 10, a piece of 3 is refused. The smaller limit wins, so a request cannot raise
        // its own above `kLargestBody`.
        if (body.size() + size > std::min(self.m_request.mostBodyBytes, HttpRequest::kLargestBody)) {
            self.m_response.tooLarge = true;
            // Taking fewer bytes than offered makes curl abort the transfer with a write error,
            // which reaches `finish` as a failure.
            return 0;
        }
        body.append(data, size);
        return size;
    }

    // Curl calls this before each request it makes, also after a redirect, so every hop starts the
    // read timeout anew.
    static int onConnected(void* transfer, char*, char*, int, int)
    {
        static_cast<Transfer*>(transfer)->m_connectedAt = std::chrono::steady_clock::now();
        return CURL_PREREQFUNC_OK;
    }

    unsigned m_id;
    HttpRequest m_request;
    HttpResponse m_response;
    CURL* m_handle;
    curl_slist* m_headers = nullptr;
    /// Real time, whatever the game's clock does: the server at the other end lives in it.
    std::optional<std::chrono::steady_clock::time_point> m_connectedAt;
};

} // namespace

/// The thread that drives all transfers.
class HttpClient::Worker {
public:
    explicit Worker(HttpClient& client) : m_client(client)
    {
        // Curl's global setup and the multi handle must be ready before the thread starts, as
        // `run` uses them at once.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    // The wakeup ends a poll that could otherwise sleep for weeks. Only after the join may this
    // thread touch `m_active`. The handles leave the multi handle before it is cleaned up, and the
    // transfers themselves are destroyed later, with the members.
    ~Worker()
    {
        m_thread.request_stop();
        curl_multi_wakeup(m_multi);
        m_thread.join();
        for (const auto& [handle, transfer] : m_active)
            curl_multi_remove_handle(m_multi, handle);
        curl_multi_cleanup(m_multi);
    }

    void add(unsigned id, HttpRequest request)
    {
        const std::lock_guard lock(m_mutex);
        m_incoming.push_back(std::make_unique<Transfer>(id, std::move(request)));
        ++m_unfinished;
        // A wakeup sent while the worker is not polling makes its next poll return at once, so a
        // request added between `startIncoming` and the poll is not left lying.
        curl_multi_wakeup(m_multi);
    }

    void waitUntilIdle()
    {
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, [this] { return m_unfinished == 0; });
    }

private:
    void run(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            startIncoming();
            int count = 0;
            curl_multi_perform(m_multi, &count);
            // `finish` gets copies of the handle and the result, because removing the handle
            // invalidates the message.
            while (const CURLMsg* message = curl_multi_info_read(m_multi, &count))
                finish(message->easy_handle, message->data.result);
            dropOverdue();
            // With nothing active only a wakeup matters, so the wait is as long as an int allows;
            // otherwise it is short enough for `dropOverdue` to run regularly.
            curl_multi_poll(m_multi, nullptr, 0, m_active.empty() ? INT_MAX : kPollMillis, nullptr);
        }
    }

    void startIncoming()
    {
        const std::lock_guard lock(m_mutex);
        for (auto& transfer : m_incoming) {
            CURL* handle = transfer->handle();
            curl_multi_add_handle(m_multi, handle);
            m_active.emplace(handle, std::move(transfer));
        }
        m_incoming.clear();
    }

    void dropOverdue()
    {
        for (auto next = m_active.begin(); next != m_active.end();) {
            // Steps on before `finish` takes the entry out of the map, which would invalidate an
            // iterator still pointing at it.
            const auto& [handle, transfer] = *next++;
            if (transfer->isOverdue())
                finish(handle, CURLE_OPERATION_TIMEDOUT);
        }
    }

    void finish(CURL* handle, CURLcode result)
    {
        // The local pointer keeps the transfer alive to the end of the function, so its handle is
        // cleaned up only after it has left the multi handle.
        const auto transfer = std::move(m_active.extract(handle).mapped());
        curl_multi_remove_handle(m_multi, handle);
        m_client.deliverLater(transfer->id(), transfer->finish(result));

        // Counted down only after the response is with the scheduler: whoever returns from
        // `waitUntilIdle` can rely on its being queued.
        const std::lock_guard lock(m_mutex);
        --m_unfinished;
        m_finished.notify_all();
    }

    HttpClient& m_client;
    CURLM* m_multi = nullptr;
    // Used by the worker thread alone until it is joined, hence without the mutex.
    std::map<CURL*, std::unique_ptr<Transfer>> m_active;

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::vector<std::unique_ptr<Transfer>> m_incoming;
    int m_unfinished = 0;
    std::jthread m_thread;
};

struct HttpClient::State {
    std::map<unsigned, Callback> callbacks;
    unsigned lastId = 0;
    Transport transport;
};

HttpClient::HttpClient() : m_state(std::make_unique<State>()) {}

// Defined here because destroying the pointer needs the complete `State`.
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::instance()
{
    // Never deleted, so it outlives the static worker, whose thread still uses the client until it
    // is joined at exit.
    static auto* client = new HttpClient();
    return *client;
}

HttpClient::Worker& HttpClient::worker()
{
    // Destroyed at exit, so that the thread has stopped before the libraries that it uses are unloaded.
    static Worker instance(*this);
    return instance;
}

void HttpClient::send(HttpRequest request, Callback callback)
{
    const unsigned id = ++m_state->lastId;
    m_state->callbacks.emplace(id, std::move(callback));
    if (!m_state->transport)
        return worker().add(id, std::move(request));

    // The transport runs inside `send`, on the caller's thread, but the callback still waits for
    // the scheduler, as with the network.
    HttpResponse response = m_state->transport(request);
    response.tag = request.tag;
    if (response.body.size() > request.mostBodyBytes) {
        response.status = 0;
        response.body.clear();
        response.error = "the answer is too large";
        response.tooLarge = true;
    }
    deliverLater(id, std::move(response));
}

void HttpClient::deliverLater(unsigned id, HttpResponse response)
{
    Scheduler::instance().performOnMainThread([this, id, response = std::move(response)] {
        // The entry leaves the map before the callback runs, so a callback may itself call `send`.
        // An empty callback is dropped with its entry.
        if (const Callback callback = std::move(m_state->callbacks.extract(id).mapped()))
            callback(response);
    });
}

void HttpClient::waitUntilIdle()
{
    // With no callback outstanding there is nothing to wait for, and the thread is not started
    // just to find that out.
    if (!m_state->callbacks.empty())
        worker().waitUntilIdle();
}

void HttpClient::setTransport(Transport transport)
{
    m_state->transport = std::move(transport);
}

} // namespace engine
