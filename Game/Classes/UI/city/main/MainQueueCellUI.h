#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/DelayCaller.h"
#include "config/city/QueueConfig.h"
#include "config/enums/AttributeNumber.h"

#include <vector>

/// What a queue row offers now.
enum class QueueRowState : int32_t {
    Unfilled = 0,
    /// No job, or a job whose result waits to be collected.
    Open = 1,
    /// A job runs and finishing it costs gold.
    Gold = 2,
    /// A job runs and may be finished free.
    Free = 3,
};

/// One row of the main screen's build queue: a builder, research, traps, training or healing, with its count-down, its
/// arc bar and the one button that fits. The row never reads the jobs between fills; when its paid time runs out it
/// asks the main screen to fill every row again.
class MainQueueCellUI : public IBaseUIComponent {
public:
    static constexpr const char* SB_CCB_FILE_MAIN_QUEUE_CELL = "ui/main_lined_cell.csb";

    /// Indices into the buttons that the layout has; with all five present these are their meanings.
    enum ButtonType { Go = 0, Rent = 1, FinishWithGold = 2, FinishFree = 3, Collect = 4 };

    MainQueueCellUI();

    static MainQueueCellUI* createCell();

    void initData(const Stu_QueueCfg& row);
    void onClickButton();
    void onClickIcon();
    void runTimeAction(int remaining, int total);
    void buttonImageLogic(ButtonType button, int remaining);
    void workerLogic(int queueType, bool fromIcon);

    QueueRowState getState() const { return m_state; }
    const Stu_QueueCfg& getRow() const { return m_row; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    using QueueType = Stu_QueueCfg::QueueType;

    void showOnly(size_t index);
    void showOpen();
    void showGold();
    void showCollect();
    /// Offers gold while the job outlasts the free time, else the free finish; returns the button shown.
    ButtonType offerFinish(int remaining, int freeTime);
    /// A job that runs without a free finish: its countdown, a refresh at its end and the gold button.
    void showRunning(int remaining, int total);
    void setGray(size_t index, bool gray);
    void startRefreshTimer(int seconds);
    void fillResearch(int freeTime);
    void fillTraps();
    void fillTraining();
    void fillHealing();
    void fillWorkers(int freeTime);
    void speedUpWithGold();
    void openJob();
    void finishFree();
    void rentSecondWorker();
    void showRentTip();
    void goToQuestTarget();

    engine::ImageView* m_pBackground = nullptr;
    engine::ImageView* m_pImgIcon = nullptr;
    engine::Text* m_pTextWork = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Widget* m_pImageView_Three = nullptr;
    engine::Text* m_pTextEnd = nullptr;
    engine::Text* m_pTextTime_Three = nullptr;
    engine::LoadingBar* m_pLoadingBarBlue = nullptr;
    engine::LoadingBar* m_pLoadingBarRed = nullptr;
    std::vector<engine::ImageView*> m_buttons;

    Stu_QueueCfg m_row;
    QueueRowState m_state = QueueRowState::Unfilled;
    DelayCallerPtr m_refresh;
};

/// The gold price of finishing a job of `kind` (a time kind) that has `seconds` left, less the free time.
int getGoldCost(AttributeNumber kind, int seconds);
