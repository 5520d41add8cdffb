/*
 * Lists the daily tasks in two tables, one in progress and one finished, and sends the player to a
 * task or asks for its reward. The dialog registers updateUiData with DailyActivityManager for as
 * long as it exists; each call copies the two task lists out of the manager, resets the countdown
 * and reloads the tables, whose rows are filled from those copies. On opening, it uses the data
 * the manager already holds, or requests it and waits for that callback. DailyTaskCell turns one
 * task into texts, a bar and buttons, and opens the detail dialog with the numbers it shows.
 */
#include "UI/daily/DailyActivityUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/daily/DailyActivityRewardUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/lists/SimpleTable.h"
#include "app/windows/CLoadingManager.h"
#include "config/quest/CDailyActivityConfig.h"
#include "data/daily/DailyActivityManager.h"
#include "net/messages/daily.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr unsigned kTimeParts = 3;
constexpr double kTabMarkSeconds = 0.3;
constexpr uint16_t kAllTasksReply = CMSG_SYN_ALL_DAILY::kId;
constexpr int kDailyLoginKind = 10;

EQuestState stateOf(const DailyData& task)
{
    return static_cast<EQuestState>(task.state);
}

} // namespace

bool hasGoTo(int kind)
{
    // The online task and the daily login are done by being there.
    return kind != DailyActivityManager::kOnlineTimeType && kind != kDailyLoginKind;
}

// Ordinary tasks pass through unchanged. The online task is counted in seconds and shown in
// minutes, and whole-number division drops the started minute: with 60 seconds to the minute, 1790
// of 1800 seconds reads 29 of 30, so it doesn't look complete early.
DailyTaskNumbers dailyTaskNumbers(const DailyData& task, int actNum)
{
    if (task.type != DailyActivityManager::kOnlineTimeType)
        return {static_cast<uint32_t>(task.progress), actNum};
    const int32_t target = actNum / DailyActivityManager::kMinuteSeconds;
    // A finished online task shows its whole time.
    if (stateOf(task) == EQuestState::Finished)
        return {static_cast<uint32_t>(target), target};
    return {static_cast<uint32_t>(task.progress) / DailyActivityManager::kMinuteSeconds, target};
}

DailyTaskCell* DailyTaskCell::createCell()
{
    return createFromFile<DailyTaskCell>("ui/event_day_cell_0.csb");
}

void DailyTaskCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("Image_80", [this] { onClickTask(); });
    onClick("m_pButtonInfo", [this] { onClickGoTo(); });
    onClick("m_pButtonAchieved", [this] { onClickGetReward(); });
    find(m_pButtonInfo, "m_pButtonInfo");
    find(m_pButtonAchieved, "m_pButtonAchieved");
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pTextLvtext, "m_pTextLvtext");
    find(m_pTextBarmun, "m_pTextBarmun");
    find(m_pImageComplete, "m_pImageComplete");
    find(m_pLoadingBarBar, "m_pLoadingBarBar");
    // Taken at binding, while the labels still hold the layout's text; initData and showBlank
    // overwrite them later, and each refill of a reused row needs these ids.
    m_descTextId = saveString(m_pTextLvtext).AsStdString();
    m_progressTextId = saveString(m_pTextBarmun).AsStdString();
    fillText(find.optional<Text>("m_pTextInfo"));
    fillText(find.optional<Text>("m_pTextAchieved"));
    if (auto* panel = find.optional<Widget>("Panel_15"))
        panel->setTouchEnabled(false);
}

void DailyTaskCell::initData(const DailyData& task, int)
{
    m_data = task;
    const DailyActivityManager& manager = *DailyActivityManager::singleton();
    const Stu_DailyActivity* row =
        CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(manager.getCityLevel(), task.type);
    if (!row) {
        // A reused row must not keep the last task's texts and buttons.
        showBlank();
        return;
    }
    const DailyTaskNumbers numbers = dailyTaskNumbers(task, row->ActNum);
    // From here m_data.progress holds the shown number, minutes for the online task, which is what
    // DailyActivityRewardUI expects. The bar below has to use task.progress instead, since that is
    // in the same unit as ActNum.
    m_data.progress = static_cast<int32_t>(numbers.progress);
    const EQuestState state = stateOf(task);

    setImageTexture(m_pImageIcon, row->ActIcon);
    safeVisible(m_pImageIcon, true);
    setText(m_pTextLvtext, m_descTextId, tableText(row->ActName, numbers.target));
    setText(m_pTextBarmun, m_progressTextId, numbers.progress, numbers.target);
    // A task without a target leaves its bar as it is.
    if (m_pLoadingBarBar && row->ActNum != 0)
        m_pLoadingBarBar->setPercent(static_cast<float>(task.progress) / static_cast<float>(row->ActNum) * 100.0f);

    safeVisible(m_pButtonInfo, state == EQuestState::InProgress);
    safeVisible(m_pImageComplete, state == EQuestState::Finished);
    safeVisible(m_pButtonAchieved, state == EQuestState::Awardable);
    // Reaching the target is enough to offer the claim, even while the state still says
    // InProgress. Finished is left out, since a claimed task also meets its target and would get
    // its claim button back.
    if (state != EQuestState::Finished && numbers.progress >= static_cast<uint32_t>(numbers.target)) {
        safeVisible(m_pButtonAchieved, true);
        safeVisible(m_pButtonInfo, false);
        safeVisible(m_pImageComplete, false);
    }
    // Comes after the state checks, which would otherwise show the go button for an online or
    // login task in progress.
    if (!hasGoTo(task.type))
        safeVisible(m_pButtonInfo, false);
}

void DailyTaskCell::showBlank()
{
    setString(m_pTextLvtext, "");
    setString(m_pTextBarmun, "");
    safeVisible(m_pImageIcon, false);
    if (m_pLoadingBarBar)
        m_pLoadingBarBar->setPercent(0);
    safeVisible(m_pButtonInfo, false);
    safeVisible(m_pButtonAchieved, false);
    safeVisible(m_pImageComplete, false);
}

void DailyTaskCell::onClickTask()
{
    DailyActivityRewardUI::showUI(false, {.task = m_data});
}

void DailyTaskCell::onClickGoTo()
{
    goToDailyTask(m_data.type);
}

void DailyTaskCell::onClickGetReward()
{
    // The row doesn't change its own state here; its buttons change when initData next runs with
    // new task data.
    DailyActivityManager::singleton()->reqDailyActivityReward(static_cast<unsigned>(m_data.type));
}

DailyActivityUI::DailyActivityUI()
{
    // The callback captures this, so the destructor must unbind it, or the manager would call into
    // a destroyed dialog.
    DailyActivityManager::singleton()->bindDailyActivityFun(this, [this] { updateUiData(); });
}

DailyActivityUI::~DailyActivityUI()
{
    DailyActivityManager::singleton()->unBindDailyActivityFun(this);
}

void DailyActivityUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.optional<Text>("m_pTextTitle"));
    m_tabs.bind(find, onClick, kTabs, {});
    find(m_pTextTimenum, "m_pTextTimenum");
    // The countdown and m_pPanelHero stay hidden until updateUiData has something to show.
    safeVisible(m_pTextTimenum, false);
    find(m_pPanelHero, "m_pPanelHero");
    safeVisible(m_pPanelHero, false);
    find(m_pLayerOpen, "m_pLayerOpen");
    find(m_pLayerLock, "m_pLayerLock");
    find(m_pTextNoneDone, "m_pTextNoneDone");
    fillText(m_pTextNoneDone);
    safeVisible(m_pTextNoneDone, false);
    find(m_pPanel, "m_pPanel");
    if (auto* mark = dynamic_cast<Widget*>(m_pPanel))
        mark->setTouchEnabled(false);
    // The mark stands under the finished tasks' tab as laid out, and half its height higher under the others.
    m_tabs.setSlidingMark(
        m_pPanel, [this](size_t tab) { return kTabs[tab].second ? m_tabMarkPos : m_tabMarkRaisedPos; },
        kTabMarkSeconds);
    const auto make = [] { return DailyTaskCell::createCell(); };
    // The tables hold no tasks of their own: these lambdas read the count and each task from the
    // member vectors, so a change to a vector must be followed by a reload of its table.
    m_inProgressTable = createTable(
        m_pLayerOpen, make, [this] { return m_inProgressTasks.size(); },
        [this](DailyTaskCell& row, int index) { row.initData(m_inProgressTasks[index], index); });
    m_finishedTable = createTable(
        m_pLayerLock, make, [this] { return m_finishedTasks.size(); },
        [this](DailyTaskCell& row, int index) { row.initData(m_finishedTasks[index], index); });
    fillText(find.optional<Text>("m_pTextName"));
    fillText(find.optional<Text>("m_pTextName1"));
    find(m_pTextNum1, "m_pTextNum1");
    find(m_pTextNum, "m_pTextNum");
    m_numTextId = saveString(m_pTextNum).AsStdString();
}

void DailyActivityUI::initControls()
{
    // Keeps both resting places of the mark for the lambda given to setSlidingMark. Laid out at y
    // 100 with a height of 40, it would rest at 100 under the finished tab and at 120 under the
    // other.
    if (m_pPanel) {
        m_tabMarkPos = m_pPanel->getPosition();
        m_tabMarkRaisedPos = m_tabMarkPos + Vec2(0, m_pPanel->getContentSize().height / 2);
    }
    DailyActivityManager& manager = *DailyActivityManager::singleton();
    // Data already held fills the dialog at once, without a request. Otherwise the loading
    // listener is set up for the reply before the request goes out, and updateUiData runs later
    // through the callback bound in the constructor.
    if (!manager.getDailyData().empty()) {
        updateUiData();
        return;
    }
    CLoadingManager::singleton()->addListener(m_pLayerOpen, kAllTasksReply);
    manager.reqAllDailyActivity();
}

void DailyActivityUI::updateUiData()
{
    safeVisible(m_pPanelHero, true);
    DailyActivityManager& manager = *DailyActivityManager::singleton();
    const int secondsLeft = manager.getEndTime();
    if (m_pTextTimenum) {
        setText(m_pTextTimenum, "daily_act_ui_time");
        // This runs on each update, so the previous countdown is stopped first; two on one label
        // would both keep writing to it.
        m_pTextTimenum->stopAllActions();
        m_pTextTimenum->runAction(
            CTimeTextCounterAction::create(tableText("daily_act_ui_time"), secondsLeft, 0, kTimeParts));
        m_pTextTimenum->setVisible(true);
    }
    // Both lists are refreshed before the tables reload below, because the row lambdas index
    // straight into them.
    m_inProgressTasks = manager.getStatusDailyTask(EQuestState::InProgress);
    m_finishedTasks = manager.getStatusDailyTask(EQuestState::Finished);
    // Both count labels are formatted from the one text saved from m_pTextNum.
    for (Text* label : {m_pTextNum, m_pTextNum1})
        setText(label, m_numTextId, m_finishedTasks.size());
    // The finished tasks' panel says so while it holds none, rather than standing empty.
    safeVisible(m_pTextNoneDone, m_finishedTasks.empty());
    if (m_inProgressTable)
        m_inProgressTable->reloadDataInPlace();
    if (m_finishedTable)
        m_finishedTable->reloadData();
}

// Picks the tab by its flag, not its position, so reordering kTabs doesn't break callers; true
// selects the finished tasks.
void DailyActivityUI::showTaskType(bool second)
{
    m_tabs.select(m_tabs.find([second](const TaskTab& tab) { return tab.second == second; }));
}

// Gives null if that table was not created, so callers must check the result.
DailyTaskCell* DailyActivityUI::rowAt(bool finished, int index) const
{
    SimpleTable* table = finished ? m_finishedTable : m_inProgressTable;
    return table ? table->itemAt<DailyTaskCell>(index) : nullptr;
}
