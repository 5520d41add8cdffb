/*
 * Tests the token shop through the messages it receives: a purchase opens the award window, and a
 * state message sets the time left of the open or closed period and the goods on sale.
 */
#include "Tests/data/ManagerTest.h"
#include "UI/common/reward/CAwardItemUI.h"
#include "data/shop/CTokenShopManager.h"
#include "net/messages/tokenShop.h"

namespace {

struct TokenStore : ManagerTest {
    CTokenShopManager& store = *CTokenShopManager::singleton();
};

TEST_F(TokenStore, APurchaseIsShownOnlyWithItsItem)
{
    // Two bytes are only the low half of the item id 4001, or 0x0fa1, so there is no whole item to
    // show.
    receiveFrame(frameOf(CMSG_SPECIAL_STORE_BOUGHT::kId, "a10f"));
    EXPECT_FALSE(isOpen<CAwardItemUI>());
    CMSG_SPECIAL_STORE_BOUGHT bought;
    bought.itemId = 4001;
    receive(bought);
    EXPECT_TRUE(isOpen<CAwardItemUI>());
}

TEST_F(TokenStore, EachStateEndsOnePeriodAndStartsTheOther)
{
    CMSG_SPECIAL_STORE_INFO state;
    state.open = 1;
    state.secondsLeft = 3'600;
    state.goods = {{4001, 0, 20}, {5001, 0, 35}};
    receive(state);
    EXPECT_EQ(store.getOpenEndingTimeLeft(), 3'600);
    EXPECT_EQ(store.getCloseEndingTimeLeft(), 0);
    // Goods are indexed from 0: 1 is the second one, and 2 is already past the end and gives null.
    EXPECT_EQ(store.getTokenShopStoreInfo(1)->price, 35U);
    EXPECT_EQ(store.getTokenShopStoreInfo(2), nullptr);

    state.open = 0;
    state.secondsLeft = 120;
    receive(state);
    EXPECT_EQ(store.getOpenEndingTimeLeft(), 0);
    EXPECT_EQ(store.getCloseEndingTimeLeft(), 120);
    EXPECT_EQ(store.getTokenShopServerInfo()->openSeconds, 3'600) << "kept from the open period";
}

} // namespace
