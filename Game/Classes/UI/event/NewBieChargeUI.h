#pragma once

#include "UI/common/reward/RewardRowCell.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/NumberValue.h"

#include <vector>

class SimpleTable;

/// One top-up tier: what it needs, its rewards, and its claim button once reached.
class NewBieChargeCell : public RewardRowCell {
public:
    static NewBieChargeCell* createCell(int tierId);
    void setTaskId(int tierId) { m_tierId = tierId; }
    void refreshUI();
    void clickButton() override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    int m_tierId = 0;
    engine::Text* m_pTextAccumulation_gold = nullptr;
};

/// The newcomers' top-up tiers, those still to collect first, with the amount topped up and the time left.
class NewBieChargeUI : public IUniqueDialog<NewBieChargeUI> {
public:
    const char* getUIFilePath() const override { return "ui/activity_22_day_Varnesk_3.csb"; }
    void initData();

    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void updateGold();
    /// Sorts the tiers again and reloads the rows where they stand.
    void refreshUI();
    void sortData();
    const std::vector<int>& getOrder() const { return m_order; }
    NewBieChargeCell* rowAt(int index) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    engine::Text* m_pTextGold = nullptr;
    engine::Text* m_pTextRemaining_Time = nullptr;
    SimpleTable* m_tableView = nullptr;
    std::vector<int> m_order;
};

/// Whether the event still runs: a tier can be claimed only then.
bool isTopUpRunning();
