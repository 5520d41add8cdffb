#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// The first screen. It fades away over the login screen.
class LogoUI : public IUniqueDialog<LogoUI> {
public:
    /// Calls `onEnd` in the next frame, then fades out and closes.
    void initUI(std::function<void()> onEnd);

    const char* getUIFilePath() const override { return "ui/logo.csb"; }
    UILevel getUILevel() const override { return UILevel::Topmost; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }
};
