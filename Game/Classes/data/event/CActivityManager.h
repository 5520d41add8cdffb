#pragma once

#include "app/reload/IGameReloaded.h"
#include "base/DelayCaller.h"
#include "config/event/CNewBieMainConfig.h"
#include "data/Manager.h"
#include "net/messages/activity.h"

#include <map>
#include <unordered_map>
#include <vector>

/// A scoring task kind of a cycle event, from 1 to 13.
using ECycleActionTask = uint32_t;

/// A notice due for an event: the event, and how many minutes ahead of its opening or closing it comes.
struct Stu_Notice_Activity_Info {
    SActionInfo action;
    uint32_t noticeMinutes = 0;
};

/// The player's standing in the event whose detail came last.
struct SMyActionInfo {
    uint32_t actionId = 0;
    uint32_t score = 0;
    uint32_t reserved1 = 0;
    /// What the mark rows compare with their targets.
    uint32_t rewardScore = 0;
    uint32_t reserved2 = 0;
    std::vector<int> markStages;
    uint64_t rank = 0;
};

/// One entry of the event list: a newcomer page row or a cycle event.
struct ActivePriorityData {
    eActivePriority type = eActivePriority::PageEntry;
    int id = 0;
    int priority = 0;
};

/// The cycle events that the server runs, which open and close on a fixed cycle: their list and notices, the detail
/// of the one last opened, and the order of the event list, in which they stand among the newcomer events.
class CActivityManager : public Manager<CActivityManager>, public IGameReloaded {
public:
    /// By priority, lowest first; equal priorities keep the order in which they were added.
    using ActionOrder = std::multimap<int, ActivePriorityData>;
    using NoticeTable = std::unordered_map<uint32_t, std::vector<Stu_Notice_Activity_Info>>;

    /// When an event opens or closes next, seen from `now`.
    struct Phase {
        enum Kind { NoCycle, NotOpened, Open, Resting };
        Kind kind = NoCycle;
        /// Until the next opening, or until the closing while open.
        uint32_t seconds = 0;
    };
    static Phase phaseOf(const SActionInfo& action, uint32_t now);

    void requestActivityInfoByID(uint32_t actionId) const;
    /// An empty event for an unknown id.
    const SActionInfo& getActionInfoByActionID(uint32_t actionId) const;
    const std::map<uint32_t, SActionInfo>& getActions() const { return m_actions; }
    const std::vector<uint32_t>& getEnumTask() const { return m_tasks; }
    /// The mark rewards to show: the last stage, and each earlier one once the score reaches the next stage.
    const std::vector<SMarkAwardInfo>& getMarkAwardInfo();
    const std::vector<STopAwardInfo>& getRankAwardInfo() const { return m_rankAwards; }
    const SMyActionInfo& getMyActivityInfo() const { return m_myInfo; }
    uint32_t getCurrentActionId() const { return m_currentActionId; }
    const ActionOrder& getActionInfo();
    /// The numbers that fill a task kind's help text in the current event.
    const std::vector<int>& getTargetMarkDetail(ECycleActionTask task);
    static uint32_t getECycleActionTaskMark(ECycleActionTask task, uint32_t raw);

    const NoticeTable& getOpenNotices() const { return m_openNotices; }
    const NoticeTable& getCloseNotices() const { return m_closeNotices; }

    void OnGameReloaded() override;

    void onLoginRevActivityInfo(const CMSG_SYNC_CYCLE_ACTION_ID& message);
    void onRevRequestBack(const CMSG_SYNC_CYCLE_ACTION& message);

private:
    void init() override;

    void collectNotices(const SActionInfo& action, uint32_t now);
    void armNotices(const NoticeTable& table, bool opening, uint32_t now);
    void showNotice(uint32_t time, bool opening);
    static bool isAboveLevelLimit();

    std::map<uint32_t, SActionInfo> m_actions;
    std::unordered_map<uint32_t, std::vector<SCycleActionMarkRuleConfig>> m_markRules;
    NoticeTable m_openNotices;
    NoticeTable m_closeNotices;
    std::vector<DelayCallerPtr> m_noticeCalls;
    uint32_t m_currentActionId = 0;
    std::vector<uint32_t> m_tasks;
    std::vector<SMarkAwardInfo> m_markAwards;
    std::vector<STopAwardInfo> m_rankAwards;
    std::vector<SMarkAwardInfo> m_visibleMarks;
    std::vector<CMSG_SYNC_CYCLE_ACTION::TaskProgress> m_progress;
    SMyActionInfo m_myInfo;
    std::vector<int> m_targetDetail;
    ActionOrder m_order;
};
