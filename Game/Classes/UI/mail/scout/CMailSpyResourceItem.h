#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/scout/ScoutRecords.h"

/// One resource of a scouted target: its icon, what lies in stock and what is not yet gathered.
class CMailSpyResourceItem : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_spy_1_cell.csb";

    static CMailSpyResourceItem* create(const MailSpyREsourceData& item, E_SPY_SHOW_NUM mode);
    void initUI(const MailSpyREsourceData& item, E_SPY_SHOW_NUM mode);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::Text* m_pTextStockone = nullptr;
    engine::Text* m_pTextWildone = nullptr;
    engine::ImageView* m_pImage = nullptr;
    /// The layouts' own text ids are the outer templates of the two amounts.
    std::string m_stockTextId;
    std::string m_wildTextId;
};
