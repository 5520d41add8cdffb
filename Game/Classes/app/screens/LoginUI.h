#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

struct LoginNotice;

/// The screen from the logo until the game is loaded. It starts the first login by itself; from then on the login,
/// the download and the load tell it what to show through `LoginProgress`.
class LoginUI : public IUniqueDialog<LoginUI> {
public:
    LoginUI();

    void initData();

    /// Shows a text on the status line; the rotating tips go on.
    void setTip(const char* textId);
    void autoplayTip() { randTip(); }
    /// Jumps to a percentage, unless its whole part is the one last jumped to.
    void onSetLoadPercent(float percent);
    /// Glides there.
    void processToPercent(float percent);
    /// Replaces the time-out armed before.
    void loginTimeOut(float seconds);
    void stopTimeOut();
    /// Shows the server's version.
    void setCurVerson(const char* text);
    /// Logs in with the account id typed into the field.
    void autoConnect();

    const char* getUIFilePath() const override { return "ui/loading.csb"; }
    UILevel getUILevel() const override { return UILevel::Transition; }
    bool isAutoClosable() const override { return false; }
    /// The screen stays open across a soft restart.
    void OnGameReloaded() override {}

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void hear(const LoginNotice& notice);
    void addSkeletons();
    void startLogin();
    void jumpTo(float percent);
    void glide(float from, float to, double seconds);
    void randTip();

    engine::Text* m_pTextPer = nullptr;
    engine::Text* m_pTextLoading = nullptr;
    engine::Text* m_pTextServer_Version_Num = nullptr;
    engine::LoadingBar* m_pImgLoadingProgress = nullptr;
    engine::TextField* m_accountField = nullptr;
    engine::Node* m_manualLoginPanel = nullptr;
    engine::Node* m_progressMarker = nullptr;
    int m_tipCount = 0;
    int m_shownPercent = 0;
    bool m_updatePending = false;
};

/// The address of the customer-service page for the player and this device. It holds the access key.
std::string customerServiceAddress();
