#pragma once

#include "UI/league/quest/LeagueRecruitUI.h"

#include <string>
#include <vector>

/// The rules of the league quest tabs that need no widget.
namespace league_quest {

/// The quests on offer that the table knows, best quality first and then by id, each with its place in the list.
std::vector<LeagueRecruitUI::ClientQuestInfo> offeredQuests(const CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO& list);

/// How far a quest has come; a quest without a target counts as done, so the bar never divides by zero.
double progressPercent(int64_t value, int64_t target);

/// The tip after handing in: whether a further try is left, can be bought, or neither.
std::string handInTip(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& state, int baseTries, int priceRows);

/// The members ordered by their points, highest first.
void sortStandings(std::vector<SLeagueMemberQuestInfo>& standings);

/// The share of the next count gift level that the league has reached, full from that level on.
float countGiftPercent(uint32_t completed, uint32_t next);

} // namespace league_quest
