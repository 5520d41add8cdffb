#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class WebView;
}

/// Shows a web page inside the game.
class CWebUI : public IUniqueDialog<CWebUI> {
public:
    /// A null title hides the title; a null address changes nothing.
    void initUI(const char* titleTextId, const char* url);

    const char* getUIFilePath() const override { return "ui/system_web.csb"; }
    UILevel getUILevel() const override { return UILevel::Topmost; }

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void onClose() override;

    engine::Node* m_pLayerWeb = nullptr;
    engine::Text* m_pTextSystem_webtitle = nullptr;
    engine::WebView* m_webView = nullptr;
};
