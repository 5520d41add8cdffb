#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// Swallows touches while the game waits for the server. CLoadingManager opens and closes it.
class CLoadingUI : public IUniqueDialog<CLoadingUI> {
public:
    const char* getUIFilePath() const override { return "ui/e_ui_load_bg.csb"; }
    UILevel getUILevel() const override { return UILevel::Waiting; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }
};
