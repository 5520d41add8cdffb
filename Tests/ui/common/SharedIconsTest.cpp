#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Slider.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/CActivityBagListCellItem.h"
#include "UI/common/item/CItemViewAttributeUI.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/common/reward/CAwardItemUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/event/ActivityRankMarkItemUI.h"
#include "UI/framework/UIManager.h"
#include "config/item/RewardThing64.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/item.h"

#include <gmock/gmock.h>

using namespace sample;

namespace {

struct SharedIcons : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        give({{kSmallFood, 12}, {kLargeFood, 3}, {kSpeedUp, 25}, {kSwordScroll, 1}});
    }

    static void give(std::vector<ItemCount> items)
    {
        ItemManager::singleton();
        CMSG_ITEM_INFO message;
        message.items = std::move(items);
        MessageSubject::singleton()->dispatch(message.toFrame().data());
    }

    /// Puts a component on screen at a place.
    template <class Node>
    static Node* place(Node* node, float x, float y)
    {
        node->setPosition(x, y);
        UIManager::singleton()->getEffectLayer()->addChild(node);
        return node;
    }
};

TEST_F(SharedIcons, AnItemIconShowsWhatIsOwnedAndOpensTheItemsTip)
{
    ItemCellUI* fresh = place(ItemCellUI::createItemCell(), 100, 1000);
    EXPECT_EQ(fresh->getItemID(), ItemCellUI::kNoItem);
    tap(fresh->getDisplayNode());
    EXPECT_FALSE(isOpen<CItemViewUI>());

    ItemCellUI* food = place(ItemCellUI::createItemCell(), 260, 1000);
    food->setItemID(kSmallFood);
    EXPECT_EQ(textOf("m_pTextCount"), "12");
    EXPECT_EQ(food->getName(), text("item_name_1001"));
    tap(food);
    ASSERT_TRUE(isOpen<CItemViewUI>());
    EXPECT_TRUE(shows(text("item_name_1001")));
    EXPECT_TRUE(shows("Owned: 12"));
    shot("item-tip");
    CItemViewUI::closeUI();
    advance(1s);

    ItemCellUI* missing = place(ItemCellUI::createItemCell(), 420, 1000);
    missing->setItemID(999999);
    EXPECT_FALSE(isShown("m_pLayerBaglist_2") && findAll("m_pTextCount").size() > 1);
    missing->setItemCount(0);
    missing->setItemCount(-3);
}

TEST_F(SharedIcons, AnAttributeShownInAnItemIconHandsOnMinusItsId)
{
    ItemCellUI* icon = place(ItemCellUI::createItemCell(), 100, 1000);
    icon->setAttrID(5, 100);
    EXPECT_EQ(icon->getItemID(), -5);
    EXPECT_EQ(icon->getName(), "");
    tap(icon);
    EXPECT_FALSE(isOpen<CItemViewUI>());
    int handed = 0;
    icon->setClickedFun([&](int id) { handed = id; });
    tap(icon);
    EXPECT_EQ(handed, -5);

    CBagListAttribute* attribute = place(CBagListAttribute::createCell(), 300, 1000);
    attribute->setItemID(3);
    attribute->setItemCount(0);
    EXPECT_FALSE(attribute->getName().empty());
    attribute->setClickedFun([&](int id) { handed = id; });
    tap(attribute);
    EXPECT_EQ(handed, 0);
}

TEST_F(SharedIcons, AnIconThatIsTouchedItselfRunsItsOwnWidgetsCallback)
{
    ItemCellUI* food = place(ItemCellUI::createItemCell(), 100, 1000);
    food->setItemID(kSmallFood);
    CBagListAttribute* wood = place(CBagListAttribute::createCell(), 300, 1000);
    wood->setItemID(4);
    settle();
    for (engine::Widget* icon : std::initializer_list<engine::Widget*>{food, wood}) {
        int heard = 0;
        icon->onClick([&] { ++heard; });
        const engine::Size size = icon->getContentSize();
        const engine::Vec2 centre = icon->convertToWorldSpace({size.width / 2, size.height / 2});
        const engine::Touch touch{.location = centre, .previousLocation = centre, .startLocation = centre};
        ASSERT_TRUE(icon->onTouchBegan(touch));
        icon->onTouchEnded(touch);
        EXPECT_EQ(heard, 1);
    }
    EXPECT_FALSE(isOpen<CItemViewUI>());
    EXPECT_FALSE(isOpen<CItemViewAttributeUI>());
}

TEST_F(SharedIcons, ARewardShowsItsWholeAmount)
{
    ItemCellUI* icon = place(ItemCellUI::createItemCell(), 100, 1000);
    icon->setReward({.type = RewardThing64::kAttribute, .id = 3, .count = 5'000'000'000});
    EXPECT_EQ(textOf("m_pTextCount"), "5,000,000,000");
    icon->setReward({.type = 3, .id = kSmallFood, .count = 7});
    EXPECT_EQ(icon->getItemID(), -3);
    int called = 0;
    icon->activeUsedAction([&] { ++called; });
    EXPECT_EQ(called, 1);
}

TEST_F(SharedIcons, TheTipOfAnAttributeSitsByItsIconAndASecondTapChangesNothing)
{
    CBagListAttribute* wood = place(CBagListAttribute::createCell(), 300, 200);
    wood->setItemID(4);
    CBagListAttribute* iron = place(CBagListAttribute::createCell(), 500, 200);
    iron->setItemID(5);
    tap(wood);
    ASSERT_TRUE(isOpen<CItemViewAttributeUI>());
    const std::string name = textOf("m_pTextItemname");
    EXPECT_FALSE(name.empty());
    EXPECT_LT(control("Image_1").getPositionY(), 200);
    shot("attribute-tip");
    CItemViewAttributeUI::showUI(false, {.attribute = 5, .anchor = iron});
    EXPECT_EQ(textOf("m_pTextItemname"), name);
}

TEST_F(SharedIcons, AnItemCellForRewardsShowsTheCountItIsGiven)
{
    CActivityBagListCellItem* cell = place(CActivityBagListCellItem::createCell(), 100, 1000);
    cell->initData(kLargeFood, 40);
    EXPECT_EQ(textOf("m_pTextCount"), "40");
    cell->setItemID(kSmallFood);
    cell->setItemCount(9);
    EXPECT_EQ(cell->getItemId(), kLargeFood);
    int material = 0;
    cell->setShowMaterialFun([&] { ++material; });
    tap(cell);
    EXPECT_EQ(material, 1);
    EXPECT_FALSE(isOpen<CItemViewUI>());
    cell->initData(kSmallFood, 0);
    EXPECT_FALSE(isShown("m_pTextCount"));
}

TEST_F(SharedIcons, TheAwardListHasARowPerRewardInOrderAndForgetsThemOnClosing)
{
    CAwardItemUI::showUI(false);
    CAwardItemUI* awards = CAwardItemUI::_getDialog();
    ASSERT_NE(awards, nullptr);
    const float rowHeight = control<engine::ListView>("ListView_1").getContentSize().height;
    awards->pushItemInfo({.kind = AwardUIItemInfo::kResource, .id = 3, .count = 2500});
    awards->pushItemInfo({.kind = 2, .id = kSmallFood, .count = 2});
    awards->pushItemInfo({.kind = 2, .id = kSpeedUp, .count = 6'000'000'000});
    awards->updateDlg();
    auto& list = control<engine::ListView>("ListView_1");
    EXPECT_EQ(list.getItemCount(), 3);
    EXPECT_GT(list.getContentSize().height, 2 * rowHeight);
    EXPECT_TRUE(shows("×2,500"));
    EXPECT_TRUE(shows("×6,000,000,000"));
    settle();
    shot("award-list");

    CAwardItemUI::closeUI();
    advance(1s);
    CAwardItemUI::showUI(false);
    CAwardItemUI::_getDialog()->updateDlg();
    EXPECT_EQ(control<engine::ListView>("ListView_1").getItemCount(), 0);
}

TEST_F(SharedIcons, TheSingleRewardPanelShowsTheItemAndItsButton)
{
    CAwardItemUI::showUI(false);
    CAwardItemUI* awards = CAwardItemUI::_getDialog();
    awards->pushItemInfo({.kind = 2, .id = kSmallFood, .count = 3});
    awards->updateItemDlg();
    int clicked = 0;
    awards->setBottonCall([&] { ++clicked; }, TextConfigManager::singleton()->getConfig("award_button"));
    EXPECT_EQ(textOf("m_pTextNum"), "Amount: 3");
    EXPECT_TRUE(isShown("m_pTextDescription"));
    settle();
    shot("award-single");
    tap("m_pBtmAward");
    EXPECT_EQ(clicked, 1);
}

TEST_F(SharedIcons, RewardsFlyInOneAfterAnotherAndLeave)
{
    RewardEffect::showReward({
        {.kind = RewardInfo::Kind::Resource, .id = 3, .amount = 5000},
        {.kind = RewardInfo::Kind::Item, .id = kSpeedUp, .amount = 2},
        {.kind = RewardInfo::Kind::Equipment, .id = kPlainSword, .amount = 1},
        {.kind = RewardInfo::Kind::Item, .name = "Mystery", .id = 62, .amount = RewardInfo::kShowName},
    });
    std::vector<engine::Node*> rows = findAll("m_pTextBag");
    ASSERT_EQ(rows.size(), 4U);
    advance(0.6s);
    EXPECT_TRUE(shows("+5,000"));
    EXPECT_TRUE(shows("+Mystery"));
    EXPECT_TRUE(shows(text("item_name_5001")));
    shot("reward-fly-in");
    advance(1.6s);
    EXPECT_EQ(findAll("m_pTextBag").size(), 2U);
    advance(0.4s);
    EXPECT_TRUE(findAll("m_pTextBag").empty());
}

TEST_F(SharedIcons, ARewardTheTablesDoNotKnowGetsNoRow)
{
    // Made-up ids of each kind, as a server may send them, around two that the tables know.
    RewardEffect::showReward({
        {.kind = RewardInfo::Kind::Resource, .id = 3'000'001, .amount = 1},
        {.kind = RewardInfo::Kind::Item, .id = kSpeedUp, .amount = 2},
        {.kind = RewardInfo::Kind::Item, .id = 99'999, .amount = 1},
        {.kind = RewardInfo::Kind::Equipment, .id = 3'000'002, .amount = 1},
        {.kind = RewardInfo::Kind::Resource, .id = -7, .amount = 1},
        {.kind = RewardInfo::Kind::Resource, .id = 3, .amount = 5000},
    });
    EXPECT_EQ(findAll("m_pTextBag").size(), 2U);
    advance(0.6s);
    EXPECT_TRUE(shows("+5,000"));
    EXPECT_TRUE(shows(text("item_name_5001")));
    advance(3s);

    RewardEffect::showReward({{.kind = RewardInfo::Kind::Item, .id = 99'999, .amount = 1}});
    EXPECT_TRUE(UIManager::singleton()->getEffectLayer()->getChildren().empty()) << "not even a row to measure";
}

TEST_F(SharedIcons, AListLongerThanTheScreenShowsTheRowsThatFit)
{
    RewardEffect::showReward(
        std::vector<RewardInfo>(5000, {.kind = RewardInfo::Kind::Item, .id = kSmallFood, .amount = 1}));
    const float screen = UIManager::singleton()->getEffectLayer()->getContentSize().height;
    const size_t rows = findAll("m_pTextBag").size();
    EXPECT_GT(rows, 5U);
    EXPECT_LE(static_cast<float>(rows) * RewardCell::create()->getContentSize().height, screen);
}

// A server may send rewards every frame: the rows in flight never outnumber what a screen holds, the newest kept.
TEST_F(SharedIcons, RewardsSentEveryFrameKeepNoMoreRowsThanAScreenHolds)
{
    const float screen = UIManager::singleton()->getEffectLayer()->getContentSize().height;
    const auto most = static_cast<size_t>(screen / RewardCell::create()->getContentSize().height);
    for (int frame = 0; frame < 120; ++frame) {
        RewardEffect::showReward(std::vector<RewardInfo>(
            frame % 2 == 0 ? 3 : 40, {.kind = RewardInfo::Kind::Item, .id = kSmallFood, .amount = frame + 1}));
        advance(0.016s);
        ASSERT_LE(findAll("m_pTextBag").size(), most) << "frame " << frame;
    }
    advance(0.6s);
    EXPECT_TRUE(shows("+120"));
}

TEST_F(SharedIcons, TheCountDialogOffersWhatIsOwnedAndHandsOnTheCountOnce)
{
    std::vector<std::pair<int, int>> used;
    UsedItemInBatches::showUI(false, {.itemId = kLargeFood,
                                      .nameTextId = {},
                                      .nameText = nullptr,
                                      .confirmText = nullptr,
                                      .onUse = [&](int id, int count) { used.emplace_back(id, count); }});
    UsedItemInBatches* batch = UsedItemInBatches::_getDialog();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getMaxCount(), 3);
    EXPECT_TRUE(isShown("m_pLayerItemuselist"));
    EXPECT_TRUE(isShown("m_pimgItem"));
    settle();
    tap("m_pBtnAdd");
    tap("m_pBtnAdd");
    tap("m_pBtnAdd");
    EXPECT_EQ(batch->getCount(), 3);
    EXPECT_EQ(textOf("m_pTextItemnum"), "150,000");
    tap("m_pBtnLessen");
    EXPECT_EQ(batch->getCount(), 2);
    typeInto("TextField_1", "1,234");
    EXPECT_EQ(batch->getCount(), 3);
    shot("count-dialog");
    tap("m_pBtnItemcheck");
    EXPECT_THAT(used, testing::ElementsAre(std::pair(kLargeFood, 3)));
    advance(1s);
    EXPECT_FALSE(isOpen<UsedItemInBatches>());
}

TEST_F(SharedIcons, AnItemThatIsNoBoxShowsNoResourceTotalEvenWhenAskedTo)
{
    constexpr int kHeroChip = 8001;
    UsedItemInBatches::showUI(false, {.itemId = kHeroChip,
                                      .nameTextId = {},
                                      .nameText = nullptr,
                                      .confirmText = nullptr,
                                      .onUse = {},
                                      .showBoxValue = true});
    ASSERT_NE(UsedItemInBatches::_getDialog(), nullptr);
    EXPECT_FALSE(isShown("m_pimgItem"));
    EXPECT_FALSE(isShown("m_pTextItemnum"));
    shot("count-dialog-chip");

    UsedItemInBatches::showUI(
        false, {.itemId = kLargeFood, .nameTextId = {}, .nameText = nullptr, .confirmText = nullptr, .onUse = {}});
    EXPECT_TRUE(isShown("m_pTextItemnum"));
}

TEST_F(SharedIcons, AnItemThatIsNotOwnedKeepsTheGivenMaximum)
{
    UsedItemInBatches::showUI(
        false,
        {.itemId = 4003, .nameTextId = {}, .nameText = nullptr, .confirmText = nullptr, .onUse = {}, .count = -2});
    UsedItemInBatches* batch = UsedItemInBatches::_getDialog();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getMaxCount(), 1);
    EXPECT_EQ(batch->getCount(), 1);
    EXPECT_FALSE(isShown("m_pLayerItemuselist"));
    EXPECT_FALSE(isShown("m_pimgItem"));
    UsedItemInBatches::showUI(false, {.itemId = kSpeedUp,
                                      .nameTextId = {},
                                      .nameText = nullptr,
                                      .confirmText = nullptr,
                                      .onUse = {},
                                      .count = 1,
                                      .maxCount = 5000,
                                      .capAt999 = true});
    EXPECT_EQ(batch->getMaxCount(), 999);
}

TEST_F(SharedIcons, AnEquipmentIconDecidesForEachIdWhetherItIsAReadyMadePiece)
{
    HeroEquipIcon* icon = place(HeroEquipIcon::createCell(), 100, 1000);
    icon->setItemID(kPlainSword * 1000 + 3);
    EXPECT_TRUE(icon->isEncodedId());
    EXPECT_EQ(icon->getName(), text("equip_name_1"));
    icon->setItemID(kPlainSword);
    EXPECT_FALSE(icon->isEncodedId());
    icon->setItemID(100000000);
    EXPECT_FALSE(icon->isEncodedId());

    icon->setItemID(kPlainSword * 1000 + 3);
    tap(icon);
    ASSERT_TRUE(isOpen<HeroEquipDetailInfo>());
    EXPECT_TRUE(shows(text("equip_name_1")));

    int handed = -1;
    icon->setClickedFun([&](int id) { handed = id; });
    tap(icon);
    EXPECT_EQ(handed, 0);
}

TEST_F(SharedIcons, AnEmptySlotShowsItsOwnPictureAndLevelZero)
{
    HeroEquipIcon* icon = place(HeroEquipIcon::createCell(), 100, 1000);
    icon->setDefaltIcon(EquipType::Armour);
    EXPECT_FALSE(isShown("m_pImgEquip_1"));
    EXPECT_TRUE(isShown("m_pImgEquip_2"));
    EXPECT_EQ(textOf("m_pTextCount"), "Lv.0");
    HeroEquipIcon* worn = place(HeroEquipIcon::createCell(), 260, 1000);
    worn->setItemID(kPlainSword);
    worn->setShowEquipLv(3);
    worn->setShowAddSign();
    worn->setShowMaxEquipLV();
    worn->setShowRedSign();
    shot("equipment-icons");
}

TEST_F(SharedIcons, ASecondShowOfTheDetailDrawsTheNewPieceOnly)
{
    HeroEquipDetailInfo::ShowData first;
    first.piece.configID = kPlainSword;
    first.piece.level = 2;
    HeroEquipDetailInfo::showUI(false, first);
    settle();
    shot("equipment-detail-plain");
    HeroEquipDetailInfo::ShowData second;
    second.mode = HeroEquipDetailInfo::kEncodedId;
    second.piece.configID = 100025 * 1000 + 1;
    second.piece.level = 4;
    HeroEquipDetailInfo::showUI(false, second);
    EXPECT_EQ(control("m_pNodeEquipment").getChildrenCount(), 1U);
    EXPECT_EQ(textOf("m_pTextEquipment_lv"), "Level 4");
    // The ready-made piece's preset attributes, under their headings, and nothing left of the first piece.
    const auto& rows = control<engine::ListView>("m_pListView").getItems();
    EXPECT_GE(rows.size(), 4U);
    settle();
    shot("equipment-detail");
}

TEST_F(SharedIcons, TheSpeedUpPagesTheOwnedItemsThreeAtATime)
{
    give({{5002, 8}, {5003, 2}, {5004, 1}});
    bool closed = false;
    CItemSpeedUpUI::showUI(false, {.target = 7, .job = itemSpeedUpType::Traps, .onNoItem = [&] { closed = true; }});
    ASSERT_TRUE(isOpen<CItemSpeedUpUI>());
    CItemSpeedUpUI& dialog = *CItemSpeedUpUI::_getDialog();
    EXPECT_EQ(dialog.getTarget(), 0) << "only building work has a target";
    EXPECT_EQ(dialog.getOwnedItems(), (std::vector<int>{kSpeedUp, 5002, 5003, 5004}));
    auto& pages = control<engine::PageView>("m_pPageView");
    ASSERT_EQ(pages.getPageCount(), 2);
    EXPECT_FALSE(isShown("m_pNodeTime"));
    settle();
    EXPECT_FALSE(control<engine::Button>("m_pBtnLeft").isEnabled()) << "no page before the first";
    tap("m_pBtnRight");
    advance(1s);
    EXPECT_EQ(pages.getCurrentPageIndex(), 1);
    EXPECT_EQ(dialog.getSelectedItem(), 5004) << "turning a page chooses its first item";
    EXPECT_FALSE(control<engine::Button>("m_pBtnRight").isEnabled()) << "no page after the last";

    // Without a job there is nothing to buy: no count, no use, and no timer that closes the dialog.
    EXPECT_EQ(dialog.getMaxCount(), 0);
    EXPECT_EQ(textOf("m_pTextNum"), "0");
    advance(3s);
    ASSERT_TRUE(isOpen<CItemSpeedUpUI>());
    dialog.destoryCloseUI(itemSpeedUpType::Building, 7);
    dialog.updateUI(itemSpeedUpType::Training, 0, false);
    EXPECT_FALSE(dialog.isClosing());
    dialog.destoryCloseUI(itemSpeedUpType::Traps, 0);
    EXPECT_TRUE(closed) << "closing calls the opener back";
}

TEST_F(SharedIcons, AnItemChosenForOneJobIsNotUsedForAnother)
{
    constexpr int kDrill = 5005;
    give({{kDrill, 4}});
    CItemSpeedUpUI::showUI(false, {.job = itemSpeedUpType::Training});
    CItemSpeedUpUI& dialog = *CItemSpeedUpUI::_getDialog();
    dialog.onClickItem(kDrill);
    EXPECT_EQ(dialog.getSelectedItem(), kDrill);
    dialog.onClickItem(999999);
    EXPECT_EQ(dialog.getSelectedItem(), kDrill) << "an item that is not owned changes nothing";
    // Drill orders are for training only: research starts from its own first item, although the drill is owned.
    CItemSpeedUpUI::showUI(false, {.job = itemSpeedUpType::Research});
    EXPECT_EQ(dialog.getJob(), itemSpeedUpType::Research);
    EXPECT_EQ(dialog.getSelectedItem(), kSpeedUp);
}

TEST_F(SharedIcons, AnEventsRewardRowsNameTheirTargetAndHoldFiveRewardsEach)
{
    const std::vector<NumberValue> rewards = {{kSmallFood, 5}, {kLargeFood, 1}, {kSpeedUp, 3},
                                              {5002, 2},       {5003, 1},       {kSwordScroll, 1}};
    float y = 1200;
    const auto add = [&](IBaseUIComponent* row) {
        y -= row->getRootNode()->getContentSize().height;
        place(row, 44, y);
        y -= 8;
    };
    AcitiviRankMarkOrRankUI* score = AcitiviRankMarkOrRankUI::createCell();
    score->initData({.rowKind = Stu_Activity_Rank_Mark_Info::ScoreTarget, .mark = 0});
    add(score);
    EXPECT_TRUE(isShown("m_pImageComplete")) << "a target equal to the score is reached";
    for (unsigned row = 1; row <= 2; ++row) {
        ActivityRankMarkItemUI* items = ActivityRankMarkItemUI::createCell();
        items->initData(row, rewards);
        add(items);
    }
    AcitiviRankMarkOrRankUI* first = AcitiviRankMarkOrRankUI::createCell();
    first->initData({.rowKind = Stu_Activity_Rank_Mark_Info::RankRange, .rankFrom = 1, .rankTo = 2});
    add(first);
    AcitiviRankMarkOrRankUI* range = AcitiviRankMarkOrRankUI::createCell();
    range->initData({.rowKind = Stu_Activity_Rank_Mark_Info::RankRange, .rankFrom = 4, .rankTo = 11});
    add(range);
    EXPECT_TRUE(shows("Rank 1"));
    EXPECT_TRUE(shows("Ranks 4 to 10"));
    EXPECT_EQ(findAll("m_pTextCount").size(), 6U) << "five in the first row, one in the second";
    shot("event-reward-rows");
}

TEST_F(SharedIcons, NoSpeedUpOpensForAPlayerWithoutItsItems)
{
    give({{kSpeedUp, 0}});
    bool called = false;
    CItemSpeedUpUI::showUI(false, {.job = itemSpeedUpType::Healing, .onNoItem = [&] { called = true; }});
    EXPECT_TRUE(called);
    EXPECT_FALSE(isOpen<CItemSpeedUpUI>());
}

} // namespace

TEST_F(SharedIcons, AnItemIconsCountSitsInsideItsFramesBorder)
{
    ItemCellUI* food = place(ItemCellUI::createItemCell(), 260, 1000);
    food->setItemID(kSmallFood);
    ASSERT_EQ(textOf("m_pTextCount"), "12");
    const engine::Rect frame = findControl("m_pLayerBaglist_1")->getWorldBoundingBox();
    const engine::Rect count = findControl("m_pTextCount")->getWorldBoundingBox();
    // The frame's drawn border is about six points wide; the count stands clear of it.
    constexpr float kBorder = 8;
    EXPECT_LE(count.maxX(), frame.maxX() - kBorder);
    EXPECT_GE(count.minY(), frame.minY() + kBorder);
    EXPECT_LE(count.maxY(), frame.maxY() - kBorder);
}
