#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// The first screen. It fades away over the login screen.
class LogoUI : public IUniqueDialog<LogoUI> {
public:
    struct ShowData {
        /// Called in the frame after the show; the logo then fades out and closes.
        std::function<void()> onEnd;
    };

    void initData(const ShowData& data) { initUI(data.onEnd); }

    const char* getUIFilePath() const override { return "ui/logo.csb"; }
    UILevel getUILevel() const override { return UILevel::Topmost; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }

private:
    void initUI(std::function<void()> onEnd);
};
