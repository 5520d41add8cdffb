#pragma once

#include "base/CallbackList.h"
#include "data/Manager.h"
#include "net/messages/questState.h"

#include <map>
#include <set>
#include <vector>

struct QuestCofigInfo;
struct QuestLvInfo;
struct QuestData;
struct CMSG_GAIN_REWARD_RETURN;
struct CMSG_NEWBIE_QUEST_TIME;
struct CMSG_NEWBIE_QUEST_VALUE;
struct CMSG_REMOVE_QUEST;
struct CMSG_SYN_ONE_QUEST;
struct CMSG_SYN_QUEST_DATA;
template <uint16_t Id>
struct QuestList;

/// One quest that the player holds, with its rows of the quest table.
struct ClientQuestInfo {
    int32_t questId = 0;
    /// From 1.
    int32_t level = 0;
    EQuestState state = EQuestState::None;
    int32_t progress = 0;
    /// Never null for a quest that is held.
    const QuestCofigInfo* config = nullptr;
    /// Null after an update named a level that the table lacks.
    const QuestLvInfo* levelInfo = nullptr;
};

/// The player's quests as the server reports them: the recommended ones, the others by class and the newcomers' by
/// day, each with a display order; and the newcomer period's score and end. It exists before any login and keeps
/// nothing of the account: each login's full quest list replaces the quests.
class TaskDataManager : public Manager<TaskDataManager> {
public:
    using QuestMap = std::map<int, ClientQuestInfo>;
    using GroupedQuests = std::map<int, QuestMap>;
    using GroupedIds = std::map<int, std::vector<int>>;

    const ClientQuestInfo* getClientQuestInfo(int id) const;
    static const ClientQuestInfo* getClientQuestInfoWithMap(int id, const GroupedQuests& groups);

    bool isQuestAwardable(unsigned id) const;
    /// For a quest that is not held, asks the server once and answers false until it replies.
    bool isQuestDone(unsigned id);
    /// The first recommended quest in progress.
    const ClientQuestInfo* getCurrentRecommendQuest() const;
    /// What the main screen's quest tip shows.
    const ClientQuestInfo* getNextShowRecommendQuest() const;
    /// The main screen's quest badge.
    int getRewardQusetCount() const;

    const QuestMap& getRecommendQuest() const { return m_recommendQuests; }
    const std::vector<int>& getRecommendOrder() const { return m_recommendOrder; }
    const GroupedQuests& getNormalQuest() const { return m_normalQuests; }
    const GroupedIds& getNormalQuestIDs() const { return m_normalQuestIds; }
    const GroupedQuests& getNewBieQuest() const { return m_newBieQuests; }
    const GroupedIds& getNewBieNormalQuest() const { return m_newBieQuestIds; }
    bool isHaveRewardNewBieQuest() const { return getHaveRewardNewBieQuest() > 0; }
    int getHaveRewardNewBieQuest() const;

    int getNewBieValue() const { return m_newBieValue; }
    int getNewBieRemainTime() const;
    void setNewBieRemainTime(int seconds);
    /// The day of the newcomer period, from 1.
    int getNewBieCurrentDay() const;

    /// The rating prompt's flag, which the device settings file stores. This one saves it.
    void setGoogleStarShow(bool show);
    bool getGoogleStarShow() const { return m_googleStarShow; }
    /// Does not save it.
    void setGoogleStarShowForUI(bool show) { m_googleStarShow = show; }

    /// Called after every change. Callbacks may bind and unbind.
    void onRegisterCallback(const CallbackOwner* owner, std::function<void()> callback);
    void onUnregisterCallback(const CallbackOwner* owner) { m_callbacks.unbind(owner); }

private:
    void init() override;

    void onQuestList(const std::vector<QuestData>& quests, bool replace);
    void onQuestUpdate(const CMSG_SYN_ONE_QUEST& message);
    void onQuestRemoved(const CMSG_REMOVE_QUEST& message);
    void onRewardGiven(const CMSG_GAIN_REWARD_RETURN& message);
    void onNewBieValue(const CMSG_NEWBIE_QUEST_VALUE& message);
    void onNewBieTime(const CMSG_NEWBIE_QUEST_TIME& message);
    void onQuestData(const CMSG_SYN_QUEST_DATA& message);

    ClientQuestInfo& fetchQuestInfo(unsigned id, const QuestCofigInfo& row);
    /// Null when the table lacks the quest or its level.
    ClientQuestInfo* storeQuest(const QuestData& quest);
    /// Drops a rating or like quest that the switches do not offer. False when it is dropped.
    bool applyKindRules(const ClientQuestInfo& quest);
    void showPrompt(const ClientQuestInfo& quest) const;
    void eraseQuest(int id);
    void _sortQuest();
    void _onCallback() const { m_callbacks.notify(); }
    ClientQuestInfo* find(int id);

    QuestMap m_recommendQuests;
    GroupedQuests m_normalQuests;
    GroupedQuests m_newBieQuests;
    std::vector<int> m_recommendOrder;
    GroupedIds m_normalQuestIds;
    GroupedIds m_newBieQuestIds;
    CallbackList<> m_callbacks;
    bool m_googleStarShow = true;
    int32_t m_newBieValue = 0;
    uint32_t m_newBieEndTime = 0;
    std::set<uint32_t> m_askedQuestIds;
};
