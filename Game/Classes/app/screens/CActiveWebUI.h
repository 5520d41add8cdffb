/*
 * Declares a window that needs no show data, because it loads its page while binding; `initUI` can
 * be called again to load another address into the same view.
 */
#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class WebView;
}

/// The events page, one of the windows that greet the player.
class CActiveWebUI : public IUniqueDialog<CActiveWebUI> {
public:
    void initUI(const char* url);

    const char* getUIFilePath() const override { return "ui/system_activity.csb"; }
    UILevel getUILevel() const override { return UILevel::Topmost; }
    bool isFullScreen() const override { return false; }

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void onClose() override;

    engine::Node* m_pLayerWeb = nullptr;
    // Null until binding has run, which `initUI` checks for.
    engine::WebView* m_webView = nullptr;
};
