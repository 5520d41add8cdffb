#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "config/text/TextInfo.h"

/// One paragraph of a report, in its own style; the row grows or shrinks with the text.
class CMailTxtContentCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_spy_8.csb";

    static CMailTxtContentCell* create();

    void setData(const TextInfo& text) { m_text = text; }
    void setTextCenter();
    void refreshUI();

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initController() override {}

private:
    TextInfo m_text;
    engine::Text* m_pTextTxt = nullptr;
};
