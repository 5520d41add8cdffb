#pragma once

#include "UI/common/reward/RewardRowCell.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/NumberValue.h"

#include <vector>

class SimpleTable;

/// One day of the newcomers' sign-in: its rewards, and its button on the day that can be signed now.
class NewBieSignCell : public RewardRowCell {
public:
    static NewBieSignCell* createCell(int day);
    void setTaskId(int day) { taskId = day; }
    void refreshUI();
    void clickButton() override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    int taskId = 0;
    engine::Text* m_pTextTime = nullptr;
};

/// The newcomers' own sign-in: a row per day, and the last day's prize above them.
class NewBieSignUI : public IUniqueDialog<NewBieSignUI> {
public:
    const char* getUIFilePath() const override { return "ui/activity_22_day_Varnesk_2.csb"; }
    void initData();
    /// Reloads the rows where they stand.
    void refreshUI();
    NewBieSignCell* rowAt(int index) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void onClose() override;

private:
    void initItemNode();

    SimpleTable* tableView = nullptr;
    std::vector<int> signDays;
    engine::Node* bigRewardNode = nullptr;
};
