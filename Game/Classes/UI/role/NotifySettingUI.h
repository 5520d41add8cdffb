#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// A switch for each kind of push notification. A change is told to the server and plans the device's notices
/// again at once, so there is nothing to save.
class NotifySettingUI : public IUniqueDialog<NotifySettingUI> {
public:
    static inline const char* SC_UI_FILE_PATH = "ui/message_notification.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    /// Every show lists the kinds afresh, with their switches as they stand now.
    void initData();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::ListView* m_pListViewAll = nullptr;
};

/// A bare dialog over the language layout that nothing opens; kept for the screen it names.
class CNotifyUI : public IUniqueDialog<CNotifyUI> {
public:
    const char* getUIFilePath() const override { return "ui/Language.csb"; }
};
