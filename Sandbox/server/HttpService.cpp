#include "Sandbox/server/HttpService.h"

#include <httplib.h>

#include <deque>
#include <mutex>
#include <thread>

namespace sandbox {
namespace {

constexpr size_t kRequestsKept = 256;
constexpr size_t kWorkerThreads = 2;
constexpr int kNotFound = 404;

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
    HttpReply answer(const HttpRequest& request)
    {
        const std::lock_guard lock(mutex);
        received.push_back(request);
        if (received.size() > kRequestsKept)
            received.pop_front();
        for (const auto& [prefix, handler] : routes) {
            if (request.path.starts_with(prefix))
                return handler(request);
        }
        return {"", kNotFound};
    }

    httplib::Server server;
    std::thread listener;
    uint16_t port = 0;
    std::recursive_mutex mutex;
    /// Descending, so that of two matching prefixes the longer comes first.
    std::map<std::string, Handler, std::greater<>> routes;
    std::deque<HttpRequest> received;
};

HttpService::HttpService() : m_service(std::make_unique<Service>())
{
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        const HttpReply reply = m_service->answer(convert(request));
        std::this_thread::sleep_for(reply.delay);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    };
    httplib::Server& server = m_service->server;
    server.Get(".*", handler).Post(".*", handler);
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The library's own options share the port with any other server on it (SO_REUSEPORT): a second sandbox would
    // then bind beside a running one and take some of its requests. Only a port in TIME_WAIT may be taken again.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
}

HttpService::~HttpService()
{
    stop();
}

void HttpService::route(const std::string& prefix, Handler handler)
{
    const std::lock_guard lock(m_service->mutex);
    m_service->routes[prefix] = std::move(handler);
}

bool HttpService::start(uint16_t port)
{
    httplib::Server& server = m_service->server;
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : server.bind_to_port("127.0.0.1", port) * port;
    if (bound <= 0)
        return false;
    m_service->port = static_cast<uint16_t>(bound);
    m_service->listener = std::thread([&server] { server.listen_after_bind(); });
    // The library ignores a stop that comes before its loop runs.
    while (!server.is_running())
        std::this_thread::yield();
    return true;
}

void HttpService::stop()
{
    if (!m_service->listener.joinable())
        return;
    m_service->server.stop();
    m_service->listener.join();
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
    const std::lock_guard lock(m_service->mutex);
    return {m_service->received.begin(), m_service->received.end()};
}

void HttpService::exclusively(const std::function<void()>& work)
{
    const std::lock_guard lock(m_service->mutex);
    work();
}

} // namespace sandbox
