/*
 * Plays the world trend dialog against the sandbox server and checks what it lists, shows and asks
 * for. A test opens it with the main screen's button or with showUI, waits for the sandbox's
 * replies or pushes messages of its own, then reads the dialog through trend(). Several checks
 * compare the number of requests sent, so the order of taps and waits matters. The last test
 * follows a campaign sweep to its reward dialog instead.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/Journey.h"
#include "UI/dominion/trend/CWorldTrendDetailUI.h"
#include "UI/dominion/trend/CWorldTrendUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/pve/CPveWipeOutReward.h"
#include "base/SSTimer.h"
#include "config/dominion/CDominionConfig.h"
#include "config/league/LeagueWarConfigManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/pve/CPveManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/worldTrend.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr uint32_t kFirstBattleDominion = 2;

/// The world trend, from the main screen's button, with the sandbox's battles and forces.
struct WorldTrend : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }

    void openTrend()
    {
        tap("m_pLayerworld");
        awaitReplies();
        ASSERT_TRUE(isOpen<CWorldTrendUI>());
    }

    // Dereferences the open dialog without a check, so it may be called only while the dialog is
    // open.
    static CWorldTrendUI& trend() { return *CWorldTrendUI::_getDialog(); }

    // Uses the dominion's id as the battle's id too, so two entries for one dominion stand for the
    // same battle.
    static SDominionBattleInfoBase battle(uint32_t dominionId, uint32_t time, uint8_t onTheWay, uint64_t attacker)
    {
        SDominionBattleInfoBase entry;
        entry.battleId = dominionId;
        entry.dominionId = dominionId;
        entry.battleTime = time;
        entry.onTheWay = onTheWay;
        entry.attackerId = attacker;
        entry.attackerName = "Stone Crows";
        entry.attackerExtra = "STC";
        return entry;
    }

    // The dialog gathers pages until one has lastPage set to 1, and only then replaces what it
    // shows.
    static CMSG_SYNC_ALL_DOMINION_BATTLE page(std::vector<SDominionBattleInfoBase> battles, bool last)
    {
        CMSG_SYNC_ALL_DOMINION_BATTLE message;
        message.battles = std::move(battles);
        message.lastPage = last ? 1 : 0;
        return message;
    }

    static CWorldTrendDetailUI* row(int index) { return trend().getBattleTable()->itemAt<CWorldTrendDetailUI>(index); }
};

} // namespace

TEST_F(WorldTrend, TheBattlesArriveInTwoPagesAndANameLeadsToTheTerritoryOnTheMap)
{
    // Territories are fought over only while the league wars are at war.
    uint32_t peaceLeft = 0;
    // On false the call has put the seconds still to wait into peaceLeft, and 60 more carry the
    // clock past the change: 3,600 left advances it by 3,660. This comes before the dialog opens,
    // so that its query is answered in wartime.
    if (!LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), peaceLeft))
        advance(std::chrono::seconds(peaceLeft + 60));
    awaitReplies();
    openTrend();
    // Two pages answer a single query; the client does not ask for the second.
    EXPECT_EQ(server.count<CMSG_QUERY_ALL_DOMINION_BATTLE>(), 1U);
    ASSERT_EQ(trend().getBattles().size(), 5U) << "both pages, in order";
    EXPECT_EQ(trend().getBattles().front().dominionId, kFirstBattleDominion);
    EXPECT_FALSE(isShown("m_pListView"));
    EXPECT_TRUE(shows(text("war_info_fight")));
    EXPECT_TRUE(shows("Wave 2 of 5")) << "the computer's attacker shows its waves";
    shot("world-trend-battles");

    ASSERT_NE(row(0), nullptr);
    tap(row(0)->findController<engine::Node>("m_pTextDef"));
    awaitReplies();
    EXPECT_FALSE(isOpen<CWorldTrendUI>());
    // From the city the world map opens, its view on the territory, which it draws.
    ASSERT_TRUE(stepUntil([] { return RurerevMap::getInstance() && RurerevMap::getInstance()->isVisible(); }, 10s));
    awaitReplies();
    advance(2s);
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(kFirstBattleDominion);
    const engine::Vec2 centre = RurerevMap::getInstance()->getCenterPos();
    EXPECT_NEAR(centre.x, static_cast<float>(dominion->x), 1.0F);
    EXPECT_NEAR(centre.y, static_cast<float>(dominion->y), 1.0F);
    EXPECT_NE(RurerevMap::getInstance()->getObjectAtTile(dominion->x, dominion->y), nullptr)
        << "the territory's seat stands in the view";
    shot("world-trend-followed-to-map");
}

TEST_F(WorldTrend, TheForceTabAsksOnceAndRanksTheFirstThreeWithBadges)
{
    openTrend();
    EXPECT_FALSE(control<engine::Button>("m_pBtnWorld").isBright()) << "the theme draws the chosen tab dull";
    EXPECT_TRUE(control<engine::Button>("m_pBtnTerritory").isBright());
    tap("m_pBtnTerritory");
    awaitReplies();
    EXPECT_TRUE(control<engine::Button>("m_pBtnWorld").isBright());
    EXPECT_FALSE(control<engine::Button>("m_pBtnTerritory").isBright());
    EXPECT_EQ(server.count<CMSG_LEAGUE_FORCE_REQUEST>(), 1U);
    ASSERT_EQ(trend().getForces().size(), 5U);
    EXPECT_TRUE(shows("Stone Crows"));
    EXPECT_TRUE(shows(text("npc_league_name_1"))) << "the computer's force is named by its table";
    // The player's league counts the members its home shows.
    for (const LeagueForce& force : trend().getForces()) {
        if (force.forceId == LeagueDataManager::singleton()->getLeagueId()) {
            EXPECT_EQ(force.memberCount, LeagueDataManager::singleton()->getLeagueInfo().memberCount);
        }
    }
    shot("world-trend-forces");

    // The dialog keeps both lists while it is open, so changing tabs must leave both counts at 1.
    tap("m_pBtnWorld");
    tap("m_pBtnTerritory");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_LEAGUE_FORCE_REQUEST>(), 1U) << "a tab with its list asks no more";
    EXPECT_EQ(server.count<CMSG_QUERY_ALL_DOMINION_BATTLE>(), 1U);
}

TEST_F(WorldTrend, TheLeagueColourRankingOpensOnTheOwnLeaguesRow)
{
    // The callback captures this by reference and runs again at the push near the end, so it has
    // to live as long as the dialog can call it.
    int calls = 0;
    CWorldTrendUI::showUI(false, {.tab = CWorldTrendUI::Tab::Forces,
                                  .onRankData = [&](CWorldTrendUI& dialog, std::vector<LeagueForce>& forces) {
                                      ++calls;
                                      for (size_t i = 0; i < forces.size(); ++i) {
                                          if (forces[i].forceId == sandbox::kSampleLeagueId)
                                              dialog.jumpToCell(static_cast<unsigned>(i));
                                      }
                                  }});
    awaitReplies();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.count<CMSG_QUERY_ALL_DOMINION_BATTLE>(), 0U) << "it opens on the forces";
    SimpleTable& table = *trend().getForceTable();
    EXPECT_NE(table.itemAt(3), nullptr) << "the own league's row is in view";

    trend().jumpToCell(0);
    EXPECT_EQ(table.getContentOffset().y, table.getMinContentOffset().y) << "the first row stands at the top";
    const engine::Vec2 before = table.getContentOffset();
    // The sandbox ranks five forces, so the rows run from 0 to 4 and 5 is the first index out of
    // range.
    trend().jumpToCell(5);
    EXPECT_EQ(table.getContentOffset(), before) << "past the last row nothing moves";

    // A message built by default has no forces: the callback's loop finds nothing to do, yet calls
    // still rises from 1 to 2.
    push(CMSG_LEAGUE_RANK_RETURN{});
    EXPECT_EQ(calls, 2) << "an empty ranking is told too";
}

TEST_F(WorldTrend, EveryLastPageReplacesTheBattlesAndAnEmptyOneShowsTheNote)
{
    openTrend();
    ASSERT_FALSE(trend().getBattles().empty());
    const auto now = static_cast<uint32_t>(sandbox::Server::now());

    // Battle 3 is held back here and joins battle 4 from the next page, which makes the two
    // entries expected below in place of the first five.
    push(page({battle(3, now + 60, 0, 7'002)}, false));
    EXPECT_EQ(trend().getBattles().size(), 5U) << "a page before the last changes nothing shown";
    push(page({battle(4, now + 60, 0, 7'002)}, true));
    ASSERT_EQ(trend().getBattles().size(), 2U);
    EXPECT_EQ(trend().getBattles()[0].dominionId, 3U);

    // Also shows that the pages gathered earlier were used up: had battles 3 and 4 stayed among
    // them, this page would bring them back.
    push(page({}, true));
    EXPECT_TRUE(trend().getBattles().empty()) << "battles that ended leave the list";
    EXPECT_TRUE(isShown("m_pListView"));
    EXPECT_TRUE(shows(text("war_info_unfight_text")));
    shot("world-trend-no-battles");

    // The tab changes first, so that the empty page arrives while the forces are on show.
    tap("m_pBtnTerritory");
    awaitReplies();
    push(page({}, true));
    EXPECT_FALSE(isShown("m_pListView")) << "the note never covers the forces";
}

TEST_F(WorldTrend, AReusedRowDropsTheStepsAndLinesOfTheBattleItShowedBefore)
{
    openTrend();
    const auto now = static_cast<uint32_t>(sandbox::Server::now());
    // A list of one battle gives a live row; from here initData hands that same cell one battle
    // after another.
    push(page({battle(2, now + 30, 0, LeagueForce::kNpcForceOffset + 1)}, true));
    SDominionBattleInfoBase npc = battle(2, now + 30, 0, LeagueForce::kNpcForceOffset + 1);
    npc.attackerExtra = "1,4";
    CWorldTrendDetailUI* cell = row(0);
    ASSERT_NE(cell, nullptr);
    cell->initData(npc);
    EXPECT_TRUE(cell->findController<engine::Node>("m_pTextFrequency")->isVisible());

    // The same row now shows a league's battle an hour away: no wave line, and no switch at the old time.
    cell->initData(battle(2, now + 3'600, 0, 7'002));
    EXPECT_FALSE(cell->findController<engine::Node>("m_pTextFrequency")->isVisible());
    // The first battle was due at now + 30, so a switch left over from it would fire within these
    // 60 seconds. The new one is still about 3,540 seconds off and must go on showing its time.
    advance(60s);
    EXPECT_TRUE(cell->findController<engine::Node>("m_pTextTime")->isVisible());
    EXPECT_EQ(textOf(cell->findController<engine::Node>("m_pTextTiming")), text("war_info_time_to"));

    // A scheduled battle switches to fighting on time, within the longest delay; one further ahead never does.
    const uint32_t later = SSTimer::getServerTime();
    engine::Node* timing = cell->findController<engine::Node>("m_pTextTiming");
    // One second beyond the longest delay schedules nothing, while the limit itself still does.
    // The delays count from later, since the clock has moved on by 60 seconds since now was read.
    cell->initData(battle(2, later + CWorldTrendDetailUI::kLongestScheduledSeconds + 1, 0, 7'002));
    EXPECT_EQ(timing->getNumberOfRunningActions(), 0);
    cell->initData(battle(2, later + CWorldTrendDetailUI::kLongestScheduledSeconds, 0, 7'002));
    EXPECT_EQ(timing->getNumberOfRunningActions(), 1);
    // initData has to drop the row's earlier action before adding its own; otherwise two would be
    // running here.
    cell->initData(battle(2, later + 100, 0, 7'002));
    EXPECT_EQ(timing->getNumberOfRunningActions(), 1) << "the step of the battle before is gone";
    advance(101s);
    EXPECT_EQ(textOf(timing), text("war_info_fight"));
    EXPECT_FALSE(cell->findController<engine::Node>("m_pTextTime")->isVisible());
}

// The manager holds a sweep's drops, fight by fight; the campaign's reward dialog shows them a row at a time and
// sends them flying to the player.
TEST_F(WorldTrend, ASweepLeavesItsDropsFightByFightWithTheWorldTrendManager)
{
    CPveManager::singleton()->requestAutoFight(10101, 2);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_AUTO_PVE_FIGHT_REQUEST>().fights, 2U);
    ASSERT_EQ(CWorldTrendManager::singleton()->getPveFightResult().size(), 2U);
    ASSERT_TRUE(isOpen<CPveWipeOutReward>());
    EXPECT_FALSE(isShown("m_pBtnSure")) << "the rows come first";
    // Rows come in one after another: at 0.6 seconds the first stands alone, at 1.4 both do and
    // the button is there.
    advance(0.6s);
    EXPECT_TRUE(shows("Fight 1"));
    EXPECT_FALSE(shows("Fight 2"));
    advance(0.8s);
    EXPECT_TRUE(shows("Fight 2"));
    ASSERT_TRUE(isShown("m_pBtnSure"));
    shot("world-trend-sweep-rewards");
    // Counted before the tap, so that the rise comes from the tap. The layer belongs to UIManager,
    // so the drops can fly on after the dialog has closed.
    const size_t flying = UIManager::singleton()->getEffectLayer()->getChildrenCount();
    tap("m_pBtnSure");
    EXPECT_FALSE(isOpen<CPveWipeOutReward>());
    EXPECT_GT(UIManager::singleton()->getEffectLayer()->getChildrenCount(), flying) << "the drops fly in";
}
