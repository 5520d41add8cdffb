/*
 * Checks the dialogs that show how a bandit fight ended. A test stores a report in
 * CWorldTrendManager, then calls CBanditFight::showUI, which opens the win dialog or, after a
 * loss, the defeat dialog. The report has to be stored first, since the call chooses the dialog by
 * it. The done function passed in is counted through a global, to tell closings that continue the
 * playback from those that do not. Plain rules and the reward cell are checked without a dialog.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Panel.h"
#include "Tests/data/ManagerTest.h"
#include "Tests/support/TestFiles.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/pve/BanditResultTable.h"
#include "UI/pve/CBanditFight.h"
#include "UI/pve/CBanditItemCell.h"
#include "UI/pve/CBanditLoseUI.h"
#include "UI/pve/PveResultRules.h"
#include "app/reload/GameReloadManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/player/PlayerUser.h"

#include <chrono>
#include <limits>

using namespace std::chrono_literals;

namespace {

TEST(BanditFigures, LossPercentageAndExperienceShare)
{
    struct Case {
        uint32_t kills, amount;
        int32_t percent;
    };
    // 333 of 1000 is 33.3 and is cut to 33. An amount of 0 gives 0 instead of a division by zero.
    // The last case comes to about 429 thousand million percent, which is held at the largest
    // int32_t.
    for (const Case& c :
         std::initializer_list<Case>{{333, 1000, 33},
                                     {5, 0, 0},
                                     {1000, 1000, 100},
                                     {1, 3, 33},
                                     {std::numeric_limits<uint32_t>::max(), 1, std::numeric_limits<int32_t>::max()}}) {
        EXPECT_EQ(lossPercent(c.kills, c.amount), c.percent) << c.kills << " of " << c.amount;
    }
    // The share is a whole division: 100 among 3 heroes is 33 each, 4 among 5 is 0, and with no
    // heroes it is 0.
    EXPECT_EQ(banditExperiencePerHero(100, 3), 33U);
    EXPECT_EQ(banditExperiencePerHero(100, 0), 0U);
    EXPECT_EQ(banditExperiencePerHero(4, 5), 0U);
}

// The count outlives the single test, so SetUp sets it back to 0. Without that, a test would start
// with the calls of those before it.
int g_doneCalls = 0;
void countDone()
{
    ++g_doneCalls;
}

/// The dialogs opened straight, as the playback does, over a report put in place by hand.
struct BanditDialogs : ManagerTest {
    void SetUp() override
    {
        ManagerTest::SetUp();
        g_doneCalls = 0;
        GetMainPlayer()->setName("Edith");
        // The page that a defeat's reason leads to is kept for the account until it is visited; an earlier test of
        // the same process may have chosen one.
        CWorldTrendManager::singleton()->setLoseJumpIndex(0);
    }

    static void storeReport(bool won)
    {
        MonsterExBattleReport report;
        report.bWin = won;
        report.nExp = 100;
        report.attack_side.amount = 1000;
        report.attack_side.kill = 40;
        report.attack_side.loss = 333;
        report.attack_side.survival = 667;
        // The defending side has no troops, so its loss percentage runs into the division by zero
        // that lossPercent has to avoid.
        report.defend_side.amount = 0;
        report.defend_side.kill = 333;
        // The two reward lists are stored apart and shown as one: 1005 from the first kill, then
        // 62 and 4001.
        report.first_kill_drop = {{1005, 2}};
        report.drop = {{62, 1}, {4001, 3}};
        CWorldTrendManager::singleton()->setMonsterExBattleReport(report);
    }

    /// Opens the win dialog with the done function, as the playback does; after a loss the defeat dialog has it.
    void openResult(bool won)
    {
        storeReport(won);
        CBanditFight::showUI(false, {.done = &countDone});
        step();
    }
};

TEST_F(BanditDialogs, AWinShowsTheTableAndTheRewardsFirstKillFirst)
{
    openResult(true);
    ASSERT_TRUE(isOpen<CBanditFight>());
    EXPECT_EQ(CWorldTrendManager::singleton()->getFightType(), FightResultType::Monster);
    EXPECT_EQ(textOf("m_pTextPlay_1"), "Edith");
    EXPECT_EQ(textOf("m_pTextOverNum_1_4"), "33%") << "the defender killed 333 of 1000";
    EXPECT_EQ(textOf("m_pTextOverNum_2_4"), "0%") << "a side without troops lost none of them";
    EXPECT_EQ(textOf("m_pTextOverNum_1_5"), "667");
    advance(3s);
    // One child is left after three seconds, so the effect node is neither removed at its end nor
    // added a second time.
    EXPECT_EQ(control<engine::Node>("m_pNodeEffect").getChildren().size(), 1U) << "the effect stays once played";
    // Without a loaded battle there are no heroes to show.
    EXPECT_FALSE(isShown("m_pLayerHero_1"));

    const auto& items = control<engine::ListView>("m_pListView_5").getItems();
    // A fatal check, because the lookups below index the items up to 2.
    ASSERT_EQ(items.size(), 3U);
    // Gives the icon that a reward row holds, or null for an empty holder. The cast to a reference
    // throws if a row is of another type, so a wrong row cannot pass as one without an icon.
    const auto iconOf = [&](size_t i) -> engine::Node* {
        const auto* holder =
            dynamic_cast<CBanditItemCell&>(*items[i]).findController<engine::Panel>("m_pLayerBaglistback_1");
        return holder && !holder->getChildren().empty() ? holder->getChildren().front().get() : nullptr;
    };
    EXPECT_NE(dynamic_cast<ItemCellUI*>(iconOf(0)), nullptr) << "the first kill's reward leads";
    EXPECT_EQ(iconOf(1), nullptr) << "62 has no icon";
    EXPECT_NE(dynamic_cast<ItemCellUI*>(iconOf(2)), nullptr);

    tap("m_pButton_2");
    step();
    EXPECT_FALSE(isOpen<CBanditFight>());
    EXPECT_EQ(g_doneCalls, 1);
}

TEST_F(BanditDialogs, ALossOpensOnlyTheDefeatDialog)
{
    openResult(false);
    EXPECT_FALSE(isOpen<CBanditFight>());
    ASSERT_TRUE(isOpen<CBanditLoseUI>());
    EXPECT_EQ(CWorldTrendManager::singleton()->getFightType(), FightResultType::Monster);
    EXPECT_EQ(textOf("m_pTextOverNum_1_2"), "40");
    // The defeat dialog is still open, so the done function has to wait; it must not run as the
    // win dialog is passed over.
    EXPECT_EQ(g_doneCalls, 0);
}

TEST_F(BanditDialogs, WithoutADoneFunctionDoneJustCloses)
{
    storeReport(false);
    // No done function is passed. The count staying at 0 also shows that one from an earlier
    // opening is not kept and called.
    CBanditFight::showUI(false, {});
    ASSERT_TRUE(isOpen<CBanditLoseUI>());
    // The handler is called directly, without a tap, and has to close the dialog even with nothing
    // to call.
    CBanditLoseUI::_getDialog()->onClickDone();
    EXPECT_FALSE(isOpen<CBanditLoseUI>());
    EXPECT_EQ(g_doneCalls, 0);
}

TEST_F(BanditDialogs, TheBackKeyEndsTheReplayButASoftRestartDoesNot)
{
    openResult(true);
    pressBack();
    step();
    EXPECT_FALSE(isOpen<CBanditFight>());
    EXPECT_EQ(g_doneCalls, 1);

    openResult(false);
    ASSERT_TRUE(isOpen<CBanditLoseUI>());
    // A restart takes the dialog away without ending the playback. The count stays at the 1 that
    // the back key caused above, where a second call would make it 2.
    GameReloadManager::getInstance()->doReloaded();
    step();
    EXPECT_FALSE(isOpen<CBanditLoseUI>());
    EXPECT_EQ(g_doneCalls, 1);
}

/// A stage that offers two reasons, the first of which the reasons table lacks.
struct TwoReasons : BanditDialogs {
    void startGame() override
    {
        // The table has to be in place before the base class starts the game, so that the game
        // starts with this stage's reasons. 99 comes first so that the gap falls on the first
        // slot.
        TestFiles::putAsset(
            "resource/xml/pve_config.xml",
            R"(<Pve><Chapters Chapter="125"><List LengthID="12505" LoseReason="99,5"/></Chapters></Pve>)");
        BanditDialogs::startGame();
    }
};

TEST_F(TwoReasons, AnUnknownReasonStaysHiddenAndASlotPastTheListDoesNothing)
{
    openResult(false);
    CBanditLoseUI& dialog = *CBanditLoseUI::_getDialog();
    EXPECT_FALSE(isShown("m_pLayerHero_1")) << "reason 99 is in no table";
    EXPECT_TRUE(isShown("m_pLayerHero_2"));
    EXPECT_EQ(textOf("m_pTextExp_2"), text("defeat_reason_5"));
    const auto& layer = control<engine::Panel>("m_pLayerHero_2");
    // A slot is 140 wide and the second one's home is at 420, so centring two reasons puts it at
    // 350.
    EXPECT_FLOAT_EQ(layer.getPositionX(), 420.0F - 70.0F) << "two reasons move half a slot left";

    // Slots count from 1 and this stage has two, so 0 lies before the first and 3 and 6 lie past
    // the last. Such a call must leave the dialog open, the jump index at 0 and the done function
    // uncalled.
    for (const int slot : {0, 3, 6})
        dialog.onClickLoseReason(slot);
    EXPECT_TRUE(isOpen<CBanditLoseUI>());
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), 0);
    EXPECT_EQ(g_doneCalls, 0);

    tap("m_pLayerHero_2");
    // What is stored is the reason's id, 5, not the slot that was tapped.
    EXPECT_EQ(CWorldTrendManager::singleton()->getLoseJumpIndex(), 5);
    EXPECT_EQ(g_doneCalls, 1);
    EXPECT_FALSE(isOpen<CBanditLoseUI>());
}

TEST_F(BanditDialogs, TheRewardCellPicksItsIconByIdAndKeepsALargeCountInRange)
{
    // One id for each outcome: an attribute icon for 5, none for 62, an item for 1001 and a piece
    // of equipment for 100001. The count of 1001 is above the largest int.
    const std::vector<MonsterExBattleReport::Resource> list = {{5, 10}, {62, 1}, {1001, 5'000'000'000}, {100001, 1}};
    CBanditItemCell* const cell = CBanditItemCell::create();
    const auto shown = [&]() -> engine::Node* {
        engine::Node* holder = cell->findController<engine::Panel>("m_pLayerBaglistback_1");
        return holder && !holder->getChildren().empty() ? holder->getChildren().front().get() : nullptr;
    };
    // The same cell is filled again and again, so each call also shows that the icon of the call
    // before is replaced.
    cell->initData(list, 0);
    EXPECT_NE(dynamic_cast<CBagListAttribute*>(shown()), nullptr);
    // An empty list and an index past the end differ: the first changes nothing, the second,
    // checked at the end with index 4, clears the holder.
    cell->initData({}, 0);
    EXPECT_NE(dynamic_cast<CBagListAttribute*>(shown()), nullptr) << "an empty list leaves the cell as it was";
    cell->initData(list, 1);
    EXPECT_EQ(shown(), nullptr);
    cell->initData(list, 2);
    ASSERT_NE(dynamic_cast<ItemCellUI*>(shown()), nullptr);
    // The pack's badge says what one holds, then the count follows.
    EXPECT_EQ(UiTest::textOf(shown()), "1K2,147,483,647");
    cell->initData(list, 3);
    EXPECT_NE(dynamic_cast<HeroEquipIcon*>(shown()), nullptr);
    cell->initData(list, 4);
    EXPECT_EQ(shown(), nullptr) << "past the end the holder is empty";
}

} // namespace
