/*
 * Hands hand-written item messages, as hex, to the message dispatcher and checks what the item
 * manager then reports: counts, storages, tab lists and callbacks. The fixture puts in a small
 * table of its own before the game starts, fetches the manager after that and binds a callback
 * that notes each call in `heard`. Most tests push one or two messages and compare the state
 * afterwards. The last test needs no game and decodes a use result straight from its bytes.
 */
#include "data/item/ItemManager.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "net/MessageSubject.h"
#include "net/messages/item.h"

namespace {

/// A small table: three bag items, one of them listed on the "all" tab only, a hero chip and a rename item.
constexpr std::string_view kItems = R"(<?xml version="1.0" encoding="UTF-8"?>
<Item ImagePath="icon/">
  <List Id="10" NameID="item_name_1001" Type="1" Bag="1" TidyOrder="3"/>
  <List Id="11" NameID="item_name_1001" Type="1" Bag="1" TidyOrder="3"/>
  <List Id="12" NameID="item_name_1001" Type="1" Bag="0" TidyOrder="1"/>
  <List Id="20" NameID="item_name_1001" Type="8" System="3" Bag="3" TidyOrder="1"/>
  <List Id="30" NameID="item_name_1001" Type="3" Value="0" Bag="3" TidyOrder="9"/>
  <List Id="40" NameID="item_name_1001" Type="1" System="7" Bag="1" TidyOrder="1"/>
</Item>
)";

struct Items : UiTest {
    void startGame() override
    {
        TestFiles::putAsset("resource/xml/item.xml", kItems);
        UiTest::startGame();
        // Only now, since the table is read with the first look.
        items = ItemManager::singleton();
        items->bindItemUseResultCallback(&owner, [this](const std::vector<int>& storages, const std::vector<int>& ids) {
            heard.push_back({storages, ids});
        });
    }

    // The body is a 32-bit count followed by pairs of 32-bit id and count, all little-endian, so
    // "0a000000 05000000" sets item 10 to 5. Dispatch is direct, and the tests check the outcome
    // as soon as this returns.
    static void receive(std::string_view bodyHex)
    {
        MessageSubject::singleton()->dispatch(frameOf(CMSG_ITEM_INFO::kId, bodyHex).data());
    }

    ItemManager* items = nullptr;
    CallbackOwner owner;
    // One entry per callback: storages first, ids second, matched by index.
    std::vector<std::pair<std::vector<int>, std::vector<int>>> heard;
};

TEST_F(Items, EveryTableItemHasARecordFromTheStartAndCountsAreTotals)
{
    ASSERT_NE(items->getItemByID(12), nullptr);
    EXPECT_EQ(items->getItemByID(12)->count, 0);
    // Item 40 is in the table too but has System 7 and gets no record. Storage follows System, not
    // Bag: item 20 with System 3 lies in storage 3, and items without the attribute lie in storage
    // 0.
    EXPECT_EQ(items->getItemByID(40), nullptr);
    EXPECT_EQ(items->getItemByStorageTypeAndID(3, 20)->id, 20);
    EXPECT_EQ(items->getItemByStorageTypeAndID(0, 20), nullptr);
    EXPECT_EQ(items->getItemListByStorage(4), nullptr);

    // Item 10 comes twice, with 5 and then 7. The later value replaces the earlier, giving 7 and
    // not 12, while the callback still names both records.
    receive("02000000 0a000000 05000000 0a000000 07000000");
    EXPECT_EQ(items->getItemCount(10), 7);
    EXPECT_EQ(heard.back(), (std::pair<std::vector<int>, std::vector<int>>{{0, 0}, {10, 10}}));

    // 0 and negative counts keep the record, but neither is owned; only the negative one is "had".
    const ClientItem* const record = items->getItemByID(10);
    // The bytes fdffffff are -3 as a signed number. The record pointer must stay the same, since
    // callers may hold it across updates.
    receive("02000000 0a000000 00000000 0b000000 fdffffff");
    EXPECT_EQ(items->getItemByID(10), record);
    EXPECT_FALSE(items->isHaveItem(10));
    EXPECT_FALSE(items->isHaveItem({10, 11, 12}));
    EXPECT_EQ(items->getItemCount(11), -3);
    const auto had = items->getHaveCountItem();
    EXPECT_EQ(had.size(), 1U);
    EXPECT_TRUE(had.contains(11));
}

TEST_F(Items, AnEmptyMessageStillCallsBackAndNoCountCanAskForMoreThanTheFrameHolds)
{
    heard.clear();
    // The count claims far more records than the body holds, which is none. Reading has to stop at
    // the end of the frame, yet the callback still comes once, with empty lists.
    receive("ffffffff");
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_TRUE(heard[0].first.empty());
    EXPECT_TRUE(heard[0].second.empty());

    // A record cut after its id keeps the id with count 0; none is made after it.
    receive("ffffffff 0c000000 05000000 0a000000");
    EXPECT_EQ(heard.back().second, (std::vector<int>{12, 10}));
    EXPECT_EQ(items->getItemCount(12), 5);
    // Here the cut falls inside the count, after two of its four bytes, and the record is still
    // made.
    EXPECT_EQ(CMSG_ITEM_INFO::fromFrame(frameOf(70, "ffffffff 0c000000 0500").data()).items.size(), 1U);
}

TEST_F(Items, TheBagTabsListEachOwnedItemOnceInTidyOrder)
{
    // Owned now are 10, 11, 12 and 30. By TidyOrder 12 comes first with 1, then 10 and 11 tied at
    // 3, then 30 with 9. Item 12 has Bag 0, so it shows under All and is missing from tab 1.
    receive("04000000 0a000000 01000000 0b000000 02000000 0c000000 03000000 1e000000 01000000");
    EXPECT_EQ(*items->getItemIDListByStorage(0), (std::vector<int>{12, 10, 11, 30}));
    EXPECT_EQ(*items->getItemIDListItemUseType(ItemUseType::All), (std::vector<int>{12, 10, 11, 30}));
    EXPECT_EQ(*items->getItemIDListItemUseType(ItemUseType{1}), (std::vector<int>{10, 11}));
    EXPECT_EQ(items->getItemIDListItemUseType(ItemUseType{2}), nullptr);

    int renameItem = -1;
    EXPECT_TRUE(items->haveChangedNameItem(renameItem));
    EXPECT_EQ(renameItem, 30);
    // Lists by type run in id order here, not in tidy order.
    EXPECT_EQ(items->getItemByType(ItemType{1}), (std::vector<int>{10, 11, 12}));
}

TEST_F(Items, ASoftRestartEmptiesTheBagButKeepsRecordsAndBindings)
{
    receive("01000000 1400000009000000");
    EXPECT_TRUE(items->isHaveItem(20));
    heard.clear();
    // The restart itself calls back, so listeners hear that the bag is empty. The type list drops
    // item 20 although its record stays, because the item is no longer owned.
    items->OnGameReloaded();
    EXPECT_FALSE(items->isHaveItem(20));
    EXPECT_NE(items->getItemByID(20), nullptr);
    EXPECT_TRUE(items->getItemByType(ItemType{8}).empty());
    EXPECT_FALSE(heard.empty());

    items->unBindCallback(&owner);
    heard.clear();
    receive("01000000 1400000009000000");
    EXPECT_TRUE(heard.empty());
}

TEST(ItemMessages, TheUseResultCarriesAnUnusedWordThenItsRecords)
{
    // After the skipped word 7 and the count 2, each record takes 13 bytes: a 4-byte id, a 1-byte
    // kind and a signed 8-byte amount. The first reads 1001, kind 2, 5; the second reads 3, kind
    // 1, -1.
    const auto result = CMSG_ITEM_USE_RESULT::fromFrame(
        frameOf(72, "07000000 02000000 e9030000 02 0500000000000000 0300 0000 01 ffffffffffffffff").data());
    ASSERT_EQ(result.results.size(), 2U);
    EXPECT_EQ(result.results[0].id, 1001);
    EXPECT_EQ(result.results[0].kind, CMSG_ITEM_USE_RESULT::Kind::Item);
    EXPECT_EQ(result.results[0].amount, 5);
    EXPECT_EQ(result.results[1].id, 3);
    EXPECT_EQ(result.results[1].kind, CMSG_ITEM_USE_RESULT::Kind::Attribute);
    EXPECT_EQ(result.results[1].amount, -1);
}

} // namespace
