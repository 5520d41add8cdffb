#pragma once

#include "app/load/IGameLoadListener.h"
#include "base/NumberValue.h"
#include "data/Manager.h"
#include "data/player/LoadedAccount.h"

#include <vector>

struct CMSG_MARKET_INFO;

/// The market, which sends wood, food and iron to an ally's city, and how often each ally has been supplied. It
/// exists from the player's first trade on, so market information sent before that is not heard. The counts outlive a
/// soft restart until the next market information replaces them.
class CTradeManager : public Manager<CTradeManager>, public IGameLoadListener {
public:
    struct Entry {
        uint64_t playerId = 0;
        uint16_t count = 0;
    };

    const std::vector<Entry>& getEntries() const { return m_entries; }

    /// {attribute number, amount} pairs.
    void onSendMsgToServerTrade(uint64_t targetPlayerId, const std::vector<NumberValue>& resources);
    void onRevServerTradeInfo(const CMSG_MARKET_INFO& message);

    /// Another account's counts are not this one's.
    void onComplete() override;

private:
    void init() override;

    std::vector<Entry> m_entries;
    LoadedAccount m_account;
};
