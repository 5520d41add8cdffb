#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// Binds the game account to Facebook or switches to the Facebook account; while playing on it, only leads back to
/// the device's own account.
class CAccountFaceBookUI : public IUniqueDialog<CAccountFaceBookUI> {
public:
    const char* getUIFilePath() const override { return "ui/system_account_fb.csb"; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void onBtnBind();
    void onBtnSwitch();
    void onBtnExit();

    engine::Widget* m_pBtnFbbangding = nullptr;
    engine::Widget* m_pBtnFbchange = nullptr;
    engine::Widget* m_pBtnFbExit = nullptr;
};
