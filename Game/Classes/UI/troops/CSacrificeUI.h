#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

/// The offering building: the silver price of the next offering and the button that makes it. The offering
/// manager holds the count and the rewards that wait to be chosen; on its word this dialog shows the new price and
/// opens the choice of rewards.
class CSacrificeUI : public IUniqueDialog<CSacrificeUI> {
public:
    CSacrificeUI();
    ~CSacrificeUI() override;

    const char* getUIFilePath() const override { return "ui/sacrifice.csb"; }

    /// Offers a reward left unchosen from an earlier offering at once.
    void initControls() override { showChoiceSacrificeItem(); }

    void onClickSacrifice();
    /// Shows the price of the next offering and remembers the count it is for.
    void updateNumUI();
    void showChoiceSacrificeItem();
    void onMsgServerRewardBack();

    int getShownCount() const { return m_shownCount; }

    /// What the next offering costs for the town hall as it stands.
    static int nextPrice(int offeringCount);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextGoldnum4 = nullptr;
    SSString m_costTemplate;
    int m_shownCount = 0;
};
