#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/league/LeagueCycle.h"

#include <map>
#include <string>
#include <vector>

/// The league's quests, their rewards and the period in which they can be done.
class LeagueQuestConfigManager : public Table<LeagueQuestConfigManager> {
public:
    struct Quest {
        struct Target {
            int value = 0;
            int extra = 0;
        };

        /// Counted from 1.
        const Target* getTarget(int index) const { return rowAtLevel(targets, index); }

        int ID = 0;
        /// The kind of quest.
        int QuestID = 0;
        int Quality = 0;
        int Time = 0;
        /// The second number is the gold that finishes the quest at once.
        NumberValue Direct{};
        std::string QuestName;
        std::string Image;
        std::vector<Target> targets;
    };

    struct Reward {
        /// An attribute number, an item id or an equipment id: their ranges do not overlap.
        using eType = int32_t;

        struct Value {
            eType kind = 0;
            int32_t amount = 0;
            int32_t extra = 0;
        };

        std::vector<Value> values;
    };

    /// The price of drawing new quests for the n-th time.
    struct GenerationCost {
        int Num = 0;
        NumberValue Cost{};
    };

    static constexpr int kRewardsPerLevel = 5;

    LeagueQuestConfigManager() { initialize(); }
    static LeagueQuestConfigManager* getInstance() { return singleton(); }

    const Quest* getQuest(int id) const { return findRow(m_quests, id); }
    /// Both are counted from 1.
    const Reward* getReward(int level, int index) const { return rowAtLevel(m_rewards, level, index); }
    /// When the active phase that holds `time` ends; `time` itself during a rest.
    uint32_t getQuestEndTime(uint32_t time) const;
    /// The next count of finished quests that earns a gift; the last one once all are passed.
    int getNextCountGiftLevel(int count) const;
    /// The amount that a quest's target asks for; 0 when there is no such target.
    static int64_t GetLeagueQuestTargetNumber(const Quest* quest, int index);
    /// What the quest has reached: the player's own amount of an attribute or count of an item for the quests of
    /// those, else what the server counted. Defined with the managers that hold them.
    static int64_t GetLeagueQuestCompeleteNumber(const Quest* quest, int index, int64_t serverValue);

    LeagueCycle period;
    int Lv_limit = 0;
    int generationBase = 0;
    int generationVip = 0;
    std::vector<GenerationCost> generationCosts;
    /// Ascending.
    std::vector<int> giftLevels;

private:
    void initialize();
    void loadRewards(TableRow section);
    void loadQuests(TableRow section);
    void loadGeneration(TableRow root);

    std::map<int, Quest> m_quests;
    std::map<int, std::vector<Reward>> m_rewards;
};
