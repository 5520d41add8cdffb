#pragma once

#include "app/load/IGameLoadListener.h"
#include "base/VectorRegister.h"
#include "data/Manager.h"
#include "data/player/LoadedAccount.h"
#include "net/messages/expedition.h"

#include <bitset>
#include <vector>

enum E_EXPEDITION_EVENT_TYPE {
    /// A march has set out for the match held until then.
    E_EXPEDITION_EVENT_MARCH = 0,
    E_EXPEDITION_EVENT_INFO = 1,
    E_EXPEDITION_EVENT_REVENGE_LIST = 2,
    E_EXPEDITION_EVENT_REVENGE_POINT = 3,
    E_EXPEDITION_EVENT_REVENGE_BUFF = 4,
    E_EXPEDITION_EVENT_DOMINION_INFO = 5,
    E_EXPEDITION_EVENT_DOMINION_ERROR = 6,
    E_EXPEDITION_EVENT_DOMINION_TIMES = 7,
    E_EXPEDITION_EVENT_DOMINION_RECORD = 8,
};

class IExpeditionEventListener {
public:
    virtual ~IExpeditionEventListener() = default;
    virtual void onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event) = 0;
};

/// The expeditions: the player's match, his revenge list with its points and boosts, and the league's matched
/// territory with its records. It sends every expedition request.
class CLaunchExpedition : public Manager<CLaunchExpedition>,
                          public VectorRegister<IExpeditionEventListener>,
                          public IGameReloaded,
                          public IGameLoadListener {
public:
    /// The revenge list passes its selection: bit i for the entry at position i.
    using Selection = std::bitset<128>;

    /// Opens the expedition, and asks for the match the first time.
    void requestExpeditionInfo();
    static void requestMatch();
    static void requestExpedition(const std::vector<int>& heroes);
    static void requestExpeditionBuildup(const std::vector<int>& heroes, uint8_t option);
    /// Only for a revenge target.
    void requestAddBuff() const;
    void requestAward() const;
    void requestRevengePlayer(uint64_t mailId);
    void deleteRevenge(const Selection& selected);
    /// An empty list deletes every entry.
    static void requestDelRevengeInfo(const std::vector<uint64_t>& mailIds);
    /// Opens the league's expedition, and asks for its match the first time.
    void requestDominionInfo();
    void requestDominionMatch() const;
    static void requestDominionAttack(const std::vector<int>& heroes, uint8_t option);
    static void requestDominionRecord();

    /// The town hall must have reached level 10.
    static bool isCanExpedition();
    bool isValidExpeditionInfo() const { return m_match.player_id != 0; }
    const MSG_MATCH_PLAYER_INFO& getExpeditionInfo() const { return m_match; }
    int getResetTimes() const { return m_resetTimes; }
    /// 0 while no match is held.
    int getPlayerCup() const { return isValidExpeditionInfo() ? m_playerCup : 0; }
    bool isExpeditionRenvengeState() const { return m_revengeState; }
    const RevengeTarget& getRevengeInfo() const { return m_revengeTarget; }

    unsigned getRevengeCount() const { return static_cast<unsigned>(m_revenges.size()); }
    const std::vector<MSG_REVENGE_INFO>& getRevengeInfoVec() const { return m_revenges; }
    const MSG_REVENGE_INFO* getRevengeInfoByIndex(unsigned index) const;
    /// The entry of a battle mail, or null.
    const MSG_REVENGE_INFO* getCurRevengeInfo(uint64_t mailId) const;
    uint32_t getRevengePoint() const { return m_revengePoint; }
    int getRewardProgress() const { return m_rewardProgress; }

    const DominionMatch& getExpeditionDominionInfo() const { return m_dominionMatch; }
    bool isValidDominonInfo() const { return m_dominionMatch.dominion.dominion_id != 0; }
    const std::vector<SLeagueExpeditionRecord>& getDominionRecord() const { return m_records; }
    unsigned getDominionRecordCount() const { return static_cast<unsigned>(m_records.size()); }
    /// Index 0 is the newest.
    const SLeagueExpeditionRecord* getDominionRcordInfoByIndex(unsigned index) const;

    void dispathEvent(E_EXPEDITION_EVENT_TYPE event) const
    {
        notifyListeners(&IExpeditionEventListener::onExpeditionEvent, event);
    }

    void OnGameReloaded() override;
    /// Forgets the revenge target and the league's records when another account has loaded.
    void onComplete() override;

private:
    void init() override;

    void onExpeditionInfo(const CMSG_EXPEDITION_INFO_RETURN& message);
    void onMatchingFail(const CMSG_RAID_PLAYER_ERROR_RETURN& message);
    void onRevengeInfo(const CMSG_REVENGE_INFO& message);
    void onAddRevengeInfo(const CMSG_ADD_REVENGE_INFO& message);
    void onUpdateRevenge(const CMSG_UPDATE_REVENGE_INFO& message);
    void onDelExpiredRevenge(const CMSG_DEL_EXPIRED_REVENGE_INFO& message);
    void onBuyBuffResult(const CMSG_BUY_REVENGE_BUFF_RETURN& message);
    void onAwardResult(const CMSG_UPDATE_REVENGE_POINT& message);
    void onAwarditems(const CMSG_SYN_AWARD_INFO& message);
    void onDominionInfo(const CMSG_MATCH_DOMINION_INFO& message);
    void onDominionError(const CMSG_DOMINION_MATCH_MODULE_ERROR& message);
    void onDominionTimes(const CMSG_SYN_DOMINION_TIMES& message);
    void onDominionExpeditionRecord(const CMSG_SYNC_LEAGUE_EXPEDITION_RECORD& message);

    bool m_expeditionInfoPending = true;
    bool m_dominionInfoPending = true;
    int32_t m_resetTimes = 0;
    bool m_revengeState = false;
    RevengeTarget m_revengeTarget;
    MSG_MATCH_PLAYER_INFO m_match;
    uint32_t m_revengePoint = 0;
    int8_t m_rewardProgress = 0;
    std::vector<MSG_REVENGE_INFO> m_revenges;
    int32_t m_playerCup = 0;
    DominionMatch m_dominionMatch;
    std::vector<SLeagueExpeditionRecord> m_records;
    /// Whose revenge target and records are held.
    LoadedAccount m_account;
};
