/*
 * Works out what quest rows show from a quest's state and level, and sends the two quest messages.
 * The calculations keep no state, so the list, the panel and the detail dialog get the same
 * answers for the same quest.
 */
#include "UI/daily/QuestRows.h"

#include "config/quest/QuestConfig.h"
#include "data/daily/TaskDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/quest.h"

#include <algorithm>

namespace {

constexpr int64_t kSecondsPerHour = 3600;

} // namespace

QuestProgress questProgressShown(const ClientQuestInfo& quest)
{
    if (!quest.levelInfo)
        return {};
    // Progress and target are compared as the server counts them, unsigned.
    const int64_t target = static_cast<uint32_t>(quest.levelInfo->Progress);
    // The cap is applied in seconds, before the division. For a time quest with a target of 7200,
    // 9000 becomes 7200 and shows 2 of 2, while 5400 shows 1 of 2.
    const int64_t done = std::min(static_cast<int64_t>(static_cast<uint32_t>(quest.progress)), target);
    if (quest.config && quest.config->Type == QuestType::TimeSpent)
        return {done / kSecondsPerHour, target / kSecondsPerHour};
    return {done, target};
}

bool questBarPercent(const ClientQuestInfo& quest, float& percent)
{
    if (!quest.levelInfo || quest.levelInfo->Progress == 0)
        return false;
    // The ratio is not capped here: 15 of 10 gives 150.
    percent = static_cast<float>(static_cast<uint32_t>(quest.progress)) /
              static_cast<float>(static_cast<uint32_t>(quest.levelInfo->Progress)) * 100.0f;
    return true;
}

QuestButtons questButtons(const ClientQuestInfo& quest)
{
    const bool awardable = quest.state == EQuestState::Awardable;
    const bool hasDestination = quest.config && quest.config->SkipType != QuestSkipType::None;
    // An unfinished quest with a destination has claimEnabled true but claimShown false, so the
    // flag has no visible effect there. A quest without a config row counts as having no
    // destination.
    return {
        .claimShown = !hasDestination || awardable,
        .claimEnabled = hasDestination || awardable,
        .goShown = hasDestination && !awardable,
    };
}

void sendQuestClaim(int questId)
{
    if (!MessageSubject::singleton()->getNetClient())
        return;
    CMSG_GAIN_REWARD_REQUEST claim;
    claim.questId = questId;
    sendMessage(claim);
}

void sendOutsideActionDone(QuestType type)
{
    if (!MessageSubject::singleton()->getNetClient())
        return;
    // The report names only the quest kind, not a quest id.
    CMSG_UPDATE_QUEST_REQUEST report;
    report.questType = static_cast<int32_t>(type);
    sendMessage(report);
}
