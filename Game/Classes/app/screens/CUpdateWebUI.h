#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/DelayCaller.h"

#include <functional>
#include <string>

enum class E_UPDATE_TYPE { Optional = 0, Compulsory = 1, Maintenance = 2 };

/// Stands between the server list and the login when there is an update, or the servers are under maintenance.
class CUpdateWebUI : public IUniqueDialog<CUpdateWebUI> {
public:
    struct ShowData {
        E_UPDATE_TYPE kind = E_UPDATE_TYPE::Optional;
        std::string text = {};
        /// The server list's, from which the rest of a maintenance is counted.
        int32_t time = 0;
        /// If maintenance applies, declining an optional update calls `onMaintain` instead of going on to the login.
        bool maintenanceApplies = false;
        std::function<void()> onMaintain = {};
    };

    void initData(const ShowData& data);
    /// Sets the countdown right after the game was in the background.
    void updateFromBackground();

    /// Closes the notice and restarts the login.
    static void timeoverReload();
    /// Closes the notice and goes on to the login.
    static void onSkripUpdate();

    const char* getUIFilePath() const override { return "ui/system_maintenance.csb"; }
    UILevel getUILevel() const override { return UILevel::Topmost; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool isTouchTransparent() const override { return true; }

private:
    void initUI(E_UPDATE_TYPE kind, const char* text, int32_t time);
    void setMaintain(bool applies, std::function<void()> onMaintain);
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void showButtons();
    void startMaintenance(int32_t serverListTime);
    void countDown(int seconds);
    void runSoon(void (*step)());
    void onCancel();
    void onRefresh();

    engine::Text* m_pTextsystem_maintenance = nullptr;
    engine::Text* m_pTextSys_maintain_time = nullptr;
    engine::Text* m_pTextContent = nullptr;
    engine::Button* m_pBtnRefresh = nullptr;
    E_UPDATE_TYPE m_kind = E_UPDATE_TYPE::Optional;
    /// On the local second clock.
    int m_maintenanceEnd = 0;
    std::function<void()> m_onMaintain;
    DelayCallerPtr m_nextStep;
};
