/*
 * Keeps the player's quests in step with the server and answers the screens' questions about them.
 * A handler passes quest data to storeQuest, which puts the quest into the container its table row
 * chooses, and applyKindRules may take it out again. Then _sortQuest rebuilds the display orders
 * and _onCallback tells the listeners, in that order, so that a callback reads orders that match
 * the quests. The orders hold ids rather than pointers, and the look-ups through them allow for an
 * id that is gone. isQuestDone can ask the server about a quest that is not held, and onQuestData
 * stores the answer.
 */
#include "data/daily/TaskDataManager.h"

#include "UI/common/reward/RewardEffect.h"
#include "UI/daily/FacebookZanUI.h"
#include "UI/daily/Google5StarUI.h"
#include "UI/event/NewBieTaskUI.h"
#include "app/settings/CGlobalControl.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/SSTimer.h"
#include "base/core/DataStream.h"
#include "config/quest/QuestConfig.h"
#include "net/MessageSubject.h"
#include "net/messages/quest.h"

namespace {

constexpr int kSecondsPerDay = 86'400;
constexpr uint32_t kPromptStreamCapacity = 1024;

bool isAwardable(const ClientQuestInfo& quest)
{
    return quest.state == EQuestState::Awardable;
}

// The level row may be null after an update to a level that the table lacks; such a quest counts
// as giving no resources.
bool hasResourceRewards(const ClientQuestInfo& quest)
{
    return quest.levelInfo && !quest.levelInfo->RewardNature.empty();
}

/// The ids of a group in display order: awardable ones that ask to be shown first, then all that are not finished,
/// then the finished ones; each part ascending. The order takes room for exactly the group's quests, so that what it
/// holds does not change as its quests move between the parts.
std::vector<int> displayOrder(const TaskDataManager::QuestMap& quests)
{
    std::vector<int> order;
    order.reserve(quests.size());
    std::vector<int> middle;
    std::vector<int> last;
    for (const auto& [id, quest] : quests) {
        // With 1 finished, 2 in progress, 3 awardable with ShowFinish and 4 awardable without it,
        // the result is 3, 2, 4, 1. The map iterates by ascending id, which keeps each part
        // sorted.
        if (quest.config->ShowFinish && isAwardable(quest))
            order.push_back(id);
        else if (quest.state != EQuestState::Finished)
            middle.push_back(id);
        else
            last.push_back(id);
    }
    order.insert(order.end(), middle.begin(), middle.end());
    order.insert(order.end(), last.begin(), last.end());
    return order;
}

// A group whose quests were all erased keeps its entry, with an empty list, so a reader must not
// count on a first id.
TaskDataManager::GroupedIds sortQuestByMap(const TaskDataManager::GroupedQuests& groups)
{
    TaskDataManager::GroupedIds orders;
    for (const auto& [group, quests] : groups)
        orders[group] = displayOrder(quests);
    return orders;
}

} // namespace

void TaskDataManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    // A full list replaces what is held, while CMSG_SYN_MORE_QUEST below adds to it. Both calls
    // name the message type because it cannot be deduced from a generic lambda.
    hub->registerListener<CMSG_SYN_ALL_QUEST>(this, [this](const auto& message) { onQuestList(message.quests, true); });
    hub->registerListener(this, &TaskDataManager::onQuestUpdate);
    hub->registerListener(this, &TaskDataManager::onQuestRemoved);
    hub->registerListener(this, &TaskDataManager::onRewardGiven);
    hub->registerListener<CMSG_SYN_MORE_QUEST>(this,
                                               [this](const auto& message) { onQuestList(message.quests, false); });
    hub->registerListener(this, &TaskDataManager::onNewBieValue);
    hub->registerListener(this, &TaskDataManager::onNewBieTime);
    hub->registerListener(this, &TaskDataManager::onQuestData);
}

ClientQuestInfo* TaskDataManager::find(int id)
{
    // The cast takes off the const that the shared look-up put on. The quests live in this
    // object's own maps and this method is not const, so writing through the result is allowed.
    return const_cast<ClientQuestInfo*>(getClientQuestInfo(id));
}

const ClientQuestInfo* TaskDataManager::getClientQuestInfo(int id) const
{
    if (const ClientQuestInfo* const quest = findRow(m_recommendQuests, id))
        return quest;
    if (const ClientQuestInfo* const quest = getClientQuestInfoWithMap(id, m_normalQuests))
        return quest;
    return getClientQuestInfoWithMap(id, m_newBieQuests);
}

// An id does not tell its group, so the groups are tried one after another.
const ClientQuestInfo* TaskDataManager::getClientQuestInfoWithMap(int id, const GroupedQuests& groups)
{
    for (const auto& [group, quests] : groups) {
        if (const ClientQuestInfo* const quest = findRow(quests, id))
            return quest;
    }
    return nullptr;
}

// Recommend wins over NewBieQuest, so a row with both set lands among the recommended quests. The
// entry is created when it is missing and gets nothing but its config here; the caller must fill
// in the rest. Map entries do not move, so the reference holds until the quest is erased.
ClientQuestInfo& TaskDataManager::fetchQuestInfo(unsigned id, const QuestCofigInfo& row)
{
    const auto key = static_cast<int>(id);
    ClientQuestInfo* quest = nullptr;
    if (row.Recommend)
        quest = &m_recommendQuests[key];
    else if (row.NewBieQuest)
        quest = &m_newBieQuests[row.NewBieClass][key];
    else
        quest = &m_normalQuests[row.Class][key];
    quest->config = &row;
    return *quest;
}

// Leaves the newcomer quests alone. onQuestRemoved relies on this, since it marks such a quest as
// finished instead of dropping it.
void TaskDataManager::eraseQuest(int id)
{
    m_recommendQuests.erase(id);
    for (auto& [group, quests] : m_normalQuests)
        quests.erase(id);
}

ClientQuestInfo* TaskDataManager::storeQuest(const QuestData& data)
{
    const QuestConfig& table = *QuestConfig::singleton();
    const QuestCofigInfo* const row = table.getQuestConfigInfo(data.questId);
    const QuestLvInfo* const level = table.getQuestLvInfo(data.questId, data.level);
    // Both rows are checked before anything is changed, so data with an unknown quest or level
    // leaves a quest that is already held as it was.
    if (!row || !level)
        return nullptr;
    // A quest is held in one container only, the one that its row chooses.
    if (const ClientQuestInfo* const held = getClientQuestInfo(data.questId); held && held->config != row)
        eraseQuest(data.questId);
    ClientQuestInfo& quest = fetchQuestInfo(static_cast<unsigned>(data.questId), *row);
    quest.questId = data.questId;
    quest.level = data.level;
    quest.state = static_cast<EQuestState>(data.state);
    quest.progress = data.progress;
    quest.levelInfo = level;
    return &quest;
}

// A rating or like quest stays when its switches are on and its level gives resources; other kinds
// pass untouched. After a false result the caller must not use the quest again, because the
// reference may point to an erased entry.
bool TaskDataManager::applyKindRules(const ClientQuestInfo& quest)
{
    const CGlobalControl& control = *CGlobalControl::singleton();
    bool offered = true;
    if (quest.config->Type == QuestType::RateGame)
        offered = control.getShowGooglePraise() && control.getTaskGiftFlag();
    else if (quest.config->Type == QuestType::LikePage)
        offered = control.getFbLikeShowFlag() && control.getFbGiftFlag();
    else
        return true;
    if (offered && hasResourceRewards(quest))
        return true;

    // The id is copied first because `quest` may refer to the very entry that is erased below.
    const int id = quest.questId;
    if (quest.config->Recommend)
        m_recommendQuests.erase(id);
    else
        m_normalQuests[quest.config->Class].erase(id);
    return false;
}

void TaskDataManager::showPrompt(const ClientQuestInfo& quest) const
{
    const CGlobalControl& control = *CGlobalControl::singleton();
    if (quest.state != EQuestState::InProgress)
        return;
    Core::DataStream stream(kPromptStreamCapacity);
    stream.Write(quest.questId);
    if (quest.config->Type == QuestType::LikePage && control.getFbLikeShowFlag()) {
        // The like prompt opens when the gift flag and the rewards agree: flag on with resources,
        // or flag off without them. Flag on without resources opens nothing.
        if (control.getFbGiftFlag() == hasResourceRewards(quest))
            FacebookZanUI::showUIWithStream(false, stream);
    } else if (quest.config->Type == QuestType::RateGame && control.getShowGooglePraise()) {
        // A quest that passes this test is one that applyKindRules rejects, since the gift flag is
        // off. The prompt therefore has to come before that call.
        if (m_googleStarShow && !control.getTaskGiftFlag() && !hasResourceRewards(quest))
            Google5StarUI::showUIWithStream(false, stream);
    }
}

void TaskDataManager::onQuestList(const std::vector<QuestData>& quests, bool replace)
{
    if (replace) {
        m_recommendQuests.clear();
        m_normalQuests.clear();
        m_newBieQuests.clear();
        // Forgetting the questions lets isQuestDone ask again about quests that the new list does
        // not contain.
        m_askedQuestIds.clear();
    }
    for (const QuestData& data : quests) {
        if (const ClientQuestInfo* const quest = storeQuest(data))
            applyKindRules(*quest);
    }
    // One sort and one notification serve the whole list, however many quests it brings. No prompt
    // is shown for quests that arrive this way.
    _sortQuest();
    _onCallback();
}

void TaskDataManager::onQuestUpdate(const CMSG_SYN_ONE_QUEST& message)
{
    const QuestData& data = message.quest;
    if (ClientQuestInfo* const quest = find(data.questId)) {
        // The level row is looked up again when the level changes. It becomes null if the table
        // lacks the new level, so readers of levelInfo must check it.
        if (quest->level != data.level)
            quest->levelInfo = QuestConfig::singleton()->getQuestLvInfo(data.questId, data.level);
        quest->level = data.level;
        quest->state = static_cast<EQuestState>(data.state);
        quest->progress = data.progress;
    } else {
        // A quest that applyKindRules dropped earlier is no longer held, so its next update comes
        // through here again and can prompt again.
        const ClientQuestInfo* const added = storeQuest(data);
        if (!added)
            return;
        // The prompt must come first: applyKindRules may erase the entry that `added` points to.
        showPrompt(*added);
        applyKindRules(*added);
    }
    _sortQuest();
    _onCallback();
}

void TaskDataManager::onQuestRemoved(const CMSG_REMOVE_QUEST& message)
{
    eraseQuest(message.questId);
    // A newcomer quest stays in its day's list, finished.
    for (auto& [group, quests] : m_newBieQuests) {
        if (ClientQuestInfo* const quest = findRow(quests, message.questId)) {
            quest->state = EQuestState::Finished;
            break;
        }
    }
    _sortQuest();
    _onCallback();
}

void TaskDataManager::onRewardGiven(const CMSG_GAIN_REWARD_RETURN& message)
{
    if (!message.isWhole() || message.result == 0)
        return;
    // Quest and level come from the message, not from the held quests, so the reward can be shown
    // even if the quest has been removed or has moved to another level.
    const QuestLvInfo* const level = QuestConfig::singleton()->getQuestLvInfo(message.questId, message.level);
    if (!level)
        return;
    std::vector<RewardInfo> rewards;
    for (const IDValue& item : level->RewardItem)
        rewards.push_back({.kind = RewardInfo::Kind::Item, .id = item.id, .amount = item.value});
    for (const IDValue& resource : level->RewardNature)
        rewards.push_back({.kind = RewardInfo::Kind::Resource, .id = resource.id, .amount = resource.value});
    RewardEffect::showReward(rewards);
}

void TaskDataManager::onNewBieValue(const CMSG_NEWBIE_QUEST_VALUE& message)
{
    m_newBieValue = message.value;
    _onCallback();
    if (NewBieTaskUI* const dialog = NewBieTaskUI::_getDialog())
        dialog->refreshTipUI();
}

void TaskDataManager::onNewBieTime(const CMSG_NEWBIE_QUEST_TIME& message)
{
    // A message shorter than its whole length carries no usable time and counts as 0 seconds,
    // which ends the newcomer period now.
    setNewBieRemainTime(message.frameLength() >= CMSG_NEWBIE_QUEST_TIME::kWholeLength ? message.secondsLeft : 0);
    _onCallback();
}

void TaskDataManager::onQuestData(const CMSG_SYN_QUEST_DATA& message)
{
    // The question is answered, so the id leaves the set whether or not the quest is done.
    m_askedQuestIds.erase(message.questId);
    const auto id = static_cast<int>(message.questId);
    if (ClientQuestInfo* const quest = find(id)) {
        if (message.done)
            quest->state = EQuestState::Finished;
    } else {
        const QuestCofigInfo* const row = QuestConfig::singleton()->getQuestConfigInfo(id);
        const QuestLvInfo* const first = QuestConfig::singleton()->getQuestLvInfo(id, 1);
        if (!row || !first)
            return;
        // A quest that is not done is stored too, in state None. isQuestDone then finds it and
        // answers false without asking the server again.
        ClientQuestInfo& added = fetchQuestInfo(message.questId, *row);
        added.questId = id;
        added.level = 1;
        added.progress = 0;
        added.state = message.done ? EQuestState::Finished : EQuestState::None;
        added.levelInfo = first;
    }
    if (message.done)
        _onCallback();
}

bool TaskDataManager::isQuestAwardable(unsigned id) const
{
    const ClientQuestInfo* const quest = getClientQuestInfo(static_cast<int>(id));
    return quest && isAwardable(*quest);
}

bool TaskDataManager::isQuestDone(unsigned id)
{
    if (const ClientQuestInfo* const quest = getClientQuestInfo(static_cast<int>(id)))
        return quest->state == EQuestState::Finished;
    // insert reports true for a new id alone, so a screen that polls this method sends one request
    // while the answer is pending. A later full list empties the set.
    if (m_askedQuestIds.insert(id).second) {
        CMSG_GET_QUEST_DATA question;
        question.questId = id;
        sendMessage(question);
    }
    return false;
}

const ClientQuestInfo* TaskDataManager::getCurrentRecommendQuest() const
{
    for (const int id : m_recommendOrder) {
        // The look-up can fail if the quest was erased after the last sort; such an id is passed
        // over.
        const ClientQuestInfo* const quest = findRow(m_recommendQuests, id);
        if (quest && quest->state == EQuestState::InProgress)
            return quest;
    }
    return nullptr;
}

// Tries the recommended quests in display order, then the normal ones by ascending class. Newcomer
// quests are not considered. Quests that are finished or in state None are passed over.
const ClientQuestInfo* TaskDataManager::getNextShowRecommendQuest() const
{
    const auto isShown = [](const ClientQuestInfo* quest) {
        return quest && (quest->state == EQuestState::InProgress || quest->state == EQuestState::Awardable);
    };
    for (const int id : m_recommendOrder) {
        if (const ClientQuestInfo* const quest = findRow(m_recommendQuests, id); isShown(quest))
            return quest;
    }
    for (const auto& [group, ids] : m_normalQuestIds) {
        for (const int id : ids) {
            if (const ClientQuestInfo* const quest = getClientQuestInfoWithMap(id, m_normalQuests); isShown(quest))
                return quest;
        }
    }
    return nullptr;
}

// Counts at most one quest for each class and one for the recommended quests: the first unfinished
// one in display order, if it is awardable. A class with two awardable quests in front adds 1. A
// class whose order is 5 in progress, then 7 awardable without ShowFinish, adds 0, because 5 comes
// first.
int TaskDataManager::getRewardQusetCount() const
{
    const auto firstOpen = [](const std::vector<int>& ids, const auto& lookUp) -> const ClientQuestInfo* {
        for (const int id : ids) {
            const ClientQuestInfo* const quest = lookUp(id);
            if (quest && quest->state != EQuestState::Finished)
                return quest;
        }
        return nullptr;
    };
    int count = 0;
    for (const auto& [group, ids] : m_normalQuestIds) {
        const ClientQuestInfo* const quest =
            firstOpen(ids, [this](int id) { return getClientQuestInfoWithMap(id, m_normalQuests); });
        count += quest && isAwardable(*quest) ? 1 : 0;
    }
    const ClientQuestInfo* const recommended =
        firstOpen(m_recommendOrder, [this](int id) { return findRow(m_recommendQuests, id); });
    return count + (recommended && isAwardable(*recommended) ? 1 : 0);
}

// Counts every awardable newcomer quest, unlike the badge count above, which takes one for each
// class.
int TaskDataManager::getHaveRewardNewBieQuest() const
{
    int count = 0;
    for (const auto& [group, quests] : m_newBieQuests) {
        for (const auto& [id, quest] : quests)
            count += isAwardable(quest) ? 1 : 0;
    }
    return count;
}

int TaskDataManager::getNewBieRemainTime() const
{
    // The sums are done in 64 bits: unsigned subtraction would wrap to a huge value once the end
    // has passed.
    const auto now = static_cast<int64_t>(SSTimer::getTimeCountSEC());
    return now < int64_t{m_newBieEndTime} ? static_cast<int>(int64_t{m_newBieEndTime} - now) : 0;
}

void TaskDataManager::setNewBieRemainTime(int seconds)
{
    // The end is kept as a moment, so the time left shrinks without further updates. A negative
    // sum is raised to 0 before the unsigned cast: at clock 100, -200 seconds gives 0 rather than
    // a wrapped value.
    m_newBieEndTime = static_cast<uint32_t>(std::max<int64_t>(int64_t{SSTimer::getTimeCountSEC()} + seconds, 0));
}

// Takes the whole days left from the whole days of the period, and adds one on an exact day
// boundary. For a period of 7 days, 604,800 seconds left gives 7 - 7 + 1 = 1, 604,799 gives 7 - 6
// = 1, and 518,400 gives 7 - 6 + 1 = 2. With no time left it gives 8, one past the last day.
int TaskDataManager::getNewBieCurrentDay() const
{
    const int remaining = getNewBieRemainTime();
    const int day = QuestConfig::singleton()->getNewBieCloseTime() / kSecondsPerDay - remaining / kSecondsPerDay;
    return remaining % kSecondsPerDay == 0 ? day + 1 : day;
}

void TaskDataManager::setGoogleStarShow(bool show)
{
    // An unchanged flag returns early and spares a write of the settings file.
    if (show == m_googleStarShow)
        return;
    m_googleStarShow = show;
    CSystemEnvironment::singleton()->saveLocalFile();
}

void TaskDataManager::onRegisterCallback(const CallbackOwner* owner, std::function<void()> callback)
{
    m_callbacks.bind(owner, std::move(callback));
}

// Must run after the quests change and before the listeners are told. It replaces the order lists,
// so iterators into them do not survive the call.
void TaskDataManager::_sortQuest()
{
    std::vector<int> first;
    first.reserve(m_recommendQuests.size());
    std::vector<int> rest;
    // Unlike displayOrder, this does not move finished quests to the back: with 1 finished and 3
    // in progress the order is 1, 3. Readers of this order skip the states they do not want.
    for (const auto& [id, quest] : m_recommendQuests)
        (quest.config->ShowFinish && isAwardable(quest) ? first : rest).push_back(id);
    first.insert(first.end(), rest.begin(), rest.end());
    m_recommendOrder = std::move(first);
    m_normalQuestIds = sortQuestByMap(m_normalQuests);
    m_newBieQuestIds = sortQuestByMap(m_newBieQuests);
}
