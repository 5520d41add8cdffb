/*
 * Checks two dialogs: the tips that compare a building's old and new level and name what it opens,
 * and the rewards of a level reached. The first two tests get the tips by a real upgrade of the
 * foot camp that the fixture places; the others call `showUI` with a type or kind and the level
 * reached, and the dialog works out the level before it. The reward dialog also takes further
 * entries from a waiting queue in `CBuildingDataManager`, one for each tap on its button. The
 * helpers of the fixture read rows, icons and flying cells from the open dialogs.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/levelup/CBuildingUpTipsUI.h"
#include "UI/shop/levelup/CUpRewardUI.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/hero/HeroConfig.h"
#include "config/item/ItemConfig.h"
#include "config/quest/CUpRewardConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "net/messages/city.h"

namespace {

// The foot camp's slot; the fixture fills it.
constexpr int kWalkSlot = 28;
// Left empty by the fixture: it is the free slot where the first test expects the stables to be
// offered.
constexpr int kHorseSlot = 29;

/// The sample city with a foot camp of the first level beside its town hall of the third.
struct LevelUp : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Written into the sandbox before `enterCity`, so the camp stands when the city is first
        // shown.
        sandbox::Building& camp = player().state<sandbox::City>().buildings[kWalkSlot];
        camp.type = BuildingType::WalkTroops;
        camp.level = 1;
        enterCity();
        server.forgetReceived();
    }

    static engine::ListView& rows() { return control<engine::ListView>("m_pListView"); }
    /// The texts of a comparison row: label, before, after.
    static std::vector<std::string> row(int index)
    {
        // An index beyond the list throws from `at`. A cell of another kind gives an empty vector,
        // which then fails the comparison with the expected texts.
        const auto* cell = dynamic_cast<const CBuidlingTipLevelCell*>(rows().getItems().at(size_t(index)).get());
        if (!cell)
            return {};
        return {textOf(cell->findController<engine::Node>("m_pText_Lv")),
                textOf(cell->findController<engine::Node>("m_pText_Lv_Now")),
                textOf(cell->findController<engine::Node>("m_pText_Lv_Next"))};
    }
    /// The icons of the opened things that a panel holder of the tips shows.
    static std::vector<engine::Node*> icons(int holder)
    {
        std::vector<engine::Node*> found;
        // Walks everything below the holder and keeps the order of the walk, which `opened` and
        // the taps on the front or back icon depend on.
        CUIWalkForNodes(CBuildingUpTipsUI::_getDialog()->getPanelHolder(holder), [&](engine::Node* node) {
            if (node->getName() == "m_pImgBuild")
                found.push_back(node);
        });
        return found;
    }
    /// Their names.
    static std::vector<std::string> opened(int holder)
    {
        std::vector<std::string> names;
        // The name isn't part of the icon: it is a sibling, reached through the common parent.
        for (engine::Node* icon : icons(holder))
            names.push_back(textOf(icon->getParent()->getChildByName("m_pText_Lv")));
        return names;
    }
    static size_t flyingRewards()
    {
        size_t cells = 0;
        // Looks at the direct children of the effect layer and counts the reward cells among them;
        // the list is copied for the loop.
        for (const auto& child : engine::Node::Children(UIManager::singleton()->getEffectLayer()->getChildren()))
            cells += dynamic_cast<const RewardCell*>(child.get()) ? 1 : 0;
        return cells;
    }
};

} // namespace

// Follows an upgrade through the timed way: started by a button, finished by the clock, and
// answered by the tips without another tap.
TEST_F(LevelUp, AnUpgradeThatEndsShowsWhatItsLevelBringsAndTakesThePlayerToTheNewBuilding)
{
    // Gives the city what the upgrade costs.
    fillStores();
    awaitReplies();
    tapBuilding(kWalkSlot);
    tapMenu(OPERATE_UPGRADE);
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    tap("m_pBtnBuildonce");
    awaitReplies();
    EXPECT_FALSE(isOpen<CBuildingUpTipsUI>()) << "not before the work ends";
    // Longer than the work takes, so the upgrade has ended when the replies arrive.
    advance(2h);
    awaitReplies();
    ASSERT_TRUE(isOpen<CBuildingUpTipsUI>());
    settle();
    EXPECT_EQ(CBuildingUpTipsUI::m_path, "ui/main_level_up_7.csb") << "the level opens buildings only";
    EXPECT_EQ(CBuildingUpTipsUI::_getDialog()->getLevel(), 2);
    EXPECT_EQ(textOf("m_pTextName"), text("building_name_28"));
    ASSERT_EQ(rows().getItemCount(), 2);
    // The two figures belong to levels 1 and 2: the bonus goes from 2% to 4%, and the row below
    // from 1 to 2.
    EXPECT_EQ(row(0), (std::vector<std::string>{text("build_soldier_walk_info_up_att"), "2%", "4%"}));
    EXPECT_EQ(row(1), (std::vector<std::string>{text("build_soldier_walk_info_up_lv"), "1", "2"}));
    // This layout has just buildings to show, so they are in holder 1; the town hall's layout puts
    // functions there and the buildings in holder 2.
    EXPECT_EQ(opened(1), (std::vector<std::string>{text("building_name_29")}));
    shot("upgrade-tips");

    // The city has no stables: the tap scrolls to their free slot and offers them there.
    ASSERT_EQ(icons(1).size(), 1U);
    tap(icons(1).front());
    // The tips close with the tap itself, while the building's dialog comes after the scroll, for
    // which the two seconds are given.
    EXPECT_FALSE(isOpen<CBuildingUpTipsUI>());
    advance(2s);
    settle();
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    EXPECT_EQ(CNewBuildingDetail::_getDialog()->getIndex(), kHorseSlot);
}

TEST_F(LevelUp, TheCitysNoteAndPowerRiseWaitForTheNewLevelsTipsToClose)
{
    fillStores();
    awaitReplies();
    tapBuilding(kWalkSlot);
    tapMenu(OPERATE_UPGRADE);
    // Done at once for gold, the city shows its note of the new level and the power's rise as the tips open.
    sandbox::setAttribute(player(), AttributeNumber::Gold, 100'000);
    // Buying the end needs a confirmation but no time, so the tips open without the clock being
    // moved.
    tap("m_pBtnBuildnow");
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_TRUE(isOpen<CBuildingUpTipsUI>());
    const std::string note = text("building_name_28") + " has reached level 2!";
    const std::string power = text("powerup_display_text");
    // Looks ten times within the first second, as a note that comes and goes between two distant
    // looks would be missed.
    for (int tenth = 0; tenth < 10; ++tenth) {
        advance(100ms);
        EXPECT_FALSE(shows(note)) << "the note lies over the tips at " << tenth << "/10 s";
        EXPECT_FALSE(shows(power)) << "the power's rise lies over the tips at " << tenth << "/10 s";
    }
    shot("upgrade-tips-alone");
    // Closing the tips lets the held note and the power's rise through; both must appear within
    // 200 ms.
    CBuildingUpTipsUI::closeUI();
    advance(200ms);
    EXPECT_TRUE(shows(note)) << "the note comes once the tips have gone";
    EXPECT_TRUE(shows(power));
}

TEST_F(LevelUp, ATownHallLevelComparesItsFiguresAndOpensFunctionsAndBuildings)
{
    // Level 4 is the level reached, so each row compares level 3 with level 4. The dialog is shown
    // directly and no upgrade is played.
    CBuildingUpTipsUI::showUI(false, {.type = BuildingType::TownHall, .level = 4});
    ASSERT_TRUE(isOpen<CBuildingUpTipsUI>());
    settle();
    EXPECT_EQ(CBuildingUpTipsUI::m_path, "ui/main_level_up_3.csb");
    ASSERT_EQ(rows().getItemCount(), 3);
    const HeroConfig& heroes = *HeroConfig::singleton();
    // The heroes' highest levels are read from the configuration for 3 and 4, so this row follows
    // the table; the other two rows are fixed figures.
    EXPECT_EQ(row(0), (std::vector<std::string>{text("build_ui_info_up_maxlv"),
                                                std::to_string(heroes.getHeroMaxLevelByHomeLevel(3)),
                                                std::to_string(heroes.getHeroMaxLevelByHomeLevel(4))}));
    EXPECT_EQ(row(1), (std::vector<std::string>{text("build_ui_info_up_buildlv"), "3", "4"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{text("build_ui_info_up_exp"), "30", "40"}));
    EXPECT_EQ(opened(1), (std::vector<std::string>{text("feature_name_8"), text("feature_name_10")}));
    EXPECT_EQ(opened(2), (std::vector<std::string>{text("building_name_27"), text("building_name_31")}));
    shot("upgrade-tips-town-hall");

    // A second show replaces what the first one put up.
    CBuildingUpTipsUI::showUI(false, {.type = BuildingType::TownHall, .level = 4});
    // Still three rows and two entries: a show that added to the old content would give six and
    // four.
    EXPECT_EQ(rows().getItemCount(), 3);
    EXPECT_EQ(opened(1).size(), 2U);

    // A feature without an action does nothing and keeps the tips open.
    tap(icons(1).back());
    // `back` is the second function, `feature_name_10`, the one without an action.
    EXPECT_TRUE(isOpen<CBuildingUpTipsUI>());
}

TEST_F(LevelUp, LevelsThatOpenNothingOrHaveNoRowsUseTheirOwnLayout)
{
    // A level without a tips row opens nothing.
    CBuildingUpTipsUI::showUI(false, {.type = BuildingType::Farm, .level = 2});
    // A missing tips row keeps the dialog closed. That differs from level 11 below, where the
    // dialog opens with an empty list.
    EXPECT_FALSE(isOpen<CBuildingUpTipsUI>());

    CBuildingUpTipsUI::showUI(false, {.type = BuildingType::WalkTroops, .level = 3});
    ASSERT_TRUE(isOpen<CBuildingUpTipsUI>());
    settle();
    EXPECT_EQ(CBuildingUpTipsUI::m_path, "ui/main_level_up_8.csb");
    ASSERT_EQ(rows().getItemCount(), 2);
    // The figure before level 3 is the 4% that the first test sees as the result of level 2.
    EXPECT_EQ(row(0)[1], "4%");
    shot("upgrade-tips-nothing-new");
    CBuildingUpTipsUI::closeUI();
    // Two frames between closing and the next show, so the second dialog doesn't meet the first
    // one.
    step(2);

    // The town hall's function rows end at the tenth level: the eleventh compares nothing.
    CBuildingUpTipsUI::showUI(false, {.type = BuildingType::TownHall, .level = 11});
    ASSERT_TRUE(isOpen<CBuildingUpTipsUI>());
    EXPECT_EQ(CBuildingUpTipsUI::m_path, "ui/main_level_up_8.csb");
    EXPECT_EQ(rows().getItemCount(), 0);
    EXPECT_EQ(textOf("m_pTextName"), text("building_name_1"));
}

TEST_F(LevelUp, AGoToWithoutABuildingOrAFreeSlotOnlyCloses)
{
    CBuildingUpTipsUI::showUI(false, {.type = BuildingType::TownHall, .level = 4});
    ASSERT_TRUE(isOpen<CBuildingUpTipsUI>());
    // The scroll position is kept to prove afterwards that the city didn't move.
    const engine::Vec2 view = city().getScrollView()->getContainer()->getPosition();
    // No slot of the city takes this type.
    goToBuilding(static_cast<BuildingType>(40));
    // The tips close even though there is nowhere to go; then neither a scroll nor a building
    // dialog follows.
    EXPECT_FALSE(isOpen<CBuildingUpTipsUI>());
    advance(2s);
    EXPECT_EQ(city().getScrollView()->getContainer()->getPosition(), view);
    EXPECT_FALSE(isOpen<CNewBuildingDetail>());

    // The standing town hall is tapped where it stands.
    goToBuilding(BuildingType::TownHall);
    advance(2s);
    // For a building that already stands the go-to ends in its ring menu, not in the dialog that
    // offers a new one.
    EXPECT_NE(city().getPopMenu(), nullptr) << "its ring menu is open";
}

// Builds the cells on their own, outside the dialog, to feed them lists and figures that are
// chosen for their edge cases.
TEST_F(LevelUp, PanelsShowOneOrTwoEntriesAndPercentsKeepTheirDecimals)
{
    CBuidlingTipActiveBigCell* three = CBuidlingTipActiveBigCell::create();
    // Three ids are more than a panel shows: nothing is put into `m_pNode_1`, while the title is
    // still set.
    three->refresh(CBuidlingTipActiveBigCell::kFunctions, {3, 7, 9});
    EXPECT_TRUE(three->findController<engine::Node>("m_pNode_1")->getChildren().empty());
    EXPECT_EQ(textOf(three->findController<engine::Node>("m_pText_Lv")), text("openlv_function"));

    CBuidlingTipActiveBigCell* one = CBuidlingTipActiveBigCell::create();
    // A single entry goes to `m_pNode_2` and leaves `m_pNode_1` empty.
    one->refresh(CBuidlingTipActiveBigCell::kFunctions, {7});
    EXPECT_TRUE(one->findController<engine::Node>("m_pNode_1")->getChildren().empty());
    EXPECT_EQ(one->findController<engine::Node>("m_pNode_2")->getChildren().size(), 1U);

    CBuidlingTipActiveBigCell* skipped = CBuidlingTipActiveBigCell::create();
    // The places follow the length of the list, not the number of known ids: two ids mean
    // `m_pNode_1` and `m_pNode_3`. As 99 is skipped, 7 moves up into the first and the other stays
    // empty.
    skipped->refresh(CBuidlingTipActiveBigCell::kFunctions, {99, 7});
    EXPECT_EQ(skipped->findController<engine::Node>("m_pNode_1")->getChildren().size(), 1U) << "99 has no row";
    EXPECT_TRUE(skipped->findController<engine::Node>("m_pNode_3")->getChildren().empty());

    CBuidlingTipLevelCell* cell = CBuidlingTipLevelCell::create();
    // 1500 / 100 is 15 and is written without decimals; 1250 / 100 is 12.5 and gets two, "12.50%".
    // A null label is accepted.
    cell->refreshPercent(nullptr, 1500 / 100.0f, 1250 / 100.0f);
    EXPECT_EQ(textOf(cell->findController<engine::Node>("m_pText_Lv_Now")), "15%");
    EXPECT_EQ(textOf(cell->findController<engine::Node>("m_pText_Lv_Next")), "12.50%");
    // The same cell is filled again, so the plain number must replace the percent. Thousands are
    // grouped.
    cell->refreshNum(nullptr, 12'345, 3);
    EXPECT_EQ(textOf(cell->findController<engine::Node>("m_pText_Lv_Now")), "12,345");
}

// Runs through a series of three: the lord's level 2 is shown directly, and two more entries wait
// in the queue. Each tap on the button takes the next entry, and the tap that finds the queue
// empty closes the dialog.
TEST_F(LevelUp, ALordLevelUpShowsItsRewardsAndTheWaitingOnesFollowInTurn)
{
    CUpRewardUI::showUI(false, {.level = 2, .kind = 0});
    ASSERT_TRUE(isOpen<CUpRewardUI>());
    settle();
    CUpRewardUI& dialog = *CUpRewardUI::_getDialog();
    EXPECT_EQ(textOf("m_pTextName"), text("up_reward_title_1"));
    EXPECT_EQ(textOf("m_pTextPrevious_Level"), "Lv. 1");
    EXPECT_EQ(textOf("m_pTextNext_Level"), "Lv. 2");
    const std::vector<NumberValue>& lord = *CUpRewardConfig::singleton()->getLordReward(2);
    ASSERT_EQ(dialog.getPanels().size(), size_t{CUpRewardUI::kPanels});
    // The panels are fixed in number and filled from the front; those beyond the rewards are
    // hidden.
    for (size_t i = 0; i < dialog.getPanels().size(); ++i)
        EXPECT_EQ(dialog.getPanels()[i]->isVisible(), i < lord.size()) << i;
    EXPECT_EQ(textOf("m_pPanelItem_0/m_pTextBox"),
              text(ItemConfig::singleton()->getItemInofByID(lord[0].first)->NameID));
    shot("level-up-reward");

    // A reference to the live queue, so its size shows when the dialog takes an entry.
    std::deque<UpRewardEntry>& waiting = CBuildingDataManager::singleton()->getUpRewardData();
    waiting.push_back({.level = 3, .kind = UpRewardEntry::kCity});
    waiting.push_back({.level = 99, .kind = 3});
    tap("m_pBtnReceive");
    EXPECT_EQ(flyingRewards(), lord.size()) << "the closing dialog's rewards fly in";
    ASSERT_TRUE(isOpen<CUpRewardUI>());
    EXPECT_EQ(CUpRewardUI::_getDialog()->getLevel(), 3);
    // The entry leaves the queue when its dialog opens, not when its rewards are received: level 3
    // is on screen and one entry is left.
    EXPECT_EQ(waiting.size(), 1U);
    step(2);
    settle();
    EXPECT_EQ(textOf("m_pTextName"), text("up_reward_title_2"));
    EXPECT_EQ(textOf("m_pTextPrevious_Level"), "Lv. 2");
    advance(5s);
    shot("level-up-reward-city");
    tap("m_pBtnReceive");
    ASSERT_TRUE(isOpen<CUpRewardUI>());
    // The last entry is on screen now, so an empty queue doesn't yet mean that the series is over.
    EXPECT_TRUE(waiting.empty());
    step(2);
    // Kind 3 is the lord's, and level 99 has no row: no cells.
    EXPECT_EQ(textOf("m_pTextName"), text("up_reward_title_1"));
    for (engine::Widget* panel : CUpRewardUI::_getDialog()->getPanels())
        EXPECT_FALSE(panel->isVisible());
    advance(5s);
    // Counted right before the tap, so the check below measures what this tap adds.
    const size_t before = flyingRewards();
    tap("m_pBtnReceive");
    EXPECT_FALSE(isOpen<CUpRewardUI>());
    EXPECT_EQ(flyingRewards(), before) << "the last of a series flies nothing";
}

TEST_F(LevelUp, RewardsPlaceOnlyWhenAllFitAndAnIdOutsideTheTableLeavesAnEmptyCell)
{
    // Level 99 has no rewards, so the dialog opens with its panels hidden and `initList` can be
    // tried on an empty one.
    CUpRewardUI::showUI(false, {.level = 99, .kind = 0});
    ASSERT_TRUE(isOpen<CUpRewardUI>());
    CUpRewardUI& dialog = *CUpRewardUI::_getDialog();
    // More entries than there are panels. The list is then refused as a whole; the first ones are
    // not shown in part.
    const std::vector<NumberValue> eleven(11, NumberValue{4001, 1});
    dialog.initList(&eleven);
    for (engine::Widget* panel : dialog.getPanels())
        EXPECT_FALSE(panel->isVisible());
    // A null list is accepted, and the dialog can be filled after it.
    dialog.initList(nullptr);
    // The first id isn't in the item table, the second is. The unknown one keeps its place, so the
    // panel is visible but has no name and no item, and the known one stays in the second panel
    // instead of moving up.
    const std::vector<NumberValue> rewards = {{999'999, 1}, {4001, 2}};
    dialog.initList(&rewards);
    EXPECT_TRUE(dialog.getPanels()[0]->isVisible());
    EXPECT_EQ(textOf("m_pPanelItem_0/m_pTextBox"), "");
    EXPECT_TRUE(control<engine::Node>("m_pPanelItem_0/m_pItem").getChildren().empty());
    // An item that the player holds none of still shows.
    EXPECT_FALSE(textOf("m_pPanelItem_1/m_pTextBox").empty());
    EXPECT_FALSE(control<engine::Node>("m_pPanelItem_1/m_pItem").getChildren().empty());
}
