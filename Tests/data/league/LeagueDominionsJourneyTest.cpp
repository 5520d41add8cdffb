/*
 * Checks the client's view of league territories: income that grows with time, ownership, building
 * effects, attack rules, hand-over banners and the lists of defending queues. Each test logs in,
 * pushes server messages and reads the league data manager, moving the virtual clock where time
 * matters. Income is worked out on the client between messages, from the seconds to the next yield
 * and the territories held. Several tests send oversized or malformed data and check that it is
 * cut down or ignored.
 */
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/main/CMarqueeUI.h"
#include "base/SSTimer.h"
#include "config/Table.h"
#include "config/dominion/CDominionConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "net/messages/dominion.h"
#include "net/messages/garrison.h"
#include "net/messages/league.h"

namespace {

/// The sample territory yields 5,000 of attribute 3 and one item 5002 a period of an hour; a tenth of it goes to its
/// warehouse and the rest to the league.
constexpr RewardKey kWood{1, 3};
constexpr RewardKey kItem{2, 5'002};

struct LeagueDominions : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
        server.forgetReceived();
    }

    // The client turns the seconds left into the time of the last yield: with 100 left of a 3,600
    // s period, that was 3,500 s ago. The reward list holds wood alone, so kItem starts without a
    // row.
    void income(int32_t secondsToNextYield, int64_t wood)
    {
        CMSG_SYNC_LEAGUE_INCOME_REWARD message;
        message.secondsToNextYield = secondsToNextYield;
        message.rewards = {{kWood, wood}};
        push(message);
    }

    // A missing row reads as an empty one, so an absent reward counts as 0.
    int64_t incomeOf(RewardKey key) { return findRowOrEmpty(league.getIncomeReward().rewards, key); }

    LeagueDataManager& league = *LeagueDataManager::getInstance();
};

TEST_F(LeagueDominions, IncomeAndWarehousesGrowByWholePeriodsSplitByTheDefenceShare)
{
    // The last yield was an hour less 100 s ago.
    income(100, 1'000);
    const uint32_t lastYield = league.getIncomeReward().lastYieldTime;
    EXPECT_EQ(incomeOf(kWood), 1'000);

    advance(99s);
    EXPECT_EQ(incomeOf(kWood), 1'000);
    advance(2s);
    // Nine tenths of 5,000 go to the league; the other 500 go to the warehouse.
    EXPECT_EQ(incomeOf(kWood), 1'000 + 4'500);
    // A tenth of one item is nothing.
    EXPECT_EQ(incomeOf(kItem), 0);
    // The time moves on by one whole period and not to the present moment. Otherwise the second
    // past the yield would be lost and later yields would drift.
    EXPECT_EQ(league.getIncomeReward().lastYieldTime, lastYield + 3'600);

    // Long stretches leave the estimate of the server's clock a little behind.
    advance(3'600s * 2 + 30s);
    EXPECT_EQ(incomeOf(kWood), 1'000 + 3 * 4'500);

    // With false the record comes back as it stands; with true the whole periods gone by are
    // booked first. Just 1,800 s lie between the two reads, so the three periods of 500 must
    // include ones that this read left unbooked.
    const int64_t stored = league.getDominionInfo(sandbox::kSampleDominionId, false)->warehouse.at(kWood);
    advance(1'800s);
    EXPECT_EQ(league.getDominionInfo(sandbox::kSampleDominionId, true)->warehouse.at(kWood), stored + 3 * 500);
}

TEST_F(LeagueDominions, AYieldAheadOfTheClockBooksNothing)
{
    // The server's seconds exceed a period, so the last yield lies in the future.
    income(7'200, 1'000);
    // The last yield works out as now - 3,600 + 7,200, an hour ahead. An unsigned difference would
    // wrap round and book more than a million periods.
    advance(60s);
    EXPECT_EQ(incomeOf(kWood), 1'000);

    CMSG_SYNC_DOMINION_SPECIALTY warehouses;
    // This puts the warehouse's last yield a full day ahead. Even the read that books periods must
    // leave the 10 alone.
    warehouses.secondsToNextYield = 90'000;
    warehouses.warehouses = {{sandbox::kSampleDominionId, {{kWood, 10}}}};
    push(warehouses);
    advance(60s);
    EXPECT_EQ(league.getDominionInfo(sandbox::kSampleDominionId, true)->warehouse.at(kWood), 10);
}

TEST_F(LeagueDominions, ALostTerritoryStopsYieldingAfterWhatItHadYieldedIsBooked)
{
    income(100, 0);
    // One second past the yield, so 4,500 is due before the territory is lost. The hour that
    // follows the loss adds nothing to it.
    advance(101s);

    CMSG_SYNC_OWNER_DOMINION_ID lost;
    lost.operation = CMSG_SYNC_OWNER_DOMINION_ID::Operation::Lost;
    lost.dominionIds = {sandbox::kSampleDominionId};
    push(lost);
    EXPECT_EQ(league.getDominionInfo(sandbox::kSampleDominionId, false), nullptr);
    EXPECT_EQ(league.getDominionCount(), 0);

    advance(3'600s);
    EXPECT_EQ(incomeOf(kWood), 4'500);

    // Peace clears both the income and the plunder, including what was booked before.
    push(CMSG_LEAGUE_WAR_END_PEACE{});
    EXPECT_TRUE(league.getIncomeReward().rewards.empty());
    EXPECT_TRUE(league.getPlunderReward().empty());
}

TEST_F(LeagueDominions, OnlyTheFirstBuildingThatReachesTheCastleLendsItsEffects)
{
    CMSG_SYNC_ALL_DOMINION_BUILD buildings;
    buildings.buildings = {{2, 1, 3}, {sandbox::kSampleDominionId, 1, 1}, {sandbox::kSampleDominionId, 1, 2}};
    push(buildings);
    // The entry for territory 2 comes first but lends nothing. Of the sample's two buildings the
    // first in reach wins, and the search ends there.
    EXPECT_EQ(league.getVec(), std::vector<int>{5'601});

    // A castle moved out of the keep's reach of 6 tiles.
    const DominionInfo* seat = CDominionConfig::singleton()->getConfig(static_cast<int>(sandbox::kSampleDominionId));
    ASSERT_TRUE(seat);
    CMSG_NOTIFY_OWNER_CASTLE moved;
    // Seven tiles is one beyond the keep's reach but still within that of the second building,
    // which now lends 5,602. No new building list is sent: the result follows the castle's
    // position.
    moved.x = static_cast<uint16_t>(seat->x + 7);
    moved.y = static_cast<uint16_t>(seat->y);
    push(moved);
    EXPECT_EQ(league.getVec(), std::vector<int>{5'602});
    moved.x = 900;
    push(moved);
    EXPECT_TRUE(league.getVec().empty());
}

TEST_F(LeagueDominions, AttacksMustBorderOnTheLeaguesTerritories)
{
    EXPECT_TRUE(league.checkDominionAttackable(4, true));
    EXPECT_FALSE(league.checkDominionAttackable(5, true));
    EXPECT_TRUE(shows(text("war_tips_text2")));
    // Lets the tip fade, so that the next check can tell whether the call for 999 shows one of its
    // own. An id unknown to the tables is refused silently.
    advance(3s);
    EXPECT_FALSE(league.checkDominionAttackable(999, true));
    EXPECT_FALSE(shows(text("war_tips_text2")));

    CMSG_SYNC_LEAGUE_MEMBER demoted;
    // The player's own record is copied and sent back with a lower rank. An applicant counts as
    // outside the league, so territory 4 is now refused with another tip and the sample territory
    // is no longer owned.
    demoted.member = *league.getMember(1'001);
    demoted.member.rank = kLeagueRankApplicant;
    push(demoted);
    advance(3s);
    EXPECT_FALSE(league.checkDominionAttackable(4, true));
    EXPECT_TRUE(shows(text("war_tips_text1")));
    EXPECT_FALSE(league.isOwnedDominion(sandbox::kSampleDominionId));
}

TEST_F(LeagueDominions, RecordsFollowTheirMessagesAndOfficesAreCountedFromTheMembers)
{
    CMSG_DOMINION_BUILD_INFO building;
    // Territory 4 has no record yet, so the message creates one. Its level 3 comes from the pair
    // {1, 3}.
    building.dominion = {4, 1, 0, {{1, 3}}};
    push(building);
    const ClientDominionInfo& added = *league.getDominionInfo(4, false);
    EXPECT_EQ(added.level, 3);
    EXPECT_EQ(added.buildEndTime, int64_t{SSTimer::getServerTime()} - 1);

    league.recalcDomJobInfo();
    // The sample territory has three offices, of which the player holds one.
    EXPECT_EQ(league.getDominionInfo(sandbox::kSampleDominionId, false)->freePlaces, 2);
    EXPECT_EQ(league.getDominionInfo(4, false)->freePlaces, 2);

    league.reqDominionInfo();
    awaitReplies();
    // Territory 4 has a record by now but is left out of the query, which names the league's own
    // territory alone.
    EXPECT_EQ(server.last<CMSG_QUERY_DOMINION_SPECIALTY>().dominionIds,
              (std::vector<uint32_t>{sandbox::kSampleDominionId}));
    EXPECT_EQ(server.count<CMSG_QUERY_DOMINION_INFO>(), 1U);
    EXPECT_GT(league.getAllDominionProfit(), 0);
}

TEST_F(LeagueDominions, ChangesOfHandsInARowScrollByOnTheBannerOneAfterTheOther)
{
    for (const char* json :
         {R"({"dominion_id":1,"attacker_league_name":"The Ravens"})",
          R"({"dominion_id":1,"attacker_league_name":"The Wolves","defender_league_name":"The Ravens"})"}) {
        CMSG_DOMINION_CHANGE_HAND notice;
        notice.json = json;
        push(notice);
    }
    ASSERT_TRUE(isOpen<CMarqueeUI>());
    const std::string dominion = text(CDominionConfig::singleton()->getConfig(sandbox::kSampleDominionId)->TID);
    EXPECT_TRUE(shows("The Ravens has taken " + dominion + "!"));
    // The first notice is scrolling and the second waits behind it. Once both have passed, the
    // banner closes by itself.
    EXPECT_EQ(CMarqueeUI::_getDialog()->waitingCount(), 1U);
    advance(60s);
    EXPECT_FALSE(isOpen<CMarqueeUI>());
}

TEST_F(LeagueDominions, ANoticeOfAChangeOfHandsThatIsNoObjectOfTheRightKindIsIgnored)
{
    // The cases go from text that is not JSON, through values of the wrong type, to a well-formed
    // object with an unknown league id or no names. Reading a field without checking its type
    // could throw on several of them.
    for (const char* json : {"", "not json", "[1,2]", R"({"dominion_id":"one"})", R"({"dominion_id":[1]})",
                             R"({"dominion_id":1,"attacker_league_name":{"a":1},"defender_npc_league_id":"x"})",
                             R"({"dominion_id":1,"defender_npc_league_id":424242})", R"({"dominion_id":1})"}) {
        CMSG_DOMINION_CHANGE_HAND notice;
        notice.json = json;
        push(notice);
    }
    EXPECT_TRUE(league.isSelfInLeague());
}

} // namespace

TEST_F(LeagueDominions, TheLeaguesTerritoryBuildingsArriveWhenAskedFor)
{
    LeagueDominionDataManager::singleton()->reqBuildInfo();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ALL_DOMINION_BUILD_INFO_REQUEST>(), 1U);
    EXPECT_TRUE(LeagueDominionDataManager::singleton()->isSelfLeagueDominion(
        static_cast<uint16_t>(sandbox::kSampleDominionId)));
}

TEST_F(LeagueDominions, TheQueuesStandingOutAreNoMoreThanAPlayerCanHaveOut)
{
    const size_t most = CGlobalConfig::singleton()->getMostQueuesOut();
    CMSG_SYNC_DEFEND_INFO standing;
    // The castles take all places but one. Filled in the order castles, dominions, stations, that
    // leaves one place for the three dominions and none for the stations.
    standing.castles.resize(most - 1);
    standing.dominions.resize(3);
    standing.stations.resize(3);
    for (size_t i = 0; i < standing.castles.size(); ++i)
        standing.castles[i].queueId = static_cast<uint16_t>(i + 10);
    // Just the first dominion gets an id, so finding 40 afterwards shows that the front of the
    // list was kept.
    standing.dominions[0].queueId = 40;
    push(standing);
    awaitReplies();
    const ClientDefendInfo& kept = league.getAllDefendInfo();
    EXPECT_EQ(kept.castles.size(), most - 1);
    ASSERT_EQ(kept.dominions.size(), 1U) << "the lists share the queues";
    EXPECT_EQ(kept.dominions[0].queueId, 40);
    EXPECT_TRUE(kept.stations.empty());
}

TEST_F(LeagueDominions, OnlyTerritoriesOfTheTablesJoinTheLeaguesOwn)
{
    const int before = league.getDominionCount();
    CMSG_SYNC_OWNER_DOMINION_ID owned;
    owned.operation = CMSG_SYNC_OWNER_DOMINION_ID::Operation::List;
    // Both foreign ids exceed the range of int and turn negative in the table lookup; 0xFFFFFFFF
    // becomes -1. The loop below adds 15,998 more, enough to show if unknown ids were stored.
    owned.dominionIds = {sandbox::kSampleDominionId, 3'000'000'001, 0xFFFFFFFF};
    for (uint32_t id = 3'000'000'002; id < 3'000'016'000; ++id)
        owned.dominionIds.push_back(id);
    push(owned);
    EXPECT_TRUE(league.getDominionIds().contains(sandbox::kSampleDominionId));
    EXPECT_LE(league.getDominionCount(), std::max(before, 1)) << "ids that the tables do not hold are dropped";
    for (const uint32_t id : league.getDominionIds())
        EXPECT_NE(CDominionConfig::singleton()->getConfig(static_cast<int>(id)), nullptr) << id;
}
