/*
 * Checks the rules of territory shields, upgrades and declaration prices, and the choice of
 * battles for the war list, without opening a screen. The small builders below make territories,
 * rallies and marches relative to one fixed time, which is handed to the rules as an argument, so
 * the time-based results do not depend on the real clock. Prices and cool-downs are read from the
 * loaded configuration and not written as numbers, so these checks follow the sample tables.
 */
#include "Tests/support/game/UiTest.h"
#include "UI/league/war/DominionBuildingUpgradeUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/DominionShield.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/settings/CGlobalConfig.h"
#include "data/league/LeagueRecords.h"

namespace {

class LeagueWarRules : public UiTest {};

// Stands in for the server time. Limits are tested by setting a record exactly at this value or 1
// away from it.
constexpr uint32_t kNow = 1'000'000;

// Occupied 100,000 before kNow, long enough for the shield rule to count it as past its occupation
// cool-down. Tests that need a fresh territory overwrite the time.
ClientDominionInfo territory(uint32_t id, int16_t level)
{
    ClientDominionInfo dominion;
    dominion.dominionId = id;
    dominion.level = level;
    dominion.occupationTime = kNow - 100'000;
    return dominion;
}

// One player on each side, which is enough to decide whether a rally is led by or aimed at me, a
// mate or a stranger.
ClientLeagueBuildupBattleSyncInfo rally(uint64_t id, EDefendType kind, uint64_t leader, uint64_t target, int32_t time)
{
    ClientLeagueBuildupBattleSyncInfo record;
    record.battleId = id;
    record.kind = kind;
    record.arrivalTime = time;
    record.attackers = {{leader, "", 0, {}}};
    record.defenders = {{target, "", 0, {}}};
    return record;
}

ClientLeagueNormalBattleSyncInfo march(uint64_t id, uint64_t attacker, uint64_t defender, int32_t arrival)
{
    ClientLeagueNormalBattleSyncInfo record;
    record.battleId = id;
    record.attacker.playerId = attacker;
    record.defender.playerId = defender;
    record.arrivalTime = arrival;
    return record;
}

constexpr uint64_t kMe = 1;
constexpr uint64_t kMate = 2;
constexpr uint64_t kStranger = 3;

// Membership is answered by a function, so no league has to be loaded: ids 1 and 2 are members and
// 3 is not.
warlist::Facts facts()
{
    return {.now = kNow, .me = kMe, .isMember = [](uint64_t id) { return id == kMe || id == kMate; }};
}

using Order = LeagueConfigManager::RallyOrder;

} // namespace

TEST_F(LeagueWarRules, AllShieldCountsTerritoriesOutOfTheirCoolDownsAtTheirTerritorysOwnBuildingCost)
{
    const auto& times = CGlobalConfig::singleton()->BuildDefendTime;
    ClientDominionInfo fresh = territory(1, 1);
    // The occupation cool-down and the grace end exactly at kNow, and the limit is inclusive.
    // Occupied one second later, the territory has to wait.
    fresh.occupationTime = kNow - static_cast<uint32_t>(times.OccupyDefendCDTime) - kShieldGraceSeconds;
    EXPECT_TRUE(dominionrules::mayShield(fresh, kNow)) << "the grace has just run out";
    fresh.occupationTime += 1;
    EXPECT_FALSE(dominionrules::mayShield(fresh, kNow));

    ClientDominionInfo shielded = territory(2, 1);
    // The second wait runs from the end of the last shield, again with an inclusive limit. The
    // increment below leaves this record one second short, and it is reused in that state for the
    // cost check.
    shielded.shieldEndTime = kNow - static_cast<uint32_t>(times.DefendCDTime);
    EXPECT_TRUE(dominionrules::mayShield(shielded, kNow)) << "down and cooled down";
    shielded.shieldEndTime += 1;
    EXPECT_FALSE(dominionrules::mayShield(shielded, kNow));

    // Territory 2 at level 2 costs the row of building 2 at level 2.
    const auto* row = CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(2, 2, 2);
    ASSERT_TRUE(row);
    std::map<uint32_t, ClientDominionInfo> held = {{2, territory(2, 2)}};
    EXPECT_EQ(dominionrules::allShieldCost(held, kNow), row->ShieldCost);
    // Copies the record that is still cooling down and then gives it the id of its key. It must
    // add nothing, so the total stays at the price of territory 2 alone.
    held[3] = shielded;
    held[3].dominionId = 3;
    EXPECT_EQ(dominionrules::allShieldCost(held, kNow), row->ShieldCost);
    EXPECT_EQ(dominionrules::allShieldCost({}, kNow), 0);
}

TEST_F(LeagueWarRules, UpgradeAllTakesTheFirstIdleTerritoryWithANextLevel)
{
    // The map is ordered by id, so the search meets 1, 2 and 4 in turn. Once territory 2 is idle
    // it wins over 4, although both could be upgraded.
    std::map<uint32_t, ClientDominionInfo> held = {{1, territory(1, 3)}, {2, territory(2, 1)}, {4, territory(4, 1)}};
    held[2].buildEndTime = kNow + 1;
    EXPECT_EQ(dominionrules::firstUpgradable(held, kNow), 4U) << "1 is at its top level, 2 still building";
    held[2].buildEndTime = kNow;
    EXPECT_EQ(dominionrules::firstUpgradable(held, kNow), 2U) << "an upgrade that ends now is over";
    // Id 0 means that nothing can be upgraded.
    EXPECT_EQ(dominionrules::firstUpgradable({{99, territory(99, 1)}}, kNow), 0U) << "no buildings at all";
    EXPECT_EQ(dominionrules::lowestBuildingId(99), 0);
    EXPECT_EQ(dominionrules::lowestBuildingId(4), 4) << "each territory's building carries its id";
}

TEST_F(LeagueWarRules, AnEffectsChangeIsShownInItsKind)
{
    // Kind 1 holds hundredths of a percent: 800 - 500 = 300 gives +3%. A difference of 50 is half
    // a percent and is cut to +0%, but it still counts as a change; only equal values give an
    // empty text.
    EXPECT_EQ(dominionbuilding::changeText(1, 500, 800).AsStdString(), "+3%");
    EXPECT_EQ(dominionbuilding::changeText(1, 500, 550).AsStdString(), "+0%");
    EXPECT_TRUE(dominionbuilding::changeText(1, 500, 500).empty());
    // Kind 0 shows the plain difference, 12 - 5 = 7.
    EXPECT_EQ(dominionbuilding::changeText(0, 5, 12).AsStdString(), "+7");
}

TEST_F(LeagueWarRules, ADeclarationCostsTheSetUpsOrThePhasesPrice)
{
    const auto* row = LeagueWarConfigManager::singleton()->getDomAttackCost(0);
    EXPECT_EQ(declarationCost(0, 0, true, true), 0);
    // A price of 0 or more is used as it stands, so 0 really means free and does not fall back to
    // the table. Only -1 selects a table price, by the two flags: the first chooses battle or
    // peace time, the second the plain or the NoDominion column.
    EXPECT_EQ(declarationCost(250, 0, true, true), 250);
    EXPECT_EQ(declarationCost(-1, 0, true, true), row->Battle_Time.second);
    EXPECT_EQ(declarationCost(-1, 0, true, false), row->Battle_Time_NoDominion.second);
    EXPECT_EQ(declarationCost(-1, 0, false, true), row->Peace_Time.second);
    EXPECT_EQ(declarationCost(-1, 0, false, false), row->Peace_Time_NoDominion.second);
}

TEST_F(LeagueWarRules, EachRuleTakesItsBattlesOnceInTheOrderOfTheTab)
{
    // The ids ascend while the times do not: 11 arrives after 12. That tells the two orders apart,
    // since a group sorts by time and the whole list adds its left-over rallies by id. Rally 10
    // has time 0 and is still taken by rule 1.
    const std::map<uint64_t, ClientLeagueBuildupBattleSyncInfo> rallies = {
        {10, rally(10, EDefendType::Dominion, kMate, kStranger, 0)},
        {11, rally(11, EDefendType::Castle, kMe, kStranger, kNow + 50)},
        {12, rally(12, EDefendType::Castle, kStranger, kMe, kNow + 20)},
    };
    // Battle 20 is a stranger's march on me and still under way. Battle 21 is my own march and
    // arrives exactly at kNow, so it appears in none of the results below.
    const std::map<uint64_t, ClientLeagueNormalBattleSyncInfo> battles = {
        {20, march(20, kStranger, kMe, static_cast<int32_t>(kNow + 10))},
        {21, march(21, kMe, kStranger, static_cast<int32_t>(kNow))},
    };
    using warlist::Battle;
    // Rule 1 (a mate's territory rally) and 13 (my city rally); 14 (my territory rally) finds none.
    EXPECT_EQ(warlist::select({{1, {}}, {14, {}}, {13, {}}, {1, {}}}, rallies, battles, facts(), false),
              (std::vector<Battle>{{true, 10}, {true, 11}}));
    // A group sorts by time: the battle at now + 10, rally 12 at now + 20, rally 11 at now + 50. The battle that
    // arrives exactly now is no candidate: its time less 1 is below now.
    EXPECT_EQ(warlist::select({{0, std::vector<Order>{{13, {}}, {7, {}}, {11, {}}}}}, rallies, battles, facts(), false),
              (std::vector<Battle>{{false, 20}, {true, 12}, {true, 11}}));
    // Entry 0 stands for a group, and without a list of rules it selects nothing.
    EXPECT_TRUE(warlist::select({{0, std::nullopt}}, rallies, battles, facts(), false).empty());
    // The whole list takes what no rule took, battles too.
    EXPECT_EQ(warlist::select({{1, {}}}, rallies, battles, facts(), true),
              (std::vector<Battle>{{true, 10}, {true, 11}, {true, 12}, {false, 20}}));
    // Rule 1 takes the single rally, so the step that adds the remaining rallies finds none.
    // Battle 20 must be added all the same.
    const std::map<uint64_t, ClientLeagueBuildupBattleSyncInfo> onlyTaken = {{10, rallies.at(10)}};
    EXPECT_EQ(warlist::select({{1, {}}}, onlyTaken, battles, facts(), true),
              (std::vector<Battle>{{true, 10}, {false, 20}}))
        << "left-over battles are listed even when no rally is left over";
}
