/*
 * Plays the league's war and reinforcement dialogs against the sandbox server and checks both
 * ends: what the screen shows, and which message the server received last or how often. Each test
 * enters the city, opens its dialog by tapping, and lets settle() and awaitReplies() run before it
 * looks, because a dialog's contents follow the server's answer. WarJourney supplies the way to
 * the war list and finds controls inside one battle's cell or one player's row. Some tests also
 * push messages of their own to bring about a state that tapping alone does not reach.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/league/war/LeagueReinforcementsUI.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "UI/league/war/LeagueWarRallyCell.h"
#include "UI/league/war/LeagueWarRallyJoinUI.h"
#include "UI/league/war/LeagueWarRallyPlayerCell.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "UI/league/war/LeagueWarRecordUI.h"
#include "UI/league/war/LeagueWarSpeedUpCell.h"
#include "UI/march/HeroExpeditionUI.h"
#include "base/SSTimer.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/garrison.h"
#include "net/messages/itemShop.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/march.h"

namespace {

// The war list draws this battle with an attack cell and kSiegeId with a defence cell; the tests
// rely on that difference.
constexpr uint64_t kRallyId = 9'001;
constexpr uint64_t kSiegeId = 9'004;
/// The rally the sandbox lets the player lead.
constexpr uint64_t kLedRallyId = 9'005;
// The last test writes this id out as 5'002, both for the attacker and for the member who leaves,
// so change them together.
constexpr uint64_t kBrenna = 5'002;
constexpr int kEmbassySlot = 25;

/// The league's wars from the league home, the map open behind them so that the player's marches are known.
struct WarJourney : MapJourney {
    // Goes through the league home, as the war button is tapped there. It does not check that the
    // list opened: tests that go on to use the list's dialog first assert
    // isOpen<LeagueWarRallyUI>(). The map is not opened here either; a test that wants it behind
    // calls openMap() beforehand.
    void openWarList()
    {
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
        tap("m_pBtnLeagueWar");
        settle();
        awaitReplies();
        advance(1s);
        settle();
    }

    // Looks inside one battle's cell, because a control name such as m_pBtnAddAttack is not tied
    // to one battle. The result is null when the list has no cell for the battle or the cell has
    // no such control. The list dialog must be open, since its pointer is used straight away.
    static engine::Node* cellControl(uint64_t battleId, const char* name)
    {
        engine::Widget* cell = LeagueWarRallyUI::_getDialog()->cellOf(battleId);
        return cell ? cell->findDescendant(name) : nullptr;
    }

    /// The on-screen row of the rally's player list that names this player.
    static LeagueWarRallyPlayerCell* rowNamed(const std::string& name)
    {
        for (engine::Node* label : findAll("m_pTextPlayerName")) {
            if (textOf(label) != name)
                continue;
            // Climbs from the label, through its parents, to the row that holds it. A label with
            // the right text but no player row above it ends this loop at the root, and the search
            // goes on with the next label.
            for (engine::Node* node = label; node; node = node->getParent()) {
                if (auto* cell = dynamic_cast<LeagueWarRallyPlayerCell*>(node))
                    return cell;
            }
        }
        return nullptr;
    }
};

} // namespace

// Without the drag the later checks would prove little, since a list that was never moved is at
// its top anyway. The return to the first tab checks that its dragged position does not come back.
TEST_F(WarJourney, TheListOpensAtItsTopAndEveryTabShowsItsOwnTop)
{
    enterCity();
    openMap();
    openWarList();
    ASSERT_TRUE(isOpen<LeagueWarRallyUI>());
    auto& list = control<engine::ListView>("m_pListView");
    // Measures afresh at each call: the top edge of row 0 must lie within 2 units of the list's
    // top edge. A row at 900.5 in a list at 900 passes; after the drag the gap must be larger. An
    // empty list gives false, which also keeps getItem(0) from being asked for.
    const auto firstRowAtTheTop = [&list] {
        return list.getItemCount() > 0 &&
               std::abs(onScreen(*list.getItem<engine::Node>(0)).maxY() - onScreen(list).maxY()) < 2.0F;
    };
    // The drag needs enough rows to scroll, or the first row would stay at the top and the check
    // after the drag would fail.
    ASSERT_GT(list.getItemCount(), 2);
    EXPECT_TRUE(firstRowAtTheTop()) << "opened";
    dragBy("m_pListView", {0, 400});
    settle();
    EXPECT_FALSE(firstRowAtTheTop());
    tap("m_pBtnDefend");
    settle();
    EXPECT_TRUE(firstRowAtTheTop()) << "another tab";
    tap("m_pBtnComprehensive");
    settle();
    EXPECT_TRUE(firstRowAtTheTop()) << "back to all";
}

// Follows one rally from the list through joining, speeding up and leaving. The steps build on
// each other: the speed-up needs the march that joining started, and leaving needs the player
// among the rally's rows.
TEST_F(WarJourney, JoiningARallyWithChosenHeroesPutsTheOwnRowFirstAndItsMarchCanBeSpedUp)
{
    enterCity();
    openMap();
    openWarList();
    ASSERT_TRUE(isOpen<LeagueWarRallyUI>());
    EXPECT_GE(server.count<CMSG_QUERY_LEAGUE_BATTLE>(), 1U);
    // The further values of a record mean, in order, league power, power and castle level.
    const ClientLeagueBuildupBattleSyncInfo* siege = LeagueDataManager::singleton()->getRallyBattleInfo(kSiegeId);
    ASSERT_TRUE(siege);
    EXPECT_EQ(siege->defenderSide.leaguePower, 184'200);
    EXPECT_EQ(siege->defenderSide.power, 96'400);
    EXPECT_EQ(siege->defenderSide.castleLevel, 21);
    EXPECT_TRUE(dynamic_cast<LeagueWarRallyCellDefence*>(LeagueWarRallyUI::_getDialog()->cellOf(kSiegeId)));
    shot("war-list");
    // The theme draws the chosen tab dull.
    EXPECT_FALSE(control<engine::Button>("m_pBtnComprehensive").isBright());
    EXPECT_TRUE(control<engine::Button>("m_pBtnDefend").isBright());
    tap("m_pBtnDefend");
    EXPECT_TRUE(control<engine::Button>("m_pBtnComprehensive").isBright());
    EXPECT_FALSE(control<engine::Button>("m_pBtnDefend").isBright());
    tap("m_pBtnComprehensive");

    auto& list = control<engine::ListView>("m_pListView");
    // The index comes from the cell, so the test does not depend on where the rally stands in the
    // list. Scrolling brings its button into view for the tap.
    list.scrollToItem(list.getIndex(LeagueWarRallyUI::_getDialog()->cellOf(kRallyId)));
    settle();
    tap(cellControl(kRallyId, "m_pBtnAddAttack"));
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueWarRallyJoinUI>());
    // Opening the join dialog already asks for the march times. The speed-up below sends the same
    // message, which is why it compares counts.
    EXPECT_EQ(server.last<CMSG_REQUEST_BUILDUP_BATTLE_MOVE_TIME>().rallyId, kRallyId);
    EXPECT_TRUE(isShown("m_pButtonAtkin"));
    shot("rally-join");

    tap("m_pButtonAtkin");
    settle();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    // A hero has to be picked before the march is sent, as the check on heroIds below expects at
    // least one.
    tap("m_pListView_1/m_pLayerHero");
    tap("m_pButtonGo");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_JOIN_BUILDUP>().rallyId, kRallyId);
    EXPECT_FALSE(server.last<CMSG_JOIN_BUILDUP>().heroIds.empty());
    advance(1s);
    awaitReplies();
    settle();
    LeagueWarRallyJoinUI* join = LeagueWarRallyJoinUI::_getDialog();
    ASSERT_TRUE(join);
    ASSERT_FALSE(join->getRows().empty());
    EXPECT_EQ(join->getRows().front().playerId, static_cast<uint64_t>(GetMainPlayer()->getJovID()));
    // The two buttons trade places: the one for joining goes once the player has a row, and the
    // one for leaving appears.
    EXPECT_FALSE(isShown("m_pButtonAtkin"));
    EXPECT_TRUE(isShown("m_pButtonAtkout"));

    tap("m_pButtonSpeedup");
    settle();
    // An id of 0 would mean that no march was chosen for the speed-up. The same id must turn up
    // later in the message that uses the item.
    ASSERT_NE(join->getSpeedUpMarchId(), 0U);
    shot("rally-speed-up");
    // Taken before the item is used, so that earlier requests do not count: with 1 asked so far,
    // the check below needs at least 2.
    const size_t timesAsked = server.count<CMSG_REQUEST_BUILDUP_BATTLE_MOVE_TIME>();
    tap("m_pButton_Use1");
    settle();
    // An item the bag lacks is bought with gold first.
    if (isShown("m_pButtonConfirm"))
        tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_GT(server.count<CMSG_REQUEST_BUILDUP_BATTLE_MOVE_TIME>(), timesAsked)
        << "the item's answer asks for the times";
    EXPECT_EQ(server.last<CMSG_MARCH_USE_ITEM>().marchId, join->getSpeedUpMarchId());

    // Leaving goes through a confirmation box, and afterwards the join dialog must close by
    // itself.
    tap("m_pButtonAtkout");
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_EXIT_BUILDUP>().rallyId, kRallyId);
    EXPECT_FALSE(isOpen<LeagueWarRallyJoinUI>());
}

TEST_F(WarJourney, ARallyStartedOnACastleIsLedByThePlayerWhoSendsAMemberHomeWhileItGathers)
{
    enterCity();
    openMap();
    // The lambda runs at once and returns a copy, so target does not refer into the sandbox's
    // castles. It throws when the castle is missing because an ASSERT macro cannot be used in a
    // function that returns a value.
    const SCastleSynInfoBase target = [this] {
        for (const auto& [id, castle] : sandbox::homeRealm(server).castles)
            if (castle.ownerName == "Hawisa")
                return castle;
        throw std::runtime_error("the sample kingdom has no castle of Hawisa's");
    }();
    lookAt(target.x, target.y);
    tapObject(target.ownerId);
    tapEntry(eMapOperation::Rally);
    ASSERT_TRUE(isOpen<LeagueWarDeclareUI>());
    // The number at the end of the button's name is the index that goes out as timeType: _1 sends
    // 1, and counting starts at 0.
    tap("m_pBtnSelect_1");
    tap("m_pBtnOK");
    settle();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    tap("m_pListView_1/m_pLayerHero");
    tap("m_pButtonGo");
    awaitReplies();
    const CMSG_START_BUILDUP started = server.last<CMSG_START_BUILDUP>();
    EXPECT_EQ(started.targetId, target.ownerId);
    EXPECT_EQ(started.timeType, 1U) << "the second gathering time";
    EXPECT_EQ(started.heroIds.size(), 1U);
    advance(1s);
    awaitReplies();

    openWarList();
    ASSERT_TRUE(isOpen<LeagueWarRallyUI>());
    ASSERT_NE(LeagueDataManager::singleton()->getRallyBattleInfo(kLedRallyId), nullptr);
    auto& list = control<engine::ListView>("m_pListView");
    list.scrollToItem(list.getIndex(LeagueWarRallyUI::_getDialog()->cellOf(kLedRallyId)));
    settle();
    shot("war-list-own-rally");
    tap(cellControl(kLedRallyId, "m_pBtnAddAttack"));
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueWarRallyJoinUI>());
    LeagueWarRallyJoinUI& join = *LeagueWarRallyJoinUI::_getDialog();
    // The player and two others. Sending one member home must leave 3 - 1 = 2 rows, which is
    // checked at the end.
    ASSERT_EQ(join.getRows().size(), 3U);
    EXPECT_EQ(join.getRows().front().playerId, static_cast<uint64_t>(GetMainPlayer()->getJovID())) << "the leader";
    EXPECT_TRUE(isShown("m_pButtonAtkout"));

    // Brenna's row, opened into its heroes, offers the leader its remove button.
    LeagueWarRallyPlayerCell* brenna = rowNamed("Brenna");
    ASSERT_NE(brenna, nullptr);
    tap(brenna);
    settle();
    // Looked up again, because the pointer from before the tap need not be the cell that shows her
    // row now.
    brenna = rowNamed("Brenna");
    ASSERT_NE(brenna, nullptr);
    EXPECT_TRUE(brenna->findDescendant("m_pImageOpen")->isVisible());
    shot("rally-row-opened");
    tap(brenna->findDescendant("m_pButtonDel"));
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    const CMSG_KICK_BUILDUP_HERO kick = server.last<CMSG_KICK_BUILDUP_HERO>();
    EXPECT_EQ(kick.rallyId, kLedRallyId);
    EXPECT_EQ(kick.playerId, kBrenna);
    advance(1s);
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<LeagueWarRallyJoinUI>());
    ASSERT_EQ(LeagueWarRallyJoinUI::_getDialog()->getRows().size(), 2U) << "Brenna's heroes went home";
    // The count alone would not tell who left, so each remaining row is checked against her id.
    for (const auto& row : LeagueWarRallyJoinUI::_getDialog()->getRows())
        EXPECT_NE(row.playerId, kBrenna);
}

// Pages are numbered from 0 while getPageCount() counts those received: after page 0 it is 1,
// after page 1 it is 2. Here the second page is the last, and the two hold 15 records together.
TEST_F(WarJourney, TheRecordsComeAPageAtATimeUntilTheLastOne)
{
    enterCity();
    openWarList();
    tap("m_pBtnRecord");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueWarRecordUI>());
    EXPECT_EQ(server.last<CMSG_QUERY_LEAGUE_BATTLE_RECORD>().page, 0);
    EXPECT_EQ(LeagueWarRecordUI::_getDialog()->getPageCount(), 1);
    shot("war-records");
    dragBy("m_pListView", {0, 2'000});
    settle();
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_QUERY_LEAGUE_BATTLE_RECORD>().page, 1);
    EXPECT_EQ(LeagueWarRecordUI::_getDialog()->getPageCount(), 2);
    // The flag stays set after the last page has come, and that is what holds back further
    // requests. Clearing it there would let the next drag ask for another page.
    EXPECT_TRUE(LeagueWarRecordUI::_getDialog()->isRequestPending()) << "the last page stops the requests";
    EXPECT_EQ(LeagueWarRecordUI::_getDialog()->getRecords().size(), 15U);
    const size_t asked = server.count<CMSG_QUERY_LEAGUE_BATTLE_RECORD>();
    // The same drag that fetched page 1 must now send nothing.
    dragBy("m_pListView", {0, 2'000});
    settle();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_QUERY_LEAGUE_BATTLE_RECORD>(), asked);
}

TEST_F(WarJourney, AReinforcementSentHomeLeavesTheEmbassyAndANewVersionAsksAgain)
{
    enterCity();
    tapBuilding(kEmbassySlot);
    tapMenu(OPERATE_REINFORCEMENTS);
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<LeagueReinforcementsUI>());
    EXPECT_EQ(server.last<CMSG_QUERY_DEFEND_HERO_INFO>().playerId, static_cast<uint64_t>(GetMainPlayer()->getJovID()));
    ASSERT_EQ(LeagueReinforcementsUI::_getDialog()->getRows().size(), 2U);
    // This counts heroes, not rows: the two rows hold three heroes between them.
    EXPECT_EQ(textOf("m_pTextJoinPlayerNum"), "Heroes: 3/6");
    shot("embassy");

    tap(findAll("m_pButtonDel").front());
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_KICK_DEFEND_HERO>(), 1U);
    EXPECT_EQ(LeagueReinforcementsUI::_getDialog()->getRows().size(), 1U);

    // Sending all home sends one request for each row left, then asks for the list once.
    const size_t queries = server.count<CMSG_QUERY_DEFEND_HERO_INFO>();
    tap("m_pButtonDefout");
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    // The total since the start: one from the single removal above and one for the row that was
    // left, 1 + 1 = 2.
    EXPECT_EQ(server.count<CMSG_KICK_DEFEND_HERO>(), 2U);
    EXPECT_GE(server.count<CMSG_QUERY_DEFEND_HERO_INFO>(), queries + 1);
    EXPECT_TRUE(isShown("m_pTextNoarmy"));

    const size_t asked = server.count<CMSG_QUERY_DEFEND_HERO_INFO>();
    CMSG_SYNC_DEFEND_VERSION version;
    // Any version above the dialog's own will do: a dialog at 3 would be told 8 and must ask for
    // the list exactly once more.
    version.version = LeagueReinforcementsUI::_getDialog()->getVersion() + 5;
    push(version);
    EXPECT_EQ(server.count<CMSG_QUERY_DEFEND_HERO_INFO>(), asked + 1);
}

TEST_F(WarJourney, ARallyWithoutDefendersOpensWithAnEmptyTargetAndALeaderWhoLeavesTurnsItsCell)
{
    enterCity();
    openWarList();
    ASSERT_TRUE(isOpen<LeagueWarRallyUI>());
    ASSERT_TRUE(dynamic_cast<LeagueWarRallyCellAttack*>(LeagueWarRallyUI::_getDialog()->cellOf(kRallyId)));

    // A rally that nobody defends yet: the dialog draws it without a first defender.
    constexpr uint64_t kLoneRally = 9'100;
    CMSG_SYNC_LEAGUE_BATTLE_COUNT statuses;
    statuses.battles = {{kRallyId, 1}, {kLoneRally, 1}};
    push(statuses);
    CMSG_SYNC_LEAGUE_BATTLE_INFO lone;
    // A reference into the message, so filling rally fills lone. No defenders are set, which is
    // the case under test.
    SLeagueBuildupBattleSyncInfo& rally = lone.rallies.emplace_back();
    rally.battleId = kLoneRally;
    // Far enough ahead that the gathering is not over after the second that passes below.
    rally.gatherEnd = static_cast<int32_t>(SSTimer::getServerTime() + 200);
    rally.attackers = {{5'002, "Brenna", 2, {{1002}}}};
    push(lone);
    LeagueWarRallyJoinUI::showUI(false, {.rallyId = kLoneRally});
    settle();
    ASSERT_TRUE(isOpen<LeagueWarRallyJoinUI>());
    EXPECT_EQ(textOf("m_pTextTargetName"), "");
    LeagueWarRallyJoinUI::closeUI();
    settle();

    // Once its leader has left the league, the league's own rally is another's: its cell is replaced.
    CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE left;
    left.playerId = 5'002;
    push(left);
    // The rally's data is unchanged; only the league's membership differs from the first push, so
    // the cell's new class comes from that.
    push(lone);
    advance(1s);
    settle();
    EXPECT_TRUE(dynamic_cast<LeagueWarRallyCellDefence*>(LeagueWarRallyUI::_getDialog()->cellOf(kLoneRally)));
}
