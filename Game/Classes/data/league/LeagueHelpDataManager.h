#pragma once

#include "base/CallbackList.h"
#include "base/VectorRegister.h"
#include "data/Manager.h"
#include "data/league/LeagueHelpDataListener.h"
#include "net/messages/leagueHelp.h"

class CMainCityBuilding;

/// The requests for help with a running job: the player's own, and those of the other members.
class LeagueHelpDataManager : public Manager<LeagueHelpDataManager> {
public:
    /// The player's requests, and the other members', are each kept to this many; a new one beyond them takes the
    /// place of the oldest.
    static constexpr size_t kMostRequests = 200;

    static LeagueHelpDataManager* singlton() { return singleton(); }

    /// A listener that is a CallbackOwner leaves by itself when it dies.
    void registerListener(LeagueHelpDataListener* listener) { m_listeners.RegListener(listener); }
    void unRegisterListener(LeagueHelpDataListener* listener) { m_listeners.UnRegListener(listener); }
    void noticeListener() const;
    /// Told of each request that leaves the list while it is kept (answered, withdrawn or pushed out by a newer one),
    /// before it goes.
    void bindRequestRemoved(const CallbackOwner* owner, std::function<void(const SLeagueHelpInfo&)> callback)
    {
        m_removed.bind(owner, std::move(callback));
    }
    /// Told of a request that came on its own or whose count of helps changed, once the list holds it.
    void bindRequestChanged(const CallbackOwner* owner, std::function<void(const SLeagueHelpInfo&)> callback)
    {
        m_changed.bind(owner, std::move(callback));
    }

    /// The requests that the player may help: those of the other members that the list holds; 0 outside a league.
    int getCountUnDeal() const;
    /// The player's own requests for the player's id, and those of all the others for any other id.
    const std::vector<SLeagueHelpInfo>& getVecData(uint64_t playerId) const;
    /// The latest of the player's requests for that job, or null.
    const SLeagueHelpInfo* getMyLeagueHelpInfo(const LeagueHelpData& key) const;
    const std::vector<SLeagueHelpFlagInfo>& getHelpFlags() const { return m_flags; }
    static bool compare(const LeagueHelpData& key, const SLeagueHelpInfo& request) { return key == request.key(); }

    void sendHandle(const LeagueHelpData& key);
    void sendHelpAll();

    /// Asking for help is switched off: the city never offers it.
    bool canISendHelp(EHelpType, const CMainCityBuilding*) const { return false; }
    bool canISendHelp(EHelpType, int, uint16_t, uint16_t) const { return false; }
    void snedBuildingHelp(int slot) const;
    void sendScieceHelp() const;
    void sendHealFair() const;
    /// Training cannot be helped.
    void sendFairProduce() const {}

    void addHelpInfo(const SLeagueHelpInfo& request);
    void updateHelpInfo(const std::vector<SLeagueHelpInfo>& requests);
    void updateHelpInfo(const LeagueCountData& count);
    void delHelpInfo(const LeagueHelpData& key);
    void updateHelpFlag(const std::vector<SLeagueHelpFlagInfo>& flags);
    void delHelpFlag(const SLeagueHelpFlagInfo& flag);

    void clearData();
    /// Keeps the flags.
    void clearLeaveData();

private:
    void init() override;
    std::vector<SLeagueHelpInfo>& requestsOf(uint64_t playerId);

    void onMsgInfoUpdate(const CMSG_SYNC_LEAGUE_HELP& message);
    void onMsgDel(const CMSG_DEL_LEAGUE_HELP& message);
    void onMsgCount(const CMSG_SYNC_LEAGUE_HELP_COUNT& message);
    void onMsgTip(const CMSG_NOTIFY_BE_LEAGUE_HELP& message);
    void onMsgFlag(const CMSG_SYNC_LEAGUE_HELP_FLAG& message);
    void onMsgDelFlag(const CMSG_DEL_LEAGUE_HELP_FLAG& message);
    void onMsgUICount(const CMSG_SYNC_LEAGUE_HELP_UNDEALT& message);
    void onMsgMyData(const CMSG_SYNC_OWNER_LEAGUE_HELP& message);

    std::vector<SLeagueHelpInfo> m_othersRequests;
    std::vector<SLeagueHelpInfo> m_ownRequests;
    std::vector<SLeagueHelpFlagInfo> m_flags;
    VectorRegister<LeagueHelpDataListener> m_listeners;
    CallbackList<const SLeagueHelpInfo&> m_removed;
    CallbackList<const SLeagueHelpInfo&> m_changed;
};
