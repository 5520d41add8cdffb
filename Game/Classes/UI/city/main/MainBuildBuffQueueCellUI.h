#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/DelayCaller.h"
#include "config/city/QueueConfig.h"

#include <functional>

/// One row of the main screen's city boost list: the boost's icon, name and time left. A tap opens its detail.
class MainBuildBuffQueueCellUI : public IBaseUIComponent {
public:
    static constexpr const char* SB_CCB_FILE_MAIN_QUEUE_BUILD_BUFF_CELL = "ui/main_lined_cell_0.csb";

    MainBuildBuffQueueCellUI();

    static MainBuildBuffQueueCellUI* createCell();

    void initData(const Stu_BuildBuffCfg& row, int remaining, int total, std::function<void()> onTap);
    void onClickButton();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImgIcon = nullptr;
    engine::Text* m_pTextWork = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::LoadingBar* m_pLoadingBarBlue = nullptr;

    Stu_BuildBuffCfg m_row;
    std::function<void()> m_onTap;
    DelayCallerPtr m_hideTime;
};
