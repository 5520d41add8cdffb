/*
 * Works out the order, percentages and tip for the league quest tabs from server messages and the
 * quest table. The functions share no state and do not call one another.
 */
#include "UI/league/quest/LeagueQuestRules.h"

#include <algorithm>

namespace league_quest {

std::vector<LeagueRecruitUI::ClientQuestInfo> offeredQuests(const CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO& list)
{
    std::vector<LeagueRecruitUI::ClientQuestInfo> quests;
    const LeagueQuestConfigManager* const table = LeagueQuestConfigManager::singleton();
    int32_t position = 0;
    for (const auto& record : list.quests) {
        // A quest that the table lacks is dropped but still counts as a place: if the second of
        // three is unknown, the others keep positions 0 and 2.
        if (const auto* row = table->getQuest(record.questId))
            quests.push_back({record.questId, record.takerName, record.takerKind, row, position});
        ++position;
    }
    std::stable_sort(quests.begin(), quests.end(), [](const auto& a, const auto& b) {
        if (a.row->Quality != b.row->Quality)
            return a.row->Quality > b.row->Quality;
        return a.questId < b.questId;
    });
    return quests;
}

double progressPercent(int64_t value, int64_t target)
{
    if (target <= 0)
        return 100;
    return static_cast<double>(value) / static_cast<double>(target) * 100.0;
}

std::string handInTip(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& state, int baseTries, int priceRows)
{
    if (static_cast<int64_t>(state.allowedTries) != static_cast<int64_t>(state.usedTries) + 1)
        return "msg_guild_call_finish";
    // Extra tries bought so far double as the index of the next price. With 3 base tries and 2
    // price rows, 4 allowed tries give 1, so one more can be bought; 5 give 2, so none can.
    const int64_t bought = static_cast<int64_t>(state.allowedTries) - baseTries;
    return bought >= 0 && bought < priceRows ? "msg_guild_call_timeover" : "msg_guild_call_timeover_nobuy";
}

void sortStandings(std::vector<SLeagueMemberQuestInfo>& standings)
{
    std::stable_sort(standings.begin(), standings.end(),
                     [](const auto& a, const auto& b) { return a.points > b.points; });
}

float countGiftPercent(uint32_t completed, uint32_t next)
{
    // Both numbers are unsigned, so a `next` of 0 never gets to the division; 3 of 4 gives 75.
    if (completed < next)
        return static_cast<float>(completed) / static_cast<float>(next) * 100.0f;
    return 100;
}

} // namespace league_quest
