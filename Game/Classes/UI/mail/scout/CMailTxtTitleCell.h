#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/scout/ScoutRecords.h"

/// A report row of two styled lines: a title and what it counts.
class CMailTxtTitleCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_spy_7.csb";

    static CMailTxtTitleCell* create();

    /// Filled in place by the caller before refreshUI.
    MailTxtTitleCellData& getData() { return m_data; }
    void setData(const MailTxtTitleCellData& data) { m_data = data; }
    void refreshUI();

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    MailTxtTitleCellData m_data;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextCityassess = nullptr;
};
