/*
 * Plays the city boosts against the test server: the list and detail dialogs reached through the
 * town hall, the items used or bought there, and the boost rows of the main screen. Boosts reach
 * the client as CMSG_STATUS_INFO, which some tests push themselves instead of using an item. The
 * managers then hold the running boosts, and the tests compare them with what the widgets show.
 * Requests are counted at the server, so a test calls forgetReceived before a step whose messages
 * it counts, and awaitReplies before it reads the outcome.
 */
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/Items.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/main/MainBuildBuffQueueCellUI.h"
#include "UI/defence/CCityPlusDetail.h"
#include "UI/defence/CCityPlusUI.h"
#include "UI/framework/effects/IEffect.h"
#include "config/city/CCityPlusConfig.h"
#include "config/enums/ItemShopType.h"
#include "data/defence/CCityPlusManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/boosts.h"
#include "net/messages/garrison.h"

using namespace sample;

#include <algorithm>
#include <vector>

namespace {

// Item ids. kShield lasts eight hours, and kLongShield long enough to replace a boost with ten
// hours left.
constexpr int kShield = 2001;
constexpr int kLongShield = 2002;
constexpr int kFog = 2003;

/// The city boosts, from the town hall's ring as a player reaches them.
struct BoostsJourney : Journey {
    // Throws where it fails, because a fatal gtest assertion in a helper only returns from the
    // helper and the test would run on without the dialog.
    void openList()
    {
        enterCity();
        tapBuilding(kTownHallSlot);
        tapMenu(BuildingOpearteType::OPERATE_CITY_BOOST);
        settle();
        if (!isOpen<CCityPlusUI>())
            throw std::runtime_error("the boost list did not open");
    }

    // Both dialogs call their list m_pListView. With the detail open this gives the detail's list,
    // so look it up again after a dialog opens, closes or is rebuilt.
    static engine::ListView& list() { return control<engine::ListView>("m_pListView"); }

    // The row counts from 0 in the boost list, so the list has to be the dialog on show when this
    // is called.
    void openDetailOf(int row)
    {
        tap(list().getItem<CCityPlusCell>(row));
        settle();
        if (!isOpen<CCityPlusDetail>())
            throw std::runtime_error("the boost detail did not open");
    }

    // Null when the detail is closed or when the cell at that index is of another type. A running
    // boost puts its time cell at index 0, ahead of the items, so asking for that type there tells
    // whether the detail shows a boost running.
    template <class Cell>
    static Cell* cellAt(int index)
    {
        return CCityPlusDetail::_getDialog() ? list().getItem<Cell>(index) : nullptr;
    }

    static int64_t gold() { return GetMainPlayer()->getValue(AttributeNumber::Gold); }
};

} // namespace

TEST_F(BoostsJourney, EveryBoostItemOnSaleHasAPriceAboveZero)
{
    enterCity();
    for (const CityPlus& row : CCityPlusConfig::singleton()->getAllConfig()) {
        for (const CityPlus::Item& item : row.items) {
            // An item without a shop id is not sold, so it has no price to check.
            if (item.ShopId == ItemShop::INVALID_SHOP_ID)
                continue;
            EXPECT_GT(CCityPlusManager::singleton()->getShop(ITEM_SHOP_TYPE::CityBoost, item.ItemId).price, 0)
                << item.ItemId;
        }
    }
}

TEST_F(BoostsJourney, AnItemNamesItsGroupsBoostOnlyWhileTheBagHoldsIt)
{
    constexpr int kLoadBoostKind = 7;
    constexpr int kLoadBoost = 2007;
    enterCity();
    // The manager keeps a record of an item even at a count of 0, which is why its info can be
    // read below for the buff id that the boost message carries.
    ASSERT_EQ(ItemManager::singleton()->getItemByID(kLoadBoost)->count, 0);
    CMSG_STATUS_INFO running;
    running.boosts.push_back({.buffId = ItemManager::singleton()->getItemByID(kLoadBoost)->info->Value,
                              .totalSeconds = 900,
                              .secondsLeft = 600});
    push(running);
    const CCityPlusManager& boosts = *CCityPlusManager::singleton();
    EXPECT_EQ(boosts.getDataByItemId(kLoadBoost), nullptr);
    // The kind still finds it: bought and used at once, it left no item behind.
    ASSERT_NE(boosts.getDataByCityPlusType(kLoadBoostKind), nullptr);
    EXPECT_EQ(boosts.getDataByCityPlusType(kLoadBoostKind)->totalTime, 900);

    sandbox::giveItem(player(), kLoadBoost, 1);
    awaitReplies();
    ASSERT_EQ(ItemManager::singleton()->getItemByID(kLoadBoost)->count, 1);
    // Both lookups return the same object, so the pointers are compared and not just the times.
    EXPECT_EQ(boosts.getDataByItemId(kLoadBoost), boosts.getDataByCityPlusType(kLoadBoostKind));
}

TEST_F(BoostsJourney, AShieldUsedFromTheListReopensBothDialogsWithItsTime)
{
    openList();
    ASSERT_EQ(list().getItemCount(), static_cast<int>(CCityPlusConfig::singleton()->getAllConfig().size()));
    // A row of the list has an m_pLayer only while its boost runs.
    EXPECT_TRUE(findAll("m_pLayer").empty()) << "no boost runs yet";
    EXPECT_EQ(textOf("m_pTextGoldnum"), "2,000");
    shot("boost-list");

    openDetailOf(0);
    EXPECT_EQ(textOf("m_pTextInfo"), "Peace Shield");
    ASSERT_EQ(list().getItemCount(), 2);
    EXPECT_EQ(cellAt<CCityPlusDetailTimeCell>(0), nullptr);
    // Held items are used, the others bought.
    EXPECT_TRUE(isShown("m_pListView/m_pButtonOne"));
    EXPECT_EQ(textOf("m_pTextGold"), "500");
    shot("boost-detail");

    // While the league defends a territory the shield is refused.
    server.forgetReceived();
    // Each item cell can have a button of this name; the first belongs to the first item, kShield.
    tap(findAll("m_pButtonOne").at(0));
    ASSERT_TRUE(shows(text("map_city_defend_limit_note")));
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHECK_CUP_FOR_SHIELD_REQUEST>(), 0u);
    // A message with no defended territory in it lifts the refusal, so the same tap now goes
    // through.
    push(CMSG_SYNC_DEFEND_INFO());

    tap(findAll("m_pButtonOne").at(0));
    awaitReplies();
    settle();
    EXPECT_EQ(server.count<CMSG_CHECK_CUP_FOR_SHIELD_REQUEST>(), 1u);
    ASSERT_EQ(server.count<CMSG_CITY_BUFF_USE>(), 1u);
    EXPECT_EQ(server.last<CMSG_CITY_BUFF_USE>().itemId, kShield);
    EXPECT_EQ(ItemManager::singleton()->getItemByID(kShield)->count, 1);
    ASSERT_TRUE(isOpen<CCityPlusDetail>());
    ASSERT_NE(cellAt<CCityPlusDetailTimeCell>(0), nullptr);
    // Where the clock stands within its second when the shield is used depends on the windows met before.
    const int secondsLeft = CCityPlusDetail::_getDialog()->getCityPlusDetailData().secondsLeft;
    EXPECT_GE(secondsLeft, 8 * 60 * 60 - 1);
    EXPECT_LE(secondsLeft, 8 * 60 * 60);
    // Eight hours are 28,800 seconds. The text may stand a second behind the range allowed above:
    // 28,799 reads 07:59:59 and 28,798 reads 07:59:58.
    EXPECT_TRUE(shows("Time left: 07:59:59", CCityPlusDetail::_getDialog()) ||
                shows("Time left: 07:59:58", CCityPlusDetail::_getDialog()));
    advance(3s);
    shot("boost-detail-running");

    // A second shield while one runs asks first.
    server.forgetReceived();
    tap(findAll("m_pButtonOne").at(0));
    ASSERT_TRUE(shows(text("city_plus_ui_use_note")));
    tap("m_pBtnClose");
    // Closing the question counts as no: not even the cup check is sent.
    EXPECT_EQ(server.count<CMSG_CHECK_CUP_FOR_SHIELD_REQUEST>(), 0u);

    // Confirmed, it lengthens the shield, and the detail built again draws the eye to the time left.
    tap(findAll("m_pButtonOne").at(0));
    tap("m_pButtonConfirm");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_CITY_BUFF_USE>(), 1u);
    ASSERT_TRUE(isOpen<CCityPlusDetail>());
    const auto* time = cellAt<CCityPlusDetailTimeCell>(0);
    ASSERT_NE(time, nullptr);
    // The effect is attached as a child of m_pNodeEffect, so it is looked for by type among the
    // children.
    const auto& marks = time->findController<engine::Node>("m_pNodeEffect")->getChildren();
    EXPECT_TRUE(std::ranges::any_of(marks, [](const auto& child) { return dynamic_cast<IEffect*>(child.get()); }));

    // The list was opened again beneath the detail and shows once that is closed, with one layer
    // for the one boost running.
    CCityPlusDetail::closeUI();
    advance(1s);
    ASSERT_TRUE(isOpen<CCityPlusUI>());
    EXPECT_EQ(findAll("m_pLayer").size(), 1u);
    shot("boost-list-running");
}

TEST_F(BoostsJourney, BuyingABoostAsksForItsPriceAndACancelledBoxSendsNothing)
{
    openList();
    openDetailOf(1);
    ASSERT_EQ(ItemManager::singleton()->getItemByID(kFog)->count, 0);
    EXPECT_TRUE(isShown("m_pButtonTwo"));
    EXPECT_FALSE(isShown("m_pButtonOne"));
    const int64_t price = CCityPlusManager::singleton()->getShop(ITEM_SHOP_TYPE::CityBoost, kFog).price;
    const int64_t before = gold();

    // Counted from here through both taps: none after the cancelled box, then exactly one after
    // the confirmed one.
    server.forgetReceived();
    tap("m_pButtonTwo");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    shot("boost-buy-box");
    tap("m_pBtnClose");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CITY_BUFF_GET_USE>(), 0u);

    tap("m_pButtonTwo");
    tap("m_pButtonConfirm");
    awaitReplies();
    settle();
    // One message both buys and uses the item: the gold falls by the price and the detail comes
    // back with a time cell.
    ASSERT_EQ(server.count<CMSG_CITY_BUFF_GET_USE>(), 1u);
    EXPECT_EQ(server.last<CMSG_CITY_BUFF_GET_USE>().itemId, kFog);
    EXPECT_EQ(before - gold(), price);
    ASSERT_TRUE(isOpen<CCityPlusDetail>());
    EXPECT_NE(cellAt<CCityPlusDetailTimeCell>(0), nullptr);
}

TEST_F(BoostsJourney, AShowOfAnotherKindWhileOpenRebuildsTheDetail)
{
    openList();
    openDetailOf(0);
    // No time is left on this kind, so the detail gets no time cell and its list holds the fog
    // item alone.
    CCityPlusDetail::showUI(false, {.type = 3, .secondsLeft = 0, .totalSeconds = 0});
    settle();
    EXPECT_EQ(textOf("m_pTextInfo"), "Fog Cloak");
    ASSERT_EQ(list().getItemCount(), 1);
    EXPECT_EQ(list().getItem<CCityPlusDetailItemCell>(0)->getItemId(), kFog);
    EXPECT_EQ(CCityPlusDetail::_getDialog()->getCityPlusDetailData().type, 3);
}

TEST_F(BoostsJourney, AnItemThatLastsShorterThanTheRunningBoostIsGreyUnlessTheKindReplacesIt)
{
    enterCity();
    CMSG_STATUS_INFO running;
    // 36,000 seconds are ten hours, against the 28,800 that kShield lasts.
    running.boosts.push_back({.buffId = 1, .totalSeconds = 36'000, .secondsLeft = 36'000});
    push(running);
    // A copy, so that Cover can be switched both ways without changing the shared config.
    CityPlus row = *CCityPlusConfig::singleton()->getCityPlusData(kShieldBoostKind);
    row.Cover = false;
    EXPECT_FALSE(isBoostItemUsable(row, kShield)) << "eight hours do not cover ten";
    EXPECT_TRUE(isBoostItemUsable(row, kLongShield));
    row.Cover = true;
    EXPECT_TRUE(isBoostItemUsable(row, kShield));
}

TEST_F(BoostsJourney, TheMainScreensBoostRowsAreFilledAgainInTheirPlacesOnceAtTheFramesEnd)
{
    constexpr int kLoadBoost = 2007;
    constexpr int kLoadRow = 5;
    enterCity();
    tap("m_pImageBuild");
    settle();
    const auto& rows = control<engine::ListView>("m_pListViewAura");
    // Held, so that rows taken away stay to be compared.
    const auto shown = [&rows] { return std::vector<engine::Ref<engine::Node>>(rows.getItems()); };
    // A missing row or time widget also reads as not shown; the size check below makes sure that
    // index 5 exists.
    const auto loadTimeShown = [&rows] {
        const auto* row = dynamic_cast<const MainBuildBuffQueueCellUI*>(rows.getItem(kLoadRow));
        const engine::Widget* time = row ? row->findWidget("m_pTextTime") : nullptr;
        return time && time->isVisible();
    };
    const std::vector<engine::Ref<engine::Node>> before = shown();
    ASSERT_EQ(before.size(), 6U);
    ASSERT_FALSE(loadTimeShown());

    // Three boost lists reach the game between two frames, the last two with ids no table knows among them: the
    // rows are filled again once, when the next frame ends, each row in its place.
    const int loadBuff = ItemManager::singleton()->getItemByID(kLoadBoost)->info->Value;
    for (int list = 0; list < 3; ++list) {
        CMSG_STATUS_INFO running;
        // The lists carry 600, 599 and 598 seconds, with 0, 100 and 200 unknown ids after the load
        // boost, so the time read at the end tells which list counted.
        running.boosts.push_back({.buffId = loadBuff, .totalSeconds = 900, .secondsLeft = 600 - list});
        for (int unknown = 0; unknown < list * 100; ++unknown)
            running.boosts.push_back({.buffId = 900'000'000 + unknown, .totalSeconds = 60, .secondsLeft = 30});
        MessageSubject::singleton()->dispatch(running.toFrame().data());
    }
    // The dispatches run no frame between them, so the rows must still be as they were.
    EXPECT_FALSE(loadTimeShown()) << "nothing is filled before the frame ends";
    step();
    // Compares the nodes themselves: rows built anew would fail here even if they looked the same.
    EXPECT_EQ(shown(), before) << "the same rows, each in its place";
    EXPECT_TRUE(loadTimeShown()) << "the load boost's row shows its time";
    const CityPlusData* load = CCityPlusManager::singleton()->getDataByCityPlusType(7);
    ASSERT_NE(load, nullptr);
    // The last list's 600 - 2; the single frame stepped has not used up a second.
    EXPECT_EQ(load->secondsLeft(), 598);

    // The boost gone, the row hides its time again as a new row would.
    MessageSubject::singleton()->dispatch(CMSG_STATUS_INFO{}.toFrame().data());
    // A status message stands for the whole set of running boosts, so an empty one ends the load
    // boost, and here too the row changes when the frame ends.
    step();
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(loadTimeShown());
}
