#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/scout/ScoutRecords.h"

#include <vector>

/// The scouted target's resources: one line each, in stock and not yet gathered, under two column titles.
class CMailSpyResourceCellUI : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_spy_1.csb";

    static CMailSpyResourceCellUI* create(const std::vector<MailSpyREsourceData>& items, E_SPY_SHOW_NUM mode);

    void initResource(const MailSpyREsourceData& item, E_SPY_SHOW_NUM mode);
    /// Ends both column titles with the precision's qualifier.
    void initNumShow(E_SPY_SHOW_NUM mode);
    void reSizeCell();

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextStock = nullptr;
    engine::Text* m_pTextWild = nullptr;
};
