#pragma once

#include "UI/common/item/BagListCellView.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/notice/MailNoticeRecords.h"

/// An item or a piece of equipment that a system mail brings: its icon, name and count.
class CMailNoticeItem : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_notice_cell_item.csb";

    static CMailNoticeItem* create(const MailNoticeItemData& item);
    void refreshUI(const MailNoticeItemData& item);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    /// Its touch area is the place of the icon that is made for the gift.
    BagListCellView m_icon;
    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextItemnum = nullptr;
};
