/*
 * Checks the dialogs that set souls into a hero's slots and strengthen them, from the item list
 * through the confirmations to the results that come back as messages. The fixture delivers heroes
 * and a bag, a test opens the soul dialog with a list mode, item, hero and slot, and later
 * deliveries change the open dialogs in place. The chosen item decides between embedding and
 * strengthening, and embedding alone needs a marked slot. A confirmation tells its opener through
 * a callback, which is how the soul dialog learns that its item is used.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "UI/hero/soul/SetHeroSoulCheckUI.h"
#include "UI/hero/soul/SoulHeroCell.h"
#include "UI/hero/soul/SoulInfoUI.h"
#include "UI/hero/soul/UpgreadSoulCheckUI.h"
#include "base/core/DataStream.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"

#include <algorithm>
#include <functional>
#include <map>

using namespace sample;

namespace {

constexpr int kBareHero = sample::kHeroBrenna;
// Items that set souls 1 and 2, and the three strengthening items, low to high.
constexpr int kTortoiseItem = 7002;
constexpr int kBearItem = 7004;
constexpr int kMiddleStone = 7102;
constexpr int kHighStone = 7103;
// Soul ids are not item ids: the tortoise item 7002 sets soul 2. Records of heroes hold the soul
// id, the bag holds the item id.
constexpr int kTortoise = 2;
constexpr int kBear = 4;

/// The soul screens over hand-fed heroes and bag: the first hero holds the tortoise at level 1 and the bear at
/// level 2, its third slot is open and empty and the last two are locked; the second hero holds no soul.
struct HeroSoulScreens : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // Both managers have to exist before the messages with heroes and items are dispatched.
        HeroDataManager::singleton();
        ItemManager::singleton();
        giveHeroes();
        giveItems({{kLionSoulItem, 2}, {kTortoiseItem, 1}, {kLowSoulStone, 10}, {kMiddleStone, 3}});
    }

    // The heroes differ in id and souls alone; a test that needs another star or level has to
    // change the returned record before sending it.
    static HeroInfo hero(int heroId, std::array<HeroInfo::Soul, ClientSoulSlot::kCount> souls)
    {
        HeroInfo info;
        info.heroID = heroId;
        info.star = 1;
        info.level = 5;
        info.skillLevel = 1;
        info.souls = souls;
        info.army = {.soldierID = 1, .level = 1, .amount = 10, .skillLevels = {1, 0, 0, 0}};
        return info;
    }
    static void giveHeroes()
    {
        CMSG_HERO_INFO message;
        // A soul is slot level, then soul id: {2, kBear} is the bear in a slot of level 2, {1, 0}
        // an open empty slot, and {0, 0} a locked one.
        message.heroes = {hero(kHeroAldric, {{{1, kTortoise}, {2, kBear}, {1, 0}, {0, 0}, {0, 0}}}),
                          hero(kBareHero, {{{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}})};
        deliver(message);
    }
    // Updates the kinds it names and leaves the rest of the bag as it was. A count of 0 takes the
    // kind out of the bag, which is how the tests use an item up.
    static void giveItems(std::vector<ItemCount> items)
    {
        CMSG_ITEM_INFO message;
        message.items = std::move(items);
        deliver(message);
    }
    template <class Message>
    static void deliver(const Message& message)
    {
        // The frame is a temporary that lives until this statement ends, so its data is valid for
        // the whole dispatch but not after it.
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }

    HeroSoulUI& openSouls(int32_t listMode, int32_t itemId, int32_t heroId, int32_t slot)
    {
        // The dialog reads these four values in this order. Item 0 and hero 0 stand for none
        // chosen, and slot -1 for none marked.
        HeroSoulUI::showUIWithStream(false, Core::DataStream().Write(listMode, itemId, heroId, slot));
        settle();
        HeroSoulUI* const dialog = HeroSoulUI::_getDialog();
        // GoogleTest's ASSERT macros return without a value and so cannot be used in a function
        // that returns a reference. The exception ends the test as failed before the null pointer
        // is dereferenced.
        if (!dialog)
            throw std::runtime_error("the soul dialog did not open");
        return *dialog;
    }
    static bool buttonWorks(std::string_view name)
    {
        // Both flags are needed, since a dim button can still take taps and a bright one can be
        // disabled.
        const auto& button = control<engine::Button>(name);
        return button.isEnabled() && button.isBright();
    }
    static bool hasEffect(const engine::Node& node)
    {
        const auto& children = node.getChildren();
        // Looks at direct children only; an effect nested deeper would not be found.
        return std::any_of(children.begin(), children.end(),
                           [](const auto& child) { return dynamic_cast<const IEffect*>(child.get()) != nullptr; });
    }
    /// The text of the open confirm box, or empty.
    static std::string boxText() { return isShown("m_pTextshuoming") ? textOf("m_pTextshuoming") : std::string(); }
    void closeBox()
    {
        // Ends with a step so that the box is gone before the next tap or the next look at its
        // text.
        tap("m_pButtonConfirm");
        step();
    }
};

} // namespace

TEST_F(HeroSoulScreens, SoulItemsListStrengtheningItemsFirstAndTheBetterBeforeTheLesser)
{
    // The bear comes after the lion here and before it in the result, as the better item. Lion and
    // tortoise rank equal, so they stay in the order of this list.
    std::vector<int> items = {kLionSoulItem, 999'999, kLowSoulStone, kBearItem, kHighStone, kTortoiseItem};
    sortSoulItems(items);
    // Equal items keep their order; an item that the table lacks goes last.
    EXPECT_EQ(items, (std::vector<int>{kHighStone, kLowSoulStone, kBearItem, kLionSoulItem, kTortoiseItem, 999'999}));
}

TEST_F(HeroSoulScreens, FromTheBagWithoutAHeroTheItemShowsAndTheHeroPanelWaitsForATap)
{
    // Hero 0 and slot -1: the item is known, but neither the hero nor the slot is.
    HeroSoulUI& souls = openSouls(HeroSoulUI::kListAll, kLionSoulItem, 0, -1);
    EXPECT_EQ(souls.getHeroID(), 0);
    EXPECT_TRUE(isShown("m_pTextmosaic"));
    EXPECT_FALSE(isShown("m_pPanel_All_yingchang"));
    EXPECT_TRUE(isShown("m_pPanel_qianghua_yingchang"));
    // The four kinds of the bag in the same order as the sort gives: strengthening items first,
    // the middle stone ahead of the low one.
    EXPECT_EQ(souls.getItemIDs(), (std::vector<int>{kMiddleStone, kLowSoulStone, kLionSoulItem, kTortoiseItem}));
    EXPECT_FALSE(buttonWorks("m_pBtnDetermine"));
    shot("hero-soul-from-bag");

    // Choosing the hero brings up its slots: the third is open and empty and offers to add, the
    // fourth is locked. Item and hero are now known, and the tap on the third slot supplies the
    // last choice that the button waits for.
    souls.setHeroID(kHeroAldric);
    EXPECT_TRUE(isShown("m_pPanel_All_yingchang"));
    EXPECT_TRUE(isShown("m_pLayerAdd_3"));
    EXPECT_TRUE(isShown("m_pLayerLock_4"));
    tap("m_pLayerAdd_3");
    EXPECT_EQ(souls.getSlotIndex(), 2);
    EXPECT_TRUE(buttonWorks("m_pBtnDetermine"));
}

TEST_F(HeroSoulScreens, AStrengtheningItemMarksNoSlotSoALaterEmbedNeverGoesToAnUnmarkedOne)
{
    HeroSoulUI& souls = openSouls(HeroSoulUI::kListAll, kLowSoulStone, kHeroAldric, -1);
    EXPECT_EQ(souls.getOperation(), HeroSoulUI::kStrengthen);
    EXPECT_TRUE(buttonWorks("m_pBtnDetermine")) << "the hero holds souls to strengthen";
    // This slot holds the bear, yet the tap marks nothing, because a strengthening item works on
    // the hero's souls together.
    tap("m_pLayerEf_2");
    EXPECT_EQ(souls.getSlotIndex(), -1);
    EXPECT_FALSE(isShown("m_pImgEffict_2"));
    EXPECT_FALSE(isShown("m_pPanel_longhun_yingchang"));
    tap("m_pLayerAdd_3");
    EXPECT_EQ(souls.getSlotIndex(), -1) << "an empty slot cannot be strengthened";

    // Changing the item changes the operation but not the slot. Had the earlier tap on slot 2 been
    // remembered, the button would now work and the lion would go to a slot that nobody saw
    // marked.
    souls._setSelectedItem(kLionSoulItem);
    EXPECT_EQ(souls.getOperation(), HeroSoulUI::kEmbed);
    EXPECT_FALSE(buttonWorks("m_pBtnDetermine")) << "no slot is marked, so none is sent";

    // The same tap as before marks the slot now that the item is one to embed. The slot may be
    // full: the lion would replace the bear.
    tap("m_pLayerEf_2");
    EXPECT_EQ(souls.getSlotIndex(), 1);
    EXPECT_TRUE(isShown("m_pImgEffict_2"));
    EXPECT_TRUE(isShown("m_pPanel_longhun_yingchang"));
    EXPECT_TRUE(shows("Bear Soul, level 2"));
    EXPECT_TRUE(buttonWorks("m_pBtnDetermine"));
}

TEST_F(HeroSoulScreens, ASoulThatTheHeroHoldsAlreadyIsNotSetTwiceAndAHeroWithoutSoulsHasNoneToStrengthen)
{
    // The slot itself is open and empty, so the refusal comes from the tortoise that the hero
    // already holds in its first slot.
    HeroSoulUI& souls = openSouls(HeroSoulUI::kListAll, kTortoiseItem, kHeroAldric, 2);
    ASSERT_EQ(souls.getSlotIndex(), 2);
    tap("m_pBtnDetermine");
    EXPECT_EQ(boxText(), text("soul_inlay_note_text_3"));
    EXPECT_FALSE(isOpen<SetHeroSoulCheckUI>());
    closeBox();

    souls._setSelectedItem(kLowSoulStone);
    // The low stone works for a hero with souls; for this one there is nothing to strengthen, so
    // changing the hero has to check the button again.
    souls.setHeroID(kBareHero);
    EXPECT_FALSE(buttonWorks("m_pBtnDetermine"));
}

TEST_F(HeroSoulScreens, UsingUpTheChosenItemChoosesTheFirstLeftAndNoneLeftEmptiesThePanel)
{
    HeroSoulUI& souls = openSouls(HeroSoulUI::kListAll, kMiddleStone, kHeroAldric, -1);
    // The dialog stays open and follows the bag: the middle stone leaves the list, and the choice
    // falls to the new first entry, the low stone.
    giveItems({{kMiddleStone, 0}});
    EXPECT_EQ(souls.getItemIDs(), (std::vector<int>{kLowSoulStone, kLionSoulItem, kTortoiseItem}));
    EXPECT_EQ(souls.getItemID(), kLowSoulStone);
    EXPECT_EQ(control<engine::ListView>("m_pListViewIcon").getItemCount(), 3);

    // With the last kind gone there is no entry to fall back on, so the item panel hides and the
    // button stops working.
    giveItems({{kLowSoulStone, 0}, {kLionSoulItem, 0}, {kTortoiseItem, 0}});
    EXPECT_TRUE(souls.getItemIDs().empty());
    EXPECT_FALSE(isShown("m_pPanelIcon"));
    EXPECT_FALSE(isShown("m_pTextIconName"));
    EXPECT_FALSE(buttonWorks("m_pBtnDetermine"));

    // A new kind in the bag appends a cell that chooses it.
    giveItems({{kBearItem, 1}});
    ASSERT_EQ(control<engine::ListView>("m_pListViewIcon").getItemCount(), 1);
    // The path names the list first and then a widget inside it; with a single cell there is no
    // doubt which one is meant.
    tap("m_pListViewIcon/m_pLayerBaglistback");
    EXPECT_EQ(souls.getItemID(), kBearItem);
}

TEST_F(HeroSoulScreens, ResultsPlayOnTheirSlotsAndMarkTheItemUsedAndWithOneItemTheDialogClosesAfter)
{
    // In this mode the dialog is about the one given item: the dragon picture takes the place of
    // the item list.
    HeroSoulUI& souls = openSouls(HeroSoulUI::kOneItem, kLowSoulStone, kHeroAldric, -1);
    EXPECT_TRUE(isShown("m_pImgDragon"));
    EXPECT_FALSE(isShown("m_pListViewIcon"));

    CMSG_HERO_SOUL_EMBED_RESULT beyond;
    beyond.heroId = kHeroAldric;
    // Slots run from 0 to 4, so this index must not reach a slot widget. The hero matches, and
    // that is enough to mark the item used.
    beyond.slotIndex = 5;
    beyond.succeeded = true;
    deliver(beyond);
    EXPECT_TRUE(souls.isItemUsed()) << "a slot beyond the five plays nothing but still counts";

    CMSG_HERO_SOUL_STRENGTHEN_RESULT other;
    other.heroId = kBareHero;
    other.results = {{0, 1}};
    // The result before has set the flag; it is cleared so that the next check speaks for the
    // other hero's result alone.
    souls.setItemUsed(false);
    deliver(other);
    EXPECT_FALSE(souls.isItemUsed()) << "another hero's result";

    CMSG_HERO_SOUL_STRENGTHEN_RESULT none;
    none.heroId = kHeroAldric;
    // An empty result list plays nothing, but it is this hero's answer and marks the item used.
    deliver(none);
    EXPECT_TRUE(souls.isItemUsed());
    // The single item is already used, so the button answers with a box and never gets to the
    // confirmation.
    tap("m_pBtnDetermine");
    EXPECT_EQ(boxText(), text("soul_inlay_note_text_5"));
    EXPECT_FALSE(isOpen<UpgreadSoulCheckUI>());
    closeBox();

    CMSG_HERO_SOUL_STRENGTHEN_RESULT results;
    results.heroId = kHeroAldric;
    // A result begins with its slot. The second values differ, 1 and 0, and both slots play an
    // effect all the same.
    results.results = {{0, 1}, {1, 0}};
    deliver(results);
    EXPECT_TRUE(hasEffect(control("m_pImgEf_1")));
    EXPECT_TRUE(hasEffect(control("m_pImgEf_2")));
    // The dialog waits for the effects to end before it closes, so the time has to be longer than
    // they run.
    advance(3s);
    EXPECT_FALSE(isOpen<HeroSoulUI>()) << "the one item is used: the dialog closes when its effect ends";
}

TEST_F(HeroSoulScreens, TheTutorialFindsAnItemCellByIdOrByKind)
{
    // Item 0 chooses nothing; the lookups below search the cells of the list, not the chosen item.
    HeroSoulUI& souls = openSouls(HeroSoulUI::kListAll, 0, kHeroAldric, -1);
    engine::Widget* found = nullptr;
    EXPECT_TRUE(souls.getWidgetAsync("item_id/7001/m_pLayerBaglistback", [&](engine::Widget* w) { found = w; }));
    EXPECT_NE(found, nullptr);
    // Cleared so that the second lookup cannot pass on the pointer left by the first. Both
    // callbacks have run by the time the call returns, as no frame passes in between.
    found = nullptr;
    EXPECT_TRUE(souls.getWidgetAsync("item_type/12/m_pLayerBaglistback", [&](engine::Widget* w) { found = w; }));
    EXPECT_NE(found, nullptr);
    // These fail for different reasons: the bag has no item of kind 14, and the second path names
    // a cell but no widget inside it. The empty callback is not needed, since nothing is found.
    EXPECT_FALSE(souls.getWidgetAsync("item_type/14/m_pLayerBaglistback", nullptr));
    EXPECT_FALSE(souls.getWidgetAsync("item_id/7001", nullptr));
    EXPECT_TRUE(souls.getWidgetAsync("m_pBtnDetermine", [](engine::Widget*) {}));
}

TEST_F(HeroSoulScreens, TheEmbedConfirmationListsGainsThenLossesAtTheSlotLevelAndMarksTheItemUsed)
{
    openSouls(HeroSoulUI::kListAll, kLionSoulItem, kHeroAldric, 1);
    // The bear at level 2 gives way to the lion.
    int sent = 0;
    // The comparison is drawn from these values, not from the hero's record: slot 4 is locked for
    // this hero, and still the bear at level 2 is what the lion replaces.
    SetHeroSoulCheckUI::showUI(false, {.soulId = kBear,
                                       .slotLevel = 2,
                                       .slotIndex = 4,
                                       .itemId = kLionSoulItem,
                                       .heroId = kHeroAldric,
                                       .onSent = [&sent] { ++sent; }});
    settle();
    EXPECT_TRUE(shows("Set the Lion Soul into this slot in place of the Bear Soul?"));
    std::vector<std::string> lines;
    for (const auto& line : control<engine::ListView>("m_pListView").getItems())
        lines.push_back(textOf(line.get()));
    ASSERT_EQ(lines.size(), 2U);
    // Name and sign are checked and the amounts are not, so new numbers in the sample tables do
    // not break the test. The gain comes first, then what the bear gave and the lion does not.
    EXPECT_EQ(lines[0].substr(0, 12), "Troop attack");
    EXPECT_NE(lines[0].find('+'), std::string::npos);
    EXPECT_EQ(lines[1].substr(0, 16), "Troop hit points");
    EXPECT_NE(lines[1].find('-'), std::string::npos);
    shot("hero-soul-embed-replace");

    tap("m_pBtnSoul_mosaic");
    EXPECT_FALSE(isOpen<SetHeroSoulCheckUI>());
    EXPECT_EQ(sent, 1) << "without a connection nothing goes out, and still the opener is told";

    // An empty slot of level 0 shows the lion at level 1, and only what it gives.
    SetHeroSoulCheckUI::showUI(false, {.soulId = 0,
                                       .slotLevel = 0,
                                       .slotIndex = 2,
                                       .itemId = kLionSoulItem,
                                       .heroId = kHeroAldric,
                                       .onSent = nullptr});
    settle();
    EXPECT_TRUE(shows("Set the Lion Soul into this slot?"));
    // One line: with no soul to lose there are no losses to list.
    EXPECT_EQ(control<engine::ListView>("m_pListView").getItemCount(), 1);
    SetHeroSoulCheckUI::closeUI();
    settle();

    // Opened by the soul dialog, the confirmation marks the dialog's item used.
    HeroSoulUI& souls = *HeroSoulUI::_getDialog();
    // Still unused after one confirmation was sent above, because that one was given a callback of
    // the test's own. Only the callback that the soul dialog passes marks its item.
    ASSERT_FALSE(souls.isItemUsed());
    souls.onSureButtonClicked();
    ASSERT_TRUE(isOpen<SetHeroSoulCheckUI>());
    tap("m_pBtnSoul_mosaic");
    EXPECT_TRUE(souls.isItemUsed());
}

TEST_F(HeroSoulScreens, TheStrengthenConfirmationShowsTheSoulsAndItsButtonByWhatCanStillGrow)
{
    openSouls(HeroSoulUI::kListAll, kMiddleStone, kHeroAldric, -1);
    // With listMode 1 the number of items shown is the bag's own, here the three middle stones.
    UpgreadSoulCheckUI::showUI(false,
                               {.heroId = kHeroAldric, .itemId = kMiddleStone, .listMode = 1, .onSent = nullptr});
    settle();
    UpgreadSoulCheckUI& confirm = *UpgreadSoulCheckUI::_getDialog();
    const engine::Node& layer = *confirm.soulLayer();
    // The hero holds two souls, one node each. Their tags 0 and 1 run from left to right.
    ASSERT_EQ(layer.getChildrenCount(), 2U);
    EXPECT_LT(layer.getChildByTag(0)->getPositionX(), layer.getChildByTag(1)->getPositionX());
    EXPECT_FALSE(isShown("m_pTextPrompt")) << "the middle stone is sure, so there is nothing to warn of";
    EXPECT_EQ(textOf("m_pTextStrengthen"), text("soul_evo_note_text_6"));
    EXPECT_EQ(textOf("m_pTextNum"), "You have 3");
    EXPECT_TRUE(buttonWorks("m_pBtnSoul_strengthen"));

    tap("m_pLayerHeroSoul/m_pImgSoul");
    ASSERT_TRUE(isOpen<SoulInfoUI>());
    SoulInfoUI::closeUI();
    step();

    // None left: a box, and nothing sent.
    giveItems({{kMiddleStone, 0}});
    // The confirmation was not opened again, so its number follows the bag while it is open.
    EXPECT_EQ(textOf("m_pTextNum"), "You have 0");
    tap("m_pBtnSoul_strengthen");
    EXPECT_EQ(boxText(), text("build_ui_soul_evo_bag1"));
    // The box stopped the request, so the item must not count as used.
    EXPECT_FALSE(confirm.isItemUsed());
    closeBox();
    UpgreadSoulCheckUI::closeUI();
    step();

    // A hero without souls: nothing to show, and the button says so.
    UpgreadSoulCheckUI::showUI(false, {.heroId = kBareHero, .itemId = kLowSoulStone, .listMode = 0, .onSent = nullptr});
    settle();
    EXPECT_EQ(textOf("m_pBtnSoul_strengthen"), text("build_ui_offer_reward_btn_4"));
    EXPECT_FALSE(buttonWorks("m_pBtnSoul_strengthen"));
    EXPECT_TRUE(isShown("m_pTextPrompt"));
    // With listMode 0 the bag is not counted: it holds ten low stones, and the text still says 1.
    EXPECT_EQ(textOf("m_pTextNum"), "You have 1") << "a single given item";
}

TEST_F(HeroSoulScreens, TheSoulPopUpShowsASoulAtALevelAndLeavesAnUnknownOneAlone)
{
    SoulInfoUI::showUIWithStream(false, Core::DataStream().Write(int32_t{kBear}, int32_t{2}));
    settle();
    EXPECT_TRUE(shows("Bear Soul, level 2"));
    EXPECT_TRUE(isShown("m_pTextAttributes_1"));
    EXPECT_FALSE(isShown("m_pTextAttributes_2")) << "the bear has one attribute";
    // Kept to compare with the text after the two requests that must be ignored.
    const std::string line = textOf("m_pTextAttributes_1");
    shot("hero-soul-info-popup");

    // Neither pair can be shown: the bear has no level 99 and no soul has the id 77. The pop-up
    // has to check before it changes a widget, or it would end up half filled.
    SoulInfoUI::showUIWithStream(false, Core::DataStream().Write(int32_t{kBear}, int32_t{99}));
    SoulInfoUI::showUIWithStream(false, Core::DataStream().Write(int32_t{77}, int32_t{1}));
    EXPECT_TRUE(shows("Bear Soul, level 2"));
    EXPECT_EQ(textOf("m_pTextAttributes_1"), line);
}

TEST_F(HeroSoulScreens, TheChosenHerosMarkMovesToTheHeroCellTapped)
{
    HeroSoulUI& souls = openSouls(HeroSoulUI::kListAll, 0, kHeroAldric, -1);
    // Holds plain pointers into the table's node tree, good as long as the table keeps these
    // cells. The test uses the same pointers after the tap, so it also counts on the choice not
    // rebuilding them.
    std::map<int, SoulHeroCell*> cells;
    // A std::function, because a lambda held by auto cannot call itself by name.
    const std::function<void(engine::Node&)> collect = [&](engine::Node& node) {
        if (auto* const cell = dynamic_cast<SoulHeroCell*>(&node))
            cells[cell->getHeroID()] = cell;
        for (const auto& child : node.getChildren())
            collect(*child);
    };
    ASSERT_NE(souls.getHeroTable(), nullptr);
    collect(*souls.getHeroTable());
    // Checked before any lookup: operator[] would insert a null pointer for a missing hero, and
    // marked would then dereference it.
    ASSERT_TRUE(cells.contains(kHeroAldric) && cells.contains(kBareHero));
    const auto marked = [&](int heroId) {
        return cells[heroId]->findController<engine::Node>("m_pIgmHeroEffect")->isVisible();
    };
    EXPECT_TRUE(marked(kHeroAldric));
    EXPECT_FALSE(marked(kBareHero));

    // Goes through the cell itself and not through setHeroID, so the whole way is covered: tap,
    // dialog, and back to both cells.
    tap(cells[kBareHero]->findWidget("m_pImageGray"));
    EXPECT_EQ(souls.getHeroID(), kBareHero);
    EXPECT_FALSE(marked(kHeroAldric)) << "the cell hears the choice from its dialog";
    EXPECT_TRUE(marked(kBareHero));
}

// With more heroes than a row holds, the chosen one stands in full view, whichever row it is in, and can be tapped.
TEST_F(HeroSoulScreens, TheChosenHeroInALaterRowIsBroughtWhollyIntoView)
{
    CMSG_HERO_INFO many;
    for (int heroId = kHeroAldric; heroId < kHeroAldric + 8; ++heroId)
        many.heroes.push_back(hero(heroId, {{{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}));
    deliver(many);
    const std::vector<int> shown = HeroDataManager::singleton()->getActiveHeroID();
    // Eight and not more, although the first hero was fed in SetUp too: a hero sent again is not
    // listed twice.
    ASSERT_EQ(shown.size(), 8U);
    // The last hero in the order shown is the one that falls into a later row.
    HeroSoulUI& souls = openSouls(HeroSoulUI::kListAll, 0, shown.back(), -1);
    ASSERT_NE(souls.getHeroTable(), nullptr);
    shot("hero-soul-later-row");

    const engine::Rect list = control<engine::Node>("m_pLayerlist").getWorldBoundingBox();
    const auto cellOf = [&](int heroId) -> SoulHeroCell* {
        SoulHeroCell* found = nullptr;
        const std::function<void(engine::Node&)> look = [&](engine::Node& node) {
            // Hidden cells are passed over, since a cell out of use can still carry a hero's id.
            if (auto* const cell = dynamic_cast<SoulHeroCell*>(&node);
                cell && cell->isVisible() && cell->getHeroID() == heroId)
                found = cell;
            for (const auto& child : node.getChildren())
                look(*child);
        };
        look(*souls.getHeroTable());
        return found;
    };
    const auto inView = [&](int heroId) {
        const SoulHeroCell* cell = cellOf(heroId);
        if (!cell)
            return false;
        const engine::Rect box = cell->getWorldBoundingBox();
        // Whole rows matter here, so both edges are compared, with half a unit of slack for
        // rounding. A hero without a visible cell counts as out of view.
        return box.minY() >= list.minY() - 0.5F && box.maxY() <= list.maxY() + 0.5F;
    };
    EXPECT_TRUE(inView(shown.back())) << "the chosen hero's row is in view";
    tap(cellOf(shown.back())->findWidget("m_pImageGray"));
    EXPECT_EQ(souls.getHeroID(), shown.back());

    // Set from code and not by a tap, as the first row may be scrolled out of reach; the step
    // gives the table a frame to move.
    souls.setHeroID(shown.front());
    step();
    EXPECT_TRUE(inView(shown.front())) << "choosing a hero of the first row goes back to it";
}
