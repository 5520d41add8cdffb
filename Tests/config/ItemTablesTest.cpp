/*
 * Feeds small XML texts to the item, box and shop tables and checks what their getters return,
 * above all for short, surplus, repeated or absent values. A test first stores its text with
 * putTable, then builds the table object, so the text has to be in place before the object exists.
 * Tests that need a second variant store a new text under the same name and build a fresh object.
 * Pointers from the getters are dereferenced directly where a row is expected and tested for null
 * where none is.
 */
#include "Tests/config/TableFixtures.h"
#include "config/item/BoxConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/item/ItemConfig.h"
#include "config/shop/CGiftPackConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "config/shop/CLeagueShopConfig.h"
#include "config/shop/CSpecialStoreConfig.h"
#include "config/shop/CTradeConfig.h"
#include "config/shop/CVipCfg.h"
#include "config/shop/CWishingPoolConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemTable, ReadsPicturesPricesAndDrops)
{
    // A drop triple counts only when a semicolon closes it: the first row ends in one and keeps
    // both triples, the second does not and loses 4,5,6.
    putTable("item", R"(<r ImagePath="p/"><ItemQua Quality="1" Image="back"/>
        <List Id="1" Quality="1" IconFile="a" SellPrice="2,500;3,10" DropPVE="1,2,3;4,5,6;"/>
        <List Id="2" Quality="2" SellPrice="2" DropPVE="1,2,3;4,5,6"/></r>)");
    const ItemConfig table;
    using Drops = std::vector<ItemCfgInfo::PveDrop>;

    const ItemCfgInfo& first = *table.getItemInofByID(1);
    EXPECT_EQ(first.IconFile, "p/a");
    // ImagePath is put before item icons and quality images alike. The quality row names no second
    // image, so qualityBeforeImage is the bare prefix.
    EXPECT_EQ(first.qualityImage, "p/back");
    EXPECT_EQ(first.qualityBeforeImage, "p/");
    EXPECT_EQ(first.sellType, 2);
    // Only the first group of SellPrice is used: "2,500;3,10" gives type 2 and value 500.
    EXPECT_EQ(first.sellValue, 500);
    EXPECT_EQ(first.DropPVE, (Drops{{1, 2, 3}, {4, 5, 6}}));

    const ItemCfgInfo& second = *table.getItemInofByID(2);
    // Without an ItemQua row for quality 2 not even the path prefix is stored.
    EXPECT_EQ(second.qualityImage, "");
    // A price of one number is no pair, so the type stays 0 instead of becoming 2.
    EXPECT_EQ(second.sellType, 0);
    EXPECT_EQ(second.DropPVE, (Drops{{1, 2, 3}}));
}

TEST(ItemTable, AFamilyComesInFileOrderAndOnceAfterAReload)
{
    putTable("item", R"(<r><List Id="9" Type="15" SubType="1"/><List Id="5" Type="15" SubType="2"/>
        <List Id="4" Type="7" SubType="1"/><List Id="3" Type="15" SubType="1"/></r>)");
    ItemConfig table;
    // The test above reads its table without this call, so here it is a second read. The family
    // must still hold two rows, not four.
    table.initialize();

    const std::vector<ItemCfgInfo> family = table.getItemByTypeAndSubType(ItemType::EquipMaterial, 1);
    ASSERT_EQ(family.size(), 2U);
    EXPECT_EQ(family[0].Id, 9);
    EXPECT_EQ(family[1].Id, 3);
    EXPECT_TRUE(table.getItemByTypeAndSubType(ItemType::Box, 0).empty());
}

TEST(ItemTable, AScrollsDescriptionNamesItsEquipmentAndHero)
{
    // item_ui_10 frames the whole text: {1} takes the filled description and {2} the origin.
    // Inside the description {1} is the equipment and {2} the hero.
    putTexts(
        {{"item_ui_10", "{1} / {2}"}, {"makes", "{1} for {2}"}, {"from", "shop"}, {"sword", "Sword"}, {"hero", "Ann"}});
    putTable("equip", R"(<r><List ID="7" NameID="sword"/></r>)");
    putTable("hero", R"(<r><Hero ID="3" Name="hero"/></r>)");
    ItemCfgInfo scroll;
    scroll.Type = ItemType::EquipScroll;
    scroll.DepictID = "makes";
    scroll.OriginID = "from";
    scroll.ToItem = 7;
    // With no hero set the placeholder becomes an empty string, which leaves the two spaces.
    EXPECT_EQ(scroll.getDepictText(), "Sword for  / shop");
    scroll.Hero = 3;
    EXPECT_EQ(scroll.getDepictText(), "Sword for Ann / shop");

    // Only "makes" is replaced; the frame and "from" stay from the first call. Equipment 8 has no
    // row, so {1} stays in the text as written.
    putTexts({{"makes", "{1} unknown"}});
    scroll.ToItem = 8;
    EXPECT_EQ(scroll.getDepictText(), "{1} unknown / shop");
}

TEST(BoxTable, ContentsAccumulateAndKeepWideAmounts)
{
    // 5000000000 does not fit in 32 bits. The group "1,2" is too short and is dropped, while the
    // surplus 9 in the second row is ignored. That row adds to the contents of box 1 and also sets
    // its type.
    putTable("box", R"(<r><List Id="1" Fixed="1,2,5000000000;1,2"/><List Id="1" Type="1" Fixed="2,3,20,9"/></r>)");
    BoxConfig table;
    table.initialize();
    EXPECT_EQ(table.getBoxInfoByID(1)->Fixed, (std::vector<RewardThing64>{{1, 2, 5'000'000'000}, {2, 3, 20}}));
    EXPECT_EQ(table.getBoxInfoByID(1)->Type, BoxConfigInfo::kLeagueBox);
}

TEST(SpeedUpTable, TheFirstRowOfAJobWins)
{
    // The ids keep the order of the file, 7 before 5, and the later row for type 4 changes
    // nothing.
    putTable("item_speedup", R"(<r><a SpeedType="4" ItemId="7,5"/><a SpeedType="4" ItemId="1"/></r>)");
    const CItemSpeedUpConfigManager table;
    EXPECT_EQ(table.getInfo(itemSpeedUpType::Research)->ItemId, (std::vector{7, 5}));
    EXPECT_FALSE(table.getInfo(itemSpeedUpType::Healing));
}

TEST(ShopTables, OnlyTheItemShopForgivesASurplusNumber)
{
    // The Note element gives no entry, but the element named x does. A hot value of -1 reads as
    // false.
    putTable("item_shop",
             R"(<r version="4"><Note ID="9"/><List ID="1" Price="2,100,7" Value="2" hot="1"/><x hot="-1"/></r>)");
    putTable("league_shop", R"(<r><List ID="1" Price="9,50" Science="1,2,3"/></r>)");
    const CItemShopConfig items;
    const CLeagueShopConfig league;

    EXPECT_EQ(items.getCurItemShopVersion(), 4);
    const std::vector<ItemShopInfo>& entries = items.getVecItemshopCfgInfo();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].Price, (NumberValue{2, 100}));
    // One number is too few for a pair even here, so Value stays at its default.
    EXPECT_EQ(entries[0].Value, NumberValue{});
    EXPECT_TRUE(entries[0].hot);
    EXPECT_FALSE(entries[1].hot);
    EXPECT_EQ(league.getShop(1)->Price, (NumberValue{9, 50}));
    // The league shop drops the whole value when it finds three numbers, where the item shop keeps
    // the first two.
    EXPECT_EQ(league.getShop(1)->Science, NumberValue{});
}

TEST(ShopTables, TheRefreshCostStaysAtTheLastOneListed)
{
    putTable("special_store", R"(<r><RefreshCost value="10,20,50"/></r>)");
    const CSpecialStoreConfig table;
    // The refreshes already made are the index: 2 gives the third cost, 50, and 7 is held to that
    // same last cost. A negative count costs 0.
    for (const auto& [made, cost] : std::map<int, int>{{-1, 0}, {0, 10}, {2, 50}, {7, 50}}) {
        EXPECT_EQ(table.getRefreshCost(made), cost) << made;
    }
}

TEST(MarketTable, WeightsAreReadOnlyAfterLevels)
{
    const std::string weights = R"(<Weight><List type="3" weight="2"/></Weight>)";
    putTable("market",
             R"(<r><Level><List lv="1" weight="9" cess="30"/><List lv="1" cess="20"/></Level>)" + weights + "</r>");
    const CTradeConfig table;
    // The second row for level 1 has no weight, so the 9 of the first survives while cess is
    // overwritten.
    EXPECT_EQ(table.getTradeConfigInfo(1)->weight, 9);
    EXPECT_EQ(table.getTradeConfigInfo(1)->cess, 20);
    EXPECT_EQ(table.getResourceWeight(3), 2);

    putTable("market", "<r>" + weights + "</r>");
    // The same Weight section yields nothing when no Level section comes with it.
    EXPECT_EQ(CTradeConfig().getResourceWeight(3), 0);
}

TEST(GiftPackTable, AnUnknownCategoryGetsTheGeneralRow)
{
    // Type 99 is the row handed out for types that are not listed. Month="0" tests true, while a
    // row without Month tests false.
    putTable("package_show", R"(<r><a Type="1" Month="0"/><a Type="99" Gold="5"/></r>)");
    const CGiftPackConfig table;
    EXPECT_TRUE(table.getInfo(1)->Month);
    EXPECT_FALSE(table.getInfo(7)->Month);
    EXPECT_EQ(table.getInfo(7)->Gold, 5);

    putTable("package_show", R"(<r><a Type="1"/></r>)");
    // With no row 99 to fall back on, an unlisted type gives null.
    EXPECT_FALSE(CGiftPackConfig().getInfo(7));
}

TEST(VipTable, ARepeatedLevelIsUpdatedInPlace)
{
    putTable("vip_lv", R"(<r><vip_point><PointList Item="8,100;7,1;8,500"/></vip_point>
        <vip_lv><List Lv="1" VipPoint="10" status="4,5"/><List Lv="1" GetPoint="3"/><List/></vip_lv></r>)");
    const CVipCfg table;
    // Both rows for level 1 share one entry, and the List without attributes makes the second.
    EXPECT_EQ(table.getCfgSize(), 2);
    EXPECT_EQ(table.getVipCfgInfo(1)->VipPoint, 10);
    EXPECT_EQ(table.getVipCfgInfo(1)->GetPoint, 3);
    EXPECT_EQ(table.getVipCfgInfo(1)->effectIds, (std::vector{4, 5}));
    // Item 8 is priced twice and the later 500 replaces the 100.
    EXPECT_EQ(table.getQuickVipLvUpPointCost(), (std::map<int, int>{{7, 1}, {8, 500}}));
}

TEST(WishingPoolTable, WishNumbersAreHeldToTheRowsThatExist)
{
    // The head leaves its Level element open so that a further List can be put in before the tail.
    const std::string head = R"(<r><Base><Level lv="2" free_times="3"/></Base><Resource><Level lv="2">
        <List num="1" data="3,10"/><List num="2" data="3,20;4,5"/>)";
    const std::string tail =
        R"(</Level></Resource><Gold><List buy_num="1" need_gold="5"/><List buy_num="2" need_gold="9"/>
        </Gold><ResIcon><List res="3" icon="food"/></ResIcon></r>)";
    putTable("wishing_pool", head + tail);
    const CWishingPoolConfig table;
    // A wish number of 0 is raised to the first row and 7 is lowered to the second. Level 1 has no
    // rows, so its amount is 0.
    EXPECT_EQ(table.getResourceByWishTimesAndType(2, 0, 3), 10);
    EXPECT_EQ(table.getResourceByWishTimesAndType(2, 7, 3), 20);
    EXPECT_EQ(table.getResourceByWishTimesAndType(1, 1, 3), 0);
    EXPECT_EQ(table.getConfigWishingPoolGold(9)->need_gold, 9U);
    // The gold lookup lowers 9 to the last row but does not raise 0 to the first.
    EXPECT_FALSE(table.getConfigWishingPoolGold(0));
    // The price of the next paid wish, by the paid wishes made.
    EXPECT_EQ(table.getNextGoldWish(0)->need_gold, 5U);
    EXPECT_EQ(table.getNextGoldWish(1)->need_gold, 9U);
    // One more than INT64_MAX would overflow, so the count has to be limited before it is raised.
    EXPECT_EQ(table.getNextGoldWish(INT64_MAX)->need_gold, 9U);
    EXPECT_FALSE(table.getNextGoldWish(-1));
    EXPECT_EQ(table.getConfigWishingPoolIconResource(3)->icon, "food");

    // A row without data ends the reading there. The Base section before it is kept, but the Gold
    // section after it is not reached.
    putTable("wishing_pool", head + R"(<List num="3"/>)" + tail);
    const CWishingPoolConfig cutShort;
    EXPECT_EQ(cutShort.getConfigWishingPoolBase(2)->free_times, 3U);
    EXPECT_EQ(cutShort.getMaxGoldBuyTimes(), 0U);
    EXPECT_FALSE(cutShort.getNextGoldWish(0));
}

} // namespace
