/*
 * Plays the token store and the exchange where hero chips are sold for tokens: buying, refreshing,
 * choosing chips by quality or by count, and selling the choice. A tap makes the window send a
 * message, awaitReplies brings the sandbox server's answer, and the checks set the message, the
 * balance and the bag against what the window shows. Both windows are read through the same
 * grid(), whose rows may be rebuilt after a reply, so row pointers are fetched anew. The closing
 * test needs no game and calls the grid and total calculations directly.
 */
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/reward/CAwardItemUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/token/CTokenHeroExChange.h"
#include "UI/shop/token/CTokenShopItemUI.h"
#include "config/item/ItemConfig.h"
#include "config/shop/CSpecialStoreConfig.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CTokenShopManager.h"
#include "net/messages/tokenShop.h"

namespace {

// The sample player's hero chips, in the bag's order, with their qualities and what each fetches.
constexpr int kFine = 8001;  // quality 1, 5 tokens, 6 owned
constexpr int kRare = 8004;  // quality 2, 10 tokens, 4 owned
constexpr int kRare2 = 8005; // quality 2, 10 tokens, 30 owned
constexpr int kEpic = 8006;  // quality 3, 15 tokens, 7 owned

/// Nothing in the game opens the token store, so these open it directly once the player is in the city.
struct TokenStore : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        // Drops what was sent while entering the city, so that the message counts in the tests
        // cover the test's own actions only.
        server.forgetReceived();
    }

    static int64_t tokens() { return GetMainPlayer()->getValue(AttributeNumber::DragonTokens); }
    // Changes the balance on the server's side; tokens() reads the client's copy, which is why the
    // replies are awaited.
    void setTokens(int64_t amount)
    {
        sandbox::setAttribute(player(), AttributeNumber::DragonTokens, amount);
        awaitReplies();
    }
    static int owned(int itemId) { return ItemManager::singleton()->getItemCount(itemId); }

    void openStore()
    {
        CTokenShopItemUI::showUI();
        ASSERT_TRUE(isOpen<CTokenShopItemUI>());
        settle();
    }
    void openExchange()
    {
        CTokenHeroExChange::showUI();
        ASSERT_TRUE(isOpen<CTokenHeroExChange>());
        settle();
    }
    static CTokenHeroExChange& exchange() { return *CTokenHeroExChange::_getDialog(); }
    static engine::ListView& grid() { return control<engine::ListView>("m_pListView"); }
    // Counts from 0. An index past the end throws, and an item of another type than a chip row
    // gives null.
    static CTokenExchangeItem* row(int index)
    {
        return dynamic_cast<CTokenExchangeItem*>(grid().getItems().at(static_cast<size_t>(index)).get());
    }
    /// Taps a chip's place in the grid.
    void tapPlace(int rowNumber, int column)
    {
        // Rows and columns count from 1 here, as in the control names, while the grid's items
        // count from 0: place (1, 4) is m_pImage_4 in item 0.
        CTokenExchangeItem* cell = row(rowNumber - 1);
        ASSERT_NE(cell, nullptr);
        tap(cell->findController<engine::Node>("m_pImage_" + std::to_string(column)));
    }
    // Uses the same numbering from 1 as tapPlace. The row must be a chip row, since the cast's
    // result is used unchecked.
    static bool checked(int rowNumber, int column)
    {
        return row(rowNumber - 1)->findController<engine::Node>("m_pRight_" + std::to_string(column))->isVisible();
    }
};

} // namespace

TEST_F(TokenStore, BuyingAGoodsEntryShowsTheAwardAndRebuildsTheList)
{
    openStore();
    const TokenShopServerInfo& state = *CTokenShopManager::singleton()->getTokenShopServerInfo();
    ASSERT_EQ(state.goods.size(), 4U);
    EXPECT_EQ(grid().getItemCount(), 4);
    EXPECT_EQ(textOf("m_pTextGoldnum"), std::to_string(tokens()));
    EXPECT_EQ(textOf("m_pTextGold"), "0") << "a free refresh is left";
    EXPECT_FALSE(textOf("m_pTextOff_time").empty());
    auto* first = dynamic_cast<CTokenItem*>(grid().getItems().front().get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getItemId(), static_cast<int>(state.goods[0].itemId));
    EXPECT_EQ(textOf(first->findController<engine::Node>("m_pTextProps_num")), std::to_string(state.goods[0].price));
    EXPECT_FALSE(first->findController<engine::Node>("m_pImgEffect_Props")->isVisible());
    shot("token-store");

    // Balance and count are taken before the tap, so the purchase can be checked as a difference.
    // The row pointer is not used again afterwards, because the purchase rebuilds the list.
    const int64_t before = tokens();
    const int itemId = static_cast<int>(state.goods[0].itemId);
    const int held = owned(itemId);
    tap(first->findController<engine::Node>("m_pBtnProps"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SPECIAL_STORE_BUY>().index, 0);
    EXPECT_EQ(tokens(), before - state.goods[0].price);
    EXPECT_EQ(owned(itemId), held + 1);
    EXPECT_TRUE(isOpen<CAwardItemUI>());
    shot("token-store-award");
    CAwardItemUI::closeUI();
    step(2);
    // The manager showed the store again with the list the server sent after the purchase.
    EXPECT_EQ(grid().getItemCount(), 4);
    EXPECT_EQ(textOf("m_pTextGoldnum"), std::to_string(tokens()));
}

TEST_F(TokenStore, ABalanceOfExactlyThePriceBuysAndOneTokenLessOnlySaysSo)
{
    openStore();
    const uint32_t price = CTokenShopManager::singleton()->getTokenShopStoreInfo(0)->price;
    // One token short is the closest balance that must be refused, and the refusal has to come
    // from the client: no buy message may go out.
    setTokens(price - 1);
    EXPECT_EQ(textOf("m_pTextGoldnum"), std::to_string(price - 1));
    auto* first = dynamic_cast<CTokenItem*>(grid().getItems().front().get());
    tap(first->findController<engine::Node>("m_pBtnProps"));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_SPECIAL_STORE_BUY>(), 0U);
    EXPECT_TRUE(isOpen<CSystemTip>());
    EXPECT_TRUE(shows(text("ui_msg_nocost")));

    setTokens(price);
    // Fetched again, since the row found before the balance changed need not be the one now in the
    // grid.
    first = dynamic_cast<CTokenItem*>(grid().getItems().front().get());
    tap(first->findController<engine::Node>("m_pBtnProps"));
    awaitReplies();
    // A count of exactly one also shows that the first tap never sent anything late.
    EXPECT_EQ(server.count<CMSG_SPECIAL_STORE_BUY>(), 1U);
    EXPECT_EQ(tokens(), 0);
}

TEST_F(TokenStore, TheRefreshCostFollowsTheFreeRefreshesAndTheRefreshNumber)
{
    openStore();
    tap("m_pBtnResearch");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SPECIAL_STORE_REFRESH>().kind, CMSG_SPECIAL_STORE_REFRESH::Free);
    // The free one is used: the next costs the table's first price.
    EXPECT_EQ(textOf("m_pTextGold"), std::to_string(CSpecialStoreConfig::singleton()->getRefreshCost(0)));

    // No goods and no free refreshes are filled in, so the window has to fall back to the price
    // for refresh number 2.
    CMSG_SPECIAL_STORE_INFO info;
    info.open = 1;
    info.secondsLeft = 60;
    info.refreshNumber = 2;
    push(info);
    // Shown again so that the window takes up the info just pushed.
    CTokenShopItemUI::showUI();
    EXPECT_EQ(textOf("m_pTextGold"), std::to_string(CSpecialStoreConfig::singleton()->getRefreshCost(2)));
    EXPECT_EQ(grid().getItemCount(), 0) << "a store with no goods shows an empty list";
    // The refresh number is still 2, yet the cost is 0: a free refresh goes before the table's
    // price.
    info.freeRefreshes = 1;
    push(info);
    CTokenShopItemUI::showUI();
    EXPECT_EQ(textOf("m_pTextGold"), "0");
}

TEST_F(TokenStore, QualitiesChooseTheirChipsAndAllQualitiesGiveWayToOne)
{
    openStore();
    tap("m_pBtnBag");
    ASSERT_TRUE(isOpen<CTokenHeroExChange>());
    settle();
    // The order matters below: the nth chip stands in column n, so kEpic is at place (1, 4) and
    // the fifth place stays hidden.
    ASSERT_EQ(tokenHeroChips(), (std::vector<int>{kFine, kRare, kRare2, kEpic}));
    ASSERT_EQ(grid().getItemCount(), 1);
    EXPECT_FALSE(row(0)->findController<engine::Node>("m_pImage_5")->isVisible());
    // Chosen out of owned: none of the 4 kRare yet.
    EXPECT_EQ(textOf(row(0)->findController<engine::Node>("m_pText_2")), "0/4");
    EXPECT_EQ(textOf("m_pTextGet_num"), "0");
    shot("token-exchange");

    tap("m_pImgQuality_3");
    // A quality chooses every chip of that quality with the full count owned, here 7, worth 7 * 15
    // = 105.
    EXPECT_EQ(exchange().getChoiceItem(), (std::map<int, int>{{kEpic, 7}}));
    EXPECT_EQ(textOf("m_pTextGet_num"), std::to_string(7 * 15));
    EXPECT_EQ(exchange().getMarked(), (std::vector<Sell_Token_Item_Position>{{1, 4}}));
    EXPECT_TRUE(checked(1, 4));
    EXPECT_FALSE(checked(1, 1));
    EXPECT_TRUE(isShown("m_pEffect_3"));

    tap("m_pImgQuality_9");
    // 9 is the button for all qualities, and it is kept in the set beside the three it stands for.
    // The total is 30 + 40 + 300 + 105 = 475.
    EXPECT_EQ(exchange().getQualities(), (std::set<int>{1, 2, 3, 9}));
    EXPECT_EQ(exchange().getChoiceItem().size(), 4U);
    EXPECT_EQ(textOf("m_pTextGet_num"), std::to_string(6 * 5 + 4 * 10 + 30 * 10 + 7 * 15));
    shot("token-exchange-all");
    // Dropping one quality drops all as well, and keeps the others.
    tap("m_pImgQuality_2");
    EXPECT_EQ(exchange().getQualities(), (std::set<int>{1, 3}));
    EXPECT_EQ(exchange().getChoiceItem(), (std::map<int, int>{{kFine, 6}, {kEpic, 7}}));
    EXPECT_FALSE(isShown("m_pEffect_9"));
    EXPECT_FALSE(isShown("m_pEffect_2"));
    EXPECT_TRUE(isShown("m_pEffect_1"));
    EXPECT_TRUE(isShown("m_pEffect_3"));
    EXPECT_FALSE(checked(1, 2));
    EXPECT_TRUE(checked(1, 4));

    // All and all again leaves nothing selected, so that one quality can be chosen next.
    tap("m_pImgQuality_9");
    // With only 1 and 3 chosen, the button for all adds what is missing; it clears the choice only
    // when all is already on.
    EXPECT_EQ(exchange().getChoiceItem().size(), 4U);
    tap("m_pImgQuality_9");
    EXPECT_TRUE(exchange().getQualities().empty());
    EXPECT_TRUE(exchange().getChoiceItem().empty());
    EXPECT_TRUE(exchange().getMarked().empty());
    EXPECT_FALSE(isShown("m_pEffect_1"));
    tap("m_pImgQuality_1");
    EXPECT_EQ(exchange().getChoiceItem(), (std::map<int, int>{{kFine, 6}}));
}

TEST_F(TokenStore, AChosenChipIsLoweredInTheBatchDialogAndAnUnchosenOneShowsItsValue)
{
    openExchange();
    tap("m_pImgQuality_3");
    // A tap on a chosen chip opens the count dialog, while a tap on an unchosen one shows its
    // value in a detail row.
    tapPlace(1, 4);
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    EXPECT_EQ(UsedItemInBatches::_getDialog()->getMaxCount(), 7);
    settle();
    shot("token-exchange-count");
    tap("m_pBtnItemcheck");
    step(2);
    // Confirmed as it opened, the dialog gives a count of 1, so the total falls from 105 to 15.
    EXPECT_EQ(exchange().getChoiceItemAmountById(kEpic), 1);
    EXPECT_EQ(textOf("m_pTextGet_num"), "15");
    EXPECT_EQ(textOf(row(0)->findController<engine::Node>("m_pText_4")), "1/7");
    // A maximum of one becomes the count owned.
    tapPlace(1, 4);
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    EXPECT_EQ(UsedItemInBatches::_getDialog()->getMaxCount(), 7);
    UsedItemInBatches::closeUI();
    step(2);

    tapPlace(1, 1);
    ASSERT_EQ(grid().getItemCount(), 2);
    // The detail row is an item of its own right after the chip's row, hence index 1.
    auto* detail = dynamic_cast<CSellTokenStoreItem*>(grid().getItems()[1].get());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(textOf(detail->findController<engine::Node>("m_pTextExp")),
              text(ItemConfig::singleton()->getItemInofByID(kFine)->NameID));
    EXPECT_EQ(textOf(detail->findController<engine::Node>("m_pTextSell_num")), "5 each");
    shot("token-exchange-detail");
    // Any other unchosen chip closes it.
    tapPlace(1, 2);
    EXPECT_EQ(grid().getItemCount(), 1);
    tapPlace(1, 2);
    EXPECT_EQ(grid().getItemCount(), 2);
    tap("m_pImgQuality_1");
    EXPECT_EQ(grid().getItemCount(), 1) << "a rebuild takes the detail row away";
    // The open flag is reached without a dialog instance, so the rebuild has to reset it along
    // with removing the row.
    EXPECT_FALSE(CTokenHeroExChange::detail().open);
}

TEST_F(TokenStore, SellingSendsTheChoiceByIdAndTheGridIsBuiltFromTheNewCounts)
{
    openExchange();
    // Chosen in the order 3, then 1, while the message below lists kFine first: the choice is a
    // map, which sorts by item id.
    tap("m_pImgQuality_3");
    tap("m_pImgQuality_1");
    const int64_t before = tokens();
    tap("m_pBtnResearch");
    // The choice is cleared at once, before the server answers.
    EXPECT_TRUE(exchange().getChoiceItem().empty());
    EXPECT_TRUE(exchange().getQualities().empty());
    EXPECT_EQ(textOf("m_pTextGet_num"), "0");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SPECIAL_STORE_SELL>().items, (std::vector<NumberValue>{{kFine, 6}, {kEpic, 7}}));
    // 30 tokens for the six kFine and 105 for the seven kEpic.
    EXPECT_EQ(tokens(), before + 6 * 5 + 7 * 15);
    EXPECT_EQ(textOf("m_pTextGoldnum"), std::to_string(tokens()));
    EXPECT_EQ(tokenHeroChips(), (std::vector<int>{kRare, kRare2}));
    // Two kinds of chip are left, so the third place of the single row is hidden.
    ASSERT_EQ(grid().getItemCount(), 1);
    EXPECT_FALSE(row(0)->findController<engine::Node>("m_pImage_3")->isVisible());
    // Nothing chosen sends nothing.
    tap("m_pBtnResearch");
    awaitReplies();
    // Still the one message from the first sale.
    EXPECT_EQ(server.count<CMSG_SPECIAL_STORE_SELL>(), 1U);
}

TEST_F(TokenStore, EightChipsMakeTwoRowsAndPlacesCountAcrossThem)
{
    // Four more kinds beside the sample's four make eight, which fill one row of five and three
    // places of the next.
    for (int chip : {8002, 8003, 8007, 8008})
        sandbox::giveItem(player(), chip, 1);
    awaitReplies();
    openExchange();
    const std::vector<int> chips = tokenHeroChips();
    ASSERT_EQ(chips.size(), 8U);
    ASSERT_EQ(grid().getItemCount(), 2);
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(row(1)->findController<engine::Node>("m_pImage_" + std::to_string(column))->isVisible(), column <= 3)
            << column;
    // Place (2, 3) is index (2 - 1) * 5 + 3 - 1 = 7, the last chip. A column of 0, a column past
    // the last chip and a row past the last all give -1.
    EXPECT_EQ(getTokenHeroChipID(2, 3), chips[7]);
    EXPECT_EQ(getTokenHeroChipID(1, 0), -1);
    EXPECT_EQ(getTokenHeroChipID(2, 4), -1);
    EXPECT_EQ(getTokenHeroChipID(9, 1), -1);
    shot("token-exchange-two-rows");
}

TEST(TokenExchangeRules, GridShapesAndTotalsInTokensOnly)
{
    struct Case {
        int count, rows, last;
    };
    // A full last row counts as 5, not 0, as with 10 chips; 7 chips leave 2 in the second row. No
    // chips make no rows, with 5 as the last row's length.
    for (const Case& c : {Case{0, 0, 5}, Case{3, 1, 3}, Case{5, 1, 5}, Case{7, 2, 2}, Case{10, 2, 5}}) {
        // Starts from values no case expects, so an output left unwritten fails.
        int rows = -1;
        int last = -1;
        tokenGridShape(c.count, rows, last);
        EXPECT_EQ(rows, c.rows) << c.count;
        EXPECT_EQ(last, c.last) << c.count;
    }
    // A chip sold for gold counts for nothing, after a quality click and after a count alike.
    ItemCfgInfo tokenChip;
    tokenChip.sellType = 8;
    tokenChip.sellValue = 2'000'000;
    ItemCfgInfo goldChip;
    goldChip.sellType = 1;
    goldChip.sellValue = 50;
    // An id without an entry, such as 3, gives null and must add nothing to the total.
    const auto rows = [&](int id) -> const ItemCfgInfo* {
        return id == 1 ? &tokenChip : id == 2 ? &goldChip : nullptr;
    };
    // 5000 * 2,000,000 does not fit in 32 bits, so the product must be formed in 64 bits.
    EXPECT_EQ(tokenChipsTotal({{1, 5000}, {2, 3}, {3, 9}}, rows), 10'000'000'000);
}
