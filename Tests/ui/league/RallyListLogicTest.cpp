/*
 * Exercises the list behind the rally dialogs: how players are ordered, what survives a rebuild,
 * and how player, hero and speed-up rows map to cell indexes. The fixture joins a list and a real
 * table in both directions, as the table asks the list for cells and the list reloads the table.
 * Tests fill the list with initList, change a row or a target, call reloadTableView and then
 * compare the counts of both. Order and carry-over are checked on the rows alone, without a
 * reload.
 */
#include "Engine/widgets/TableView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/league/war/LeagueWarRallyListTableViewSource.h"
#include "UI/league/war/LeagueWarSpeedUpCell.h"
#include "base/SSTimer.h"
#include "data/player/PlayerUser.h"

namespace {

/// A rally list as a derived dialog makes it: anybody may be removed.
struct TestList : LeagueWarRallyListTableViewSource {
    bool isDeletable(PlayerInfo&, unsigned) override { return true; }
    int getListSortOrder() override { return order; }
    // Set by a test before initList, which sorts. The starting value 0 puts the strongest average
    // first.
    int order = 0;
};

struct RallyListLogic : UiTest {
    void SetUp() override
    {
        // The base set-up has to run first, since the lines below already use the scene.
        UiTest::SetUp();
        table = new engine::TableView({672, 800}, &list);
        engine::ReleasePool::add(table);
        scene()->addChild(table);
        // The table got the address of the list when it was made; this is the way back, needed for
        // the list to reload its table.
        list.setHostTableView(table);
    }

    static uint64_t me() { return static_cast<uint64_t>(GetMainPlayer()->getJovID()); }

    // Makes one hero per power, so the number of powers is also the number of hero rows when the
    // player is opened. Arrival and start time are left unset, which the carry-over test relies
    // on.
    static LeagueWarRallyListLogic::PlayerInfo row(uint64_t id, std::vector<uint32_t> powers, uint16_t queue = 0)
    {
        LeagueWarRallyListLogic::PlayerInfo info;
        info.playerId = id;
        info.name = "P" + std::to_string(id);
        info.queueId = queue;
        for (const uint32_t power : powers)
            info.heroes.push_back({.heroId = 1001, .power = power});
        return info;
    }

    std::vector<uint64_t> order() const
    {
        std::vector<uint64_t> ids;
        for (const auto& each : list.getRows())
            ids.push_back(each.playerId);
        return ids;
    }

    TestList list;
    engine::TableView* table = nullptr;
};

} // namespace

TEST_F(RallyListLogic, OwnRowsComeFirstAndEachGroupSortsByItsAverageOnlyFromTwoRowsOn)
{
    // The averages are 10 for player 7, 30 for player 8 and 20 for player 9. My row comes first in
    // spite of its 5, because own rows form a group ahead of the others.
    list.initList(
        std::vector<LeagueWarRallyListLogic::PlayerInfo>{row(7, {10}), row(8, {30, 30}), row(me(), {5}), row(9, {20})});
    EXPECT_EQ(order(), (std::vector<uint64_t>{me(), 8, 9, 7}));
    // The leader mark belongs to the record that came first in the input, player 7, and moves with
    // it to index 3.
    EXPECT_TRUE(list.getRows()[3].leader) << "the first record leads";
    EXPECT_EQ(list.getRows()[0].avgBattleValue, 0U) << "a lone own row is not weighed";
    list.order = LeagueWarRallyListLogic::kAscending;
    list.initList(std::vector<LeagueWarRallyListLogic::PlayerInfo>{row(7, {10}), row(8, {30}), row(9, {20})});
    EXPECT_EQ(order(), (std::vector<uint64_t>{7, 9, 8}));
    // Each group has one row, so there is nothing to compare, yet my row still moves ahead of the
    // one given before it.
    list.initList(std::vector<LeagueWarRallyListLogic::PlayerInfo>{row(7, {10}), row(me(), {1})});
    EXPECT_EQ(order(), (std::vector<uint64_t>{me(), 7}));
}

TEST_F(RallyListLogic, ARebuildCarriesTimesOverOnlyIntoARowThatBringsNone)
{
    auto first = row(7, {10});
    first.arrivalTime = 100;
    first.startTime = 50;
    list.initList(std::vector<LeagueWarRallyListLogic::PlayerInfo>{first});
    // Opened by hand, as a tap would do. The next record does not set this flag, so it can only
    // survive by being carried over from the old row.
    list.getRows()[0].expanded = true;

    auto later = row(7, {10});
    later.arrivalTime = 200;
    later.startTime = 150;
    list.initList(std::vector<LeagueWarRallyListLogic::PlayerInfo>{later});
    EXPECT_EQ(list.getRows()[0].arrivalTime, 200U) << "a newer time is kept";
    EXPECT_EQ(list.getRows()[0].startTime, 150U);
    EXPECT_TRUE(list.getRows()[0].expanded);

    // Uses the overload for plain battle records. This row brings no arrival time, so the 200 of
    // the previous build is kept.
    list.initList(std::vector<SLeagueBattlePlayerInfo>{row(7, {10})});
    EXPECT_EQ(list.getRows()[0].arrivalTime, 200U) << "a record without times keeps the last ones";
}

TEST_F(RallyListLogic, CellsAreCountedPlayerRowsFirstThenTheHeroesOfAnOpenRow)
{
    EXPECT_EQ(list.getCellCount(), 0);
    EXPECT_EQ(list.getCellAtIdx(0, false), nullptr);
    list.initList(std::vector<LeagueWarRallyListLogic::PlayerInfo>{row(7, {10, 20}), row(8, {30})});
    list.reloadTableView();
    EXPECT_EQ(list.getCellCount(), 2);
    // Averages of 30 and 15 put player 8 at index 0 and player 7 at index 1.
    ASSERT_EQ(list.getRows()[1].playerId, 7U) << "the stronger average first";
    list.getRows()[1].expanded = true;
    list.reloadTableView();
    // Two players and the two heroes of player 7. The heroes follow their player directly, at
    // indexes 2 and 3, and index 4 is past the end.
    EXPECT_EQ(list.getCellCount(), 4);
    EXPECT_EQ(list.getCellAtIdx(1, false)->getName(), "player");
    EXPECT_EQ(list.getCellAtIdx(2, false)->getName(), "hero");
    EXPECT_EQ(list.getCellAtIdx(3, false)->getName(), "hero");
    EXPECT_EQ(list.getCellAtIdx(4, false), nullptr);
    EXPECT_EQ(table->getRowCount(), 4);
    shot("rally-list");
}

TEST_F(RallyListLogic, ASpeedUpRowWhosePlayerRowHasGoneIsDroppedOnReload)
{
    // An attack list keeps the row after its march has arrived.
    list.setAttack(true);
    // The last argument is the queue, 3 for my march and 4 for the other. It is what ties the
    // speed-up row to a player below.
    list.initList(std::vector<LeagueWarRallyListLogic::PlayerInfo>{row(me(), {10}, 3), row(8, {30}, 4)});
    list.setSpeedUpTarget(77, 3);
    list.reloadTableView();
    // Two player rows and the speed-up row, which takes index 1 because my row is at index 0.
    EXPECT_EQ(list.getCellCount(), 3);
    EXPECT_EQ(list.getCellAtIdx(1, false), list.getSpeedUpCell()) << "under the player's own march";

    // The new list has no row with queue 3. The reload must therefore clear the target, back to
    // march id 0, and take its row out of both the list's count and the table's.
    list.initList(std::vector<LeagueWarRallyListLogic::PlayerInfo>{row(8, {30}, 4)});
    list.reloadTableView();
    EXPECT_EQ(list.getSpeedUpMarchId(), 0U);
    EXPECT_EQ(list.getCellCount(), 1);
    EXPECT_EQ(table->getRowCount(), 1) << "no stale row is left to address another player";
}
