/*
 * Delivers offers, monthly card times and purchase results as server messages and checks the shop,
 * the detail dialog and the result dialog that show them. An offer is a category of packs; a pack
 * names a product, and the product list supplies the price. A purchase under way is recorded by
 * product id and takes its pack out of the detail tabs. Results wait in a queue while one is open.
 * Messages also reach dialogs that are already open, so several tests change the offers without
 * showing the dialog again.
 */
#include "Engine/widgets/ListView.h"
#include "Tests/data/ManagerTest.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/gift/CGiftBuySuccess.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/gift/CGiftPackUICell.h"
#include "UI/shop/gift/GiftPackRules.h"
#include "base/SSTimer.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CGiftPackManager.h"
#include "data/shop/CProductManager.h"
#include "net/messages/giftPack.h"

namespace {

// Categories of the sample display table: 1 the new layout, 2 the old one, 3 a monthly card.
constexpr uint32_t kNewLook = 1;
constexpr uint32_t kOldLook = 2;
constexpr uint32_t kMonthCard = 3;
// 4 * 86,400 seconds, the longest remaining time at which the detail dialog sells a monthly card
// again.
constexpr int kFourDays = 345'600;

// Gold amounts follow from the pack id, so packs can be told apart: pack 3 has 300 gold and 30
// gift gold. The product id is independent of it and decides the price and whether a purchase is
// pending.
GiftPackConfig pack(uint32_t packId, uint32_t productId, std::vector<GiftPackRewardItem> rewards = {})
{
    GiftPackConfig config;
    config.packId = packId;
    config.gold = 100 * packId;
    config.giftGold = 10 * packId;
    config.giftRatio = 50;
    config.productId = productId;
    config.limitCount = 2;
    config.rewards = std::move(rewards);
    return config;
}

GiftPackCategoryConfig category(uint32_t id, uint32_t sortValue, std::vector<GiftPackConfig> packs)
{
    GiftPackCategoryConfig config;
    config.categoryId = id;
    config.sortValue = sortValue;
    config.flags = GiftPackCategoryConfig::Limited;
    config.packs = std::move(packs);
    return config;
}

struct GiftPackDialogs : ManagerTest {
    void SetUp() override
    {
        ManagerTest::SetUp();
        SSTimer::initServerTime(1'000'000);
        GetMainPlayer()->setJOVID(77);
        ProductList products;
        // An id outside this list, such as 14 or 99, has no product and so no price to show.
        for (const int32_t id : {11, 12, 13, 21, 31}) {
            ProductItem& item = products[id];
            item.id = id;
            item.formattedPrice = "4.99";
            item.currencyDisplay = "USD";
        }
        CProductManager::singleton()->onProductLst(products);
    }

    static CGiftPackManager& packs() { return *CGiftPackManager::singleton(); }

    static void offer(std::vector<GiftPackCategoryConfig> categories)
    {
        // Asking for the manager first makes sure that it exists when the message is delivered.
        packs();
        CMSG_GIFTPACK_INFO message;
        message.categories = std::move(categories);
        receive(message);
    }

    // This can be sent again while a dialog is open: the shop and the detail dialog then go by the
    // new time.
    static void cardLeft(uint32_t seconds)
    {
        CMSG_MONTH_CARD_INFO card;
        card.categoryId = kMonthCard;
        card.secondsLeft = seconds;
        receive(card);
    }

    // Searches below one dialog's root, because names such as m_pButtonCost and m_pListViewAll
    // occur in more than one of these dialogs and a general lookup could find the wrong one.
    template <class Dialog>
    static engine::Node* own(const std::string& name)
    {
        return Dialog::_getDialog()->getRootNode()->findDescendant(name);
    }
    template <class Dialog>
    static bool showsOwn(const std::string& name)
    {
        engine::Node* const control = own<Dialog>(name);
        // A control that is not found counts as not shown, so an expectation of false also holds
        // when the name is missing from the layout.
        return control && control->isVisible();
    }
};

} // namespace

TEST_F(GiftPackDialogs, TheShopRecommendsTheFirstOfferBesideCategoryOneAndListsTheRest)
{
    // Category one sorts first with 5 but is passed over for the header, because it has a cell of
    // its own. The header takes the next one, with 7, and the category with 9 is all that is left
    // for the list.
    offer({category(kNewLook, 5, {pack(1, 11)}), category(kOldLook, 7, {pack(1, 21)}),
           category(kMonthCard, 9, {pack(1, 31)})});
    // 432,000 / 86,400 is exactly 5 days. One second less leaves 4 whole days, and with them the
    // text changes to the renewal.
    cardLeft(432'000);
    CGiftPackUI::showUI(false);
    ASSERT_TRUE(isOpen<CGiftPackUI>());
    settle();
    auto& shop = *CGiftPackUI::_getDialog();
    EXPECT_EQ(shop.getHeaderCategory(), kOldLook);
    ASSERT_EQ(control<engine::ListView>("m_pListViewAll").getItemCount(), 1);
    auto* card = control<engine::ListView>("m_pListViewAll").getItem<CGiftPackUICell>(0);
    EXPECT_EQ(card->getPackTypeId(), kMonthCard);
    // Five days left: the days, and no renewal yet.
    EXPECT_EQ(textOf(card->findWidget("m_pTextGold")), "5 days left");
    EXPECT_FALSE(card->findWidget("m_pTextLimit")->isVisible());
    EXPECT_NE(own<CGiftPackUI>("m_pNodeCell")->getChildByTag(CGiftPackUI::kFirstCategoryCellTag), nullptr);
    shot("gift-shop-direct");

    // A second less, and the card may be renewed; the list is rebuilt with each change of the offers.
    cardLeft(431'999);
    // The cell is fetched again because the pointer from before belongs to the list as it was
    // before the rebuild.
    card = control<engine::ListView>("m_pListViewAll").getItem<CGiftPackUICell>(0);
    EXPECT_EQ(textOf(card->findWidget("m_pTextGold")), "4 days left: renew now");
    EXPECT_TRUE(card->findWidget("m_pTextLimit")->isVisible());

    // Alone, category one fills the header too.
    offer({category(kNewLook, 5, {pack(1, 11)})});
    EXPECT_EQ(shop.getHeaderCategory(), kNewLook);
    EXPECT_EQ(control<engine::ListView>("m_pListViewAll").getItemCount(), 0);
}

TEST_F(GiftPackDialogs, TheDetailShowsUpToFiveTabsOfPacksWithoutAPendingPurchase)
{
    std::vector<GiftPackConfig> seven;
    for (uint32_t id = 1; id <= 7; ++id)
        seven.push_back(pack(id, 10 + id));
    // Packs 1 to 7 have products 11 to 17. That is two packs more than there are tabs, so 6 and 7
    // have to wait.
    offer({category(kOldLook, 1, seven)});
    CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(kOldLook)});
    ASSERT_TRUE(isOpen<CGiftPackDetailUI>());
    settle();
    EXPECT_EQ(CGiftPackDetailUI::_getDialog()->getTabPacks(), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(isShown("m_pButton_5"));
    EXPECT_EQ(textOf("m_pTextAf"), "Now USD 4.99");
    EXPECT_EQ(textOf("m_pTextBe"), "Was USD 7");
    shot("gift-detail-old");

    // 12 is a product id, that of pack 2. The pack leaves the tabs, the later ones move up and
    // pack 6 takes the free place, so the second button now stands for pack 3 and buying there
    // records product 13.
    packs().addBuying(12);
    EXPECT_EQ(CGiftPackDetailUI::_getDialog()->getTabPacks(), (std::vector<uint32_t>{1, 3, 4, 5, 6}));
    tap("m_pButton_2");
    EXPECT_EQ(CGiftPackDetailUI::_getDialog()->getCurrentPack(), 3U);
    tap("m_pButtonCost");
    EXPECT_EQ(packs().isSmallGiftInBuying(13), true);

    // Without a product the price gives way to its note, and buying still goes to the store.
    offer({category(kOldLook, 1, {pack(1, 99)})});
    // Product 99 is not in the product list. The dialog is still open from above and must hide the
    // old price when the new offer arrives.
    EXPECT_FALSE(isShown("m_pTextAf"));
    EXPECT_TRUE(isShown("m_pTextNoprice"));
}

TEST_F(GiftPackDialogs, TheDetailClosesWhenNoPackIsLeftOrTheCategoryIsUnknown)
{
    offer({category(kNewLook, 1, {pack(1, 11)}), category(kOldLook, 2, {pack(1, 21)})});
    // Product 11 is that of the category's single pack. With its purchase pending nothing is left
    // to sell, so the detail dialog closes by itself within three steps.
    packs().addBuying(11);
    CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(kNewLook)});
    step(3);
    EXPECT_FALSE(isOpen<CGiftPackDetailUI>());
    // Closing brings back the shop while offers remain.
    EXPECT_TRUE(isOpen<CGiftPackUI>());

    CGiftPackDetailUI::showUI(false, {.categoryId = 77});
    // There is no step between the show and this check: an unknown category is turned away at
    // once.
    EXPECT_FALSE(isOpen<CGiftPackDetailUI>());
}

TEST_F(GiftPackDialogs, AMonthCardWithMoreThanFourDaysLeftIsNotSoldAgain)
{
    offer({category(kMonthCard, 1, {pack(1, 31)})});
    // One second above the limit, a tap on the buy button brings a tip and records no purchase. At
    // exactly four days the same button in the same dialog sells the card.
    cardLeft(kFourDays + 1);
    CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(kMonthCard)});
    ASSERT_TRUE(isOpen<CGiftPackDetailUI>());
    settle();
    EXPECT_EQ(textOf("m_pTextInfo_gift"), "4 days left on your card");
    EXPECT_TRUE(shows(text("package_info_month_canbuy")));
    EXPECT_FALSE(isShown("m_pTextGiftgold"));
    shot("gift-detail-month");
    tap("m_pButtonCost");
    EXPECT_TRUE(isOpen<CSystemTip>());
    EXPECT_FALSE(packs().isSmallGiftInBuying(31));

    cardLeft(kFourDays);
    tap("m_pButtonCost");
    EXPECT_TRUE(packs().isSmallGiftInBuying(31));
}

TEST_F(GiftPackDialogs, RewardRowsShowItemsResourcesHeroesAndEquipmentByTheirIds)
{
    // Six lines give five rows. The type alone does not decide how a line looks: the item with id
    // 100,001,000 appears under the name of a piece of equipment, and item 62 keeps its row but
    // gets no icon. The last line has the unknown type 7 and is left out.
    offer({category(kNewLook, 1,
                    {pack(1, 11,
                          {{GiftPackRewardItem::Item, 5001, 5, {}},
                           {GiftPackRewardItem::Resource, 3, 20'000, {}},
                           {GiftPackRewardItem::Hero, 1001, 1, {}},
                           {GiftPackRewardItem::Item, 62, 1, {}},
                           {GiftPackRewardItem::Item, 100'001'000, 1, {}},
                           {7, 1, 1, {}}})})});
    CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(kNewLook)});
    ASSERT_TRUE(isOpen<CGiftPackDetailUI>());
    settle();
    const auto& rows = control<engine::ListView>("m_pListViewAll").getItems();
    ASSERT_EQ(rows.size(), 5U) << "a line of an unknown type adds no row";
    EXPECT_EQ(textOf(rows[1]->findDescendant("m_pTextItemname")), text("ui_resource_3"));
    // Amounts are written with a separator for thousands, so 20'000 reads x20,000.
    EXPECT_EQ(textOf(rows[1]->findDescendant("m_pTextItemnum")), "x20,000");
    EXPECT_EQ(rows[3]->findDescendant("m_pNodeItem")->getChildrenCount(), 0) << "id 62 has no icon";
    EXPECT_EQ(textOf(rows[4]->findDescendant("m_pTextItemname")), text("equip_name_1"));
    shot("gift-detail-new");
}

TEST_F(GiftPackDialogs, APurchaseResultShowsABoundedNumberOfLines)
{
    offer({category(kOldLook, 2, {pack(1, 21)})});
    CMSG_CHARGE_INFO bought;
    bought.categoryId = kOldLook;
    bought.productId = 21;
    // The message decides how many rewards arrive, so the dialog must stop at kMostRewardLines and
    // not build a row for each of the 4,000.
    bought.rewards.assign(4'000, {GiftPackRewardItem::Item, 5001, 1, {}});
    receive(bought);
    ASSERT_TRUE(isOpen<CGiftBuySuccess>());
    EXPECT_EQ(control<engine::ListView>("m_pListViewAll").getItems().size(), kMostRewardLines);
}

TEST_F(GiftPackDialogs, ResultsQueueBehindTheOpenOneAndAnOfferKeepsItsBuyButton)
{
    offer({category(kMonthCard, 1, {pack(1, 31)}),
           category(kOldLook, 2,
                    {pack(1, 21,
                          {{GiftPackRewardItem::Item, 5001, 3, {}}, {GiftPackRewardItem::Resource, 4, 5'000, {}}})})});
    CMSG_CHARGE_INFO first;
    first.categoryId = kMonthCard;
    first.productId = 31;
    first.gold = 300;
    first.rewards = {{GiftPackRewardItem::Item, 5001, 2, {}}};
    CMSG_CHARGE_INFO second = first;
    second.categoryId = kOldLook;
    second.productId = 21;
    // The third result equals the first and has to appear again in its turn: results are shown in
    // order of arrival and equal ones are not merged.
    for (const CMSG_CHARGE_INFO& each : {first, second, first})
        receive(each);

    ASSERT_TRUE(isOpen<CGiftBuySuccess>());
    settle();
    // A bought monthly card thanks in its own words and hides the gold.
    EXPECT_TRUE(showsOwn<CGiftBuySuccess>("m_pTextMonth"));
    EXPECT_FALSE(showsOwn<CGiftBuySuccess>("m_pTextGold"));
    EXPECT_FALSE(showsOwn<CGiftBuySuccess>("m_pButtonCost"));
    EXPECT_TRUE(showsOwn<CGiftBuySuccess>("m_pTextCostok"));
    shot("gift-bought-month");
    CGiftBuySuccess::closeUI();
    // Two steps let the closed dialog go and the next result open; what is checked afterwards
    // belongs to the next in the queue.
    step(2);
    ASSERT_TRUE(isOpen<CGiftBuySuccess>());
    EXPECT_EQ(CGiftBuySuccess::_getDialog()->getData().info.categoryId, kOldLook);
    CGiftBuySuccess::closeUI();
    step(2);
    EXPECT_EQ(CGiftBuySuccess::_getDialog()->getData().info.categoryId, kMonthCard);
    CGiftBuySuccess::closeUI();
    step(2);
    // The queue is empty after the third close, so nothing opens again.
    EXPECT_FALSE(isOpen<CGiftBuySuccess>());

    // An offer shows its buy button, which starts the purchase and closes the offer.
    ASSERT_TRUE(packs().popById(kOldLook));
    settle();
    // One dialog serves both offers and results. An offer shows the buy button and hides
    // m_pTextCostok, the reverse of the bought card above.
    EXPECT_TRUE(showsOwn<CGiftBuySuccess>("m_pButtonCost"));
    EXPECT_FALSE(showsOwn<CGiftBuySuccess>("m_pTextCostok"));
    shot("gift-offer");
    tap("m_pButtonCost");
    // 21 is the product of the offered category's pack. The tap itself records the purchase, and
    // the dialog is gone two steps later.
    EXPECT_TRUE(packs().isSmallGiftInBuying(21));
    step(2);
    EXPECT_FALSE(isOpen<CGiftBuySuccess>());
}
