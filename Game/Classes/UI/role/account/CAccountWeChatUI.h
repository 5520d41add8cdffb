#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/role/account/AccountSummary.h"

/// The account dialog of the mainland-China edition, whose outside account is WeChat.
class CAccountWeChatUI : public IUniqueDialog<CAccountWeChatUI> {
public:
    const char* getUIFilePath() const override { return "ui/system_account_weixin.csb"; }

    void initUI();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { initUI(); }

private:
    void onBtnBind();
    void onBtnSwitch();
    void onBtnDevice();
    /// This edition has no Facebook.
    void onBtnFb() {}

    AccountSummary m_summary{{}};
};
