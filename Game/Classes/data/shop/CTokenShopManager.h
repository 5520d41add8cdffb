#pragma once

#include "base/DelayCaller.h"
#include "base/NumberValue.h"
#include "data/Manager.h"
#include "net/messages/tokenShop.h"

#include <vector>

/// The token store as the server last described it.
struct TokenShopServerInfo {
    int32_t openSeconds = 0;
    int32_t closedSeconds = 0;
    /// Not 0: the next refresh is free.
    uint32_t freeRefreshes = 0;
    /// Which refresh cost of the table the next paid refresh has.
    uint32_t refreshNumber = 0;
    /// Their positions are what a purchase names.
    std::vector<MSG_SPECIAL_STORE_INFO> goods;
    /// On the monotonic second clock; 0 while the period is not running.
    int32_t openEnd = 0;
    int32_t closeEnd = 0;
};

/// The token store: a rotating shop paid in tokens, which the player earns by selling hero chips. The state stays
/// through a soft restart until the next login's state replaces it.
class CTokenShopManager : public Manager<CTokenShopManager> {
public:
    /// The longest that the store waits before it asks again.
    static constexpr int64_t kLongestWaitSeconds = 86'400;

    const TokenShopServerInfo* getTokenShopServerInfo() const { return &m_state; }
    /// Null outside the list.
    const MSG_SPECIAL_STORE_INFO* getTokenShopStoreInfo(int index) const;

    /// Nothing when the player cannot pay.
    void buyShopItem(int index);
    void refreshShopItem();
    /// {item id, count} pairs. 0 for an empty list, which sends nothing.
    int sellHeroChip(const std::vector<NumberValue>& items);

    int getOpenEndingTimeLeft() const;
    int getCloseEndingTimeLeft() const;
    void setOpenEndingTime(int seconds);
    void setCloseEndingTime(int seconds);

    bool isBuyPending() const { return m_buyPending; }
    bool isRefreshPending() const { return m_refreshPending; }

    void onRevServerLoginInfo(const CMSG_SPECIAL_STORE_INFO& message);
    void onRevBuySuccess(const CMSG_SPECIAL_STORE_BOUGHT& message);
    void onRevSellSuccess(const CMSG_SPECIAL_STORE_SOLD& message);

private:
    void init() override;

    /// Asks for the state again when the period runs out; one call at a time.
    void armPeriodEnd(int32_t seconds, bool closeShopThen);

    bool m_buyPending = false;
    bool m_refreshPending = false;
    TokenShopServerInfo m_state;
    DelayCallerPtr m_periodEnd;
};
