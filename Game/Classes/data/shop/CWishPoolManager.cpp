/*
 * Counts wishes per resource, sends new ones and applies their results. sendMsgToServerWish notes
 * the resource and the table's amount, and the answer is counted against that noted resource. The
 * server's full state replaces all the counts.
 */
#include "data/shop/CWishPoolManager.h"

#include "UI/shop/wish/CWishPoolUI.h"
#include "base/ClampToInt.h"
#include "config/shop/CWishingPoolConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "net/MessageSubject.h"

namespace {

bool isWishType(int type)
{
    return type >= CWishPoolManager::kFirstType && type <= CWishPoolManager::kLastType;
}

} // namespace

void CWishPoolManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CWishPoolManager::onRevServerWishPoolInfo);
    hub->registerListener(this, &CWishPoolManager::onRevServerWishPoolBack);
}

int CWishPoolManager::getWishTimes(int type) const
{
    // Type 3 reads slot 0 and type 6 reads slot 3; the range check keeps other types from indexing
    // outside the array.
    return isWishType(type) ? m_info.wishes[static_cast<size_t>(type - kFirstType)] : 0;
}

int CWishPoolManager::getGoldWishTimes(int type) const
{
    return isWishType(type) ? m_info.goldWishes[static_cast<size_t>(type - kFirstType)] : 0;
}

void CWishPoolManager::onRevServerWishPoolInfo(const CMSG_WISHINGPOOL_INFO& message)
{
    m_info = message.info;
    m_confirmWood = true;
    m_confirmFood = true;
    m_confirmIron = true;
    CBuildingDataManager::singleton()->showbuildingByType(BuildingType::WishingPool);
}

void CWishPoolManager::sendMsgToServerWish(int type)
{
    m_currentType = type;
    // The table is asked for the wish about to be made: after 4 wishes for a resource this is 5.
    // Adding in 64 bits keeps the largest count from overflowing.
    const auto wishNumber = static_cast<unsigned>(int64_t{getWishTimes(type)} + 1);
    m_nextAmount = CWishingPoolConfig::singleton()->getResourceByWishTimesAndType(
        static_cast<unsigned>(m_info.level), wishNumber, static_cast<unsigned>(type));
    CMSG_WISHING request;
    request.kind = isHaveFreeTimesWish() ? WishKind::Free : WishKind::Gold;
    request.resourceType = static_cast<uint8_t>(type);
    sendMessage(request);
}

void CWishPoolManager::onRevServerWishPoolBack(const CMSG_WISHING_RETURN& message)
{
    if (message.multiplier == 0)
        return;
    // The counts change first, so that the dialog, the building and the callbacks see the wish
    // already included.
    wishSuccess(message.multiplier);
    int multiplier = message.multiplier;
    CWishPoolUI::showUI(false, multiplier);
    CBuildingDataManager::singleton()->showbuildingByType(BuildingType::WishingPool);
    m_callbacks.notify();
}

void CWishPoolManager::wishSuccess(uint8_t)
{
    if (!isWishType(m_currentType))
        return;
    const auto slot = static_cast<size_t>(m_currentType - kFirstType);
    m_info.wishes[slot] = clampToInt(int64_t{m_info.wishes[slot]} + 1);
    // Free wishes are used up before a wish counts as paid, matching the kind chosen when the wish
    // was sent.
    if (m_info.freeWishes != 0)
        --m_info.freeWishes;
    else
        m_info.goldWishes[slot] = clampToInt(int64_t{m_info.goldWishes[slot]} + 1);
}

void CWishPoolManager::bindServerMsgActionBack(const CallbackOwner* owner, std::function<void()> callback)
{
    m_callbacks.bind(owner, std::move(callback));
}
