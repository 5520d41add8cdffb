#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/role/account/AccountSummary.h"

/// The account dialog of a device whose outside account is Facebook alone: it shows the account and can go back
/// from Facebook to the device's own. Nothing in the game opens it.
class CAccountIosUI : public IUniqueDialog<CAccountIosUI> {
public:
    const char* getUIFilePath() const override { return "ui/system_account_apple.csb"; }

    void initUI();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { initUI(); }

private:
    void onBtnSwitch();
    void onBtnFb();

    AccountSummary m_summary{{.boundAccount = false, .deviceButton = false}};
};
