/*
 * Checks how materials and scrolls are composed, where they are found and how they are dismantled:
 * first the plain functions behind the dialogs, then the dialogs against the sandbox server. Each
 * journey sets its stock through the server after the login, so ItemManager and open dialogs learn
 * of it from replies. The tests then tap or hold buttons, wait again, and compare the requests the
 * server received with the counts the client shows. The choice for dismantling does not belong to
 * one dialog object: the tests read it through a static function and price it with the same
 * choiceCrystal() that is tested alone.
 */
#include "Engine/core/Log.h"
#include "Engine/widgets/Button.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/equip/forge/HeroEquipBookComposition.h"
#include "UI/equip/materials/CEquipBagListCellItem.h"
#include "UI/equip/materials/CMaterailExchangeCellUI.h"
#include "UI/equip/materials/EquipMaterialCompos.h"
#include "UI/equip/materials/EquipMaterialDel.h"
#include "UI/equip/materials/EquipMaterialPath.h"
#include "UI/equip/materials/HeroBoolMateril.h"
#include "UI/equip/materials/HeroEquipMaterialPath.h"
#include "UI/equip/strengthen/HeroQualityUpdateSure.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/pve/CPveAttackUI.h"
#include "UI/pve/CPveMainUI.h"
#include "config/item/ItemConfig.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/item.h"

#include <chrono>

using namespace sample;

using namespace std::chrono_literals;

namespace {

// The index is the grade, and four of one grade compose into one of the next.
constexpr int kOre[] = {15011, 15012, 15013, 15014, 15015};
constexpr int kHide[] = {15021, 15022, 15023, 15024, 15025};
// A third family, used to fill the dismantling list beyond two rows.
constexpr int kAmber[] = {15031, 15032, 15033, 15034, 15035};
// Five of these make one sword scroll.
constexpr int kSwordScrollPiece = 17001;

/// Composing materials and scrolls, where materials come from, and dismantling them.
struct EquipMaterials : Journey {
    // Nothing is placed before the login. Each test changes the stock afterwards, so the changes
    // arrive as updates to a running client.
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }

    // count is the stock wanted, not an amount to add: with 50 held, a count of 40 sends -10. The
    // replies must be in before the next call or check, as both read the client's count.
    void give(int itemId, int count)
    {
        sandbox::giveItem(player(), itemId, count - ItemManager::singleton()->getItemCount(itemId));
        awaitReplies();
    }

    static int held(int itemId) { return ItemManager::singleton()->getItemCount(itemId); }

    static bool playsEffectIn(std::string_view holder)
    {
        // Searches the direct children alone. The list built here lives until the loop ends, so
        // the nodes its references hold stay valid throughout.
        for (const engine::Ref<engine::Node>& child :
             engine::Node::Children(control<engine::Node>(holder).getChildren()))
            if (dynamic_cast<IEffect*>(child.get()))
                return true;
        return false;
    }
};

} // namespace

// Five places are shown at most. Passed stages fill them from the highest down, but when a stage
// lies ahead the fifth place is kept for it: 7 passed and 2 ahead show four passed and one ahead.
// With fewer passed, the lowest ahead fill the rest.
TEST(MaterialSources, TheHighestStagesPassedComeFirstThenTheLowestAhead)
{
    struct Case {
        int passed, ahead;
        std::vector<int> shown;
    };
    // Stage n is 100 + n; the first `passed` of them are passed.
    const Case cases[] = {
        {7, 2, {107, 106, 105, 104, 108}},
        {3, 4, {103, 102, 101, 104, 105}},
        {7, 0, {107, 106, 105, 104, 103}},
        {0, 7, {101, 102, 103, 104, 105}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> stages;
        // Listed out of order, so that the positions differ from the order shown.
        for (int n = c.passed + c.ahead; n >= 1; --n)
            stages.push_back(100 + n);
        const auto passed = [&](int stage) { return stage - 100 <= c.passed; };
        std::vector<int> shown;
        for (const SourceStage& stage : materialSourceStages(stages, passed)) {
            shown.push_back(stage.stageId);
            // The position is the stage's index in the list passed in, not its place in the
            // result. With 7 passed and 2 ahead the list runs from 109 down to 101, so stage 107
            // has position 2.
            EXPECT_EQ(stages[static_cast<size_t>(stage.position)], stage.stageId);
        }
        EXPECT_EQ(shown, c.shown) << c.passed << " passed, " << c.ahead << " ahead";
    }
}

TEST(MaterialDismantling, RowsOfFourStepsThatGrowAndTheCrystalOfAChoice)
{
    // Four materials make a row and a started row counts in full: 9 materials need rows of 4, 4
    // and 1, and none need no row.
    EXPECT_EQ(materialRowCount(0), 0u);
    EXPECT_EQ(materialRowCount(4), 1u);
    EXPECT_EQ(materialRowCount(9), 3u);
    EXPECT_EQ(materialChoiceStep(0), 1);
    // Step 0 adds 1 and step 5 adds 32. An index outside the steps, negative or too large, falls
    // back to 1.
    EXPECT_EQ(materialChoiceStep(5), 32);
    EXPECT_EQ(materialChoiceStep(100), 1) << "a step beyond the largest adds one";
    EXPECT_EQ(materialChoiceStep(-1), 1);
    // This test runs without the Journey fixture, so the item table is brought up here, before the
    // choice asks for its items.
    ItemConfig::singleton();
    MaterialChoice choice;
    choice[1].setItemInfo(kOre[3], 3);
    choice[2].setItemInfo(kOre[2], 2);
    // Each entry counts its amount times the crystal of its own grade: 150 and 40, together 190.
    EXPECT_EQ(choiceCrystal(choice), 3 * 50 + 2 * 20);
}

// Composes everything possible in one request, then follows the lowest grade from the composition
// dialog to its sources and on to the campaign.
TEST_F(EquipMaterials, ComposingAllMakesTheNextGradeAndTheLowestLeadsToItsCampaignStage)
{
    // Nine is no multiple of four, so composing all has to leave a remainder.
    give(kOre[0], 9);
    give(kOre[1], 1);
    EquipMaterialCompos::showUI(false, {.itemId = kOre[1]});
    settle();
    ASSERT_TRUE(isOpen<EquipMaterialCompos>());
    EXPECT_EQ(textOf("m_pTextProps_have_1"), "9");
    EXPECT_EQ(textOf("m_pTextProps_1"), "/ 4");
    EXPECT_EQ(textOf("m_pTextProps_have_2"), "Held: 1");
    EXPECT_EQ(textOf("m_pTextBookMaterial"), "Rough Ore");
    EXPECT_EQ(textOf("m_pNode_1/m_pTextCount"), "9") << "the family row shows what is held of each grade";
    shot("equip-material-compose");

    server.forgetReceived();
    tap("m_pBtnConfirm_All");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_ITEM_MERGE_SCROLL>(), 1u);
    EXPECT_EQ(server.last<CMSG_ITEM_MERGE_SCROLL>().productId, kOre[1]);
    // Nine ore at four apiece make two: 9 - 8 leaves 1, and the 1 already held of the next grade
    // becomes 3.
    EXPECT_EQ(server.last<CMSG_ITEM_MERGE_SCROLL>().count, 2);
    EXPECT_EQ(held(kOre[0]), 1);
    EXPECT_EQ(held(kOre[1]), 3);
    EXPECT_EQ(textOf("m_pTextProps_have_2"), "Held: 3");
    EXPECT_TRUE(playsEffectIn("m_pNodeItem_2"));
    // One left of four: both buttons grey, and neither sends.
    EXPECT_FALSE(control<engine::Button>("m_pBtnConfirm").isBright());
    // Grey buttons still take taps, so the count after both of them shows that the handlers refuse
    // as well.
    tap("m_pBtnConfirm");
    tap("m_pBtnConfirm_All");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ITEM_MERGE_SCROLL>(), 1u);

    // A higher grade is made from the one below it; the lowest is made of nothing and says where to find it.
    tap("m_pNode_4/m_pLayerBaglistback");
    // The family row counts from 1: node 4 is grade 3, which is made from Fine Ore, grade 2.
    EXPECT_EQ(EquipMaterialCompos::_getDialog()->getCurrentId(), kOre[3]);
    EXPECT_EQ(textOf("m_pTextBookMaterial"), "Fine Ore");
    tap("m_pNode_1/m_pLayerBaglistback");
    settle();
    ASSERT_TRUE(isOpen<HeroBoolMateril>());
    EXPECT_EQ(textOf("m_pTextMaterial_name"), "Rough Ore");
    const std::vector<engine::Node*> rows = findAll("m_pTextLevel");
    ASSERT_EQ(rows.size(), 3u) << "two campaign stages and the dragon shop";
    // A find at position 0 means that the text begins with these words; the stage's own name may
    // follow.
    EXPECT_EQ(textOf(rows[0]).find("Campaign stage"), 0u);
    EXPECT_EQ(textOf(rows[2]), "Dragon shop");
    shot("equip-material-sources");
    const std::vector<engine::Node*> goes = findAll("m_pBtnGo");
    ASSERT_FALSE(goes.empty());
    // The first button belongs to a campaign row, since the stages stand before the shop.
    tap(goes.front());
    settle();
    ASSERT_TRUE(isOpen<CPveAttackUI>()) << "the button goes to the stage in the campaign";
    EXPECT_TRUE(isOpen<CPveMainUI>());
    const int stageId = CPveAttackUI::_getDialog()->getStageId();
    EXPECT_EQ(CPveMainUI::_getDialog()->getFocusPoint(), stageId) << "the map marks the passed stage";
}

TEST_F(EquipMaterials, TheLowestGradeOpensItsNextGradeAndAMaterialWithoutAFamilySendsNothing)
{
    give(kOre[0], 4);
    EquipMaterialCompos::showUI(false, {.itemId = kOre[0]});
    settle();
    // Nothing composes into grade 0, so the dialog moves one grade up and offers what the ore can
    // become.
    EXPECT_EQ(EquipMaterialCompos::_getDialog()->getCurrentId(), kOre[1]);
    EquipMaterialCompos::closeUI();
    settle();

    // Food has no family of five grades: there is nothing to compose, so nothing goes out.
    EquipMaterialCompos::showUI(false, {.itemId = kSmallFood});
    settle();
    server.forgetReceived();
    EquipMaterialCompos& dialog = *EquipMaterialCompos::_getDialog();
    EXPECT_FALSE(dialog.getOffer());
    // Called directly, past the buttons: without an offer each handler must return before it
    // builds a request.
    dialog.onClickCompos();
    dialog.onClickComposAll();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ITEM_MERGE_SCROLL>(), 0u);
}

// Twelve pieces at five a scroll make two scrolls and leave two pieces, too few for another. New
// pieces then have to free the buttons without the dialog being opened again.
TEST_F(EquipMaterials, ScrollPiecesComposeOneByOneOrAllAndMorePiecesUnblockTheButtons)
{
    give(kSwordScrollPiece, 12);
    give(kSwordScroll, 1);
    HeroEquipBookComposition::showUI(false, {.itemId = kSwordScroll});
    settle();
    ASSERT_TRUE(isOpen<HeroEquipBookComposition>());
    EXPECT_EQ(textOf("m_pTextProps_have_1"), "12");
    EXPECT_EQ(textOf("m_pTextProps_1"), "/ 5");
    EXPECT_EQ(textOf("m_pTextProps_have_2"), "Held: 1");
    shot("equip-scroll-compose");

    server.forgetReceived();
    tap("m_pBtnConfirm_All");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_ITEM_MERGE_SCROLL>(), 1u);
    EXPECT_EQ(server.last<CMSG_ITEM_MERGE_SCROLL>().count, 2);
    EXPECT_EQ(held(kSwordScroll), 3);
    EXPECT_TRUE(playsEffectIn("m_pNode_2"));
    EXPECT_TRUE(HeroEquipBookComposition::_getDialog()->isBlocked());
    tap("m_pBtnConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ITEM_MERGE_SCROLL>(), 1u) << "two pieces make no scroll";

    // More pieces arrive: the buttons work again, and a held press composes again and again.
    give(kSwordScrollPiece, 40);
    EXPECT_FALSE(HeroEquipBookComposition::_getDialog()->isBlocked());
    EXPECT_TRUE(control<engine::Button>("m_pBtnConfirm").isBright());
    // Longer than a tap, so the button repeats its press. The repeats may come before the replies,
    // while the client still shows older counts.
    hold("m_pBtnConfirm", 1s);
    awaitReplies();
    // The record still holds the first request for all, so four means at least three from the held
    // press.
    EXPECT_GE(server.count<CMSG_ITEM_MERGE_SCROLL>(), 4u);
    // Each repeat must still make at least one scroll; once the pieces run short it has to stop
    // and not send a count of zero.
    for (const CMSG_ITEM_MERGE_SCROLL& merge : server.all<CMSG_ITEM_MERGE_SCROLL>())
        EXPECT_GE(merge.count, 1);
    EXPECT_LT(held(kSwordScrollPiece), 40);

    // The piece says where more of it is found.
    HeroEquipBookComposition::closeUI();
    advance(1s);
    HeroEquipBookComposition::showUI(false, {.itemId = kSwordScroll});
    settle();
    tap("m_pNode_1/m_pLayerBaglistback");
    settle();
    ASSERT_TRUE(isOpen<HeroBoolMateril>());
    EXPECT_EQ(HeroBoolMateril::_getDialog()->getItemId(), kSwordScrollPiece);
}

// The question has two ways out: confirming leads to the composition, cancelling to the places
// where the material is found. For the lowest grade the first way is closed.
TEST_F(EquipMaterials, TheShortageQuestionFindsOrComposesAMaterial)
{
    HeroQualityUpdateSure::showUI(false, {.itemId = kHide[0]});
    settle();
    EXPECT_FALSE(control<engine::Button>("m_pBtnConfirm").isBright()) << "nothing composes into the lowest grade";
    tap("m_pBtnConfirm");
    EXPECT_FALSE(isOpen<EquipMaterialCompos>());
    HeroQualityUpdateSure::closeUI();
    settle();

    HeroQualityUpdateSure::showUI(false, {.itemId = kHide[2]});
    settle();
    EXPECT_TRUE(shows("You need more Fine Hide."));
    shot("equip-material-short");
    tap("m_pBtnConfirm");
    settle();
    ASSERT_TRUE(isOpen<EquipMaterialCompos>());
    EXPECT_EQ(EquipMaterialCompos::_getDialog()->getCurrentId(), kHide[2]);
    EquipMaterialCompos::closeUI();
    advance(1s);
    // The question stayed open beneath the composition, so its second button can be tapped without
    // a new show.
    tap("m_pBtnCancel");
    settle();
    ASSERT_TRUE(isOpen<HeroBoolMateril>());
    EXPECT_EQ(HeroBoolMateril::_getDialog()->getItemId(), kHide[2]);
}

// Goes from the shortage of crystal to the dismantling list, builds a choice by tap and hold, and
// sells it in one request. Two separate rises of the balance then show that the floating figure is
// the change.
TEST_F(EquipMaterials, DismantlingSellsTheChoiceOnceAndFloatsTheChangeOfTheBalance)
{
    // Nine materials: three of grade 0, which sort to the front, down to a single one of grade 4
    // at the end.
    const int some[] = {kOre[0], kOre[2], kOre[3], kHide[0], kHide[1], kHide[2], kAmber[0], kAmber[1], kAmber[4]};
    // Empties the three families first. A material left in stock from before would add a cell and
    // shift the places that are tapped below.
    for (const int id : kOre)
        give(id, 0);
    for (const int id : kHide)
        give(id, 0);
    for (const int id : kAmber)
        give(id, 0);
    for (const int id : some)
        give(id, 5);

    EquipMaterialPath::showUI(false);
    settle();
    EXPECT_TRUE(shows("Not enough upgrade points"));
    shot("equip-crystal-short");
    tap("m_pBtnCancel");
    settle();
    ASSERT_TRUE(isOpen<EquipMaterialDel>());
    EquipMaterialDel& dialog = *EquipMaterialDel::_getDialog();
    ASSERT_EQ(dialog.getMaterials().size(), 9u);
    std::vector<unsigned> used;
    for (engine::Node* node : findAll("m_pNodeBaglist_1")) {
        // Climbs from the label to the row that holds it. A label outside such a row ends at null
        // and is left out.
        while (node && !dynamic_cast<CMaterailExchangeCellUI*>(node))
            node = node->getParent();
        if (node)
            used.push_back(static_cast<CMaterailExchangeCellUI*>(node)->getUsed());
    }
    EXPECT_EQ(used, (std::vector<unsigned>{4, 4, 1}));
    // Sorted by quality: the three lowest grades come first.
    EXPECT_EQ(dialog.getMaterials().front().info->Quality, 0);
    EXPECT_EQ(dialog.getMaterials().back().info->Quality, 4);

    tap("m_pPanelShadow_1");
    tap("m_pPanelShadow_1");
    tap("m_pPanelShadow_2");
    EXPECT_EQ(EquipMaterialDel::choice().size(), 2u);
    // The choice is keyed by the place in the sorted list, counted from 1 like the panels, and not
    // by item id.
    EXPECT_EQ(EquipMaterialDel::choice().at(1).count, 2);
    const int64_t expected = choiceCrystal(EquipMaterialDel::choice());
    EXPECT_EQ(textOf("m_pTextMaterial_obtain"), std::to_string(expected));
    // Place 2 starts at 1 from the tap above. A held press goes on adding, so it has to stop at
    // the 5 in stock.
    hold("m_pPanelShadow_2", 2s);
    EXPECT_EQ(EquipMaterialDel::choice().at(2).count, 5) << "never more than is held";
    tap("m_pImageDel_2");
    EXPECT_EQ(EquipMaterialDel::choice().at(2).count, 4);
    shot("equip-dismantle");

    const int64_t before = GetMainPlayer()->getValue(AttributeNumber::EquipUpgradePoints);
    // Worked out before the sale, while the choice is as it will be sent: 2 of the first place and
    // 4 of the second.
    const int64_t gain = choiceCrystal(EquipMaterialDel::choice());
    server.forgetReceived();
    tap("m_pBtnDismantling");
    // Tapped again before any reply, when the client still counts the sold materials as held.
    tap("m_pBtnDismantling");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_ITEM_SELL>(), 1u) << "one sale per choice";
    // Both materials travel in one message, one entry each.
    EXPECT_EQ(server.last<CMSG_ITEM_SELL>().items.size(), 2u);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::EquipUpgradePoints), before + gain);
    EXPECT_TRUE(shows("+" + std::to_string(gain)));
    EXPECT_EQ(dialog.getMaterials().size(), 9u) << "three of one and one of another are left";
    advance(2s);

    // A change that no dismantling caused floats only the change, not the whole balance.
    sandbox::addAttribute(player(), AttributeNumber::EquipUpgradePoints, 7);
    awaitReplies();
    EXPECT_TRUE(shows("+7"));
}

// The dialog opens for an item that is no scroll, but stays blocked. The handlers are called
// directly to show that the block holds in them too.
TEST_F(EquipMaterials, AScrollCompositionOfWhatIsNoScrollSendsNothing)
{
    // Food names no pieces: no composition is shown, so neither button sends.
    HeroEquipBookComposition::showUI(false, {.itemId = kSmallFood});
    settle();
    HeroEquipBookComposition& dialog = *HeroEquipBookComposition::_getDialog();
    EXPECT_TRUE(dialog.isBlocked());
    server.forgetReceived();
    dialog.onClickComposition();
    dialog.onClickComposAll();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ITEM_MERGE_SCROLL>(), 0u);
}
