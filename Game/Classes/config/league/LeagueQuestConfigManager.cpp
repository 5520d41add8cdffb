/*
 * Loads the league quests, the rewards of each level and the rules for generating quests, then
 * answers questions about deadlines, gift levels and target amounts. Deadlines rest on the cycle
 * read from the Base section. Rewards and targets share one parser, which pads each group to three
 * numbers. Rows that repeat a level or a quest ID add to the entry already there.
 */
#include "config/league/LeagueQuestConfigManager.h"

#include "base/IdTables.h"

#include "config/TableLists.h"

#include <algorithm>
#include <array>

namespace {

/// These kinds of quest name a thing first and its amount second.
constexpr std::array kQuestsWithAmountInExtra{15, 16, 18, 19, 20};

/// "1:2:3,4:5": three numbers for every group, with 0 for a missing one.
std::vector<std::array<int, 3>> readColonGroups(TableRow row, const char* name)
{
    std::vector<std::array<int, 3>> groups;
    for (std::vector<std::string>& parts : readTextGroups(row, name, ',', ':')) {
        // Without this, reading the third part of a group such as "4:5" would run past the end.
        parts.resize(3);
        groups.push_back({toInt(parts[0]), toInt(parts[1]), toInt(parts[2])});
    }
    return groups;
}

} // namespace

void LeagueQuestConfigManager::initialize()
{
    const TableFile file("xml/league_quest.xml");
    const TableRow root = file.root();
    period = LeagueCycle::read(root.child("Base"), "Interval_Time", "Cycle_Time");
    root.child("Base").read("Lv_limit", Lv_limit);
    loadRewards(root.child("Quest_Award"));
    loadQuests(root.child("Quest"));
    loadGeneration(root);
}

void LeagueQuestConfigManager::loadRewards(TableRow section)
{
    for (const TableRow row : section.children()) {
        const int level = row.integer("Lv");
        if (level < 1) {
            continue;
        }
        std::vector<Reward>& rewards = m_rewards[level];
        // A level has kRewardsPerLevel entries even when its row names fewer awards; the rest stay
        // empty.
        rewards.resize(kRewardsPerLevel);
        for (size_t i = 0; i < rewards.size(); ++i) {
            const std::string name = "Award_" + std::to_string(i + 1);
            // Awards are numbered from 1 and the first missing number ends the reading, so a row
            // with Award_1 and Award_3 yields only Award_1.
            if (!row.has(name.c_str())) {
                break;
            }
            for (const auto& [kind, amount, extra] : readColonGroups(row, name.c_str())) {
                rewards[i].values.push_back({kind, amount, extra});
            }
        }
    }
}

void LeagueQuestConfigManager::loadQuests(TableRow section)
{
    for (const TableRow row : section.children()) {
        // Checked before m_quests is touched, so that an incomplete row leaves no half-filled
        // quest behind.
        if (!row.has("ID") || !row.has("QuestName") || !row.has("Direct") || !row.has("Target")) {
            continue;
        }
        Quest& quest = m_quests[row.integer("ID")];
        row.read("ID", quest.ID);
        row.read("QuestID", quest.QuestID);
        row.read("Quality", quest.Quality);
        row.read("Time", quest.Time);
        row.read("QuestName", quest.QuestName);
        quest.Image = row.text("Image");
        // Only the first two parts are used. With fewer than two, Direct stays as it was.
        if (const std::vector<std::string> direct = row.pieces("Direct", ':'); direct.size() >= 2) {
            quest.Direct = {toInt(direct[0]), static_cast<int32_t>(toInt64(direct[1]))};
        }
        for (const std::array<int, 3>& target : readColonGroups(row, "Target")) {
            quest.targets.push_back({target[0], target[1]});
        }
    }
}

void LeagueQuestConfigManager::loadGeneration(TableRow root)
{
    const TableRow section = root.child("Gen_Quest_Count");
    // Without this section the gift levels from Count_Award are not read either.
    if (!section) {
        return;
    }
    section.read("Base", generationBase);
    section.read("Vip", generationVip);
    for (const TableRow row : section.children()) {
        // A row needs both Num and a readable Cost pair, or it adds no entry.
        if (NumberValue cost{}; row.has("Num") && readLeadingPair(row, "Cost", cost, ':')) {
            generationCosts.push_back({row.integer("Num"), cost});
        }
    }
    for (const TableRow row : root.child("Count_Award").children()) {
        if (row.has("Count")) {
            giftLevels.push_back(row.integer("Count"));
        }
    }
    // The binary search in getNextCountGiftLevel needs ascending order, which the file need not
    // have.
    std::stable_sort(giftLevels.begin(), giftLevels.end());
}

uint32_t LeagueQuestConfigManager::getQuestEndTime(uint32_t time) const
{
    const LeagueCycle::Phase phase = period.phaseAt(time);
    // At time 1000 with 80 seconds of the active phase left, the result is 1080. During the rest
    // it is the given time itself, so no time remains.
    return phase.active ? time + phase.remaining : time;
}

int LeagueQuestConfigManager::getNextCountGiftLevel(int count) const
{
    if (giftLevels.empty()) {
        return 0;
    }
    // Finds the first level strictly above the count. With levels 5, 10 and 20, a count of 5 gives
    // 10, while a count of 20 or more gives the last level, 20.
    const auto next = std::upper_bound(giftLevels.begin(), giftLevels.end(), count);
    return next == giftLevels.end() ? giftLevels.back() : *next;
}

int64_t LeagueQuestConfigManager::GetLeagueQuestTargetNumber(const Quest* quest, int index)
{
    const Quest::Target* target = quest ? quest->getTarget(index) : nullptr;
    if (!target) {
        return 0;
    }
    // The kind is taken from QuestID, not from ID. For a target of "7:50", kind 15 gives 50 and
    // kind 14 gives 7.
    const bool inExtra =
        std::count(kQuestsWithAmountInExtra.begin(), kQuestsWithAmountInExtra.end(), quest->QuestID) > 0;
    return inExtra ? target->extra : target->value;
}

namespace {

// The lambda fetches the singleton at each call, so a check sees the table as it stands at that
// moment.
const IdTables::Registration leagueQuestIds({
    .kind = IdKind::LeagueQuest,
    .name = "the league quest table",
    .holds = [](int id) { return LeagueQuestConfigManager::singleton()->getQuest(id) != nullptr; },
});

} // namespace
