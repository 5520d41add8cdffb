/*
 * Exercises the wall's defence dialog against a sandbox server: moving soldiers between heroes and
 * the idle pool, filling and dismissing all, and switching its views. The fixture prepares server
 * state, opens the dialog from the wall's menu and reads results from the client's managers.
 * Slider moves stay pending in the rows until the save button sends them. Tests that change heroes
 * on the server do so before enterCity, so that the client loads the changed amounts. Sent
 * messages are checked by type, count and, for a save, order.
 */
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Slider.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Troops.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/defence/WallDefenceRules.h"
#include "UI/defence/WallRequestArmyUI.h"
#include "UI/defence/WallUI.h"
#include "UI/troops/CFairyingUI.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"
#include "net/messages/hero.h"
#include "net/messages/player.h"
#include "net/messages/troops.h"

using namespace sample;

namespace {

/// The wall's defenders, from the wall's ring.
struct WallJourney : Journey {
    // Throws instead of asserting: an exception ends the whole test, while a failed ASSERT would
    // leave just this helper and let the test run on into wall().
    void openWall()
    {
        tapBuilding(kWallSlot);
        tapMenu(BuildingOpearteType::OPERATE_WALL);
        settle();
        if (!isOpen<WallUI>())
            throw std::runtime_error("the wall dialog did not open");
    }

    static WallUI& wall() { return *WallUI::_getDialog(); }
    // Finds a row by hero id, not by position. The cast skips list items of other types, and a
    // missing hero throws, since a reference cannot stand for nothing.
    static WallHeroCell& row(int heroId)
    {
        for (const auto& item : control<engine::ListView>("m_pListView").getItems()) {
            if (auto* cell = dynamic_cast<WallHeroCell*>(item.get()); cell && cell->getHeroId() == heroId)
                return *cell;
        }
        throw std::runtime_error("no row for hero " + std::to_string(heroId));
    }
    // The client's view of the hero, not the server's. The id must be one the client knows, as the
    // result is dereferenced unchecked.
    static const ClientHeroInfo& hero(int heroId) { return *HeroDataManager::singleton()->getHeroInfoByID(heroId); }
    static int64_t idle() { return GetMainPlayer()->getValue(AttributeNumber::ReserveSoldiers); }

    /// The hero misses `missing` soldiers on the server.
    void leaveMissing(int heroId, int missing)
    {
        // Writes straight into the server's state and sends nothing, so a client already in the
        // city would not hear of it. The lookup throws for a hero the player does not own.
        HeroInfo& info = player().state<sandbox::Heroes>().owned.at(heroId);
        info.army.amount = sandbox::soldierCapacity(info) - missing;
    }

    // Ids in order of arrival since the last forgetReceived, which lets a test compare a whole
    // sequence.
    std::vector<uint16_t> sentIds() const
    {
        std::vector<uint16_t> ids;
        for (const auto& frame : server.received())
            ids.push_back(sandbox::frameId(frame));
        return ids;
    }
};

} // namespace

TEST_F(WallJourney, LoweringOneHeroRaisingAnotherAndTickingABoxSaveInOrder)
{
    enterCity();
    openWall();
    EXPECT_EQ(wall().getListedHeroes(), HeroDataManager::singleton()->getHeroIDSortByLevel());
    EXPECT_TRUE(control<engine::CheckBox>("m_pPanelOpen/m_pCheckBox").isSelected()) << "hero 1001 recruits at defence";
    EXPECT_FALSE(isShown("Button_1"));
    EXPECT_TRUE(isShown("m_pPanelSwitching_Open"));
    EXPECT_EQ(textOf("m_pTextTriarii"), "Idle soldiers: " + std::to_string(idle()));
    shot("wall");

    const int64_t before = idle();
    // The slider callback takes the hero's new total, not the difference: 20 fewer for one hero
    // and 10 more for the other.
    const int lowered = hero(1001).soldierAmount - 20;
    const int raised = hero(1002).soldierAmount + 10;
    row(1001).onSliderCallback(lowered);
    row(1002).onSliderCallback(raised);
    EXPECT_EQ(row(1001).getSoldierChange(), -20);
    EXPECT_EQ(row(1002).getSoldierChange(), 10);
    // Lowering returns 20 and raising takes 10, so the projection is 10 above the start although
    // nothing has been sent yet.
    EXPECT_EQ(wall().getProjectedIdle(), before + 20 - 10);
    EXPECT_EQ(textOf("m_pTextTriarii"), "Idle soldiers after saving: " + std::to_string(before + 10));
    EXPECT_TRUE(isShown("Button_1"));
    // Pending changes swap the view switch for the save button; the reverse swap is checked after
    // saving.
    EXPECT_FALSE(isShown("m_pPanelSwitching_Open"));
    tap(row(1002).findController<engine::CheckBox>("m_pCheckBox"));
    EXPECT_TRUE(row(1002).getAutoFlag());
    shot("wall-pending");

    server.forgetReceived();
    tap("Button_1");
    awaitReplies();
    const std::vector<uint16_t> ids = sentIds();
    // The dismissal goes first, so the soldiers it frees are idle again by the time the recruiting
    // needs them. The box's flag follows last.
    ASSERT_EQ(ids, (std::vector<uint16_t>{CMSG_HERO_DISMISS_ARMY::kId, CMSG_HERO_RECRUIT_ARMY::kId,
                                          CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG::kId}));
    EXPECT_EQ(server.last<CMSG_HERO_RECRUIT_ARMY>().source, CMSG_HERO_RECRUIT_ARMY::Source::Wall);
    EXPECT_FALSE(server.last<CMSG_HERO_RECRUIT_ARMY>().useGold);
    EXPECT_FALSE(isShown("Button_1"));
    EXPECT_EQ(hero(1001).soldierAmount, lowered);
    EXPECT_EQ(hero(1002).soldierAmount, raised);
    EXPECT_TRUE(hero(1002).autoRecruit);
    // The flag is checked on both sides: the client's hero above and the server's own set here.
    EXPECT_TRUE(player().state<sandbox::Heroes>().autoRecruiting.contains(1002));
    EXPECT_EQ(idle(), before + 10);
    // Soldiers cost and return idle soldiers alone: the troops that training adds to and healing frees into.
    EXPECT_EQ(CFairyManager::singleton()->getNormalFairyNum(static_cast<int>(AttributeNumber::ReserveSoldiers)),
              before + 10);
    // Three counts must agree on the same number: the player's attribute, the client's troop
    // manager and the server's idle troops.
    EXPECT_EQ(sandbox::idleTroops(player(), static_cast<int>(AttributeNumber::ReserveSoldiers)), before + 10);
    EXPECT_EQ(row(1002).getSoldierChange(), 0) << "the rows settle on what the server sent";
}

TEST_F(WallJourney, TheFillSharesTheIdleSoldiersInListOrderAndBuysTheRestForGold)
{
    // Two heroes lack 80 each and the other two are full, so 160 soldiers are wanted while 100 are
    // idle.
    leaveMissing(1001, 80);
    leaveMissing(1002, 80);
    leaveMissing(1003, 0);
    leaveMissing(1006, 0);
    sandbox::setAttribute(player(), AttributeNumber::ReserveSoldiers, 100);
    enterCity();
    openWall();
    const std::vector<int> listed = wall().getListedHeroes();
    // The shares below depend on list order: hero 1001 has to be served first.
    ASSERT_EQ(listed.front(), 1001);
    tap("m_pImgFill");
    settle();
    ASSERT_TRUE(isOpen<WallRequestArmyUI>());
    const WallFill& fill = WallRequestArmyUI::_getDialog()->getFill();
    // Hero 1001 takes its full 80 of the 100, which leaves 20 for hero 1002. The 60 still missing
    // there fall to gold.
    EXPECT_EQ(fill.reserve, (std::map<int32_t, int32_t>{{1001, 80}, {1002, 20}}));
    EXPECT_EQ(fill.gold, (std::map<int32_t, int32_t>{{1002, 60}}));
    // The total counts both parts, 80 + 20 from the idle soldiers and 60 for gold.
    EXPECT_EQ(textOf("m_pTextArms_Num"), "160");
    EXPECT_EQ(textOf("m_pTextTotal_Arms"), "Idle soldiers: 100");
    EXPECT_TRUE(isShown("m_pPanel_2"));
    EXPECT_FALSE(isShown("m_pBtnOk"));
    EXPECT_GT(WallRequestArmyUI::_getDialog()->getGoldCost(), 0);
    shot("wall-fill");

    server.forgetReceived();
    tap("m_pBtnGold");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    // Closing the question must send nothing and leave the fill dialog open for a second try.
    tap("m_pBtnClose");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_HERO_RECRUIT_ARMIES>(), 0u);
    ASSERT_TRUE(isOpen<WallRequestArmyUI>());

    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);
    tap("m_pBtnGold");
    tap("m_pButtonConfirm");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_HERO_RECRUIT_ARMIES>(), 1u);
    const CMSG_HERO_RECRUIT_ARMIES sent = server.last<CMSG_HERO_RECRUIT_ARMIES>();
    EXPECT_TRUE(sent.useGold);
    // One request carries both parts merged per hero, so hero 1002 stands at 20 + 60 = 80.
    EXPECT_EQ(sent.counts, (std::map<int32_t, int32_t>{{1001, 80}, {1002, 80}}));
    EXPECT_FALSE(isOpen<WallRequestArmyUI>());
    EXPECT_EQ(hero(1001).getArmyPercent(), 1.F);
    EXPECT_EQ(hero(1002).getArmyPercent(), 1.F);
    EXPECT_EQ(idle(), 0);
    EXPECT_LT(GetMainPlayer()->getValue(AttributeNumber::Gold), gold);
}

TEST_F(WallJourney, AFillWithNothingMissingSendsAnEmptyListWithoutGold)
{
    // With all four heroes full, the plan has neither an idle nor a gold part, so the plain button
    // is shown in place of the gold panel.
    for (const int heroId : {1001, 1002, 1003, 1006})
        leaveMissing(heroId, 0);
    enterCity();
    openWall();
    tap("m_pImgFill");
    settle();
    EXPECT_TRUE(isShown("m_pBtnOk"));
    EXPECT_FALSE(isShown("m_pPanel_2"));
    server.forgetReceived();
    tap("m_pBtnOk");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_HERO_RECRUIT_ARMIES>(), 1u);
    // The request goes out even with nothing to fill; its list is simply empty.
    EXPECT_TRUE(server.last<CMSG_HERO_RECRUIT_ARMIES>().counts.empty());
    EXPECT_FALSE(server.last<CMSG_HERO_RECRUIT_ARMIES>().useGold);
}

TEST_F(WallJourney, ASliderStopsAtWhatTheIdleSoldiersPayAndAtTheDefenceMinimum)
{
    // Room for 300 more soldiers keeps the capacity out of play: a raise by 200 is held back by
    // the 50 idle soldiers alone.
    leaveMissing(1001, 300);
    sandbox::setAttribute(player(), AttributeNumber::ReserveSoldiers, 50);
    enterCity();
    const ClientHeroInfo& leader = hero(1001);
    const int current = leader.soldierAmount;
    const int minimum = wallDefenceMinimum(leader);
    // Without a gap above the minimum, the lowering checks below would prove nothing.
    ASSERT_GT(current, minimum);
    EXPECT_EQ(wallSliderStop(leader, current, current + 200, 50), current + 50);
    // Of the 50 idle soldiers 20 are already used by the raise, so the remaining 30 lead to the
    // same stop at 50 above the start.
    EXPECT_EQ(wallSliderStop(leader, current + 20, current + 200, 30), current + 50);
    // Without the idle soldiers known a raise goes nowhere, and never below where it was.
    EXPECT_EQ(wallSliderStop(leader, current + 20, current + 200, std::nullopt), current + 20);
    // Lowering needs no idle soldiers; the defence minimum is its limit, even when zero is asked
    // for.
    EXPECT_EQ(wallSliderStop(leader, current, 0, 50), minimum);
    EXPECT_EQ(firstAmount({}), 0);
    // The first change gives back 10 and the second costs 5, so 50 + 10 - 5 = 55.
    EXPECT_EQ(projectedIdleSoldiers(50, {{-10, {}, {{12, 10}}}, {5, {{12, 5}}, {}}}), 55);

    openWall();
    engine::Slider& slider = *row(1001).findController<engine::Slider>("m_pSlider");
    dragBy("m_pListView/m_pSlider", {-600, 0});
    // The slider's percent holds a number of soldiers here, so it compares directly with the
    // minimum.
    EXPECT_EQ(slider.getPercent(), minimum) << "a drag to the far left stops at the defence minimum";
    // This drag starts from the minimum, yet the stop is still counted from the hero's saved
    // amount: the soldiers just released can be taken back, plus the 50 idle ones.
    dragBy("m_pListView/m_pSlider", {600, 0});
    EXPECT_EQ(slider.getPercent(), current + 50) << "a drag to the far right stops at what the idle soldiers pay";
}

TEST_F(WallJourney, ChangesSurviveAReportOfOtherHeroesAndALaterIdleCountAndGoWithAViewSwitch)
{
    enterCity();
    openWall();
    const int raised = hero(1002).soldierAmount + 10;
    row(1002).onSliderCallback(raised);
    ASSERT_EQ(row(1002).getSoldierChange(), 10);

    // An empty report names no hero, so it must not reset the row's pending raise.
    push(CMSG_HERO_INFO());
    EXPECT_EQ(row(1002).getSoldierChange(), 10) << "a report of no listed hero keeps the rows";
    EXPECT_TRUE(isShown("Button_1"));

    CMSG_SYN_ATTRIBUTE_CHANGE idleNow;
    idleNow.attribute = AttributeNumber::ReserveSoldiers;
    idleNow.value = 300;
    push(idleNow);
    // The new count of 300 replaces the old base, and the pending 10 are taken off again.
    EXPECT_EQ(wall().getProjectedIdle(), 290) << "the pending raise still counts";

    tap("m_pButton_6");
    EXPECT_EQ(wall().getSelectedView(), WallUI::kHeroesAtHome);
    // Switching the view drops unsaved changes, which also brings the view switch back.
    EXPECT_FALSE(wall().isSoldiersPending());
    EXPECT_FALSE(isShown("Button_1"));
    EXPECT_TRUE(isShown("m_pPanelSwitching_Open"));
}

TEST_F(WallJourney, DismissingAllAsksAndSendsWhatLiesAboveEachMinimum)
{
    enterCity();
    openWall();
    // Planned before the tap, because after the dismissal no hero stands above the minimum and the
    // plan would be empty.
    const std::vector<std::pair<int32_t, int32_t>> excess = planDismissAll(wall().getListedHeroes());
    ASSERT_FALSE(excess.empty());
    server.forgetReceived();
    tap("m_pImgDismiss_All");
    ASSERT_TRUE(shows(text("build_ui_wall_def_free_note")));
    shot("wall-dismiss-all");
    tap("m_pButtonConfirm");
    awaitReplies();
    // One message goes out per hero with an excess; heroes already at their minimum get none.
    EXPECT_EQ(server.count<CMSG_HERO_DISMISS_ARMY>(), excess.size());
    for (const auto& [heroId, count] : excess)
        EXPECT_EQ(hero(heroId).soldierAmount, wallDefenceMinimum(hero(heroId)));
}

TEST_F(WallJourney, TheLockedPanelListsTheHeroesNotYetWon)
{
    enterCity();
    openWall();
    tap("m_pPanelSwitching_Open");
    // The switch gets a second to finish before either list is looked for; the way back below gets
    // the same.
    advance(1s);
    EXPECT_TRUE(isShown("m_pLayerLock"));
    EXPECT_FALSE(isShown("m_pListView"));
    shot("wall-locked");
    tap("m_pPanelSwitching_Lock");
    advance(1s);
    EXPECT_TRUE(isShown("m_pListView"));
}

TEST_F(WallJourney, AFinishedTrainingBatchMarksTheTrainShortcutWhichThenCollects)
{
    enterCity();
    CMSG_PRODUCE_CHANGE done;
    done.change = TrainingChange::Started;
    // A batch reported as started with no seconds left already counts as finished. It is pushed
    // before the wall opens, so the dialog has to pick the state up on opening.
    done.batch = {.slot = 56, .troopType = 12, .count = 10, .secondsLeft = 0};
    push(done);
    openWall();
    // The child with this tag is the mark on the shortcut.
    ASSERT_NE(control<engine::Node>("m_pImgTrain").getChildByTag(1149), nullptr);
    shot("wall-troops-ready");
    server.forgetReceived();
    tap("m_pImgTrain");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_PRODUCE_OVER_REQUEST>(), 1u);
    // With a batch ready, the tap collects it instead of opening the training dialog.
    EXPECT_FALSE(isOpen<CFairyingUI>());
}
