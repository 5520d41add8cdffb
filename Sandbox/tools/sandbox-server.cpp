// Runs the sandbox server until it is interrupted. The first line of output names its ports.
// With --state FILE it keeps every player's state in that SQLite file and goes on from it at the next start.
// With --guide-newcomers a new account starts as one that the game's tutorial will guide, not as the sample player.
// With --owner-keys FILE an account that the state file kept from before keys were bound is bound to the key that FILE,
// the host file of the owner's data folder, keeps for it; any other first login of such an account is refused.
// SANDBOX_STORE_SECRET, when set, is the secret that the store's notices of paid purchases must carry; the sandbox host
// is given the same. Without it the server makes one that nobody knows.
// A start that fails says why in one line and exits with status 1, or with 3 when a port that it was given is taken.

#include "Engine/core/OutOfMemory.h"
#include "Sandbox/SampleContent.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/GiftPacks.h"
#include "Sandbox/server/features/Login.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <system_error>

namespace {

/// The longest between two polls: a held answer waits for its time by no more than this.
constexpr int64_t kPollIntervalMicros = 5000;
/// The exit status of a start that failed only because another program listens on a port that it was given.
constexpr int kPortTaken = 3;

volatile std::sig_atomic_t stopRequested = 0;

/// What the server was doing, for the line that says memory ran out.
const char* stage = "as it started";

bool parsePort(const char* text, uint16_t& port)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    port = static_cast<uint16_t>(value);
    return end != text && *end == '\0' && value == port;
}

} // namespace

int serve(int argc, char** argv)
{
    const char* stateFile = nullptr;
    const char* ownerKeys = nullptr;
    bool guideNewcomers = false;
    for (bool option = true; option;) {
        option = false;
        if (argc > 2 && std::string_view(argv[1]) == "--state") {
            stateFile = argv[2];
            argc -= 2;
            argv += 2;
            option = true;
        } else if (argc > 2 && std::string_view(argv[1]) == "--owner-keys") {
            ownerKeys = argv[2];
            argc -= 2;
            argv += 2;
            option = true;
        } else if (argc > 1 && std::string_view(argv[1]) == "--guide-newcomers") {
            guideNewcomers = true;
            --argc;
            ++argv;
            option = true;
        }
    }
    uint16_t port = 0;
    uint16_t httpPort = 0;
    if (argc > 3 || (argc > 1 && !parsePort(argv[1], port)) || (argc > 2 && !parsePort(argv[2], httpPort))) {
        std::fputs("usage: sandbox-server [--state FILE] [--owner-keys FILE] [--guide-newcomers] [PORT [HTTP_PORT]]    "
                   "(port 0, the default, takes a free one)\n",
                   stderr);
        return 2;
    }

    stage = "as it read the sample content";
    sandbox::mountSampleContent();
    sandbox::Server server;
    server.setGuidingNewcomers(guideNewcomers);
    if (ownerKeys)
        sandbox::setOwnerKeys(server, ownerKeys);
    if (const char* secret = std::getenv("SANDBOX_STORE_SECRET"); secret != nullptr && *secret != '\0')
        sandbox::setStoreSecret(server, secret);
    stage = "as it opened its store";
    if (stateFile && !server.keepStateIn(stateFile)) {
        std::fprintf(stderr, "sandbox-server: %s\n", server.stateFailure().c_str());
        return 1;
    }
    stage = "as it started to listen";
    if (!server.start(port, httpPort)) {
        const int error = errno;
        if (!server.http().failure().empty()) {
            std::fprintf(stderr, "sandbox-server: %s\n", server.http().failure().c_str());
            return 1;
        }
        std::fprintf(stderr, "sandbox-server: cannot listen: %s\n",
                     error == EADDRINUSE ? "a port that it was given is taken" : std::strerror(error));
        return error == EADDRINUSE ? kPortTaken : 1;
    }
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });
    std::printf("game %u http %u\n", server.port(), server.http().port());
    std::fflush(stdout);

    stage = "as it served its players";
    while (!stopRequested) {
        server.poll();
        server.awaitWork(kPollIntervalMicros);
    }
    stage = "as it stopped";
    return 0;
}

int main(int argc, char** argv)
{
    // Memory that runs out is said in one line with where, rather than as an uncaught exception: on this thread with
    // what the server was doing, and on any other with the function that asked.
    engine::reportRunningOutOfMemory("the sandbox server");
    try {
        return serve(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "sandbox-server: memory ran out %s\n", stage);
    } catch (const std::system_error& error) {
        const bool memory =
            error.code() == std::errc::resource_unavailable_try_again || error.code() == std::errc::not_enough_memory;
        std::fprintf(stderr, "sandbox-server: %s %s (%s)\n", memory ? "memory ran out" : "a system call failed", stage,
                     error.what());
    }
    return 1;
}
