/*
 * Tests which item shop entries are offered, how another player's find is put into words, and the
 * byte layout of the shop messages. The shop tests fill the manager directly and compare the ids
 * it returns. The text tests change one message step by step and describe it again after each
 * change. The frame tests need no manager and compare raw bytes.
 */
#include "net/messages/itemShop.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/game/UiTest.h"
#include "config/notice/NoctiveGetConfig.h"
#include "data/shop/CItemShopManager.h"

namespace {

using enum ITEM_SHOP_TYPE;

// Every entry sells the same goods, since the tests tell entries apart by id, type and price
// alone.
ItemShopInfo entry(int id, ITEM_SHOP_TYPE type, int castle, bool hot, NumberValue price)
{
    return {.ID = id, .Type = type, .Castle = castle, .hot = hot, .Price = price, .Value = {1001, 1}};
}

std::vector<int> idsOf(const std::vector<ItemShopInfo>& entries)
{
    std::vector<int> ids;
    ids.reserve(entries.size());
    for (const ItemShopInfo& shown : entries)
        ids.push_back(shown.ID);
    return ids;
}

struct ItemShop : UiTest {
    CItemShopManager& shop = *CItemShopManager::singleton();
};

TEST_F(ItemShop, OnlyPricedEntriesThatTheHallUnlocksAreOfferedAndHotOnesForGoldAlone)
{
    const int gold = static_cast<int>(AttributeNumber::Gold);
    // Each entry differs in what it should fail: 2 is not priced in gold, 3 costs 0, 4 needs hall
    // level 1, and the War entries are not hot. Entry 3 is not offered but can still be looked up
    // by id.
    shop.setItemShopData({
        entry(1, Resource, 0, true, {gold, 10}),
        entry(2, Resource, 0, true, {gold + 1, 10}),
        entry(3, Resource, 0, true, {gold, 0}),
        entry(4, Resource, 1, true, {gold, 10}),
        entry(5, War, 0, false, {gold, 10}),
        entry(1, War, 0, false, {gold, 20}),
    });

    // Without a town hall only entries of level 0 are offered.
    EXPECT_EQ(idsOf(shop.getItemShopInfoByHotItem()), std::vector<int>{1});
    // Entry 2 appears here because only the hot list asks for gold.
    EXPECT_EQ(idsOf(shop.getItemShopInfoShowItem(Resource)), (std::vector<int>{1, 2}));
    // The order is that of the data and not of the ids.
    EXPECT_EQ(idsOf(shop.getItemShopInfoShowItem(War)), (std::vector<int>{5, 1}));
    EXPECT_TRUE(shop.getItemShopInfoShowItem(MarchRecall).empty());
    // A repeated id: the later entry wins the look-up, while both stay listed under their types.
    ASSERT_NE(shop.getItemShopInfoByShopId(3), nullptr);
    EXPECT_EQ(shop.getItemShopInfoByShopId(1)->Price.second, 20);
    EXPECT_EQ(shop.getItemShopInfoByShopId(9), nullptr);
}

TEST_F(ItemShop, AnotherPlayersFindNamesTheHeroOrTheItemAndHowItWasHad)
{
    CMSG_NOTICE_GET find;
    find.type = static_cast<int32_t>(NoticeGetType::Hero);
    find.id = 1001;
    find.playerName = "Morwen";
    EXPECT_EQ(describeNoticeGet(find).AsStdString(), "Morwen has recruited " + text("hero_name_1001") + "!");

    find.type = static_cast<int32_t>(NoticeGetType::Item);
    find.id = 1001;
    // For items the flag chooses the verb: 1 is forged, 0 is found.
    find.flag = 1;
    EXPECT_EQ(describeNoticeGet(find).AsStdString(), "Morwen has forged " + text("item_name_1001") + "!");
    find.flag = 0;
    EXPECT_EQ(describeNoticeGet(find).AsStdString(), "Morwen has found " + text("item_name_1001") + "!");

    // What the tables do not know leaves the placeholders as they are.
    find.id = 424242;
    // Not even the player's name is filled in, although it is known: the text is completed as a
    // whole or not at all.
    EXPECT_EQ(describeNoticeGet(find).AsStdString(), "{1} has {2} {3}!");
    find.type = 9;
    // An unknown type has no text to fall back on, so the result is empty.
    EXPECT_TRUE(describeNoticeGet(find).empty());
}

TEST(ItemShopMessages, FramesAreAsTheServerSpeaksThem)
{
    CMSG_ITEM_SHOP_BUY_REQUEST buy;
    buy.shopId = 7;
    buy.count = 3;
    buy.useAtOnce = true;
    // 0d00 is 13 bytes: 4 of header, two 32-bit numbers and one byte for the flag. 1402 is message
    // 0x0214, or 532.
    EXPECT_EQ(buy.toFrame(), bytesOf("0d00 1402 07000000 03000000 01"));

    CMSG_ITEM_SHOP_INFO_REQUEST ask;
    ask.version = 5;
    EXPECT_EQ(ask.toFrame(), bytesOf("0800 1202 05000000"));

    // Unaligned: a byte, then three words.
    const auto login = CMSG_VIP_LOGIN_INFO::fromFrame(frameOf(63, "01 03000000 0a000000 0c000000").data());
    // The flag takes one byte, so the three numbers begin at payload offset 1 and are not aligned.
    EXPECT_TRUE(login.show);
    EXPECT_EQ(login.loginDays, 3);
    EXPECT_EQ(login.points, 10);
    EXPECT_EQ(login.nextPoints, 12);

    // Records of 29 bytes; one cut after its price kind, and none made for the third that the count promises.
    const auto list = CMSG_SYN_ITEM_SHOP_INFO::fromFrame(
        frameOf(531, "0300 0b000000 01000000 02000000 01 03000000 32000000 e9030000 05000000"
                     "0c000000 02000000 00000000 00 04000000")
            .data());
    // A record is seven 32-bit fields and one byte for hot, 29 in all. The second one ends after
    // 17 bytes, with its price kind, so the fields behind it stay 0. The size is asserted before
    // the records are indexed.
    ASSERT_EQ(list.entries.size(), 2U);
    EXPECT_EQ(list.entries[0].shopId, 11);
    EXPECT_EQ(list.entries[0].hallLevel, 2);
    EXPECT_EQ(list.entries[0].hot, 1);
    EXPECT_EQ(list.entries[0].price, 50);
    EXPECT_EQ(list.entries[0].itemId, 1001);
    EXPECT_EQ(list.entries[0].itemCount, 5);
    EXPECT_EQ(list.entries[1].shopId, 12);
    EXPECT_EQ(list.entries[1].priceKind, 4);
    EXPECT_EQ(list.entries[1].price, 0);
}

} // namespace
