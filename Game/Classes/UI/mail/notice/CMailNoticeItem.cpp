/*
 * Turns an attached id into a row with icon, name and count, trying the item table first and the
 * equipment table after it. bindController hides the layout's touch area, and refreshUI gives its
 * scale, anchor and position to a new icon. An id found in neither table gets no name or count.
 */
#include "UI/mail/notice/CMailNoticeItem.h"

#include "Engine/widgets/Text.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "data/item/ItemManager.h"

CMailNoticeItem* CMailNoticeItem::create(const MailNoticeItemData& item)
{
    auto* line = createFromFile<CMailNoticeItem>(SC_UI_FILE_PATH);
    line->refreshUI(item);
    return line;
}

void CMailNoticeItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    m_icon.bindIcon(find);
    find(m_pTextItemname, "m_pTextItemname");
    find(m_pTextItemnum, "m_pTextItemnum");
    safeVisible(m_icon.touchArea(), false);
}

void CMailNoticeItem::refreshUI(const MailNoticeItemData& gift)
{
    // Every item of the table has a record, held or not: a gift is named whether or not the player has one yet.
    const ClientItem* item = ItemManager::singleton()->getItemByID(gift.id);
    // Equipment is looked up only when no item has the id, by the id without its last three
    // digits: 12345 asks for equipment 12.
    const Stu_Equip_Cfg* equipment = item ? nullptr : HeroEquipConfig::singleton()->getEquipConfig(gift.id / 1000);
    if (!item && !equipment) {
        m_icon.showNothing();
        return;
    }
    engine::Widget* const holder = m_icon.touchArea();
    if (IbaseBagList* icon = createBagIcon(gift.id); icon && holder) {
        icon->setScaleX(holder->getScaleX());
        icon->setScaleY(holder->getScaleY());
        icon->setAnchorPoint(holder->getAnchorPoint());
        icon->setPosition(holder->getPosition());
        // The icon becomes a sibling of the holder, because the copied position is given in that
        // parent's space.
        if (engine::Node* parent = holder->getParent())
            parent->addChild(icon);
    }
    const TextInfo& style = TextConfigManager::singleton()->getConfig("mail_notice_item");
    if (item) {
        // A copy, so that getToEquipItemContent can work on the name without touching the shared
        // text table.
        TextInfo name = TextConfigManager::singleton()->getConfig(item->info->NameID);
        getToEquipItemContent(item, name);
        setStyledText(m_pTextItemname, style, name.text);
    } else {
        setStyledText(m_pTextItemname, style, TextConfigManager::singleton()->getText(equipment->NameID));
    }
    setText(m_pTextItemnum, "mail_notice_itemnum", gift.count);
}
