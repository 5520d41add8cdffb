#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// The VIP points of the day's first login, the login streak and the points of the next one. It is one of the
/// windows that greet the player after login, and tells their queue when it closes.
class VipLoginUI : public IUniqueDialog<VipLoginUI> {
public:
    const char* getUIFilePath() const override { return "ui/vip_2.csb"; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    engine::Node* m_pNodeVip = nullptr;
    engine::Text* m_pTextCount_Num = nullptr;
    engine::Text* m_pTextDay_Num = nullptr;
    engine::Text* m_pTextCount_Next_Num = nullptr;
};
