#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <string>

/// The operators' urgent notice, which comes with the server list.
class CBulletinUI : public IUniqueDialog<CBulletinUI> {
public:
    struct ShowData {
        /// As the server list gives it; escaped line breaks become line breaks.
        std::string text;
    };

    void initData(const ShowData& data) { initUI(data.text.c_str()); }

    const char* getUIFilePath() const override { return "ui/system_urgent.csb"; }
    UILevel getUILevel() const override { return UILevel::Topmost; }
    bool isFullScreen() const override { return false; }

private:
    void initUI(const char* text);
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void onClose() override;

    engine::Node* m_pLayerWeb = nullptr;
    engine::Text* m_pTextContent = nullptr;
};
