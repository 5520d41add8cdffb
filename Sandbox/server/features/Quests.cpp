#include "Sandbox/server/features/Quests.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "config/quest/QuestConfig.h"
#include "net/messages/quest.h"
#include "net/messages/questState.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int32_t kNewcomerSecondsLeft = 5 * 86'400;

int32_t stateOf(EQuestState state)
{
    return static_cast<int32_t>(state);
}

/// A player's quests by id.
struct Quests {
    static constexpr KeptName kKeptName{"quests", 2};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 2};
    std::map<int32_t, QuestData> held = {
        // The farm the guide has the player build is the one that the quest of farms waits for.
        {1, {1, 1, stateOf(EQuestState::InProgress), 0}},     {2, {2, 2, stateOf(EQuestState::InProgress), 2}},
        {11, {11, 1, stateOf(EQuestState::InProgress), 0}},   {21, {21, 1, stateOf(EQuestState::InProgress), 3}},
        {101, {101, 1, stateOf(EQuestState::Awardable), 1}},  {102, {102, 1, stateOf(EQuestState::InProgress), 0}},
        {103, {103, 1, stateOf(EQuestState::InProgress), 0}}, {31, {31, 1, stateOf(EQuestState::InProgress), 3599}},
        {32, {32, 1, stateOf(EQuestState::Awardable), 20}},
    };
    /// Finished quests that the player no longer holds.
    std::set<uint32_t> done = {4};
    int32_t newcomerScore = 3;
    /// When the newcomer quests end, set at the first login that tells their time: each later one tells what is left
    /// of it, where every login gave them their five days again.
    int64_t newcomerEnd = 0;

    void fields(auto& io) { io(kept(held), kept(done), newcomerScore, newcomerEnd); }
    /// The first version kept no end: the next login sets it.
    void readVersion(int version, StateReader& in)
    {
        if (version == 1)
            in(kept(held), kept(done), newcomerScore);
    }
};

} // namespace

void giveQuest(Player& player, const QuestData& quest)
{
    player.state<Quests>().held[quest.questId] = quest;
    if (!player.isOnline())
        return;
    CMSG_SYN_ONE_QUEST update;
    update.quest = quest;
    player.send(update);
}

namespace {

/// The goals this server follows by itself, in the numbering of its quest table.
enum class Goal : int32_t { UpgradeBuilding = 1, OwnBuildings = 2, TrainSoldiers = 10, StayOnline = 39 };

/// How far the player has come on a goal that this server follows by itself: the building's level, how many of
/// them stand, the soldiers trained or the seconds spent in the game; -1 for any other goal.
int64_t cityProgress(Player& player, const QuestData& quest)
{
    const QuestCofigInfo* row = QuestConfig::singleton()->getQuestConfigInfo(quest.questId);
    if (!row)
        return -1;
    const auto type = static_cast<BuildingType>(row->SubType);
    switch (static_cast<Goal>(row->Type)) {
    case Goal::UpgradeBuilding:
        return buildingLevel(player, type);
    case Goal::OwnBuildings:
        return std::ssize(buildingLevels(player, type));
    case Goal::TrainSoldiers:
        return soldiersTrained(player);
    case Goal::StayOnline:
        return secondsOnline(player);
    }
    return -1;
}

/// Takes the city's progress into a quest that follows it, up to the goal of its present level; true when the
/// goal is reached.
bool followProgress(Player& player, QuestData& quest)
{
    const QuestLvInfo* level = QuestConfig::singleton()->getQuestLvInfo(quest.questId, quest.level);
    const int64_t progress = cityProgress(player, quest);
    if (!level || progress < 0)
        return false;
    quest.progress = static_cast<int32_t>(std::min<int64_t>(progress, level->Progress));
    return progress >= level->Progress;
}

void sendQuests(Player& player)
{
    Quests& quests = player.state<Quests>();
    for (auto& [id, quest] : quests.held) {
        if (quest.state == stateOf(EQuestState::InProgress) && followProgress(player, quest))
            quest.state = stateOf(EQuestState::Awardable);
        // A quest that waits for its reward has reached its goal, whatever the count it was made with.
        const QuestLvInfo* level = QuestConfig::singleton()->getQuestLvInfo(quest.questId, quest.level);
        if (quest.state == stateOf(EQuestState::Awardable) && level && cityProgress(player, quest) >= 0)
            quest.progress = std::max(quest.progress, level->Progress);
    }
    CMSG_SYN_ALL_QUEST list;
    for (const auto& [id, quest] : quests.held)
        list.quests.push_back(quest);
    player.send(list);

    CMSG_NEWBIE_QUEST_VALUE score;
    score.value = quests.newcomerScore;
    player.send(score);
    const int64_t now = Server::now();
    if (quests.newcomerEnd == 0)
        quests.newcomerEnd = now + kNewcomerSecondsLeft;
    CMSG_NEWBIE_QUEST_TIME time;
    time.secondsLeft = static_cast<int32_t>(std::clamp<int64_t>(quests.newcomerEnd - now, 0, kNewcomerSecondsLeft));
    player.send(time);
}

constexpr int32_t kMinute = 60;

bool isTimeGoal(const QuestData& quest)
{
    const QuestCofigInfo* row = QuestConfig::singleton()->getQuestConfigInfo(quest.questId);
    return row && static_cast<Goal>(row->Type) == Goal::StayOnline;
}

/// A quest that follows the city or the player's deeds shows how far they have come, and once its goal is reached it
/// waits for its reward, however the player got there.
void followCity(Player& player)
{
    for (auto& [id, quest] : player.state<Quests>().held) {
        if (quest.state != stateOf(EQuestState::InProgress))
            continue;
        const int32_t before = quest.progress;
        if (followProgress(player, quest))
            quest.state = stateOf(EQuestState::Awardable);
        // Time online is told a minute at a time.
        const bool told = isTimeGoal(quest) ? quest.progress / kMinute == before / kMinute : quest.progress == before;
        if (player.isOnline() && (!told || quest.state != stateOf(EQuestState::InProgress))) {
            CMSG_SYN_ONE_QUEST update;
            update.quest = quest;
            player.send(update);
        }
    }
}

void giveReward(Player& player, const QuestLvInfo& level)
{
    std::vector<RewardThing64> rewards;
    for (const IDValue& item : level.RewardItem)
        rewards.push_back({RewardThing64::kItem, item.id, item.value});
    for (const IDValue& resource : level.RewardNature)
        rewards.push_back({RewardThing64::kAttribute, resource.id, resource.value});
    giveRewards(player, rewards);
}

void claim(Player& player, const CMSG_GAIN_REWARD_REQUEST& request)
{
    Quests& quests = player.state<Quests>();
    QuestData* const quest = findRow(quests.held, request.questId);
    CMSG_GAIN_REWARD_RETURN reply;
    reply.questId = request.questId;
    const QuestLvInfo* const level =
        quest ? QuestConfig::singleton()->getQuestLvInfo(quest->questId, quest->level) : nullptr;
    if (!quest || !level || quest->state != stateOf(EQuestState::Awardable)) {
        player.send(reply);
        return refuse(player, "no such quest with a reward to claim");
    }
    reply.level = quest->level;
    reply.result = 1;
    giveReward(player, *level);
    player.send(reply);

    const QuestCofigInfo& row = *QuestConfig::singleton()->getQuestConfigInfo(quest->questId);
    if (QuestConfig::singleton()->getQuestLvInfo(quest->questId, quest->level + 1)) {
        ++quest->level;
        quest->state = stateOf(EQuestState::InProgress);
        followProgress(player, *quest);
        CMSG_SYN_ONE_QUEST update;
        update.quest = *quest;
        player.send(update);
        return;
    }
    quests.done.insert(static_cast<uint32_t>(quest->questId));
    CMSG_REMOVE_QUEST removal;
    removal.questId = quest->questId;
    quests.held.erase(request.questId);
    player.send(removal);
    if (row.NewBieQuest) {
        ++quests.newcomerScore;
        CMSG_NEWBIE_QUEST_VALUE score;
        score.value = quests.newcomerScore;
        player.send(score);
    }
}

/// The player did an outside action once (liked the page, rated the game): the held quests of that kind are done.
/// Only a quest whose go-to is a web page is done so; every other goal is the server's to follow.
void outsideActionDone(Player& player, const CMSG_UPDATE_QUEST_REQUEST& report)
{
    if (report.param != 0 || report.times != 1)
        return refuse(player, "an outside action is reported once at a time");
    bool any = false;
    for (auto& [id, quest] : player.state<Quests>().held) {
        const QuestCofigInfo* row = QuestConfig::singleton()->getQuestConfigInfo(quest.questId);
        const QuestLvInfo* level = QuestConfig::singleton()->getQuestLvInfo(quest.questId, quest.level);
        if (!row || !level || static_cast<int32_t>(row->Type) != report.questType ||
            row->SkipType != QuestSkipType::WebPage || quest.state != stateOf(EQuestState::InProgress))
            continue;
        quest.progress = level->Progress;
        quest.state = stateOf(EQuestState::Awardable);
        CMSG_SYN_ONE_QUEST update;
        update.quest = quest;
        player.send(update);
        any = true;
    }
    if (!any)
        refuse(player, "no quest of that kind waits for the action");
}

void answer(Player& player, const CMSG_GET_QUEST_DATA& question)
{
    CMSG_SYN_QUEST_DATA reply;
    reply.questId = question.questId;
    reply.done = player.state<Quests>().done.contains(question.questId);
    player.send(reply);
}

/// The quests begin as the sample lord's, some of whose goals he has reached: a new lord's quest that follows the
/// city or his deeds counts only what he does himself, from the next tick on, and waits for its reward once he has.
/// His newcomers' score counts the newcomer quests he has finished, none yet.
void startFromNothingDone(Player& player)
{
    if (player.accountId() == kSampleAccountId)
        return;
    player.state<Quests>().newcomerScore = 0;
    for (auto& [id, quest] : player.state<Quests>().held) {
        if (quest.state == stateOf(EQuestState::Awardable) && cityProgress(player, quest) >= 0) {
            quest.state = stateOf(EQuestState::InProgress);
            quest.progress = 0;
        }
    }
}

void install(Server& server)
{
    server.onNewPlayer(startFromNothingDone);
    server.onLogin(PushOrder::Other, sendQuests);
    server.on<CMSG_GAIN_REWARD_REQUEST>(kOwnAlone, claim);
    server.on<CMSG_GET_QUEST_DATA>(kOwnAlone, answer);
    server.on<CMSG_UPDATE_QUEST_REQUEST>(kOwnAlone, outsideActionDone);
    server.onTick(followCity);
}

const Feature kQuests("quests", install);

} // namespace
} // namespace sandbox
