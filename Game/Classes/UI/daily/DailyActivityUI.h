#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/daily.h"

#include <string>
#include <vector>

class SimpleTable;

/// One daily task: icon, description, progress, and the go-to, the claim button or the done mark. A tap on its
/// picture opens the task's detail.
class DailyTaskCell : public IBaseUIComponent {
public:
    static DailyTaskCell* createCell();
    /// A task without a row in the task table shows a blank row without buttons.
    void initData(const DailyData& task, int);
    /// The task as the row shows it: the online task in minutes.
    const DailyData& getData() const { return m_data; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void onClickTask();
    void onClickGoTo();
    void onClickGetReward();
    void showBlank();

    DailyData m_data;
    std::string m_descTextId;
    std::string m_progressTextId;
    engine::Widget* m_pButtonInfo = nullptr;
    engine::Widget* m_pButtonAchieved = nullptr;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::Text* m_pTextLvtext = nullptr;
    engine::Text* m_pTextBarmun = nullptr;
    engine::Node* m_pImageComplete = nullptr;
    engine::LoadingBar* m_pLoadingBarBar = nullptr;
};

/// The day's tasks: those with a reward waiting, then those in progress, in one table, the finished ones in the
/// other, and the time until the day's tasks end.
class DailyActivityUI : public IUniqueDialog<DailyActivityUI> {
public:
    static constexpr int SC_CELL_CHILD_TAG = 1024;

    DailyActivityUI();
    ~DailyActivityUI() override;

    const char* getUIFilePath() const override { return "ui/event_day.csb"; }

    /// Redraws the dialog from the manager.
    void updateUiData();
    void showTaskType(bool second);
    /// The row that shows entry `index` of a table; null while it is out of view.
    DailyTaskCell* rowAt(bool finished, int index) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    /// The tasks in progress or those done; the chosen one is marked by a panel that slides to it.
    struct TaskTab {
        const char* button;
        const char* highlight;
        bool second;
    };
    static constexpr TaskTab kTabs[] = {{"m_pPanelHero", nullptr, false}, {"m_pPanelHero_0", nullptr, true}};

    std::vector<DailyData> m_inProgressTasks;
    std::vector<DailyData> m_finishedTasks;
    SimpleTable* m_inProgressTable = nullptr;
    SimpleTable* m_finishedTable = nullptr;
    TabBar<TaskTab> m_tabs;
    engine::Vec2 m_tabMarkPos;
    engine::Vec2 m_tabMarkRaisedPos;
    std::string m_numTextId;

    engine::Panel* m_pPanelHero = nullptr;
    engine::Text* m_pTextTimenum = nullptr;
    engine::Node* m_pLayerOpen = nullptr;
    engine::Node* m_pLayerLock = nullptr;
    engine::Node* m_pPanel = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::Text* m_pTextNum1 = nullptr;
    /// Said in the finished tasks' panel while none is finished.
    engine::Text* m_pTextNoneDone = nullptr;
};

/// Takes the player to where a daily task of the kind is done. False when it stopped before doing anything: the
/// training grounds or the trap workshop that the kind needs is missing.
bool goToDailyTask(int kind);
/// Whether a daily task of the kind offers a go-to button.
bool hasGoTo(int kind);

/// How a daily task shows its numbers: the online task in whole minutes, the others as counted.
struct DailyTaskNumbers {
    uint32_t progress = 0;
    int32_t target = 0;
};
DailyTaskNumbers dailyTaskNumbers(const DailyData& task, int actNum);
