#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/role/account/AccountSummary.h"

/// Shows the player's account and what it is bound to, and leads to binding it to a mail address or Facebook, to
/// switching to another account, and back to the device's own.
class CAccountUI : public IUniqueDialog<CAccountUI> {
public:
    const char* getUIFilePath() const override { return "ui/system_account.csb"; }

    /// Fills the dialog again; the account manager asks for it after a binding.
    void initUI();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { initUI(); }

private:
    void onBtnBind();
    void onBtnSwitch();
    void onBtnDevice();
    void onBtnFb();

    AccountSummary m_summary{{}};
};
