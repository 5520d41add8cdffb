/*
 * Remembers how often each ally has been supplied and puts the next number into every supply
 * request. The server's list replaces the counts, and a load with a changed account clears them.
 */
#include "data/shop/CTradeManager.h"

#include "app/load/CGameLoad.h"
#include "net/MessageSubject.h"
#include "net/messages/trade.h"

#include <algorithm>

void CTradeManager::init()
{
    MessageSubject::singleton()->registerListener(this, &CTradeManager::onRevServerTradeInfo);
    CGameLoad::singleton()->RegListener(this);
    m_account.changed();
}

void CTradeManager::onComplete()
{
    if (m_account.changed())
        m_entries.clear();
}

void CTradeManager::onRevServerTradeInfo(const CMSG_MARKET_INFO& message)
{
    m_entries.clear();
    for (const MSG_MARKET_INFO& record : message.records)
        m_entries.push_back({record.playerId, static_cast<uint16_t>(record.count)});
}

void CTradeManager::onSendMsgToServerTrade(uint64_t targetPlayerId, const std::vector<NumberValue>& resources)
{
    CMSG_MARKET_SUPPORT request;
    request.targetPlayerId = targetPlayerId;
    request.resources = resources;
    // A target not yet listed is sent as the first supply and waits for the server's next list.
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [targetPlayerId](const Entry& each) { return each.playerId == targetPlayerId; });
    // For a listed ally the count rises before it is sent: a stored 2 becomes 3, in the list and
    // in the request. An unlisted one gets no entry, so repeated supplies before the next list all
    // carry 1.
    request.count = entry == m_entries.end() ? int16_t{1} : static_cast<int16_t>(++entry->count);
    sendMessage(request);
}
