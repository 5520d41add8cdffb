#pragma once

#include "app/load/IGameLoadListener.h"
#include "app/logic/IGameLogicListener.h"
#include "base/CallbackList.h"
#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "data/league/LeagueRecords.h"
#include "data/player/ILogicState.h"
#include "data/player/LoadedAccount.h"
#include "net/messages/leagueQuest.h"

#include <deque>
#include <map>
#include <optional>
#include <set>

/// Everything the client knows of the player's league: its record and members, invitations, battles, territories
/// and quests. Each concern has a source file of its own.
class LeagueDataManager : public Manager<LeagueDataManager>,
                          public IGameReloaded,
                          public ILogicState,
                          public IGameLogicListener,
                          public IGameLoadListener {
public:
    enum class eEvent {
        /// The whole league has arrived; follows a MembersChanged.
        LeagueInfo = 1,
        Left = 2,
        AttributeChanged = 3,
        MembersChanged = 4,
        NormalBattle = 5,
        RallyBattle = 6,
        BattleStatuses = 7,
        /// The state has been cleared, and the server will send it again.
        QuickLogin = 8,
        /// The invitations or the battles changed, which the main screen's league badges count.
        CountsChanged = 9,
    };

    /// What an event is about. Only the field of that event is set, and pointers last for the call.
    struct EventData {
        ELeagueAttrType attribute = ELeagueAttrType::None;
        /// The member who changed; 0 when one was removed or all were replaced.
        uint64_t playerId = 0;
        const ClientLeagueNormalBattleSyncInfo* normalBattle = nullptr;
        const ClientLeagueBuildupBattleSyncInfo* rallyBattle = nullptr;
        const std::vector<LeagueBattleStatus>* statuses = nullptr;
    };

    using Listener = std::function<void(eEvent, const EventData&)>;

    /// One for each owner; it ends with its owner.
    void registerListener(const CallbackOwner* owner, Listener listener);
    void unregisterListener(const CallbackOwner* owner) { m_listeners.unbind(owner); }
    void dispatchEvent(eEvent event) const;
    void dispatchEvent(eEvent event, const EventData& data) const;

    /// Forgets the league, silently.
    void clear();

    // The league and its members.

    /// Its id is 0 without a league, and then the other fields mean nothing.
    const SLeagueInfo& getLeagueInfo() const { return m_league; }
    uint64_t getLeagueId() const { return m_league.id; }
    /// A LeagueRank.
    uint32_t getSelfRank() const { return m_selfRank; }
    bool hasPermission(ELeagueQualityType permission) const;
    /// An applicant has a league id, but is not in the league.
    bool isSelfInLeague() const;
    bool isMember(uint64_t playerId) const;
    /// These two include the applicants.
    const SLeagueMemberSynInfo* getMember(uint64_t playerId) const;
    const std::map<uint64_t, SLeagueMemberSynInfo>& getAllMembers() const { return m_members; }
    /// The applicants; 0 for a player who may not accept them.
    int getPendingJoinRequests() const;
    /// See rankIndexOf().
    std::string getMemberLevelName(uint8_t rankIndex) const;
    void recalcMemberCount(uint64_t changedPlayerId);

    /// Leaves at once, without waiting for the server.
    void doExit();
    void reqRename(const std::string& name);
    void reqRenameShortName(const std::string& shortName);
    void reqSendDeclaration(const std::string& text);
    void reqSendNotice(const std::string& text);
    void setLanguage(int32_t language);
    void setBanner(int32_t flagId);
    void setLeagueAutoEnter(bool autoEnter);
    void setProtectPermission(bool permitted);
    /// For the conditions of joining.
    void setLeagueNumberValue(ELeagueAttrType type, int64_t value);
    /// Opens that league's card, which fills itself from the reply.
    void requestOtherLeague(uint64_t leagueId);

    // Invitations and applications.

    /// Players whom this player has invited and who have not refused.
    bool isInvited(uint64_t playerId) const { return m_invitedPlayers.contains(playerId); }
    void addInvited(uint64_t playerId) { m_invitedPlayers.insert(playerId); }
    /// Leagues to which this player has applied.
    bool isAllocated(uint64_t leagueId) const { return m_appliedLeagues.contains(leagueId); }
    void setAllocated(uint64_t leagueId) { m_appliedLeagues.insert(leagueId); }

    /// The invitations kept; a new one beyond them pushes the oldest out.
    static constexpr size_t kMostInvites = 100;
    /// Newest first. A new invitation moves the others, so remember one by its league id.
    const std::deque<ClientLeagueInviteInfo>& getInvites() const { return m_invites; }
    /// Told of each invitation that arrives, once it is kept in its place; null when it fell at once beyond the
    /// kept ones.
    void bindInviteAdded(const CallbackOwner* owner, std::function<void(const ClientLeagueInviteInfo*)> callback)
    {
        m_inviteAdded.bind(owner, std::move(callback));
    }
    /// Those not answered yet; 0 once the player has a league.
    int getUnreadInvites() const;
    void reqInviteReaded(uint64_t leagueId);
    void sendInviteResult(uint64_t leagueId, bool accept);
    void resortInvites();

    // Battles. The server lists their statuses; details are held only for listed battles, and only once asked for.

    const std::map<uint64_t, ClientLeagueBuildupBattleSyncInfo>& getAllRallyBattle() const { return m_rallies; }
    const std::map<uint64_t, ClientLeagueNormalBattleSyncInfo>& getAllNormalBattle() const { return m_battles; }
    const ClientLeagueBuildupBattleSyncInfo* getRallyBattleInfo(uint64_t battleId) const;
    bool checkBattleStatus(uint64_t battleId, uint32_t& status) const;
    int getBattleCount() const { return static_cast<int>(m_battleStatuses.size()); }
    bool isBeAttack() const { return m_isAttacked; }
    void clearBattleCount();
    /// Asks for one battle's details or, with 0, for all that are missing or stale. False if there are none.
    bool reqBattleInfo(uint64_t battleId);
    /// The seconds that a rally gathers; 0 for an unknown choice.
    static int getBuildupTimeFromType(int choice, EDefendType type);
    /// Schedules the next announcement of a war phase's or quest period's end.
    void refreshTimeCounter();

    // Defences and territories.

    const ClientDefendInfo& getAllDefendInfo() const { return m_defences; }
    const SDefendDominionSyncInfo* getDominionDefendInfo(uint32_t dominionId) const;
    const SDefendCastleSyncInfo* getCastleDefendInfo(uint64_t playerId) const;

    bool isOwnedDominion(int dominionId) const;
    const std::set<uint32_t>& getDominionIds() const { return m_dominionIds; }
    int getDominionCount() const { return static_cast<int>(m_dominionIds.size()); }
    int getMaxDominionCount() const;
    /// A league's first territory may lie anywhere; later ones must border on one that it holds.
    bool checkDominionAttackable(int dominionId, bool showTip) const;
    /// `refresh` brings the warehouses up to date first.
    const ClientDominionInfo* getDominionInfo(uint32_t dominionId, bool refresh);
    const std::map<uint32_t, ClientDominionInfo>& getAllDominionInfo(bool refresh);
    void reqDominionInfo() const;
    /// Counts each territory's free offices from the members' records.
    void recalcDomJobInfo();
    int64_t getAllDominionProfit() const;

    const LeagueIncome& getIncomeReward();
    const RewardMap& getPlunderReward() const { return m_plunder; }
    /// The server tells the amounts once; these add what has been yielded since.
    void refreshIncomeReward();
    void refreshDominionSpecialty();
    void refreshDominionEffect() { onChange(); }

    // Quests.

    const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& getOwnerQuestInfo() const { return m_ownQuest; }
    const CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO& getQuestListInfo() const { return m_questList; }
    const CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO& getQuestRewardInfo() const { return m_questRewards; }
    /// Each asks only if the server has announced a version other than the one held.
    void reqQuestListInfo();
    void reqQuestRewardInfo();

    void OnGameReloaded() override;
    void onQuickLogin() override;
    void onComplete() override;
    LogicStateType getType() const override { return LogicStateType::LeagueDominions; }
    /// The effects of the first territory building whose range covers the player's castle.
    void calculateState() override;

private:
    static constexpr int32_t kNoVersion = -1;

    /// The sides of battles across servers whose other side has not arrived yet.
    template <class Attacker, class Defender>
    struct WaitingHalves {
        std::map<uint64_t, Attacker> attackers;
        std::map<uint64_t, Defender> defenders;
    };

    /// What the league's time counter announces next, and in how many seconds.
    struct TimeCounterAction {
        enum Kind { PhaseNotice, PhaseEnd, QuestNotice, QuestEnd };

        Kind kind = PhaseEnd;
        /// Of the phase that is running.
        bool isWarPhase = false;
        /// The time left that a notice tells.
        uint32_t seconds = 0;
        uint32_t delay = 0;
    };

    void init() override;
    void tellCountsChanged() const { dispatchEvent(eEvent::CountsChanged); }
    void recountMembers();
    TimeCounterAction nextTimeCounterAction(uint32_t now) const;
    void onTimeCounter();
    void announce(const TimeCounterAction& action);

    void listenToMembers();
    void storeMember(const SLeagueMemberSynInfo& member);
    void leave();
    void modify(ELeagueAttrType type, int64_t value);
    void modify(ELeagueAttrType type, const std::string& value);
    void onAttributeStored(ELeagueAttrType type) const;
    void onSyncLeagueOwnerInfo(const CMSG_NOTIFY_OWNER_LEAGUE_INFO& message);
    void onSyncLeagueMember(const CMSG_SYNC_LEAGUE_MEMBER& message);
    void onSyncLeagueMemberLeave(const CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE& message);
    void onSyncLeagueNumberValue(const CMSG_SYNC_LEAGUE_NUMBER_VALUE& message);
    void onSyncLeagueStringValue(const CMSG_SYNC_LEAGUE_STRING_VALUE& message);
    void onSyncLeagueMemberLvName(const CMSG_NOTIFY_LEAGUE_MEMBER_LEVEL_NAME& message);

    void listenToResults();
    void onLeagueError(const CMSG_LEAGUE_ERROR& message);
    void onApplyEnterResult(const CMSG_NOTIFY_APPLY_ENTER_LEAGUE_RESULT& message);
    void onModifyLeagueValueError(const CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT& message);
    void onSyncLeagueShopRerturn(const CMSG_LEAGUE_SHOP_BUY_RETURN& message);

    void listenToInvites();
    ClientLeagueInviteInfo* findInvite(uint64_t leagueId);
    void onAddLeagueInvite(const CMSG_ADD_LEAGUE_INVITE& message);
    void onSyncLeagueInvite(const CMSG_SYNC_LEAGUE_INVITE& message);
    void onInviteRefused(const CMSG_NOTIFY_REFUSE_INVITE& message);

    void listenToBattles();
    void clearBattles();
    void dropUnlistedBattles();
    bool repeatsStatuses(const CMSG_SYNC_LEAGUE_BATTLE_COUNT& message) const;
    bool hasCurrentDetails(uint64_t battleId, uint32_t status) const;
    void refreshBattleCounters() const;
    void mergeBuildUpBattleInfo(const SLeagueBuildupBattleHalfAtkSyncInfo& attacker,
                                const SLeagueBuildupBattleHalfDefSyncInfo& defender);
    void mergeNormalBattleInfo(const SLeagueNormalBattleHalfAtkSyncInfo& attacker,
                               const SLeagueNormalBattleHalfDefSyncInfo& defender);
    void announceBattle(const ClientLeagueBuildupBattleSyncInfo& rally) const;
    void announceBattle(const ClientLeagueNormalBattleSyncInfo& battle) const;
    void onSyncLeagueRallyBattle(const CMSG_SYNC_LEAGUE_BATTLE_INFO& message);
    void onSyncLeagueHalfBattleInfo(const CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO& message);
    void onSyncBattleCount(const CMSG_SYNC_LEAGUE_BATTLE_COUNT& message);
    void onSynBuildupAttackTime(const CMSG_SYNC_BUILDUP_BATTLE_ATK_TIME& message);

    void listenToDominions();
    void clearDominions();
    /// The territory's record, made when it is new; null for a territory that the tables do not hold, which is not
    /// kept, so that the records hold no more territories than the tables do.
    ClientDominionInfo* dominionRecord(uint32_t dominionId);
    void onSyncDefendInfo(const CMSG_SYNC_DEFEND_INFO& message);
    void onSyncOwnerDominion(const CMSG_SYNC_OWNER_DOMINION_ID& message);
    void onSyncSelfCastlePos(const CMSG_NOTIFY_OWNER_CASTLE& message);
    void onSyncAllDominionBuild(const CMSG_SYNC_ALL_DOMINION_BUILD& message);
    void onSyncDominionInfo(const CMSG_SYNC_DOMINION_INFO& message);
    void onSyncDominionBuildInfo(const CMSG_DOMINION_BUILD_INFO& message);
    void onDominionChanged(const CMSG_DOMINION_CHANGE_HAND& message);

    void listenToRewards();
    void onSyncDominionSpecialty(const CMSG_SYNC_DOMINION_SPECIALTY& message);
    void onSyncIncomeReward(const CMSG_SYNC_LEAGUE_INCOME_REWARD& message);
    void onSyncPlunderReward(const CMSG_SYNC_LEAGUE_PLUNDER_REWARD& message);
    void onSyncWarEndPeace(const CMSG_LEAGUE_WAR_END_PEACE& message);

    void listenToQuests();
    void clearQuests();
    void onQuestVersionChanged(const CMSG_SYNC_LEAGUE_QUEST_VERSION& message);
    void onQuestRewardVersionChanged(const CMSG_SYNC_LEAGUE_QUEST_AWARD_VERSION& message);
    void onSyncQuestList(const CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO& message);
    void onSyncQuestRewardList(const CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO& message);
    void onSyncOwnerQuestInfo(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& message);
    void onSyncCompleteQuestCount(const CMSG_SYNC_LEAGUE_QUEST_COMPELETE_COUNT& message);

    CallbackList<eEvent, const EventData&> m_listeners;
    CallbackList<const ClientLeagueInviteInfo*> m_inviteAdded;

    SLeagueInfo m_league;
    std::map<uint64_t, SLeagueMemberSynInfo> m_members;
    std::map<uint8_t, std::string> m_rankTitles;
    uint32_t m_selfRank = kLeagueRankNone;
    /// What the player last asked to change; its echo is confirmed with a tip.
    ELeagueAttrType m_pendingAttribute = ELeagueAttrType::None;

    std::deque<ClientLeagueInviteInfo> m_invites;
    std::set<uint64_t> m_invitedPlayers;
    /// Whose invitations those are.
    LoadedAccount m_invitingAccount;
    std::set<uint64_t> m_appliedLeagues;

    std::map<uint64_t, uint32_t> m_battleStatuses;
    std::map<uint64_t, ClientLeagueBuildupBattleSyncInfo> m_rallies;
    std::map<uint64_t, ClientLeagueNormalBattleSyncInfo> m_battles;
    WaitingHalves<SLeagueBuildupBattleHalfAtkSyncInfo, SLeagueBuildupBattleHalfDefSyncInfo> m_rallyHalves;
    WaitingHalves<SLeagueNormalBattleHalfAtkSyncInfo, SLeagueNormalBattleHalfDefSyncInfo> m_battleHalves;
    bool m_isAttacked = false;
    int32_t m_battleQuerySerial = 0;

    DelayCallerPtr m_timeCounter;
    std::optional<TimeCounterAction> m_timeCounterAction;
    /// Keeps a pause between quest periods from being announced over and over.
    bool m_isQuestEndAnnounced = false;

    ClientDefendInfo m_defences;
    uint16_t m_castleX = 0;
    uint16_t m_castleY = 0;
    std::set<uint32_t> m_dominionIds;
    std::map<uint32_t, ClientDominionInfo> m_dominions;
    std::vector<CMSG_SYNC_ALL_DOMINION_BUILD::DOMINION_BUILD_INFO> m_dominionBuildings;
    LeagueIncome m_income;
    RewardMap m_plunder;
    uint32_t m_lastWarehouseYieldTime = 0;

    int32_t m_questListVersion = 0;
    int32_t m_questRewardVersion = 0;
    CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO m_questList;
    CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO m_questRewards;
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO m_ownQuest;
};
