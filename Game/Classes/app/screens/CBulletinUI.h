#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// The operators' urgent notice, which comes with the server list.
class CBulletinUI : public IUniqueDialog<CBulletinUI> {
public:
    void initUI(const char* text);

    const char* getUIFilePath() const override { return "ui/system_urgent.csb"; }
    UILevel getUILevel() const override { return UILevel::Topmost; }
    bool isFullScreen() const override { return false; }

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void onClose() override;

    engine::Node* m_pLayerWeb = nullptr;
    engine::Text* m_pTextContent = nullptr;
};
