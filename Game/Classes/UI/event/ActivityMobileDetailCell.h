#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <string>

namespace engine {
class WebView;
}

/// An event that runs on a web page rather than on the game server: the page, shown inside the game. Its links load
/// in the same view, but store links go to the host.
class ActivityMobileDetailCell : public IUniqueDialog<ActivityMobileDetailCell> {
public:
    struct ShowData {
        std::string url;
    };

    const char* getUIFilePath() const override { return "ui/event_operative.csb"; }
    UILevel getUILevel() const override { return UILevel::Topmost; }

    void handleCustomData(const ShowData& data) { url = data.url; }
    /// A show while the dialog is open keeps the page that it shows.
    void initData(const ShowData&) {}

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    std::string url;
    engine::Text* m_pTextTitle = nullptr;
    engine::Widget* m_pPanelAll = nullptr;
    engine::WebView* webView = nullptr;
};

/// Whether an address is the store's, which the host opens instead of the web view.
bool isStoreAddress(const std::string& url);
