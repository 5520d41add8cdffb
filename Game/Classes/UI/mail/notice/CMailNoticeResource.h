/*
 * Declares the gift row of one resource, loaded by create and filled by refreshUI.
 */
#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/notice/MailNoticeRecords.h"

/// A resource that a system mail brings: its picture, name and amount.
class CMailNoticeResource : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_notice_cell.csb";

    static CMailNoticeResource* create(const MailNoticeResourceData& resource);
    void refreshUI(const MailNoticeResourceData& resource);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    // Bound to the layout node Image_3, whose name differs from the member's, unlike those of the
    // two texts.
    engine::ImageView* m_pImage = nullptr;
    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextItemnum = nullptr;
};
