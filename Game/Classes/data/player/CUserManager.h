#pragma once

#include "net/KeptTexts.h"

#include "base/VectorRegister.h"
#include "data/Manager.h"
#include "data/notify/INotifyMsgListioner.h"
#include "data/player/IUserListener.h"
#include "net/messages/player.h"

/// Applies the server's player messages to the main player and tells the listeners. Nothing here is cleared by a
/// soft restart: the next login's messages overwrite it.
class CUserManager : public Manager<CUserManager>, public VectorRegister<IUserListener>, public INotifyMsgListioner {
public:
    CUserManager() : INotifyMsgListioner(NoticeKind::Energy) {}

    /// Stores a changed attribute and announces it. Also for values that another manager works out.
    void onMainPlayerAttrChange(const CMSG_SYN_ATTRIBUTE_CHANGE& message);

    /// Also for other managers, to announce changes that they make themselves.
    void dispathAttrChange(AttributeNumber attribute) const;
    void dispathAttrChange(AttributeNumber attribute, int64_t oldValue, int64_t newValue) const;
    void dispathDetail() const;
    void dispathExtraAttrChange(ExtraAttributeNumber attribute) const;
    void diaspathNameChange() const;

    /// Opens the player's profile, which fills itself when the reply comes.
    void requestSelfInfo();
    /// The reply opens that player's profile.
    void requestPlayerInfo(int64_t playerId, unsigned serverId);
    void requestChgHead(int headId, int itemId);

    const MyAttr& getMyAttrData() const { return m_myAttr; }
    const OtherAttr& getOtherAttr() const { return m_otherAttr; }
    /// Null for an unknown kingdom.
    const SServerInfo* getServerInfo(int serverId) const;
    /// How many kingdoms the server list has named.
    int getServerInfoCount() const { return static_cast<int>(m_servers.size()); }

    /// The most kingdoms that the server lists are kept for. The game world has run to some hundreds of them, so a
    /// list that names more than this is a server's fault, and the kingdoms past the bound are not kept.
    static constexpr size_t kMostRealms = 1'000;
    /// Files a server list's kingdoms into `realms`, by id, as every reader of the list keeps it: one named before
    /// is overwritten, and a new one is left out once `realms` holds kMostRealms. How many were left out.
    template <class Realms>
    static size_t fileRealms(Realms& realms, const std::vector<SServerInfo>& servers)
    {
        size_t leftOut = 0;
        for (const SServerInfo& server : servers) {
            if (realms.size() >= kMostRealms && !realms.contains(server.serverId))
                ++leftOut;
            else
                cutTexts(realms[server.serverId] = server);
        }
        return leftOut;
    }
    /// Server seconds; 0 for a player who has never logged out.
    int64_t getLastLogoutTime() const { return m_lastLogoutTime; }

private:
    void init() override;

    void onAttributeInfo(const CMSG_ATTRIBUTE_INFO& message);
    void onOwnDetail(const CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE& message);
    void onOtherDetail(const CMSG_SYN_OTHER_EXTRA_ATTRIBUTE& message);
    void onExtraAttributeChange(const CMSG_SYN_EXTRA_ATTRIBUTE_CHANGE& message);
    void onExtraAttributeInfo(const CMSG_EXTRA_ATTRIBUTE_INFO& message);
    void onServerList(const CMSG_SYNC_SERVER_INFO_LIST& message);
    void onEffectReport(const CMSG_PM_EFFECT_RETURN& message);
    void onNpcHelp(const CMSG_NPC_HELP_RETURN& message);
    void onRenamed(const CMSG_CHANGE_NAME_RETURN& message);
    void onDropReward(const CMSG_SYN_DROP_REWARD& message);

    MyAttr m_myAttr{};
    OtherAttr m_otherAttr;
    std::map<int, SServerInfo> m_servers;
    int64_t m_firstTime = 0;
    int64_t m_lastLogoutTime = 0;
    int64_t m_loginTime = 0;
};
