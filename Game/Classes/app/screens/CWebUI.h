#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <string>

namespace engine {
class WebView;
}

/// Shows a web page inside the game.
class CWebUI : public IUniqueDialog<CWebUI> {
public:
    struct ShowData {
        /// Null hides the title.
        const char* titleTextId = nullptr;
        /// An empty address changes nothing, not even the title.
        std::string url;
    };

    void initData(const ShowData& data) { initUI(data.titleTextId, data.url.empty() ? nullptr : data.url.c_str()); }

    const char* getUIFilePath() const override { return "ui/system_web.csb"; }
    UILevel getUILevel() const override { return UILevel::Topmost; }

private:
    void initUI(const char* titleTextId, const char* url);
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void onClose() override;

    engine::Node* m_pLayerWeb = nullptr;
    engine::Text* m_pTextSystem_webtitle = nullptr;
    engine::WebView* m_webView = nullptr;
};
