#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/GiftPacks.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/TestFiles.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace sandbox {
namespace {

constexpr const char* kSecret = "4f1c0a9e7b2d4c6e8a0b1c2d3e4f5a6b";
constexpr int64_t kBuyer = 1002;

/// A server in a process of its own, on a clock that stands still, so that no save of the second comes after an
/// answer: what the store holds once it is killed is what was committed before the answer went out.
class KilledAfterAnswer : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Clock::useVirtual();
        engine::setLogSink([](std::string_view) {});
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path + suffix);
        Server server;
        ASSERT_TRUE(server.keepStateIn(path));
        server.player(kBuyer);
        ASSERT_TRUE(server.saveState());
    }
    void TearDown() override
    {
        engine::setLogSink({});
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path + suffix);
    }

    /// Starts the server in a child process and answers its web port.
    uint16_t startChild()
    {
        int ports[2];
        if (pipe(ports) != 0)
            return 0;
        m_child = fork();
        if (m_child == 0) {
            close(ports[0]);
            Server server;
            setStoreSecret(server, kSecret);
            if (!server.keepStateIn(path) || !server.start())
                _exit(1);
            const uint16_t port = server.http().port();
            if (write(ports[1], &port, sizeof port) != sizeof port)
                _exit(1);
            while (true) {
                server.poll();
                usleep(1'000);
            }
        }
        close(ports[1]);
        uint16_t port = 0;
        if (read(ports[0], &port, sizeof port) != sizeof port)
            port = 0;
        close(ports[0]);
        return port;
    }

    void killChild()
    {
        kill(m_child, SIGKILL);
        int status = 0;
        waitpid(m_child, &status, 0);
    }

    const std::string path =
        (std::filesystem::temp_directory_path() / ("killed-" + std::to_string(getpid()) + ".sqlite")).string();

private:
    pid_t m_child = -1;
};

TEST_F(KilledAfterAnswer, APurchaseAnsweredAsDeliveredIsDeliveredAfterTheRestart)
{
    int64_t gold = 0;
    {
        Server reader;
        ASSERT_TRUE(reader.keepStateIn(path));
        gold = attribute(reader.player(kBuyer), AttributeNumber::Gold);
    }
    for (int purchase = 1; purchase <= 3; ++purchase) {
        SCOPED_TRACE(purchase);
        const uint16_t port = startChild();
        ASSERT_NE(port, 0);
        httplib::Client store("127.0.0.1", port);
        store.set_read_timeout(10);
        const auto reply = store.Post("/store/paid",
                                      "account=" + std::to_string(kBuyer) + "&product=1004&purchase=order-" +
                                          std::to_string(purchase) + "&secret=" + kSecret,
                                      "application/x-www-form-urlencoded");
        // Killed the moment the store has heard that the purchase is delivered.
        killChild();
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200);

        Server restarted;
        ASSERT_TRUE(restarted.keepStateIn(path));
        const int64_t now = attribute(restarted.player(kBuyer), AttributeNumber::Gold);
        EXPECT_GT(now, gold) << "the restarted server does not know the purchase";
        gold = now;
    }
}

} // namespace
} // namespace sandbox
