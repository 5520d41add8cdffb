/*
 * Runs the dialogs that raise a hero's level, skill, soldiers and soldier skills, with no server
 * behind them. Heroes, items, buildings and attributes are fed in as encoded messages through the
 * message subject, and the data managers and open dialogs react as they would to real ones. A test
 * usually sets the state, opens a dialog, lets it settle, presses something and reads labels,
 * sliders or the dialog's preview. Nothing answers a request, so a test that needs an answer
 * dispatches the hero's update itself. The managers must exist before a message is dispatched, or
 * its data has no one to reach.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/RichText.h"
#include "Engine/widgets/Slider.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroCampsite.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/growth/ArmySkillUpgradUI.h"
#include "UI/hero/growth/ArmyUpgradUI.h"
#include "UI/hero/growth/HeroSkillUpgread.h"
#include "UI/hero/growth/HeroUpgreadItemCell.h"
#include "UI/hero/growth/HeroUpgreadItemUI.h"
#include "UI/hero/growth/RecruitArmyUI.h"
#include "base/core/DataStream.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"
#include "net/messages/player.h"

using namespace sample;

namespace {

// The middle of the three experience items: the grid lists it between the big and the small one.
constexpr int kMiddleExp = 4002;

/// The growth dialogs over a hand-fed hero and bag; without a town hall the heroes' cap is level 3.
struct HeroGrowth : UiTest {
    using UiTest::UiTest;

    // The two managers are created before the first hero and bag go out, since the messages are
    // the way their data arrives. A test may send either again to change what it starts from.
    void SetUp() override
    {
        UiTest::SetUp();
        HeroDataManager::singleton();
        ItemManager::singleton();
        giveHero(hero(kHeroAldric, 1, 0));
        giveItems({{kSmallExperience, 12}, {kMiddleExp, 3}, {kBigExperience, 1}});
    }

    // One star, skill level 1 and ten soldiers with the first of four soldier skills learnt. Tests
    // change single fields of this before sending it, so the numbers they expect start from here.
    static HeroInfo hero(int heroId, int level, int exp)
    {
        HeroInfo info;
        info.heroID = heroId;
        info.star = 1;
        info.level = level;
        info.exp = exp;
        info.skillLevel = 1;
        info.army = {.soldierID = 1, .level = 1, .amount = 10, .skillLevels = {1, 0, 0, 0}};
        return info;
    }
    // The frame is a temporary that lives until the end of the dispatch statement, so whoever
    // handles the message must take what it needs before dispatch returns. The other helpers send
    // their messages the same way.
    static void giveHero(const HeroInfo& info)
    {
        CMSG_HERO_INFO message;
        message.heroes = {info};
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }
    static void setAttribute(AttributeNumber attribute, int64_t value)
    {
        // Called for its effect: the user manager has to exist before the message goes out. SetUp
        // does not create it, so the helper does.
        CUserManager::singleton();
        CMSG_SYN_ATTRIBUTE_CHANGE message;
        message.attribute = attribute;
        message.value = value;
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }
    /// The soldiers' training ground, which their skills ask for.
    static void raiseTrainingGround(int16_t level)
    {
        CBuildingDataManager::singleton();
        CMSG_BUILDING_INFO message;
        message.buildings = {{.slot = 20, .type = BuildingType(28), .level = level}};
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }
    static void raiseTownHall(int16_t level)
    {
        CBuildingDataManager::singleton();
        CMSG_BUILDING_INFO message;
        message.buildings = {{.slot = 1, .type = BuildingType::TownHall, .level = level}};
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }
    /// What the rich text laid over a label reads.
    static std::string richTextOf(std::string_view label)
    {
        // Looks at direct children and returns the first rich text. With none it gives an empty
        // string, so the caller's comparison fails and shows the difference.
        for (const engine::Ref<engine::Node>& child : engine::Node::Children(control(label).getChildren()))
            if (auto* const rich = dynamic_cast<engine::RichText*>(child.get()))
                return rich->getPlainText();
        return {};
    }
    static int rowsIn(std::string_view list) { return control<engine::ListView>(list).getItemCount(); }
    static void giveItems(std::vector<ItemCount> items)
    {
        CMSG_ITEM_INFO message;
        message.items = std::move(items);
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }
    /// The cell in a slot of the grid.
    static HeroUpgreadItemCell& cellIn(const ItemFeedGrid& grid, int slot)
    {
        // The path leads to the cell's touch area, not to the cell, so the loop climbs the parents
        // until one of them is a cell. Both failures throw, which ends the test with a reason
        // instead of handing back a null reference.
        engine::Widget* const area = grid.findInCell("idx/" + std::to_string(slot) + "/m_pLayerBtn");
        if (!area)
            throw std::runtime_error("no cell in slot " + std::to_string(slot));
        for (engine::Node* node = area; node; node = node->getParent())
            if (auto* const cell = dynamic_cast<HeroUpgreadItemCell*>(node))
                return *cell;
        throw std::runtime_error("not in a cell");
    }
    // A template because the level and the skill dialog are different classes that both offer
    // grid().
    template <class Dialog>
    static HeroUpgreadItemCell& cellAt(const Dialog& dialog, int slot)
    {
        return cellIn(dialog.grid(), slot);
    }
    HeroUpgreadItemUI& openLevelUp()
    {
        HeroUpgreadItemUI::showUI(false, {.heroId = kHeroAldric});
        settle();
        return *HeroUpgreadItemUI::_getDialog();
    }
};

} // namespace

// Empty slots hold item ID 0. They must make up at least one whole row and also complete the last
// one: with 4 columns, 3 items need 5 empties, as 3 + 4 = 7 does not divide by 4.
TEST_F(HeroGrowth, TheLevelUpGridListsExperienceItemsByWorthThenAtLeastAFullEmptyRow)
{
    const HeroUpgreadItemUI& dialog = openLevelUp();
    const ItemFeedGrid& grid = dialog.grid();
    ASSERT_GE(grid.columns(), 1);
    // Asserted rather than expected, because the next check reads three elements from the start of
    // the list.
    ASSERT_EQ(grid.itemCount(), 3U);
    EXPECT_EQ(std::vector(grid.itemIds().begin(), grid.itemIds().begin() + 3),
              (std::vector{kBigExperience, kMiddleExp, kSmallExperience}));
    const size_t empties = grid.itemIds().size() - 3;
    EXPECT_GE(empties, static_cast<size_t>(grid.columns()));
    EXPECT_EQ(grid.itemIds().size() % static_cast<size_t>(grid.columns()), 0U);
    EXPECT_FALSE(isShown("m_pTextHerokills"));
    EXPECT_FALSE(isShown("m_pLoadingBar_1"));
    EXPECT_EQ(textOf("m_pTextLv_Now"), "Level 1");
    EXPECT_EQ(textOf("m_pTextExpNum"), "0 / 100");
    EXPECT_EQ(cellAt(dialog, 2).getItemID(), kSmallExperience);
    EXPECT_EQ(cellAt(dialog, 3).getItemID(), 0) << "an empty slot";
    EXPECT_EQ(textOf(dialog.grid().findInCell("idx/2/m_pTextItem_Num")), "x12");
    shot("hero-level-up");

    // No frame passes between the request and the check, so for a cell that is already built the
    // callback must run inside the call. For a row not built the call returns false.
    bool found = false;
    HeroUpgreadItemUI::_getDialog()->getWidgetAsync("idx/0/m_pLayerBtn", [&](engine::Widget*) { found = true; });
    EXPECT_TRUE(found);
    EXPECT_FALSE(HeroUpgreadItemUI::_getDialog()->getWidgetAsync("idx/400/m_pLayerBtn", {})) << "a row not built";
}

TEST_F(HeroGrowth, PicksPreviewTheLevelReachedAndStopAtTheTownHallsCap)
{
    HeroUpgreadItemUI& dialog = openLevelUp();
    HeroUpgreadItemCell& big = cellAt(dialog, 0);
    // Level 1 takes 100 of the 2,000, level 2 takes 300 and level 3 is full at 600, which leaves
    // 1,000 over. That is less than one whole item, so the single pick stays.
    big.onAddPressed(0);
    EXPECT_EQ(big.getSelectedCount(), 1);
    EXPECT_EQ(dialog.selection().at(kBigExperience), 1);
    // 2,000 experience passes level 2 and fills the capped level 3 to its 600.
    EXPECT_EQ(dialog.preview(), (GrowthPoint{3, 600}));
    // The bar and its labels run to the preview over time, so they are read after a second, while
    // preview() is right at once.
    advance(1s);
    EXPECT_EQ(textOf("m_pTextLv_Now"), "Level 3");
    EXPECT_EQ(textOf("m_pTextExpNum"), "600 / 600");
    EXPECT_TRUE(isShown("m_pLoadingBar_1"));
    EXPECT_FALSE(isShown("m_pLoadingBar"));
    EXPECT_EQ(textOf(dialog.grid().findInCell("idx/0/m_pTextItem_Num")), "1 / 1");
    shot("hero-level-up-picked");

    // The level is full and the town hall too low for the next one.
    HeroUpgreadItemCell& small = cellAt(dialog, 2);
    small.onAddPressed(0);
    // The refused item must leave no trace: neither a count on its cell nor an entry in the
    // selection.
    EXPECT_EQ(small.getSelectedCount(), 0);
    EXPECT_FALSE(dialog.selection().contains(kSmallExperience));
    EXPECT_TRUE(shows(text("heroui_lvbag_case_fullcue")));

    big.onLessPressed(0);
    EXPECT_TRUE(dialog.selection().empty());
    advance(1s);
    EXPECT_EQ(textOf("m_pTextLv_Now"), "Level 1");
    EXPECT_FALSE(isShown("m_pLoadingBar_1")) << "an empty pick brings the real bar back";
    EXPECT_TRUE(isShown("m_pLoadingBar"));
}

// Experience is full once it fills its level while the town hall is too low for the next one, at the town hall's cap
// and below it as the level table has them: level 8 asks 3,600 and a town hall of 4 for level 9, which caps at 9.
TEST_F(HeroGrowth, ExperienceIsFullOnlyOnceItFillsALevelThatTheTownHallHolds)
{
    struct Case {
        int16_t townHall;
        int level;
        int exp;
        bool full;
    };
    // Each pair lies on both sides of full. 3,540 of level 8's 3,600 still takes an item of 100,
    // because the 40 left over go on to level 9. 4,400 has room for exactly one such item before
    // 4,500, and 2,700 likewise before 2,800.
    for (const Case& each : {Case{4, 8, 3'540, false}, Case{4, 9, 4'400, false}, Case{4, 9, 4'500, true},
                             Case{3, 7, 2'700, false}, Case{3, 7, 2'800, true}}) {
        const std::string where = "town hall " + std::to_string(each.townHall) + ", level " +
                                  std::to_string(each.level) + ", " + std::to_string(each.exp);
        raiseTownHall(each.townHall);
        giveHero(hero(kHeroAldric, each.level, each.exp));
        const ClientHeroInfo* record = HeroDataManager::singleton()->getHeroInfoByID(kHeroAldric);
        ASSERT_TRUE(record);
        // The record and the dialog must agree: the same case decides here whether the hero can
        // rise and below whether the cell takes a pick.
        EXPECT_EQ(record->canUpgreadLevel(), !each.full) << where;

        HeroUpgreadItemUI& dialog = openLevelUp();
        HeroUpgreadItemCell& small = cellAt(dialog, 2);
        ASSERT_EQ(small.getItemID(), kSmallExperience);
        small.onAddPressed(0);
        EXPECT_EQ(small.getSelectedCount(), each.full ? 0 : 1) << where;
        EXPECT_EQ(shows(text("heroui_lvbag_case_fullcue")), each.full) << where;
        // Closing drops the pick. The three seconds let the cue go away, since the fourth case
        // expects none right after the third has shown it.
        HeroUpgreadItemUI::closeUI();
        advance(3s);
    }
}

TEST_F(HeroGrowth, APickThatWouldOvershootTheCapIsTrimmedToWholeItems)
{
    // Level 2 with 250 of 300: 50 to go, then 600 in the capped level 3. Twelve items of 100 overshoot by 550.
    giveHero(hero(kHeroAldric, 2, 250));
    HeroUpgreadItemUI& dialog = openLevelUp();
    HeroUpgreadItemCell& small = cellAt(dialog, 2);
    small.onAddPressed(4);
    // 550 too much is five whole items of 100. The seven that stay give 700 for the 650 needed, so
    // the level is still full; a sixth item taken away would leave it 50 short.
    EXPECT_EQ(small.getSelectedCount(), 12 - 5);
    EXPECT_EQ(dialog.preview(), (GrowthPoint{3, 600}));
}

TEST_F(HeroGrowth, HoldingAnItemPicksMoreAndMoreUpToWhatIsHeld)
{
    HeroUpgreadItemUI& dialog = openLevelUp();
    // Two seconds are long enough to run into the cap, so the pick ends there and not at the end
    // of the bag. Ten items fit exactly, and nothing has to be trimmed.
    hold(dialog.grid().findInCell("idx/2/m_pLayerBtn"), 2s);
    // Levels 1, 2 and the capped 3 take 1,000: ten of the twelve items.
    EXPECT_EQ(cellAt(dialog, 2).getSelectedCount(), 10);
    EXPECT_EQ(dialog.preview(), (GrowthPoint{3, 600}));
}

TEST_F(HeroGrowth, TheSkillGridListsTheHerosOwnChipsFirstThenSkillBooksThenChipsOfRecruitedHeroes)
{
    // This hero joins Aldric in the roster, which lets the chip 8003 into the list. Of the five
    // kinds of item sent below, 8002 is the one left out.
    giveHero(hero(1003, 1, 0));
    giveItems({{4101, 9}, {4102, 2}, {8001, 4}, {8002, 5}, {8003, 6}});
    HeroSkillUpgread::showUI(false, {.heroId = kHeroAldric});
    settle();
    const HeroSkillUpgread& dialog = *HeroSkillUpgread::_getDialog();
    const ItemFeedGrid& grid = dialog.grid();
    ASSERT_EQ(grid.itemCount(), 4U) << "hero 1002 is still to be recruited: its chips stay out";
    EXPECT_EQ(std::vector(grid.itemIds().begin(), grid.itemIds().begin() + 4), (std::vector{8001, 4102, 4101, 8003}));
    EXPECT_GE(grid.itemIds().size() - 4, static_cast<size_t>(grid.columns()));
    EXPECT_FALSE(isShown("m_pTextNone"));
    EXPECT_TRUE(grid.findInCell("idx/0/m_pImgBest")->isVisible()) << "the hero's own chip is marked";
    // The hero's own chip counts three times the 10 that another hero's chip gives: 3 × 10 = 30.
    EXPECT_EQ(dialog.worthOf(8001), 30) << "the own-chip rate is 3";
    EXPECT_EQ(dialog.worthOf(8003), 10);
    EXPECT_EQ(textOf("m_pTextSkill_lv_1"), "Level 1");
    EXPECT_EQ(textOf("m_pTextSkill_lv_2"), "Level 2");
    EXPECT_EQ(textOf("m_pTextExpNum"), "0 / 100");
    shot("hero-skill-upgrade");
}

namespace {

/// A tablet's screen, shorter than the windows written for the phone's.
struct HeroGrowthOnATablet : HeroGrowth {
    // HeroGrowth inherits the constructors of UiTest, which lets this fixture ask for another
    // screen size. The hero and the bag still come from HeroGrowth's SetUp.
    HeroGrowthOnATablet() : HeroGrowth(Graphics::OnlyForShots, {768, 1024}) {}
};

} // namespace

TEST_F(HeroGrowthOnATablet, TheSkillWindowStandsWholeOnTheScreenWithItsGridShorter)
{
    HeroSkillUpgread::showUI(false, {.heroId = kHeroAldric});
    settle();
    shot("hero-skill-upgrade-on-a-tablet");
    // The bounds are what the director reports, not the 768 by 1024 asked for above, so they are
    // in the units that the engine lays its nodes out in.
    const engine::Rect screen({0, 0}, director().getWinSize());
    for (const char* name : {"m_pImageFrame", "m_pTextTitle", "m_pBtnClose", "m_pListView", "m_pBtnOk"})
        EXPECT_TRUE(standsInside(onScreen(control<engine::Node>(name)), screen)) << name;
    // Both can stand inside the screen and still cover each other, so the shortened list is also
    // checked against the button below it.
    EXPECT_TRUE(
        standApart(onScreen(control<engine::Node>("m_pListView")), onScreen(control<engine::Node>("m_pBtnOk"))));
    EXPECT_GT(onScreen(control<engine::Node>("m_pListView")).size.height, 200) << "room for two rows of the grid";
}

TEST_F(HeroGrowth, ASkillPickPreviewsItsLevelAndTheNextUpdateAfterSendingPlaysTheEffect)
{
    giveItems({{4101, 9}, {4102, 2}});
    HeroSkillUpgread::showUI(false, {.heroId = kHeroAldric});
    settle();
    HeroSkillUpgread& dialog = *HeroSkillUpgread::_getDialog();
    cellAt(dialog, 0).onAddPressed(0);
    // The item in the first slot gives 250: 100 fill skill level 1, and the 150 left stand in
    // level 2, which asks 400.
    EXPECT_EQ(dialog.preview(), (GrowthPoint{2, 150}));
    advance(1s);
    EXPECT_EQ(textOf("m_pTextSkill_lv_1"), "Level 2");
    EXPECT_EQ(textOf("m_pTextExpNum"), "150 / 400");

    // An update of the hero without a request sent plays nothing.
    HeroInfo raised = hero(kHeroAldric, 1, 0);
    raised.skillExp = 20;
    // Any update of the hero redraws the dialog and drops the pick, so the item has to be picked
    // again before the request below.
    giveHero(raised);
    EXPECT_EQ(control("m_pNodeEffect").getChildrenCount(), 0U);
    EXPECT_TRUE(dialog.selection().empty()) << "the redraw starts over";

    cellAt(dialog, 0).onAddPressed(0);
    advance(1s);
    // Sending empties the selection at once, before any answer. The update dispatched next is then
    // taken as the answer and plays the effect, which the same kind of update did not do above.
    tap("m_pBtnOk");
    EXPECT_TRUE(dialog.selection().empty());
    raised.skillLevel = 2;
    giveHero(raised);
    EXPECT_EQ(control("m_pNodeEffect").getChildrenCount(), 1U);
    EXPECT_EQ(textOf("m_pTextSkill_lv_1"), "Level 2");
}

TEST_F(HeroGrowth, TheSoldierDialogOpensAtWhatTheReserveSoldiersPayForAndKeepsTheDefenceFloor)
{
    // Level 1 at one star leads 200; one reserve soldier each, and 150 held.
    setAttribute(AttributeNumber::ReserveSoldiers, 150);
    setAttribute(AttributeNumber::Gold, 5);
    RecruitArmyUI::showUI(false, {.heroId = kHeroAldric});
    settle();
    ASSERT_TRUE(isOpen<RecruitArmyUI>());
    const auto& fill = control<engine::Slider>("m_pFill_Slider");
    // The slider runs up to all the soldiers the hero may lead. It opens at 160, the 10 led plus
    // the 150 that the reserve pays for, and not at the 200.
    EXPECT_EQ(fill.getMaxPercent(), 200);
    EXPECT_EQ(fill.getPercent(), 160);
    EXPECT_EQ(textOf("m_pTextFillSoldierAddNum"), "160");
    EXPECT_EQ(textOf("m_pTextHave_num"), "10 / 200");
    EXPECT_EQ(textOf("m_pTextFillMercenaryNum"), "150");
    EXPECT_EQ(textOf("m_pTextFillMercenaryNum_add"), "150");
    // Going to 160 uses up the reserve and costs no gold. Filling to 200 takes 190 soldiers, 40
    // more than are held, and those are priced above the 5 gold the player has.
    EXPECT_EQ(RecruitArmyUI::_getDialog()->getRecruitGoldCost(), 0);
    EXPECT_GT(RecruitArmyUI::_getDialog()->getFillGoldCost(), 5);
    shot("hero-soldiers-fill");

    // The target never goes below the soldiers led, nor above the most.
    typeInto("m_pTextFillSoldierAddNum", "0");
    EXPECT_EQ(textOf("m_pTextFillSoldierAddNum"), "10");
    EXPECT_EQ(fill.getPercent(), 10);
    EXPECT_FALSE(control<engine::Button>("m_pBtnFillChange_1").isEnabled());
    // The comma has to be skipped when the text is read. If reading stopped at it, the value would
    // be 1 and end at the lower limit of 10 instead of the upper one of 200.
    typeInto("m_pTextFillSoldierAddNum", "1,500");
    EXPECT_EQ(textOf("m_pTextFillSoldierAddNum"), "200");
    tap("m_pBtnFill_Less");
    EXPECT_EQ(fill.getPercent(), 199);

    // Ten soldiers are all below the defence floor of 20: nothing can be dismissed.
    EXPECT_FALSE(control<engine::Button>("m_pBtnDismiss").isEnabled());
    EXPECT_EQ(control<engine::Slider>("m_pDismiss_Slider").getMaxPercent(), 0);
}

TEST_F(HeroGrowth, DismissingIsLimitedToTheSoldiersAboveTheDefenceFloor)
{
    HeroInfo full = hero(kHeroAldric, 1, 0);
    full.army.amount = 120;
    giveHero(full);
    setAttribute(AttributeNumber::ReserveSoldiers, 30);
    RecruitArmyUI::showUI(false, {.heroId = kHeroAldric});
    settle();
    tap("m_pBtnDismiss");
    EXPECT_TRUE(isShown("m_pPanel_Dismiss"));
    EXPECT_FALSE(isShown("m_pPanel_Fill"));
    // 120 led less the floor of 20 leaves 100 to dismiss. The 250 typed below is cut to that, and
    // the reserve becomes 30 + 100 = 130.
    EXPECT_EQ(control<engine::Slider>("m_pDismiss_Slider").getMaxPercent(), 100);
    typeInto("m_pTextDismissSoldierAddNum", "250");
    EXPECT_EQ(textOf("m_pTextDismissSoldierAddNum"), "100");
    EXPECT_EQ(textOf("m_pTextDismissMercenaryNum_add"), "130") << "each gives one reserve soldier back";
    // At the upper end the button for one more changes nothing.
    tap("m_pBtnDismiss_Add");
    EXPECT_EQ(control<engine::Slider>("m_pDismiss_Slider").getPercent(), 100);
    shot("hero-soldiers-dismiss");

    // An update of the hero starts the dialog over from what it leads now.
    full.army.amount = 60;
    giveHero(full);
    // 60 led less the floor of 20. The fill target comes back at the 60 led, without the 30 in
    // reserve on top.
    EXPECT_EQ(control<engine::Slider>("m_pDismiss_Slider").getMaxPercent(), 40);
    EXPECT_EQ(control<engine::Slider>("m_pFill_Slider").getPercent(), 60);
}

TEST_F(HeroGrowth, TheSoldierLevelDialogListsTheStepsNeedsAndPricesTheShortfall)
{
    // No training ground, item or resource is given, so each need is unmet. The needs that gold
    // can buy make up the price; the building stays unmet, and that keeps the priced button
    // disabled.
    setAttribute(AttributeNumber::Gold, 0);
    ArmyUpgradUI::showUI(false, {.heroId = kHeroAldric});
    settle();
    ASSERT_TRUE(isOpen<ArmyUpgradUI>());
    EXPECT_EQ(rowsIn("m_pListView"), 4) << "the training ground, the item and two resources";
    EXPECT_FALSE(control<engine::Button>("m_pBtnup").isEnabled());
    EXPECT_GT(ArmyUpgradUI::_getDialog()->getGoldCost(), 0);
    EXPECT_TRUE(isShown("m_pBtnup_now_1")) << "the priced one";
    EXPECT_FALSE(isShown("m_pBtnup_now_2"));
    EXPECT_FALSE(control<engine::Button>("m_pBtnup_now_1").isEnabled()) << "gold buys no building";
    EXPECT_EQ(richTextOf("m_pTextSoldierHp"), "Hit points: 120 → 150");
    // The note stands while soldier skills are still to be learnt; the hero from SetUp knows just
    // the first.
    EXPECT_TRUE(isShown("m_pTextUpDetail"));
    shot("hero-soldier-level");

    // At the top level the values stay, and nothing is asked or offered.
    HeroInfo top = hero(kHeroAldric, 1, 0);
    // Level 5 has no next step, so the list is empty, neither of the two buttons for raising at
    // once is shown, and the values read the same on both sides of the arrow.
    top.army.level = 5;
    top.army.skillLevels = {1, 1, 1, 0};
    giveHero(top);
    EXPECT_EQ(rowsIn("m_pListView"), 0);
    EXPECT_FALSE(control<engine::Button>("m_pBtnup").isEnabled());
    EXPECT_FALSE(isShown("m_pBtnup_now_1"));
    EXPECT_FALSE(isShown("m_pBtnup_now_2"));
    EXPECT_EQ(richTextOf("m_pTextSoldierHp"), "Hit points: 240 → 240");
}

TEST_F(HeroGrowth, TheSoldierLevelDialogOffersTheFreeNowButtonWhenEverythingIsHeld)
{
    raiseTrainingGround(3);
    giveItems({{4201, 5}});
    // This step is paid in food and iron, while the soldier skill step further down takes food and
    // silver.
    setAttribute(AttributeNumber::Food, 5'000);
    setAttribute(AttributeNumber::Iron, 5'000);
    HeroInfo learned = hero(kHeroAldric, 1, 0);
    // Three skills at level 1 count as all learnt; the fourth place stays 0.
    learned.army.skillLevels = {1, 1, 1, 0};
    giveHero(learned);
    ArmyUpgradUI::showUI(false, {.heroId = kHeroAldric});
    settle();
    EXPECT_EQ(ArmyUpgradUI::_getDialog()->getGoldCost(), 0);
    EXPECT_TRUE(control<engine::Button>("m_pBtnup").isEnabled());
    EXPECT_TRUE(isShown("m_pBtnup_now_2"));
    EXPECT_FALSE(isShown("m_pBtnup_now_1"));
    EXPECT_FALSE(isShown("m_pTextUpDetail")) << "every skill is learnt";
    // No answer is dispatched here, so the button can be seen locked. The lock keeps a second
    // press from sending the request twice.
    tap("m_pBtnup");
    EXPECT_FALSE(control<engine::Button>("m_pBtnup").isEnabled()) << "until the hero's update";
}

TEST_F(HeroGrowth, TheSoldierSkillDialogAsksForStarsAndResourcesAndChecksTheBuildingOnAPress)
{
    setAttribute(AttributeNumber::Gold, 0);
    ArmySkillUpgradUI::showUI(false, {.heroId = kHeroAldric, .skillId = 501, .level = 1});
    settle();
    ASSERT_TRUE(isOpen<ArmySkillUpgradUI>());
    EXPECT_EQ(rowsIn("m_pListView"), 3) << "two stars, and two resources";
    // The plain button needs everything in hand. The one that pays with gold stays enabled
    // although the training ground is too low, because the building is not in this list and is
    // looked at on the press.
    EXPECT_FALSE(control<engine::Button>("m_pBtnUp").isEnabled());
    EXPECT_TRUE(control<engine::Button>("m_pBtnup_now_1").isEnabled());
    EXPECT_FALSE(isShown("m_pBtnOk"));
    EXPECT_EQ(textOf("m_pTextOldlv"), "Level 1");
    EXPECT_EQ(textOf("m_pTextNewlv"), "Level 2");
    const int cost = ArmySkillUpgradUI::_getDialog()->getGoldCost();
    EXPECT_GT(cost, 0);
    EXPECT_EQ(textOf("m_pTextup_now_Gold_1"), std::to_string(cost)) << "plain digits";
    shot("hero-soldier-skill");

    // The player has no gold either, yet the cue is about the building: that check comes before
    // the one for gold. The press ends there, and nothing is sent.
    tap("m_pBtnup_now_1");
    // Compares the first nine bytes of the text, so whatever follows them in the shown cue does
    // not matter.
    EXPECT_TRUE(shows(text("hero_talent_text_1").substr(0, 9))) << "the training ground is too low";
    EXPECT_FALSE(ArmySkillUpgradUI::_getDialog()->isSent());
}

TEST_F(HeroGrowth, TheSoldierSkillsNowTellsAPlayerShortOfGoldSoAndSendsHimBackOnceHeHasIt)
{
    // With the building high enough, the press gets past that check and reaches the question about
    // gold.
    raiseTrainingGround(3);
    setAttribute(AttributeNumber::Gold, 0);
    // The stars the step needs, which gold does not buy.
    HeroInfo starred = hero(kHeroAldric, 1, 0);
    starred.star = 2;
    giveHero(starred);
    // The order matters: the gold given in the second round is never taken back, so the round that
    // stays short has to come first.
    for (const bool goldCame : {false, true}) {
        // Opened as a player comes to it: the roster, the hero's detail, then the skill.
        HeroCampsite::showUI(false);
        HeroInfoUI::showUIWithStream(false, Core::DataStream().Write(int32_t{kHeroAldric}));
        settle();
        ArmySkillUpgradUI::showUI(false, {.heroId = kHeroAldric, .skillId = 501, .level = 1});
        settle();
        ASSERT_GT(ArmySkillUpgradUI::_getDialog()->getGoldCost(), 0);
        tap("m_pBtnup_now_1");
        settle();
        EXPECT_EQ(textOf("m_pTextshuoming"), text("msg_nogold_txt"));
        EXPECT_EQ(textOf("m_pButtonConfirm"), text("msg_nogold_btn"));
        shot("hero-soldier-skill-short");
        // The gold arrives while the question is already open, and exactly as much as the step
        // costs. Confirming must therefore look at the gold again and not rely on what was true
        // when the question came up.
        if (goldCame)
            setAttribute(AttributeNumber::Gold, ArmySkillUpgradUI::_getDialog()->getGoldCost());
        tap("m_pButtonConfirm");
        settle();
        // Short still, gold is offered over the dialog; with the gold by then, the hero's screens close unsent.
        EXPECT_EQ(isOpen<ArmySkillUpgradUI>(), !goldCame) << goldCame;
        EXPECT_EQ(isOpen<HeroInfoUI>(), !goldCame) << goldCame;
        EXPECT_EQ(isOpen<HeroCampsite>(), !goldCame) << goldCame;
        // The short round leaves all three screens open. They are closed by hand, from the top one
        // down, so that the second round starts from none.
        if (!goldCame) {
            EXPECT_FALSE(ArmySkillUpgradUI::_getDialog()->isSent());
            ArmySkillUpgradUI::closeUI();
            HeroInfoUI::closeUI();
            HeroCampsite::closeUI();
            settle();
        }
    }
}

TEST_F(HeroGrowth, TheSoldierSkillDialogAtTheTopShowsOnlyItsOkAndALevelBeyondTheTableNothing)
{
    // Level 3 is the skill's last row, so there is no next level to show, no need to list and
    // nothing to press but the OK button.
    ArmySkillUpgradUI::showUI(false, {.heroId = kHeroAldric, .skillId = 501, .level = 3});
    settle();
    EXPECT_TRUE(isShown("m_pBtnOk"));
    EXPECT_FALSE(isShown("m_pBtnUp"));
    EXPECT_FALSE(isShown("m_pBtnup_now_1"));
    EXPECT_FALSE(isShown("m_pTextNewlv"));
    EXPECT_EQ(rowsIn("m_pListView"), 0);
    const std::string shownTitle = textOf("m_pTextOldlv");
    // Level 4 has no row. The call must leave the open dialog as it was, and its OK button must
    // still close it.
    ArmySkillUpgradUI::showUI(false, {.heroId = kHeroAldric, .skillId = 501, .level = 4});
    EXPECT_EQ(textOf("m_pTextOldlv"), shownTitle);
    tap("m_pBtnOk");
    step();
    EXPECT_FALSE(isOpen<ArmySkillUpgradUI>());
}

TEST_F(HeroGrowth, TheSoldierSkillDialogMarksOnlyARiseOfTheSkillItAskedFor)
{
    // The building, both resources and the stars are all in place, so the plain button is enabled
    // and its press really sends.
    raiseTrainingGround(3);
    setAttribute(AttributeNumber::Food, 5'000);
    setAttribute(AttributeNumber::Silver, 5'000);
    HeroInfo starred = hero(kHeroAldric, 1, 0);
    starred.star = 3;
    giveHero(starred);
    ArmySkillUpgradUI::showUI(false, {.heroId = kHeroAldric, .skillId = 501, .level = 1});
    settle();
    const engine::Node& icon = control("m_pImgSkill");

    // News of the hero without a request is no rise.
    starred.army.amount = 40;
    giveHero(starred);
    EXPECT_EQ(icon.getChildrenCount(), 0U);

    tap("m_pBtnUp");
    ASSERT_TRUE(ArmySkillUpgradUI::_getDialog()->isSent());
    // Two updates arrive while the request is open, one that changes nothing and one with another
    // number of soldiers. Neither raises the skill, so the dialog keeps waiting. The hero skill
    // dialog is different: it takes the next update as its answer.
    giveHero(starred);
    starred.army.amount = 41;
    giveHero(starred);
    EXPECT_EQ(icon.getChildrenCount(), 0U) << "the request has not raised the skill yet";
    EXPECT_TRUE(ArmySkillUpgradUI::_getDialog()->isSent());

    // The first skill goes from 1 to 2, which is the rise asked for. It adds the one effect to the
    // icon and ends the wait.
    starred.army.skillLevels = {2, 0, 0, 0};
    giveHero(starred);
    EXPECT_EQ(icon.getChildrenCount(), 1U);
    EXPECT_FALSE(ArmySkillUpgradUI::_getDialog()->isSent());
    EXPECT_EQ(textOf("m_pTextOldlv"), "Level 2");
}

TEST_F(HeroGrowth, AListNarrowerThanACellStillHasOneCellToARow)
{
    // Uses the grid alone, without a dialog. Its width must be measured before items are set,
    // because the padding with empty slots depends on the number of columns.
    ItemFeedGrid grid;
    engine::Node* const holder = engine::create<engine::Node>();
    // Not even one cell fits into a width of 40, so counting the cells that fit would give 0
    // columns; the grid has to hold the number at 1.
    holder->setContentSize({40, 300});
    grid.create(holder, nullptr);
    grid.measure();
    ASSERT_EQ(grid.columns(), 1);
    grid.setItems({kSmallExperience, kBigExperience});
    // The items stay in the order given, small before big, so sorting is up to the caller. With
    // one column each slot is a row: 2 items and 2 empties make the 4 rows below.
    EXPECT_EQ(grid.itemIds(), (std::vector{kSmallExperience, kBigExperience, 0, 0}));
    EXPECT_EQ(grid.rows(), 4);
    grid.clear();
    EXPECT_EQ(grid.rows(), 0);
}
