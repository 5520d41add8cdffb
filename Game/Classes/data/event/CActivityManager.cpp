/*
 * Keeps the server's cyclic events and their announcements, the detail of one event, and the order
 * of the event list. The list message replaces all events, files their notices under the second at
 * which they are due, and arms one delayed call for each such second still ahead. A detail message
 * sets the current event with its tasks, awards, progress and the player's standing, which
 * getMarkAwardInfo and getTargetMarkDetail then read. The getters for lists return references to
 * members, so their contents can change with a later call or message.
 */
#include "data/event/CActivityManager.h"

#include "Engine/core/Log.h"
#include "UI/event/ActivityRandDetailUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/Countdown.h"
#include "base/LongDelay.h"
#include "base/SSString.h"
#include "base/SSTimer.h"
#include "config/event/CActivityIconConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/MessageSubject.h"

#include <algorithm>
#include <functional>

namespace {

/// Puts a row with something to collect today ahead of the others.
constexpr int kPendingBonus = 10'000;
// Progress arrives in ten-thousandths: 25,000 stands for 2.5.
constexpr int kProgressScale = 10'000;
/// A help text with this many values or more takes the progress in this place rather than at the end.
constexpr size_t kProgressSlot = 15;

// How a built-in page entry behaves in the event list. Both members are functions because the rows
// are built once, while the state they ask about changes during play.
struct PageRow {
    std::function<bool()> isOpen;
    /// Given the configured priority.
    std::function<int(int)> priority;
};

int lowerIf(int base, bool pending)
{
    // A base of 30 becomes -9,970 when something is pending. Pending rows keep their configured
    // order among themselves, since all of them drop by the same amount.
    return pending ? base - kPendingBonus : base;
}

const std::map<int, PageRow>& pageRows()
{
    // The keys are the ids of the page entries in CNewBieMainConfig. getActionInfo skips an entry
    // without a row here, so a new page needs both.
    static const std::map<int, PageRow> rows = {
        {1,
         {[] { return true; },
          [](int base) { return lowerIf(base, !CDailySignManager::singleton()->isTodaySigned()); }}},
        {2,
         {[] { return !NewBieAcitveManager::singleton()->isAllSigned(); },
          [](int base) { return lowerIf(base, NewBieAcitveManager::singleton()->isTodyCanSign()); }}},
        {3,
         {[] { return true; },
          [](int base) { return lowerIf(base, NewBieAcitveManager::singleton()->isCanSendFlower()); }}},
        {4,
         {[] { return TaskDataManager::singleton()->getNewBieRemainTime() != 0; },
          [](int base) { return lowerIf(base, TaskDataManager::singleton()->isHaveRewardNewBieQuest()); }}},
        {5,
         {[] { return !NewBieAcitveManager::singleton()->isAllInvestFinish(); },
          [](int base) { return lowerIf(base, NewBieAcitveManager::singleton()->isHaveRewardNotGet()); }}},
        {6,
         {[] { return !NewBieAcitveManager::singleton()->isAllChargeGet(); },
          [](int base) { return lowerIf(base, NewBieAcitveManager::singleton()->isHaveChargeNotGet()); }}},
        {51,
         {[] {
              // This entry needs a league and an available expedition, and it never counts as
              // pending.
              return LeagueDataManager::singleton()->isSelfInLeague() &&
                     CLaunchExpedition::singleton()->isCanExpedition();
          },
          [](int base) { return base; }}},
    };
    return rows;
}

bool isKnownEvent(uint32_t actionId)
{
    return CActivityIconConfig::singleton()->getActivityCfgInfo(actionId) != nullptr;
}

/// The rewards of items that the tables hold: a reward of another would show an empty cell.
std::vector<NumberValue> knownRewards(std::vector<NumberValue> rewards)
{
    const ItemManager& items = *ItemManager::singleton();
    std::erase_if(rewards, [&items](const NumberValue& reward) { return items.getItemByID(reward.first) == nullptr; });
    return rewards;
}

/// The 64-bit whole of a progress, as an int.
int shownProgress(int64_t progress)
{
    // The division drops the fraction, so 29,999 shows as 2.
    return static_cast<int>(progress / kProgressScale);
}

} // namespace

void CActivityManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CActivityManager::onLoginRevActivityInfo);
    hub->registerListener(this, &CActivityManager::onRevRequestBack);
}

void CActivityManager::OnGameReloaded()
{
    m_actions.clear();
    m_markRules.clear();
    m_openNotices.clear();
    m_closeNotices.clear();
    m_noticeCalls.clear();
    // The last detail is the last account's standing: it goes too.
    m_currentActionId = 0;
    m_tasks.clear();
    m_markAwards.clear();
    m_rankAwards.clear();
    m_visibleMarks.clear();
    m_progress.clear();
    m_myInfo = {};
    m_targetDetail.clear();
}

// Finds where an event stands in its repeating cycle of open and resting seconds, and how long
// that lasts. With a start at 1,000, 300 open seconds and 100 resting ones, a clock at 1,750 is
// 750 seconds in. 750 % 400 is 350, past the 300 open seconds, so the event rests for another 50.
CActivityManager::Phase CActivityManager::phaseOf(const SActionInfo& action, uint32_t now)
{
    // A start that the server puts ahead of now, however far, has not come yet.
    const int elapsed = secondsBetween(action.startTime, now);
    // The very second of the start still counts as not opened, with 0 seconds left.
    if (elapsed < 1)
        return {Phase::NotOpened, static_cast<uint32_t>(secondsBetween(now, action.startTime))};
    const uint32_t cycle = action.openSeconds + action.restSeconds;
    // Without open or resting seconds there is no cycle, and the remainder below would divide by
    // zero.
    if (cycle == 0)
        return {};
    const uint32_t phase = static_cast<uint32_t>(elapsed) % cycle;
    if (phase < action.openSeconds)
        return {Phase::Open, action.openSeconds - phase};
    return {Phase::Resting, cycle - phase};
}

void CActivityManager::requestActivityInfoByID(uint32_t actionId) const
{
    CMSG_QUERY_CYCLE_ACTION request;
    request.actionId = actionId;
    sendMessage(request);
}

const SActionInfo& CActivityManager::getActionInfoByActionID(uint32_t actionId) const
{
    return findRowOrEmpty(m_actions, actionId);
}

bool CActivityManager::isAboveLevelLimit()
{
    return CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall) >=
           CGlobalConfig::singleton()->CycleActionLimitLv;
}

void CActivityManager::onLoginRevActivityInfo(const CMSG_SYNC_CYCLE_ACTION_ID& message)
{
    // The message carries the whole list, so an event that it leaves out is gone.
    m_actions.clear();
    m_markRules.clear();
    m_openNotices.clear();
    m_closeNotices.clear();
    // The calls of an earlier list would show its notices a second time.
    m_noticeCalls.clear();

    // One reading of the clock serves both the filing and the arming of the notices, so the two
    // agree on what is already past.
    const uint32_t now = SSTimer::getServerTime();
    size_t unknown = 0;
    // Where each event's last record stands: a repeated id replaces the earlier records, notices and all.
    std::unordered_map<uint32_t, size_t> last;
    for (size_t i = 0; i < message.actions.size(); ++i) {
        const SActionInfo& action = message.actions[i];
        // An event that the tables do not describe could be neither named nor shown.
        if (!isKnownEvent(action.actionId)) {
            ++unknown;
            continue;
        }
        m_actions[action.actionId] = action;
        m_markRules[action.actionId] = action.markRules;
        last[action.actionId] = i;
    }
    // Only an event's last record gives notices. For records A, B, A the map holds 2 for A and 1
    // for B, so the record at 0 is passed over; ids that the table lacks are not in the map at
    // all.
    for (size_t i = 0; i < message.actions.size(); ++i) {
        const auto kept = last.find(message.actions[i].actionId);
        if (kept != last.end() && kept->second == i)
            collectNotices(message.actions[i], now);
    }
    if (unknown > 0)
        engine::log("%zu cycle events of ids that the event table lacks are dropped.", unknown);
    // Below the level limit the notices are filed but no call is armed, so this list announces
    // nothing.
    if (isAboveLevelLimit()) {
        armNotices(m_openNotices, true, now);
        armNotices(m_closeNotices, false, now);
    }
}

// Files notices for the event's next change only: its opening while it is closed, its closing
// while it is open. Later cycles get none from this list.
void CActivityManager::collectNotices(const SActionInfo& action, uint32_t now)
{
    const Phase phase = phaseOf(action, now);
    // A notice holds the event's times, not its lists: a list of thousands of minutes would otherwise be copied
    // into each of its notices.
    SActionInfo times = action;
    times.openNoticeMinutes.clear();
    times.closeNoticeMinutes.clear();
    times.markRules.clear();
    const auto add = [&](NoticeTable& table, const std::vector<uint32_t>& minutes, uint32_t at) {
        for (const uint32_t minute : minutes) {
            // The product is made in 64 bits, as a large minute count times 60 would overflow 32.
            const uint64_t lead = uint64_t{minute} * 60;
            // A notice whose moment has passed is left out. With 600 seconds to go, a lead of 10
            // minutes just fits, while 11 minutes need 660 and are dropped. This also keeps the
            // due time from falling before now.
            if (phase.seconds < lead)
                continue;
            // A minute named twice is one moment, announced once.
            std::vector<Stu_Notice_Activity_Info>& due = table[static_cast<uint32_t>(at - lead)];
            if (std::none_of(due.begin(), due.end(),
                             [&](const auto& notice) { return notice.action.actionId == action.actionId; }))
                due.push_back({times, minute});
        }
    };
    // The last argument of add is the moment of the change in server time: the start itself for an
    // event yet to begin, else now plus what is left of the phase.
    switch (phase.kind) {
    case Phase::NotOpened:
        add(m_openNotices, action.openNoticeMinutes, action.startTime);
        break;
    case Phase::Open:
        add(m_closeNotices, action.closeNoticeMinutes, now + phase.seconds);
        break;
    case Phase::Resting:
        add(m_openNotices, action.openNoticeMinutes, now + phase.seconds);
        break;
    case Phase::NoCycle:
        break;
    }
}

void CActivityManager::armNotices(const NoticeTable& table, bool opening, uint32_t now)
{
    // Events due in the same second share a key, so they share one call and one tip.
    for (const auto& [time, notices] : table) {
        // The times are unsigned, so the difference is taken in signed 64 bits: a past moment
        // turns negative instead of becoming a huge wait.
        const auto delay = static_cast<int64_t>(time) - now;
        // A notice due this very second has a delay of 0 and gets no call.
        if (delay < 1)
            continue;
        // A notice days ahead waits for all of them: it must not announce its event early.
        m_noticeCalls.push_back(
            callAfterMilliseconds(delay * 1000, [this, time = time, opening] { showNotice(time, opening); }));
    }
}

void CActivityManager::showNotice(uint32_t time, bool opening)
{
    // The call carries only the time and the kind, and the table is read when it fires. If the
    // entry is gone by then, nothing is shown.
    const NoticeTable& table = opening ? m_openNotices : m_closeNotices;
    const auto* const notices = findRow(table, time);
    if (!notices || notices->empty())
        return;
    SSString names;
    for (size_t i = 0; i < notices->size(); ++i) {
        const Stu_Activity_Cfg_Info* const row =
            CActivityIconConfig::singleton()->getActivityCfgInfo((*notices)[i].action.actionId);
        if (!row)
            continue;
        names += TextConfigManager::singleton()->getText(row->NameTid);
        if (i + 1 < notices->size())
            names += ",";
    }
    const uint32_t minutes = notices->front().noticeMinutes;
    // A lead of 0 minutes announces the change itself, with a text that takes no minutes.
    if (minutes != 0)
        CSystemTip::showTid(opening ? "msg_activity_open_0" : "msg_activity_close_0", names, minutes);
    else
        CSystemTip::showTid(opening ? "msg_activity_open_1" : "msg_activity_close_1", names);
}

void CActivityManager::onRevRequestBack(const CMSG_SYNC_CYCLE_ACTION& message)
{
    // The check comes before anything is stored, so a dropped message leaves the previous detail
    // whole.
    if (!isKnownEvent(message.actionId)) {
        engine::log("The detail of cycle event %u, which the event table lacks, is dropped.", message.actionId);
        return;
    }
    m_currentActionId = message.actionId;
    m_progress = message.progress;
    // The task kinds that the tables describe, each once: the detail shows a picture and a help text for each.
    m_tasks.clear();
    for (const uint32_t task : message.tasks) {
        if (CActivityIconConfig::singleton()->getActivityTargetCfgInfo(task) &&
            std::find(m_tasks.begin(), m_tasks.end(), task) == m_tasks.end())
            m_tasks.push_back(task);
    }
    m_markAwards = message.markAwards;
    // An award that loses all its rewards still keeps its place, because getMarkAwardInfo matches
    // awards to stages by position and compares their counts.
    for (SMarkAwardInfo& award : m_markAwards)
        award.rewards = knownRewards(std::move(award.rewards));
    m_rankAwards = message.topAwards;
    for (STopAwardInfo& award : m_rankAwards)
        award.rewards = knownRewards(std::move(award.rewards));

    m_myInfo.actionId = message.actionId;
    m_myInfo.score = static_cast<uint32_t>(message.score);
    m_myInfo.reserved1 = message.reserved1;
    m_myInfo.rewardScore = static_cast<uint32_t>(message.rewardScore);
    m_myInfo.reserved2 = static_cast<uint32_t>(message.reserved2);
    m_myInfo.rank = message.rank;
    m_myInfo.markStages.clear();
    for (const std::string& stage : message.markStages)
        m_myInfo.markStages.push_back(SSString::toInteger(stage.c_str()));

    // An open dialog is refreshed once every member above is set; a closed one is not opened.
    if (ActivityRandDetailUI* const dialog = ActivityRandDetailUI::_getDialog())
        dialog->updateUiInfo(m_currentActionId);
}

// Returns the awards of the stages that the player has reached, walking from the end of the list.
// An earlier stage is added once the score reaches the mark of the award just after it. With marks
// 400, 300, 200, 100 in stages 2, 2, 1, 1, a score of 150 is below 200 and shows the last two,
// while 250 shows all four.
const std::vector<SMarkAwardInfo>& CActivityManager::getMarkAwardInfo()
{
    m_visibleMarks.clear();
    const std::vector<int>& stages = m_myInfo.markStages;
    // Without exactly one stage for each award they cannot be matched, so the full list is
    // returned.
    if (stages.empty() || m_markAwards.empty() || stages.size() != m_markAwards.size())
        return m_markAwards;

    std::vector<size_t> taken;
    int stage = stages.back();
    for (size_t i = m_markAwards.size(); i-- > 0;) {
        if (stages[i] != stage) {
            // The index i + 1 is in range: the walk starts with the last award's own stage, so the
            // stage can first differ at the award before it.
            if (m_myInfo.score < m_markAwards[i + 1].mark)
                break;
            stage = stages[i];
        }
        taken.push_back(i);
    }
    // The indexes were gathered from back to front; reading them in reverse restores the list's
    // order.
    for (auto index = taken.rbegin(); index != taken.rend(); ++index)
        m_visibleMarks.push_back(m_markAwards[*index]);
    return m_visibleMarks;
}

const CActivityManager::ActionOrder& CActivityManager::getActionInfo()
{
    m_order.clear();
    const CNewBieMainConfig& table = *CNewBieMainConfig::singleton();
    // The level limit hides only the server's events; the page entries below do not depend on it.
    if (isAboveLevelLimit()) {
        for (const auto& [id, action] : m_actions) {
            const auto key = static_cast<int>(id);
            m_order.emplace(table.getPriority(key, eActivePriority::ServerActivity),
                            ActivePriorityData{eActivePriority::ServerActivity, key, 0});
        }
    }
    for (const auto& [id, entry] : table.getAll()) {
        const PageRow* const row = findRow(pageRows(), id);
        if (!row || !row->isOpen())
            continue;
        const int priority = row->priority(table.getPriority(id, eActivePriority::PageEntry));
        m_order.emplace(priority, ActivePriorityData{eActivePriority::PageEntry, id, priority});
    }
    // The server's events went in with priority 0, so each entry now takes the key that it is
    // filed under.
    for (auto& [priority, data] : m_order)
        data.priority = priority;
    return m_order;
}

// Turns a raw rule value into the number that the help text shows, with a divisor that depends on
// the task. The fraction is dropped: a raw 255 gives 25 for task 1 and 2 for task 4, and 25,000
// gives 2 for task 3.
uint32_t CActivityManager::getECycleActionTaskMark(ECycleActionTask task, uint32_t raw)
{
    switch (task) {
    case 1:
    case 2:
    case 9:
    case 13:
        return raw / 10;
    case 3:
    case 10:
        return raw / 10'000;
    case 4:
    case 5:
    case 6:
    case 8:
    case 11:
        return raw / 100;
    case 7:
        return raw;
    default:
        // Task 12 ends here too, so its rule values become zeros.
        return 0;
    }
}

// Builds the numbers for a task's help text: the rule values, then the progress where the text
// expects it. The rules come from the event list and the progress from the last detail message, so
// the result is for the current event only.
const std::vector<int>& CActivityManager::getTargetMarkDetail(ECycleActionTask task)
{
    m_targetDetail.clear();
    const auto* const rules = findRow(m_markRules, m_currentActionId);
    // Tasks count from 1, so task 1 reads the first rule, and task 0 would index before the start.
    if (!rules || task == 0 || task > rules->size())
        return m_targetDetail;

    std::vector<int> values;
    for (const auto& [key, raw] : (*rules)[task - 1].ruleValues)
        values.push_back(static_cast<int>(getECycleActionTaskMark(task, static_cast<uint32_t>(raw))));

    const auto found =
        std::find_if(m_progress.begin(), m_progress.end(), [task](const auto& entry) { return entry.first == task; });
    const bool hasProgress = found != m_progress.end();
    // A task without a progress entry counts as 0.
    const int progress = hasProgress ? shownProgress(found->second) : 0;

    // With 16 values the progress goes in before the last one, making 17. With 15 or fewer it is
    // appended, which for 15 is the same sixteenth place.
    if (task == 1 || task == 2 || task == 9 || task == 13) {
        // The help texts with many values name the progress in the sixteenth place.
        if (values.size() > kProgressSlot)
            values.insert(values.begin() + kProgressSlot, progress);
        else
            values.push_back(progress);
    } else if (task == 12) {
        // Without progress, task 12 gets two zeros, in the places where the progress and the cup
        // value would otherwise be appended.
        if (!hasProgress) {
            values.insert(values.end(), {0, 0});
        } else if (values.empty()) {
            values.push_back(progress);
        } else {
            // Two rule values and a progress of 5 give 5, 0, 5 and then the cup value for 5.
            values.front() = progress;
            values.push_back(progress);
            values.push_back(CGlobalConfig::singleton()->getHarborCupAction(progress));
        }
    } else {
        values.push_back(progress);
    }
    m_targetDetail = std::move(values);
    return m_targetDetail;
}
