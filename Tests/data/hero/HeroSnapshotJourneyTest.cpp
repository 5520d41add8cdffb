#include "Tests/support/game/Journey.h"
#include "base/OperatorSettings.h"
#include "data/hero/HeroDataManager.h"
#include "data/hero/HeroUploader.h"

#include <chrono>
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

TEST_F(HeroSnapshots, ASlowServiceNeverHoldsUpAFrame)
{
    server.http().route("/push.php", [](const sandbox::HttpRequest&) {
        return sandbox::HttpReply{.body = {}, .status = 200, .delay = 1200ms};
    });
    const auto start = Clock::now();
    for (const int heroId : {1001, 1002})
        HeroDataManager::sendHeroToWeb(heroId);
    advance(1s);
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_FALSE(HeroUploader::instance().isIdle());
    ASSERT_TRUE(waitForUploads());
}

TEST_F(HeroSnapshots, ADeadServiceNeverHoldsUpAFrame)
{
    OperatorSettings::singleton().set("hero_upload_url", "http://localhost:9/push.php");
    const auto start = Clock::now();
    HeroDataManager::sendHeroToWeb(1001);
    advance(1s);
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_TRUE(waitForUploads());
}

} // namespace
