#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/scout/ScoutRecords.h"

#include <vector>

/// The scouted target's traps, one row per kind, with how many there are in all. Trap counts are always exact.
class CMailTrapCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_spy_3.csb";

    static CMailTrapCell* create(const std::vector<MailTrapData>& traps);

    void initList(const std::vector<MailTrapData>& traps);
    void setTotal(int total);
    void reSizeCell();
    std::string getTitleTid() const { return "mail_spy_trap"; }

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initController() override;

private:
    engine::ListView* m_pListViewAid = nullptr;
    engine::Text* m_pTextAid = nullptr;
    engine::Text* m_pTextAidassess = nullptr;
};
