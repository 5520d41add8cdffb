// Runs the sandbox server until it is interrupted. The first line of output names its ports.

#include "Sandbox/SampleContent.h"
#include "Sandbox/server/Server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr useconds_t kPollIntervalMicros = 5000;

volatile std::sig_atomic_t stopRequested = 0;

bool parsePort(const char* text, uint16_t& port)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    port = static_cast<uint16_t>(value);
    return end != text && *end == '\0' && value == port;
}

} // namespace

int main(int argc, char** argv)
{
    uint16_t port = 0;
    uint16_t httpPort = 0;
    if (argc > 3 || (argc > 1 && !parsePort(argv[1], port)) || (argc > 2 && !parsePort(argv[2], httpPort))) {
        std::fputs("usage: sandbox-server [PORT [HTTP_PORT]]    (0, the default, takes a free port)\n", stderr);
        return 2;
    }

    sandbox::mountSampleContent();
    sandbox::Server server;
    if (!server.start(port, httpPort)) {
        std::perror("sandbox-server: cannot listen");
        return 1;
    }
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });
    std::printf("game %u http %u\n", server.port(), server.http().port());
    std::fflush(stdout);

    while (!stopRequested) {
        server.poll();
        usleep(kPollIntervalMicros);
    }
    return 0;
}
