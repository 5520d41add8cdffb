#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <map>
#include <set>
#include <string>
#include <vector>

/// The quest targets that the client treats specially. The server knows many more.
enum class QuestType : int32_t {
    None = 0,
    /// Own a number of buildings of a type.
    OwnBuildings = 8,
    /// Upgrade a building of a type to a level.
    UpgradeBuilding = 9,
    /// The sub-type is the research id.
    Research = 18,
    RateGame = 22,
    /// The progress is in seconds.
    TimeSpent = 39,
    /// The last two digits of the sub-type are the monster's level.
    KillMonsters = 57,
    LikePage = 61,
    /// The sub-type is the stage id.
    WinStage = 62,
    /// The sub-type is the attribute number.
    CollectResource = 66,
    KillEliteMonsters = 67,
};

/// Where a quest's go-to button leads.
enum class QuestSkipType : int32_t {
    None = 0,
    Dialog = 1,
    /// The skip value is a building type.
    ExistingBuilding = 2,
    WebPage = 3,
    WorldMap = 4,
    /// The skip value is a building type.
    NewBuilding = 5,
    CampaignStage = 6,
};

struct QuestLvInfo {
    int Lv = 0;
    /// The amount to reach.
    int Progress = 0;
    int Param = 0;
    std::vector<IDValue> RewardItem;
    /// Player attributes.
    std::vector<IDValue> RewardNature;
    std::vector<IDValue> RewardShowIcon;
};

struct QuestCofigInfo {
    /// Both are empty for a level that the quest does not have.
    std::string getNameText(int lv) const;
    std::string getInfoText(int lv) const;

    int ID = 0;
    std::string Name;
    /// The quest before this one in its chain.
    int PreposedID = 0;
    /// Only the server acts on these two; they are not read.
    bool Refresh = false;
    bool Inherit = false;
    int Loop = 0;
    int SubType = 0;
    QuestType Type = QuestType::None;
    std::string TimeBegin;
    std::string TimeEnd;
    int TimeShow = 0;
    int TimeHide = 0;
    int Time = 0;
    QuestSkipType SkipType = QuestSkipType::None;
    int SkipValue = 0;
    int SkipEmptyIndex = 0;
    std::string SkipWeb1;
    std::string SkipWeb2;
    int Class = 0;
    std::string ClassTid;
    bool Recommend = false;
    std::string Icon;
    std::string TidName;
    std::string TidInfo;
    bool ShowFinish = false;
    bool NewBieQuest = false;
    int NewBieClass = 0;
    /// Seconds after the start of the newcomer period.
    int NewBieEnableDay = 0;
    int NewBieFinishCount = 0;
    std::vector<QuestLvInfo> levels;
};

/// The quests, and the rewards for finishing a number of the newcomers' ones.
class QuestConfig : public Table<QuestConfig> {
public:
    static constexpr const char* SC_CONFIG_PATH = "resource/xml/quest.xml";

    QuestConfig() { initialize(); }

    /// Replaces every row.
    void initialize();

    const QuestCofigInfo* getQuestConfigInfo(int id) const { return findRow(m_quests, id); }
    const QuestLvInfo* getQuestLvInfo(int id, int lv) const
    {
        return rowAtLevel(findRowOrEmpty(m_quests, id).levels, lv);
    }

    /// The day, counted from 1, on which a class of newcomer quests opens; 0 for an unknown class.
    int getNewBieEnableDay(int newcomerClass) const { return findValue(m_enableDays, newcomerClass); }
    const std::map<int, int>& getEnableDayMap() const { return m_enableDays; }
    int getNewBieCloseTime() const { return m_closeTime; }
    bool isNewBieTipNeedPop(int newcomerClass) const { return m_tipClasses.contains(newcomerClass); }

    /// The reward tiers, by the number of finished quests that earns each.
    const std::map<int, std::vector<IDValue>>& getNewBieAllReward() const { return m_tiers; }
    int getMaxNewBieCount() const { return m_tiers.empty() ? 0 : m_tiers.rbegin()->first; }
    /// The tier reached with `value` (0 for none) and the next one, or the last one again.
    /// Without any tier `high` stays as it is.
    void getNewBieSection(int value, int& low, int& high) const;
    /// The grand prize: the first reward of the highest tier, or a zero reward. Never null.
    const IDValue* getNewBieShow() const;

private:
    void loadConfig();
    void loadNewBieConfig();

    std::map<int, QuestCofigInfo> m_quests;
    std::map<int, int> m_enableDays;
    int m_closeTime = 0;
    std::map<int, std::vector<IDValue>> m_tiers;
    std::set<int> m_tipClasses;
};
