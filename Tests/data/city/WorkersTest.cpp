/*
 * Checks which builders count as free or busy, which jobs are announced, and how many hire periods
 * cover a shortfall. A worker message carries the own worker first and the rented one second,
 * whose rent then runs down on the clock. How long a job lasts comes from the building manager, so
 * tests that need job times send the building list before the workers. The hire calculation is a
 * plain function and needs neither manager.
 */
#include "Tests/support/game/UiTest.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CWorkerManger.h"
#include "data/city/WorkerHire.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"

namespace {

struct Workers : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // Called only to create the managers: both must exist before the first message is
        // dispatched, or nobody would take it.
        CBuildingDataManager::singleton();
        CWorkerManger::singleton();
    }

    static void receive(const auto& message) { MessageSubject::singleton()->dispatch(message.toFrame().data()); }

    /// The own worker on `ownSlot`, the rented one on `rentedSlot` with that much rent left.
    static void workers(int ownSlot, int rentedSlot, int rentSeconds)
    {
        CMSG_WORKER_INFO message;
        // The order counts, as the own worker is record 0 and the rented one record 1. Slot 0
        // stands for a worker without a job.
        message.workers = {{0, static_cast<int16_t>(ownSlot), 0}, {1, static_cast<int16_t>(rentedSlot), rentSeconds}};
        receive(message);
    }

    static void building(int slot, BuildingState state, int seconds)
    {
        CMSG_BUILDING_INFO message;
        message.buildings.push_back({static_cast<int16_t>(slot), BuildingType::Farm, 1, 0, 0, seconds, state});
        receive(message);
    }

    static CWorkerManger& manager() { return *CWorkerManger::singleton(); }
};

TEST_F(Workers, OnlyTheRentedWorkerWhoseRentOutlastsTheJobIsFree)
{
    // A marker that no case computes. Finding it afterwards proves that the call left the outputs
    // alone.
    constexpr uint64_t kUntouched = 7;
    struct Case {
        int ownSlot, rentedSlot, rentSeconds;
        uint64_t job;
        bool free;
        uint64_t rentLeft, shortfall;
    };
    // A rent of 3,600 covers a job of 3,000 but not one of 5,000, which reports 3,600 left and
    // 5,000 - 3,600 = 1,400 short. An idle own worker takes a job of any length here. With both
    // busy, or no rent at all, the outputs stay untouched.
    const Case cases[] = {
        {51, 0, 3600, 3000, true, kUntouched, kUntouched},  {51, 0, 3600, 5000, false, 3600, 1400},
        {0, 0, 3600, 50'000, true, kUntouched, kUntouched}, {0, 52, 3600, 50'000, true, kUntouched, kUntouched},
        {51, 52, 3600, 10, false, kUntouched, kUntouched},  {51, 0, 0, 10, false, kUntouched, kUntouched},
    };
    for (const Case& c : cases) {
        workers(c.ownSlot, c.rentedSlot, c.rentSeconds);
        uint64_t rentLeft = kUntouched;
        uint64_t shortfall = kUntouched;
        EXPECT_EQ(manager().isHaveWorkerFree(c.job, rentLeft, shortfall), c.free) << c.ownSlot << " " << c.job;
        EXPECT_EQ(rentLeft, c.rentLeft);
        EXPECT_EQ(shortfall, c.shortfall);
    }
}

TEST_F(Workers, WithOneRecordNobodyIsEverFree)
{
    CMSG_WORKER_INFO message;
    // The single worker is idle, yet both overloads say no: they need both records. The search for
    // the shortest job falls back to record 0.
    message.workers = {{0, 0, 0}};
    receive(message);
    uint64_t rentLeft = 0;
    uint64_t shortfall = 0;
    EXPECT_FALSE(manager().isHaveWorkerFree());
    EXPECT_FALSE(manager().isHaveWorkerFree(1, rentLeft, shortfall));
    EXPECT_EQ(manager().getShortestTimeWorker(), manager().getWorkerInfo(0));
}

TEST_F(Workers, TheRentEndsOnTheLocalClockAndThenOnlyTheOwnWorkerCounts)
{
    workers(51, 52, 100);
    EXPECT_EQ(manager().getBusyWorkerBuildingIndex(), 51);
    workers(0, 52, 100);
    EXPECT_EQ(manager().getBusyWorkerBuildingIndex(), 52);
    EXPECT_TRUE(manager().isHaveWorkerFree());

    // One second past the rent. The rented worker still has slot 52 on record but no longer counts
    // as busy.
    advance(101s);
    EXPECT_EQ(manager().getWorkerInfo(1)->getTime(), 0);
    EXPECT_EQ(manager().getBusyWorkerBuildingIndex(), -1);
    workers(51, 0, 0);
    EXPECT_FALSE(manager().isHaveWorkerFree());
}

TEST_F(Workers, TheNoticesLeaveOutADemolition)
{
    building(51, BuildingState::Upgrading, 600);
    workers(51, 0, 3600);
    EXPECT_EQ(manager().noticeEntries, (INotifyMsgListioner::NoticeEntries{{51, 600}}));

    building(51, BuildingState::Removing, 600);
    // The building message brought no new worker list, so the notices are rebuilt by hand. The old
    // entry for 51 must vanish, not just stay unrefreshed.
    manager().msgToNotify();
    EXPECT_TRUE(manager().noticeEntries.empty());
}

TEST_F(Workers, TheShortestJobDecidesWhoComesFirst)
{
    CMSG_BUILDING_INFO list;
    list.buildings = {{51, BuildingType::Farm, 1, 0, 0, 900, BuildingState::Upgrading},
                      {52, BuildingType::Farm, 1, 0, 0, 300, BuildingState::Upgrading}};
    receive(list);
    workers(51, 52, 3600);
    EXPECT_EQ(manager().getShortestTimeWorker(), manager().getWorkerInfo(1));
    // The rented worker's job is still the shorter, 300 against 900 seconds, but without rent it
    // is passed over.
    workers(51, 52, 0);
    EXPECT_EQ(manager().getShortestTimeWorker(), manager().getWorkerInfo(0));
}

TEST(WorkerHire, TheFewestPeriodsThatCoverTheShortfall)
{
    constexpr int kTwoDays = 172'800;
    // Rounds up: 100,000 seconds need two periods of 86,400, while exactly 86,400 need one.
    EXPECT_EQ(hirePeriodsFor(100'000, 86'400), 2);
    EXPECT_EQ(hirePeriodsFor(86'400, 86'400), 1);
    EXPECT_EQ(hirePeriodsFor(1, kTwoDays), 1);
    // Doubling the covered time while counting one period more would buy three here.
    EXPECT_EQ(hirePeriodsFor(4ULL * kTwoDays, kTwoDays), 4);
    EXPECT_EQ(hirePeriodsFor(4ULL * kTwoDays + 1, kTwoDays), 5);
    // The count stops at 255 however long the shortfall. A period of zero or less gives 0 instead
    // of a division by it.
    EXPECT_EQ(hirePeriodsFor(1'000'000'000, 1), 255);
    EXPECT_EQ(hirePeriodsFor(500, 0), 0);
    EXPECT_EQ(hirePeriodsFor(500, -5), 0);
}

} // namespace
