/*
 * Opens the war screens directly and checks what they show and how they answer taps. Rally and
 * battle cells are made from a filled record and read back by widget name, while the declaration
 * and schedule dialogs are opened with showUI and driven by taps. Times in the records are set
 * from the current server time, because the cells count down against it. Confirmed declarations
 * come back through a callback that the test supplies.
 */
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "UI/league/war/LeagueDominionWarActivityHelpUI.h"
#include "UI/league/war/LeagueDominionWarActivityUI.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "UI/league/war/LeagueWarNormalCell.h"
#include "UI/league/war/LeagueWarRallyCell.h"
#include "base/SSTimer.h"

namespace {

/// The war screens that the game opens from the map, the events and the war list, opened here directly.
class WarScreens : public UiTest {};

// A complete rally on a city that tests change before use: gathering ends in 120 seconds and
// arrival is 600 later, so both are still ahead while the cell is drawn.
ClientLeagueBuildupBattleSyncInfo cityRally()
{
    ClientLeagueBuildupBattleSyncInfo rally;
    rally.battleId = 1;
    rally.kind = EDefendType::Castle;
    rally.gatherEnd = static_cast<int32_t>(SSTimer::getServerTime() + 120);
    rally.arrivalTime = rally.gatherEnd + 600;
    rally.attackerX = 100;
    rally.attackerY = 100;
    rally.attackerHeroLimit = 10;
    rally.defenderHeroLimit = 6;
    // X is in the low 16 bits and Y in the high ones, so this reads back as X 130 and Y 140. For a
    // rally on a territory the same field holds the territory's id instead.
    rally.defenderPosition = 130 | (140U << 16);
    rally.attackers = {{7, "Morwen", 5, {{1001}, {1002}}}};
    // The order matters: the first defender is the owner of the city, the second is a helper.
    rally.defenders = {{8, "Cedric", 3, {{1003}}}, {9, "Dara", 4, {{1001}}}};
    rally.attackerSide.shortName = "IRN";
    rally.attackerSide.power = 1'234'567'890'123;
    return rally;
}

} // namespace

TEST_F(WarScreens, ARallyOnAnyKindButATerritoryIsDrawnAsACityAndARedrawKeepsOneCountdown)
{
    ClientLeagueBuildupBattleSyncInfo rally = cityRally();
    // Replaces the Castle of the sample with a number given by a cast; the city drawing must still
    // be chosen.
    rally.kind = static_cast<EDefendType>(7);
    auto* cell = LeagueWarRallyCell::create<LeagueWarRallyCellDefence>(rally);
    scene()->addChild(cell);
    settle();
    EXPECT_TRUE(cell->findDescendant("m_pLayerAttatk_play")->isVisible());
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextAttack_play")), "1,234,567,890,123") << "a power past 10^12, whole";
    EXPECT_NE(textOf(cell->findDescendant("m_pTextCoordinate_play")).find("X:130  Y:140"), std::string::npos);
    // Cedric, the owner, and Dara bring one hero each. Only Dara's is counted against the limit of
    // 6.
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextPlayers_def")), "Heroes 1/6") << "the city's owner does not count";
    cell->initData(rally);
    cell->initData(rally);
    // The cell has been filled again twice by now. Each fill has to stop the countdown of the one
    // before, otherwise the actions would pile up and this number would be above 1.
    EXPECT_EQ(cell->findDescendant("m_pTextTime")->getNumberOfRunningActions(), 1);
    EXPECT_EQ(cell->findDescendant("m_pTimeBar")->getNumberOfRunningActions(), 1);
    shot("rally-cell-city");
}

TEST_F(WarScreens, ARallyOnATerritoryTheTableLacksNamesItsFirstDefender)
{
    ClientLeagueBuildupBattleSyncInfo rally = cityRally();
    rally.kind = EDefendType::Dominion;
    // For this kind the field is read as a territory id, and the table has no 999. With no name to
    // look up, the cell falls back to the first defender.
    rally.defenderPosition = 999;
    auto* cell = LeagueWarRallyCell::create<LeagueWarRallyCellAttack>(rally);
    scene()->addChild(cell);
    settle();
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextName")), "Cedric");
    EXPECT_TRUE(cell->findDescendant("m_pPanelNpc_City")->isVisible());
}

TEST_F(WarScreens, ANormalBattleNamesBothSidesWithTheirTags)
{
    ClientLeagueNormalBattleSyncInfo battle;
    battle.battleId = 2;
    battle.arrivalTime = static_cast<int32_t>(SSTimer::getServerTime() + 300);
    // Started 100 seconds ago with 300 to go, so the march is a quarter done and has progress to
    // show in the bar.
    battle.marchStart = static_cast<int32_t>(SSTimer::getServerTime() - 100);
    battle.attacker = {7, "Morwen", 5, 600, 602};
    battle.defender = {8, "Cedric", 3, 571, 566};
    // Only the attacker's side gets a tag. The defender's stays empty, which must leave out the
    // brackets too.
    battle.attackerSide.shortName = "IRN";
    auto* cell = LeagueWarNormalCell::create(battle);
    scene()->addChild(cell);
    settle();
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextPlayers_atk")), "(IRN)Morwen");
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextPlayers_def")), "Cedric") << "no tag, no brackets";
    EXPECT_TRUE(cell->findDescendant("LoadingBar_2")->isVisible());
    shot("normal-battle-cell");
}

TEST_F(WarScreens, TheGatheringChoicesActAsRadioButtonsAndAMissingGoldBoxIsNotTaken)
{
    // Both dialogs' callbacks write here by reference, so it is declared before them and keeps the
    // confirmations in order.
    std::vector<std::pair<int, bool>> confirmed;
    ASSERT_TRUE(LeagueWarDeclareUI::showUI(false, {.dominionId = 1, .cost = 0, .onConfirm = [&](int choice, bool gold) {
                                                       confirmed.emplace_back(choice, gold);
                                                   }}));
    settle();
    shot("war-declaration");
    EXPECT_EQ(textOf("m_pTextOK"), "0");
    EXPECT_EQ(LeagueWarDeclareUI::_getDialog()->getSelected(), 0);
    tap("m_pBtnSelect_2");
    EXPECT_EQ(LeagueWarDeclareUI::_getDialog()->getSelected(), 2);
    // A plain check box would be cleared by a second tap. Here one choice has to remain, so
    // tapping the selected one changes nothing.
    tap("m_pBtnSelect_2");
    EXPECT_EQ(LeagueWarDeclareUI::_getDialog()->getSelected(), 2) << "the selected one stays selected";
    tap("m_pBtnOK");
    settle();
    // The callback gets the index of the choice and the state of the gold box, here choice 2
    // without gold. Confirming also closes the dialog.
    EXPECT_EQ(confirmed, (std::vector<std::pair<int, bool>>{{2, false}}));
    EXPECT_FALSE(isOpen<LeagueWarDeclareUI>());

    // The expedition's layout has no gold box, though it is a territory's declaration.
    ASSERT_TRUE(LeagueWarDeclareUI::showUI(
        false, {.alternativeLayout = true,
                .deletePanel = false,
                .dominionId = 1,
                .cost = 0,
                .onConfirm = [&](int choice, bool gold) { confirmed.emplace_back(choice, gold); }}));
    settle();
    EXPECT_EQ(LeagueWarDeclareUI::_getDialog()->getGoldBox(), nullptr);
    EXPECT_FALSE(isShown("m_pPanelDel"));
    // Nothing was tapped in this dialog, so the first choice, 0, is confirmed. The gold box does
    // not exist and has to be reported as not taken; reading its state without a check would fail
    // here.
    tap("m_pBtnOK");
    EXPECT_EQ(confirmed.back(), std::make_pair(0, false));
}

TEST_F(WarScreens, TheScheduleAndItsHelpShowTheWarsPhase)
{
    ASSERT_TRUE(LeagueDominionWarActivityUI::showUI(false));
    settle();
    // The text is only required to be there; its wording is not compared.
    EXPECT_FALSE(textOf("m_pTextTime").empty());
    EXPECT_EQ(textOf("m_pTextHave"), "0/0") << "no league, so no limit";
    shot("war-schedule");
    tap("m_pBtnHelp");
    settle();
    // An assertion, so that the picture below is not taken of some other screen when the help
    // fails to open.
    ASSERT_TRUE(isOpen<LeagueDominionWarActivityHelpUI>());
    shot("war-schedule-help");
}
