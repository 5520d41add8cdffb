#include "Tests/support/game/Journey.h"
#include "base/OperatorSettings.h"
#include "data/hero/HeroDataManager.h"
#include "data/hero/HeroUploader.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct HeroSnapshots : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
    }
    void TearDown() override
    {
        // The worker posts to this test's server, which must outlive it.
        waitForUploads();
        Journey::TearDown();
    }

    /// The upload runs on a thread of its own, outside the virtual clock.
    static bool waitForUploads()
    {
        const auto deadline = Clock::now() + 20s;
        while (!HeroUploader::instance().isIdle() && Clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return HeroUploader::instance().isIdle();
    }

    size_t fetchesOf(const std::string& name)
    {
        size_t fetches = 0;
        for (const sandbox::HttpRequest& request : server.http().received())
            fetches += request.path.ends_with("/" + name);
        return fetches;
    }

    HeroDataManager& heroes = *HeroDataManager::singleton();
    const std::string name = HeroDataManager::snapshotName(1001, 1001);
};

TEST_F(HeroSnapshots, AnUploadedHeroIsFetchedBackWithWhatItWore)
{
    HeroDataManager::sendHeroToWeb(1001);
    ASSERT_TRUE(waitForUploads());

    HeroDataManager::NetworkHero fetched;
    int calls = 0;
    EXPECT_EQ(heroes.getNetworkHeroInfoAndCall(name, [&](const auto& hero) { fetched = hero, ++calls; }), nullptr);
    // A second look before the reply asks nothing more and keeps the first function.
    EXPECT_EQ(heroes.getNetworkHeroInfoAndCall(name, [&](const auto&) { calls += 100; }), nullptr);
    awaitReplies();
    ASSERT_TRUE(stepUntil([&] { return fetched != nullptr; }, 10s));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fetchesOf(name), 1U);

    const ClientHeroInfo& own = *heroes.getHeroInfoByID(1001);
    EXPECT_FALSE(fetched->ownHero);
    EXPECT_EQ(fetched->level, own.level);
    EXPECT_EQ(fetched->power, own.power);
    EXPECT_EQ(fetched->attackSpeedEx, own.attackSpeedEx);
    EXPECT_EQ(fetched->soldier.hpEx, own.soldier.hpEx);
    EXPECT_EQ(fetched->soulSlots[1].soulID, 4);
    EXPECT_EQ(fetched->equips[0].keyID, own.equips[0].keyID);
    EXPECT_EQ(fetched->equips[0].extraAttributes, (std::vector<uint32_t>{5001, 5002}));

    // Cached now: the function is called at once and nothing is asked.
    EXPECT_EQ(heroes.getNetworkHeroInfoAndCall(name, [&](const auto&) { ++calls; }), fetched);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(fetchesOf(name), 1U);

    // A soft restart empties the cache, but the record handed out lives on with its holder.
    const int power = own.power;
    heroes.OnGameReloaded();
    EXPECT_EQ(heroes.getNetworkHeroInfo(name), nullptr);
    EXPECT_EQ(fetched->power, power);
}

TEST_F(HeroSnapshots, AFunctionGivenAfterTheFirstWasUnboundIsCalledWithoutAnotherRequest)
{
    HeroDataManager::sendHeroToWeb(1001);
    ASSERT_TRUE(waitForUploads());

    int first = 0;
    int second = 0;
    heroes.getNetworkHeroInfoAndCall(name, [&](const auto&) { ++first; });
    heroes.unbindNetworkCallback(name);
    heroes.getNetworkHeroInfoAndCall(name, [&](const auto&) { ++second; });
    ASSERT_TRUE(stepUntil([&] { return heroes.getNetworkHeroInfo(name) != nullptr; }, 10s));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(fetchesOf(name), 1U);
}

TEST_F(HeroSnapshots, AFailedFetchIsAskedAgainNextTime)
{
    int calls = 0;
    heroes.getNetworkHeroInfoAndCall(name, [&](const auto&) { ++calls; });
    awaitReplies();
    advance(1s);
    EXPECT_EQ(heroes.getNetworkHeroInfo(name), nullptr);
    EXPECT_EQ(fetchesOf(name), 1U);

    HeroDataManager::sendHeroToWeb(1001);
    ASSERT_TRUE(waitForUploads());
    heroes.getNetworkHeroInfoAndCall(name, [&](const auto&) { calls += 10; });
    ASSERT_TRUE(stepUntil([&] { return heroes.getNetworkHeroInfo(name) != nullptr; }, 10s));
    EXPECT_EQ(fetchesOf(name), 2U);
    // The first function went with the failed reply.
    EXPECT_EQ(calls, 10);
}

/// A service that takes connections and answers none until it is let go; then it closes each at once. It stands apart
/// from the sandbox, whose web handlers hold up its game server while they run.
class SilentService {
public:
    SilentService()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_socket, 8) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            for (int connection; (connection = accept(m_socket, nullptr, nullptr)) >= 0;) {
                m_connected = true;
                while (!m_released)
                    std::this_thread::sleep_for(1ms);
                close(connection);
            }
        });
    }
    ~SilentService()
    {
        release();
        shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        close(m_socket);
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    bool waitForConnection() const
    {
        const auto deadline = Clock::now() + 10s;
        while (!m_connected && Clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return m_connected;
    }
    void release() { m_released = true; }

private:
    int m_socket = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_connected = false;
    std::atomic<bool> m_released = false;
};

TEST_F(HeroSnapshots, ASlowServiceNeverHoldsUpAFrame)
{
    SilentService service;
    OperatorSettings::singleton().set("hero_upload_url", service.address() + "/push.php");
    for (const int heroId : {1001, 1002, 1003})
        HeroDataManager::sendHeroToWeb(heroId);
    ASSERT_TRUE(service.waitForConnection());

    // The worker waits for an answer that comes only after release(): a frame that waited with it would never end.
    // Wall time is not measured, since the machine's load would decide it.
    advance(2s);
    HeroDataManager::sendHeroToWeb(1006);
    advance(2s);
    EXPECT_FALSE(HeroUploader::instance().isIdle());

    service.release();
    EXPECT_TRUE(waitForUploads());
}

/// A service that never answers a connection: its queue of waiting connections is full, so the system drops each
/// further attempt unanswered until the service closes.
class DeadService {
public:
    DeadService()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_socket, 0) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        for (int& filler : m_fillers) {
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), size);
        }
    }
    ~DeadService() { close(); }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    /// Refuses from now on.
    void close()
    {
        for (int& filler : m_fillers) {
            if (filler >= 0)
                ::close(filler);
            filler = -1;
        }
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

private:
    int m_socket = -1;
    uint16_t m_port = 0;
    std::array<int, 2> m_fillers{-1, -1};
};

TEST_F(HeroSnapshots, ADeadServiceNeverHoldsUpAFrame)
{
    DeadService service;
    OperatorSettings::singleton().set("hero_upload_url", service.address() + "/push.php");
    HeroDataManager::sendHeroToWeb(1001);
    // A frame that made the upload itself would stay in it until the upload's own time-out had passed.
    advance(1s);
    EXPECT_FALSE(HeroUploader::instance().isIdle()) << "the upload still waits for the service, apart from the frames";

    service.close();
    EXPECT_TRUE(waitForUploads());
    HeroDataManager::sendHeroToWeb(1002);
    EXPECT_TRUE(waitForUploads()) << "a failed upload leaves the worker ready for the next";
}

} // namespace

namespace {

TEST_F(HeroSnapshots, AFullQueueDropsTheNewestUploadAndPostsTheRestInOrder)
{
    std::atomic<bool> held = true;
    std::atomic<bool> arrived = false;
    std::atomic<int> posted = 0;
    std::mutex order;
    std::vector<std::string> names;
    server.http().route("/held", [&](const sandbox::HttpRequest& request) {
        arrived = true;
        while (held)
            std::this_thread::sleep_for(1ms);
        ++posted;
        const std::lock_guard lock(order);
        names.push_back(request.fileNames.at("video"));
        return sandbox::HttpReply{};
    });
    const auto upload = [&](int number) {
        return HeroUploader::instance().upload({.fileName = std::to_string(number) + ".gz",
                                                .json = "{}",
                                                .endpoint = server.http().address() + "/held",
                                                .gameId = "1001",
                                                .accessKey = {}});
    };

    // The first is taken at once and waits in its post; then the queue fills.
    ASSERT_TRUE(upload(0));
    const auto deadline = Clock::now() + 10s;
    // The service's own records are locked while it answers, so the handler says when it is reached.
    while (!arrived && Clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    for (int number = 1; number <= static_cast<int>(HeroUploader::kCapacity); ++number)
        ASSERT_TRUE(upload(number)) << number;
    EXPECT_FALSE(upload(9999));

    held = false;
    ASSERT_TRUE(waitForUploads());
    EXPECT_EQ(posted, static_cast<int>(HeroUploader::kCapacity) + 1);
    EXPECT_EQ(names.front(), "0.gz");
    EXPECT_EQ(names.back(), std::to_string(HeroUploader::kCapacity) + ".gz");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                               [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); }));
}

} // namespace
