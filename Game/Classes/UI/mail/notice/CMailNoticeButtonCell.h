#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

/// The button that takes a system mail's attachments; it shows at once that they are taken.
class CMailNoticeButtonCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_notice_cell_3.csb";

    static CMailNoticeButtonCell* create(std::function<void()> receive);
    void refreshUI(bool done);
    void onClick();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    std::function<void()> m_receive;
    engine::Text* m_pTextBtntext = nullptr;
    engine::Button* m_pButton = nullptr;
};
