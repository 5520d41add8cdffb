#include "UI/mail/notice/CMailNoticeItem.h"

#include "Engine/render/Sprite.h"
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
    find(m_pLayerBaglist_1, "m_pLayerBaglist_1");
    find(m_pBagBack, "bag_back_2_3");
    find(m_pLayerBaglist_2, "m_pLayerBaglist_2");
    find(m_pBagPicture, "bag_back_2_3_5");
    find(m_pLayerBaglist_3, "m_pLayerBaglist_3");
    find(m_pEffectText, "m_pEffectText");
    find(m_pimgEffect, "m_pimgEffect");
    find(m_pTextItemname, "m_pTextItemname");
    find(m_pTextItemnum, "m_pTextItemnum");
    find(m_pLayerBaglistback, "m_pLayerBaglistback");
    safeVisible(m_pLayerBaglistback, false);
}

void CMailNoticeItem::refreshUI(const MailNoticeItemData& gift)
{
    // Every item of the table has a record, held or not: a gift is named whether or not the player has one yet.
    const ClientItem* item = ItemManager::singleton()->getItemByID(gift.id);
    const Stu_Equip_Cfg* equipment = item ? nullptr : HeroEquipConfig::singleton()->getEquipConfig(gift.id / 1000);
    if (!item && !equipment) {
        for (engine::Node* part : {m_pLayerBaglist_3, m_pLayerBaglist_1, m_pLayerBaglist_2})
            safeVisible(part, false);
        safeVisible(m_pimgEffect, false);
        return;
    }
    if (IbaseBagList* icon = createBagIcon(gift.id); icon && m_pLayerBaglistback) {
        icon->setScaleX(m_pLayerBaglistback->getScaleX());
        icon->setScaleY(m_pLayerBaglistback->getScaleY());
        icon->setAnchorPoint(m_pLayerBaglistback->getAnchorPoint());
        icon->setPosition(m_pLayerBaglistback->getPosition());
        if (engine::Node* parent = m_pLayerBaglistback->getParent())
            parent->addChild(icon);
    }
    const TextInfo& style = TextConfigManager::singleton()->getConfig("mail_notice_item");
    if (item) {
        TextInfo name = TextConfigManager::singleton()->getConfig(item->info->NameID);
        getToEquipItemContent(item, name);
        setStyledText(m_pTextItemname, style, name.text);
    } else {
        setStyledText(m_pTextItemname, style, TextConfigManager::singleton()->getText(equipment->NameID));
    }
    setText(m_pTextItemnum, "mail_notice_itemnum", gift.count);
}
