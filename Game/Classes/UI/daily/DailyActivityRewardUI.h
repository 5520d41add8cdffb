#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/NumberValue.h"
#include "net/messages/daily.h"

#include <vector>

/// One resource reward of a daily task: its icon and amount.
class DailyRewardAttribute : public IBaseUIComponent {
public:
    static DailyRewardAttribute* createCell();
    void initData(int resourceId, int amount);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::ImageView* m_pImage_1 = nullptr;
    engine::Text* m_pTextWild_1 = nullptr;
};

/// One row of up to four item rewards of a daily task, with their names.
class DailyRewardItem : public IBaseUIComponent {
public:
    static DailyRewardItem* createCell();
    /// Row `row`, counted from 1.
    void initData(const DailyData& task, unsigned row);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    std::vector<engine::Text*> m_names;
    std::vector<engine::Node*> m_slots;
};

/// One daily task in detail, as its row showed it when opened: progress, go-to and claim, and every reward.
class DailyActivityRewardUI : public IUniqueDialog<DailyActivityRewardUI> {
public:
    struct ShowData {
        /// As the row shows it: the online task in minutes.
        DailyData task;
    };

    const char* getUIFilePath() const override { return "ui/event_day_info.csb"; }
    void handleCustomData(const ShowData& data) { m_data = data.task; }
    /// A show while it is open keeps the task it shows.
    void initData(const ShowData&) {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void onClickGoTo();
    void onClickGetReward();

    DailyData m_data;
    engine::Node* Image_9 = nullptr;
    engine::Text* Text_6 = nullptr;
    engine::ListView* m_pListViewItem1 = nullptr;
    engine::ListView* m_pListViewItem2 = nullptr;
};

/// How item rewards split into rows of four: the number of rows and the count in the last one (4 for none or a
/// multiple of four).
void getDailyActivityItemIndexInfo(const std::vector<NumberValue>& rewards, unsigned& rows, unsigned& lastRowCount);
