#pragma once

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
    engine::Node* m_pLayerBaglist_1 = nullptr;
    engine::Sprite* m_pBagBack = nullptr;
    engine::Node* m_pLayerBaglist_2 = nullptr;
    engine::Sprite* m_pBagPicture = nullptr;
    engine::Node* m_pLayerBaglist_3 = nullptr;
    engine::BitmapText* m_pEffectText = nullptr;
    engine::Sprite* m_pimgEffect = nullptr;
    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextItemnum = nullptr;
    engine::Node* m_pLayerBaglistback = nullptr;
};
