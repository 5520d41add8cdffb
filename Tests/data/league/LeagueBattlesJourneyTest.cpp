/*
 * Checks how the client keeps league battles up to date from server pushes, and when it announces
 * the close of a quest period and the end of the war phase. A status list says which battles
 * exist; details then arrive either whole or as attacker and defender halves that must be joined.
 * The battle fixture logs in, lists one rally and one normal battle, and then clears requests and
 * events, so that each test sees just what it caused. The time tests set the calendar clock before
 * logging in and step through the notices.
 */
#include "Engine/core/Clock.h"
#include "Tests/support/game/Journey.h"
#include "base/SSTimer.h"
#include "data/league/LeagueDataManager.h"
#include "net/messages/leagueBattle.h"

namespace {

constexpr uint64_t kRally = 41;
constexpr uint64_t kBattle = 42;

struct LeagueBattles : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
        league.registerListener(&owner, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData&) {
            events.push_back(static_cast<int>(event));
        });
        // Details are kept for listed battles alone, so both must be listed before a test pushes
        // any. Requests and events from this step are wiped right after it.
        listStatuses({{kRally, 3}, {kBattle, 3}});
        server.forgetReceived();
        events.clear();
    }

    void listStatuses(std::vector<LeagueBattleStatus> statuses, bool attacked = false)
    {
        CMSG_SYNC_LEAGUE_BATTLE_COUNT message;
        message.battles = std::move(statuses);
        message.isAttacked = attacked;
        push(message);
    }

    /// The reply that the latest query would get.
    CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO halves() const
    {
        // The serial is copied because halves with any other serial are ignored. The query must
        // have reached the server first, hence the awaitReplies() before the first call.
        CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO message;
        message.serial = server.last<CMSG_QUERY_LEAGUE_BATTLE>().serial;
        return message;
    }

    // The battle id joins this half to the defender's. The server ids differ, 2 here and 1 there,
    // which later makes the merged rally count as due for another query.
    static SLeagueBuildupBattleHalfAtkSyncInfo attacker(const char* extension)
    {
        SLeagueBuildupBattleHalfAtkSyncInfo half;
        half.battleId = kRally;
        half.x = 10;
        half.y = 20;
        half.serverId = 2;
        half.extension = extension;
        return half;
    }

    // The four bytes of x and y all differ, so a mix-up in the packed position would show.
    static SLeagueBuildupBattleHalfDefSyncInfo defender(const char* extension)
    {
        SLeagueBuildupBattleHalfDefSyncInfo half;
        half.battleId = kRally;
        half.x = 0x0102;
        half.y = 0x0304;
        half.serverId = 1;
        half.extension = extension;
        return half;
    }

    void fillWhole()
    {
        CMSG_SYNC_LEAGUE_BATTLE_INFO whole;
        whole.rallies.emplace_back().battleId = kRally;
        whole.rallies.back().extension = "A;B;;;;;;;;;3";
        whole.battles.emplace_back().battleId = kBattle;
        whole.battles.back().extension = "A;B;;;;;;;;;0;3";
        // Not listed, so not kept.
        whole.battles.emplace_back().battleId = 77;
        push(whole);
    }

    LeagueDataManager& league = *LeagueDataManager::getInstance();
    CallbackOwner owner;
    std::vector<int> events;
};

TEST_F(LeagueBattles, WholeRecordsAreKeptOnlyForListedBattlesAndTheSameListAgainAsksForAllAnew)
{
    fillWhole();
    // A whole message raises 6 and then 5. The merged rally in the next test raises 6 alone.
    EXPECT_EQ(events, (std::vector<int>{6, 5}));
    EXPECT_EQ(league.getAllNormalBattle().size(), 1U);
    EXPECT_EQ(league.getRallyBattleInfo(kRally)->attackerSide.shortName, "A");
    EXPECT_EQ(league.getRallyBattleInfo(kRally)->status, 3U);
    // Both details are current, so there is nothing to ask.
    EXPECT_FALSE(league.reqBattleInfo(0));

    // A list equal to the last one drops all details, so the next request names both battles
    // again.
    listStatuses({{kRally, 3}, {kBattle, 3}});
    EXPECT_TRUE(league.getAllRallyBattle().empty());
    EXPECT_TRUE(league.getAllNormalBattle().empty());
    EXPECT_TRUE(league.reqBattleInfo(0));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_QUERY_LEAGUE_BATTLE>().battleIds, (std::vector<uint64_t>{kRally, kBattle}));

    fillWhole();
    // This list differs from the last. The rally is gone from it and loses its detail, while the
    // battle keeps its detail and takes the new status 4.
    listStatuses({{kBattle, 4}}, true);
    EXPECT_EQ(league.getRallyBattleInfo(kRally), nullptr);
    EXPECT_EQ(league.getAllNormalBattle().size(), 1U);
    EXPECT_TRUE(league.isBeAttack());
    uint32_t status = 0;
    EXPECT_TRUE(league.checkBattleStatus(kBattle, status));
    EXPECT_EQ(status, 4U);
    EXPECT_FALSE(league.checkBattleStatus(kRally, status));
}

TEST_F(LeagueBattles, HalvesFromTwoServersAreMergedOnceBothHaveComeWithTheQuerysSerial)
{
    ASSERT_TRUE(league.reqBattleInfo(kRally));
    awaitReplies();
    CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO first = halves();
    first.rallyAttackers = {attacker("ATK;7;100;200;5;9;1;66;1"), attacker("LATE;;;;;1")};
    push(first);
    EXPECT_TRUE(league.getAllRallyBattle().empty());

    // This half would complete the pair, but its serial is one behind the latest query. Taking it
    // would mix the answer to an older query into the current one.
    CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO stale = halves();
    stale.serial -= 1;
    stale.rallyDefenders = {defender("DEF;8;300;400;6;4;1")};
    push(stale);
    EXPECT_TRUE(league.getAllRallyBattle().empty());

    CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO second = halves();
    second.rallyDefenders = {defender("DEF;8;300;400;6;4;1")};
    push(second);
    ASSERT_EQ(events, std::vector<int>{6});
    const ClientLeagueBuildupBattleSyncInfo& rally = *league.getRallyBattleInfo(kRally);
    // The first attacker half waited; the later one was dropped.
    EXPECT_EQ(rally.attackerSide.shortName, "ATK");
    // The extension is split at semicolons: the third field gives leaguePower 100, the fifth
    // castleLevel 5 and the eighth revengeValue 66. Empty fields still hold their place.
    EXPECT_EQ(rally.attackerSide.leaguePower, 100);
    EXPECT_EQ(rally.attackerSide.castleLevel, 5);
    EXPECT_TRUE(rally.isRevenge);
    EXPECT_EQ(rally.revengeValue, 66);
    EXPECT_TRUE(rally.attackerSide.hidden);
    EXPECT_EQ(rally.defenderSide.power, 400);
    EXPECT_TRUE(rally.defenderSide.hidden);
    // y fills the upper 16 bits and x the lower: 0x0304 << 16 | 0x0102 is 0x03040102.
    EXPECT_EQ(rally.defenderPosition, 0x03040102U);
    EXPECT_EQ(rally.attackerX, 10);
    EXPECT_EQ(rally.status, 4U);

    // Its two servers differ, so it is asked for again.
    EXPECT_TRUE(league.reqBattleInfo(0));

    // The arrival time travels in a message of its own and is written into the merged record found
    // by battle id.
    CMSG_SYNC_BUILDUP_BATTLE_ATK_TIME arrival;
    arrival.battleId = kRally;
    arrival.arrivalTime = 1'234;
    push(arrival);
    arrival.battleId = 99;
    push(arrival);
    EXPECT_EQ(league.getRallyBattleInfo(kRally)->arrivalTime, 1'234);
}

TEST_F(LeagueBattles, GatheringTimesComeFromTheGlobalTable)
{
    // Both arguments matter: type 3 has a time against a castle but 0 against a dominion, and type
    // 4 gives 0 even against a castle.
    EXPECT_EQ(LeagueDataManager::getBuildupTimeFromType(3, EDefendType::Dominion), 0);
    EXPECT_GT(LeagueDataManager::getBuildupTimeFromType(3, EDefendType::Castle), 0);
    EXPECT_EQ(LeagueDataManager::getBuildupTimeFromType(4, EDefendType::Castle), 0);
}

/// The sample's quests run from midnight to 23:00, and its war phase lasts the first two days of each week.
struct LeagueTimeCounter : Journey {
    // Unix seconds of a midnight (UTC) that begins a Monday, so whole days can be added to reach
    // later days of the same week.
    static constexpr int64_t kCycleStart = 1'704'067'200;
    static constexpr int64_t kSecondDayAt2300 = kCycleStart + 86'400 + 82'800;
};

TEST_F(LeagueTimeCounter, AClosedQuestPeriodIsAnnouncedOnceAndTheWarPhaseIsStillFollowed)
{
    // Ten seconds past 23:00, so the quest period is already closed when the player logs in. The
    // clock has to be set before logIn().
    engine::Clock::setCalendarSeconds(kSecondDayAt2300 + 10);
    logIn();
    LeagueDataManager::getInstance()->refreshTimeCounter();
    // About 3,590 s: two days less one day, 23 hours and 10 s. It is taken from the server time
    // after login, so time spent logging in is left out.
    const int64_t warLeft = kCycleStart + 2 * 86'400 - SSTimer::getServerTime();

    advance(1s);
    EXPECT_TRUE(shows(text("msg_guild_call_close_1")));
    advance(3s);
    EXPECT_FALSE(shows(text("msg_guild_call_close_1")));
    advance(20s);
    EXPECT_FALSE(shows(text("msg_guild_call_close_1")));

    // Its notice comes 600 s before the war phase ends at midnight.
    advance(std::chrono::seconds(warLeft - 600 - 24 - 2));
    EXPECT_FALSE(shows("The war phase ends in"));
    advance(3s);
    EXPECT_TRUE(shows("The war phase ends in"));
}

} // namespace
