/*
 * Checks the newcomer events by sending requests through their manager and comparing what the
 * server received, what the manager reports and how the gold changed. Sandbox attributes are set
 * on the server's player while gold is read from the client's, so replies are awaited between a
 * change and its check. Expected amounts and ids come from the configuration tables or from a
 * value read beforehand, so few numbers are fixed here.
 */
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Newcomers.h"
#include "Tests/support/game/Journey.h"
#include "config/event/CNewBieMainConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/newbie.h"

namespace {

/// The newcomer's events (daily sign-in, top-up rewards, the investment plan and the flower), through their manager
/// as the newcomer screens reach them.
struct Newcomers : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }

    static NewBieAcitveManager& events() { return *NewBieAcitveManager::singleton(); }
    static int64_t gold() { return GetMainPlayer()->getValue(AttributeNumber::Gold); }
};

} // namespace

TEST_F(Newcomers, AreAskedForOnceAtLoginAndSignedOnceADay)
{
    // SetUp has already entered the city, so these requests went out without any call from the
    // test. An exact count of one also catches a request sent twice.
    EXPECT_EQ(server.count<CMSG_REQ_NEWBIE_CHARGE>(), 1U);
    EXPECT_EQ(server.count<CMSG_REQ_NEWBIE_SIGN>(), 1U);
    EXPECT_EQ(server.count<CMSG_REQ_NEWBIE_INVEST>(), 1U);
    EXPECT_EQ(server.count<CMSG_REQ_NEWBIE_FLOWER>(), 1U);

    ASSERT_TRUE(events().isTodyCanSign());
    const int signs = events().getCurrentSignCount();
    events().sendSign();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQ_NEWBIE_SIGN_REWARD>(), 1U);
    EXPECT_EQ(events().getCurrentSignCount(), signs + 1);
    EXPECT_FALSE(events().isTodyCanSign());

    // The second attempt is judged by the sign count alone, so it does not matter here whether the
    // client or the server turns it down.
    events().sendSign();
    awaitReplies();
    EXPECT_EQ(events().getCurrentSignCount(), signs + 1) << "one sign a day";
}

TEST_F(Newcomers, ATopUpTierIsCollectedOnceTheGoldBoughtReachesIt)
{
    constexpr int kSecondTier = 2;
    ASSERT_FALSE(events().isChargeGet(kSecondTier));

    events().sendChargeGet(kSecondTier);
    awaitReplies();
    EXPECT_FALSE(events().isChargeGet(kSecondTier)) << "too little gold bought so far";

    // Sets the gold bought to exactly the tier's value, so reaching the threshold is enough and
    // exceeding it is not needed.
    sandbox::setAttribute(player(), AttributeNumber::GoldCharged,
                          CNewBieMainConfig::singleton()->getCharge(kSecondTier)->Value);
    events().sendChargeGet(kSecondTier);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_REQ_NEWBIE_CHARGE_REWARD>().tierId, kSecondTier);
    EXPECT_TRUE(events().isChargeGet(kSecondTier));
}

TEST_F(Newcomers, TheInvestmentPaysBackAtATownHallLevelOnceAndIsJoinedOnce)
{
    ASSERT_TRUE(events().isHaveJoinInvest()) << "the sample player has joined";
    int rowId = 0;
    // Takes the first row that can be collected now. An id of 0 stands for none found, which the
    // assertion below turns into a clear failure.
    for (const auto& [id, row] : CNewBieMainConfig::singleton()->getAllInvest()) {
        if (events().isInvestCanGetReward(id)) {
            rowId = id;
            break;
        }
    }
    ASSERT_NE(rowId, 0) << "the town hall has reached a level of the plan";

    const int64_t before = gold();
    events().sendGetInvest(rowId);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_REQ_NEWBIE_INVEST_REWARD>().rowId, rowId);
    EXPECT_TRUE(events().isInvestGotReward(rowId));
    EXPECT_EQ(gold() - before, CNewBieMainConfig::singleton()->getInvest(rowId)->Value);

    // A new baseline is needed because the reward above has already changed the gold. The request
    // does reach the server, as its count shows, yet no gold is taken.
    const int64_t beforeJoining = gold();
    events().sendJoinInvest();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQ_BUY_NEWBIE_INVEST>(), 1U);
    EXPECT_EQ(gold(), beforeJoining) << "a second joining is refused and costs nothing";
}

TEST_F(Newcomers, TheSampleLordHasBoughtWhatHisRewardsNeedAndThePlanIsSoldOnlyFromItsLimit)
{
    const CNewBieMainConfig& table = *CNewBieMainConfig::singleton();
    const int64_t bought = GetMainPlayer()->getValue(AttributeNumber::GoldCharged);
    ASSERT_TRUE(events().isHaveJoinInvest());
    EXPECT_GE(bought, table.getInvestRechargeLimit()) << "the plan he holds";
    // Guards the sample data itself: a collected tier must not cost more than the gold bought,
    // while uncollected tiers are skipped.
    for (const auto& [id, tier] : table.getAllCharge()) {
        if (events().isChargeGet(id)) {
            EXPECT_GE(bought, tier.Value) << "the top-up reward " << id << " he collected";
        }
    }

    // The sample player has already joined, so that is undone first. The limit is then tried from
    // both sides: one below it is refused, the exact limit is accepted.
    sandbox::undoInvestment(player());
    sandbox::setAttribute(player(), AttributeNumber::GoldCharged, table.getInvestRechargeLimit() - 1);
    awaitReplies();
    const int64_t before = gold();
    events().sendJoinInvest();
    awaitReplies();
    EXPECT_FALSE(events().isHaveJoinInvest()) << "below the limit";
    EXPECT_EQ(gold(), before);

    sandbox::setAttribute(player(), AttributeNumber::GoldCharged, table.getInvestRechargeLimit());
    awaitReplies();
    events().sendJoinInvest();
    awaitReplies();
    EXPECT_TRUE(events().isHaveJoinInvest());
    // Still measured from the gold read before the refused attempt, which is possible because that
    // attempt cost nothing.
    EXPECT_EQ(before - gold(), table.getInvestPrice());
}

TEST_F(Newcomers, AnInvestmentStepAboveTheTownHallIsNeitherOfferedNorGrantedWhateverTheLordsLevel)
{
    const int hall = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    int rowId = 0;
    for (const auto& [id, row] : CNewBieMainConfig::singleton()->getAllInvest()) {
        // Rows already collected are left out, since the check after the request expects the row
        // to be still uncollected.
        if (row.Lv > hall && !events().isInvestGotReward(id)) {
            rowId = id;
            break;
        }
    }
    ASSERT_NE(rowId, 0) << "the plan has a step above the sample town hall";
    // A lord far above every step: only the town hall counts.
    sandbox::setAttribute(player(), AttributeNumber::LordLevel, 60);
    awaitReplies();
    EXPECT_FALSE(events().isInvestCanGetReward(rowId));

    const int64_t before = gold();
    // The request is made although the manager already says no, so the outcome is checked too: no
    // reward marked and no gold added.
    events().sendGetInvest(rowId);
    awaitReplies();
    EXPECT_FALSE(events().isInvestGotReward(rowId));
    EXPECT_EQ(gold(), before);
}

TEST_F(Newcomers, AFlowerIsGivenInAnOpenWindowOnce)
{
    // The sample player has used the first window of the day: wait until another one opens.
    constexpr int kDay = NewBieAcitveManager::kSecondsPerDay;
    // Finds the shortest wait to a window other than the first. Adding kDay before the remainder
    // keeps it from going negative once a start has passed. With a day of 86400 seconds, a start
    // at 43200 and the time at 50000, the sum is 79600, and the extra 60 lands a minute inside the
    // window: 79660.
    int wait = kDay;
    for (const auto& [id, window] : CNewBieMainConfig::singleton()->getFlowerWindows()) {
        if (id != 1)
            wait = std::min(wait, (window.Start_Time - NewBieAcitveManager::getEventSeconds() + kDay) % kDay + 60);
    }
    advance(std::chrono::seconds(wait));
    awaitReplies();
    ASSERT_TRUE(events().isCanSendFlower());
    const int stage = events().getFlowerCurrentStage();

    EXPECT_TRUE(events().sendFlower());
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQ_NEWBIE_FLOWER_REWARD>(), 1U);
    EXPECT_EQ(events().getFlowerCurrentStage(), stage + 1);
    EXPECT_TRUE(events().isCurrentTimezoneComplete());
    // Refused at once through the return value, with no reply to wait for.
    EXPECT_FALSE(events().sendFlower()) << "one flower a window";
}
