/*
 * Mirrors the token store's state from the server and sends the player's purchases, refreshes and
 * sales. A state message replaces the goods and the period's end, and arms one delayed call that
 * asks for the state again when the period runs out. Buying and refreshing change no goods here:
 * they set a pending flag, and the next state message shows the shop dialog because of it. Results
 * of purchases and sales come in messages of their own, which open their dialogs.
 */
#include "data/shop/CTokenShopManager.h"

#include "UI/common/reward/CAwardItemUI.h"
#include "UI/shop/token/CTokenHeroExChange.h"
#include "UI/shop/token/CTokenShopItemUI.h"
#include "base/ClampToInt.h"
#include "base/Countdown.h"
#include "base/LongDelay.h"
#include "base/SSTimer.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

#include <algorithm>

void CTokenShopManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CTokenShopManager::onRevServerLoginInfo);
    hub->registerListener(this, &CTokenShopManager::onRevSellSuccess);
    hub->registerListener(this, &CTokenShopManager::onRevBuySuccess);
}

// The pointer leads into the goods list, so it must not be kept past the next state message, which
// replaces that list.
const MSG_SPECIAL_STORE_INFO* CTokenShopManager::getTokenShopStoreInfo(int index) const
{
    if (index < 0 || index >= std::ssize(m_state.goods))
        return nullptr;
    return &m_state.goods[static_cast<size_t>(index)];
}

void CTokenShopManager::onRevServerLoginInfo(const CMSG_SPECIAL_STORE_INFO& message)
{
    const int now = SSTimer::getTimeCountSEC();
    if (message.open != 0) {
        m_state.openSeconds = message.secondsLeft;
        // A negative time leaves the former end as it was. The sum is made in 64 bits and clamped,
        // so a very long period cannot overflow the clock value.
        if (message.secondsLeft >= 0)
            m_state.openEnd = clampToInt(int64_t{now} + message.secondsLeft);
        m_state.closeEnd = 0;
    } else {
        m_state.closedSeconds = message.secondsLeft;
        if (message.secondsLeft >= 0)
            m_state.closeEnd = clampToInt(int64_t{now} + message.secondsLeft);
        m_state.openEnd = 0;
    }
    armPeriodEnd(message.secondsLeft, message.open != 0);

    CBuildingDataManager::singleton()->showbuildingByType(BuildingType::TokenShop);
    m_state.freeRefreshes = message.freeRefreshes;
    m_state.refreshNumber = message.refreshNumber;
    m_state.goods = message.goods;

    // The flags tell an answer to the player's own action from a state that came at login or at a
    // period's end. By now the new goods are stored, so the dialog can read them.
    if (m_buyPending || m_refreshPending) {
        CTokenShopItemUI::showUI();
        m_buyPending = false;
        m_refreshPending = false;
    }
}

void CTokenShopManager::armPeriodEnd(int32_t seconds, bool closeShopThen)
{
    // Each state replaces the last one's call, so that only the latest period is waited for.
    m_periodEnd = {};
    if (seconds < 0)
        return;
    // The wait is capped at a day, and the extra millisecond puts the request just after the
    // period's end. 90 seconds give 90001 ms; 200000 seconds are cut to 86400 and give 86400001
    // ms, after which the server's answer arms the next wait.
    const int64_t wait = std::min<int64_t>(seconds, kLongestWaitSeconds) * 1000 + 1;
    m_periodEnd = callAfterMilliseconds(wait, [closeShopThen] {
        sendMessage(CMSG_SPECIAL_STORE_REQUEST());
        if (closeShopThen && CTokenShopItemUI::_getDialog())
            CTokenShopItemUI::closeUI();
    });
}

void CTokenShopManager::buyShopItem(int index)
{
    const PlayerUser* const player = GetMainPlayer();
    const MSG_SPECIAL_STORE_INFO* const goods = getTokenShopStoreInfo(index);
    if (!player || !goods)
        return;
    // No tokens are taken off here, so the balance changes only when the player's attribute does.
    if (player->getValue(AttributeNumber::DragonTokens) < int64_t{goods->price})
        return;
    CMSG_SPECIAL_STORE_BUY request;
    request.index = static_cast<uint8_t>(index);
    sendMessage(request);
    m_buyPending = true;
}

void CTokenShopManager::refreshShopItem()
{
    CMSG_SPECIAL_STORE_REFRESH request;
    // The server's last free refresh count decides the kind. The count is not lowered here; the
    // next state message brings the new one.
    request.kind = m_state.freeRefreshes != 0 ? CMSG_SPECIAL_STORE_REFRESH::Free : CMSG_SPECIAL_STORE_REFRESH::Paid;
    sendMessage(request);
    m_refreshPending = true;
}

int CTokenShopManager::sellHeroChip(const std::vector<NumberValue>& items)
{
    if (items.empty())
        return 0;
    CMSG_SPECIAL_STORE_SELL request;
    request.items = items;
    sendMessage(request);
    // 1 means that the request was sent, not that the chips were sold; onRevSellSuccess hears the
    // outcome.
    return 1;
}

int CTokenShopManager::getOpenEndingTimeLeft() const
{
    return secondsUntil(m_state.openEnd);
}

int CTokenShopManager::getCloseEndingTimeLeft() const
{
    return secondsUntil(m_state.closeEnd);
}

void CTokenShopManager::setOpenEndingTime(int seconds)
{
    if (seconds >= 0)
        m_state.openEnd = endAfterSeconds(seconds);
}

void CTokenShopManager::setCloseEndingTime(int seconds)
{
    if (seconds >= 0)
        m_state.closeEnd = endAfterSeconds(seconds);
}

void CTokenShopManager::onRevBuySuccess(const CMSG_SPECIAL_STORE_BOUGHT& message)
{
    // Without the item there is nothing to show.
    if (!message.isWhole())
        return;
    // One more row on the pop-up when it is open already: the rows before it stay as they are.
    CAwardItemUI::showUI(false, {.rewards = {{.kind = 0, .id = static_cast<int32_t>(message.itemId), .count = 1}}});
}

void CTokenShopManager::onRevSellSuccess(const CMSG_SPECIAL_STORE_SOLD& message)
{
    if (message.result == CMSG_SPECIAL_STORE_SOLD::kSold)
        CTokenHeroExChange::showUI();
}
