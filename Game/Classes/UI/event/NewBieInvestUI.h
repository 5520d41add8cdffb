#pragma once

#include "Engine/core/Color.h"
#include "UI/common/reward/RewardRowCell.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <vector>

class SimpleTable;

/// One step of the investment plan: the town hall level it needs, its return, and its claim button.
class NewBieInvestCell : public RewardRowCell {
public:
    static NewBieInvestCell* createCell(int rowId);
    void setTaskId(int rowId) { m_rowId = rowId; }
    void refreshUI();
    void clickButton() override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    int m_rowId = 0;
    engine::Text* m_pTextCity_fund = nullptr;
    engine::Text* m_pTextCity_fund_lv = nullptr;
    engine::Text* m_pTextCity_fund_num = nullptr;
};

/// The newcomers' investment plan: bought once for gold by a player who has topped up enough, it then pays each
/// step's return once the town hall reaches the step's level.
class NewBieInvestUI : public IUniqueDialog<NewBieInvestUI> {
public:
    const char* getUIFilePath() const override { return "ui/activity_22_day_Varnesk_4.csb"; }
    void initData();

    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void updateGold();
    void refreshUI();
    void sortData();
    const std::vector<int>& getOrder() const { return m_order; }
    NewBieInvestCell* rowAt(int index) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void onClose() override;

private:
    void onClickBuy();

    SimpleTable* m_tableView = nullptr;
    std::vector<int> m_order;
    engine::Text* m_pTextHave_Gold_num = nullptr;
    engine::Node* m_pTextBuy = nullptr;
    engine::Text* m_pTextBuy_num = nullptr;
    engine::Node* m_pTextGold = nullptr;
    engine::Widget* m_pBtnBuy_gold = nullptr;
    engine::Color m_haveGoldColor;
};
