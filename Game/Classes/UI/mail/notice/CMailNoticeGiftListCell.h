#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/notice/MailNoticeRecords.h"

/// What a system mail brings, one line per resource, item and hero, in that order.
class CMailNoticeGiftListCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_notice_cell_2.csb";

    static CMailNoticeGiftListCell* create(const MailNoticeGiftData& gifts);
    void init(const MailNoticeGiftData& gifts);
    void reSizeCell();

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::ListView* m_pListViewNotice = nullptr;
};
