#include "UI/mail/gather/CMailResourceItem.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/framework/WidgetUtils.h"
#include "data/item/ItemManager.h"

CMailResourceItem* CMailResourceItem::create()
{
    auto* item = new CMailResourceItem;
    engine::ReleasePool::add(item);
    return item;
}

void CMailResourceItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextItemname, "m_pTextItemname");
    find(m_pTextItemnum, "m_pTextItemnum");
    find(m_pSprite, "Sprite_1");
    find(m_pIconResource, "m_pIconResource");
    find(m_pLayerBaglist_1, "m_pLayerBaglist_1");
    find(m_pLayerBaglist_2, "m_pLayerBaglist_2");
    find(m_pLayerBaglist_3, "m_pLayerBaglist_3");
    find(m_pBagBack, "bag_back_2_3");
    find(m_pBagPicture, "bag_back_2_3_5");
    find(m_pEffectText, "m_pEffectText");
    find(m_pimgEffect, "m_pimgEffect");
    find(m_pLayerBaglistback, "m_pLayerBaglistback");
}

void CMailResourceItem::initUI(const char* iconPath, const char* name, int count)
{
    initFromFile(SC_UI_FILE_PATH, nullptr);
    safeVisible(m_pIconResource, true);
    if (iconPath)
        setImageTexture(m_pIconResource, SSString(iconPath));
    safeVisible(m_pLayerBaglistback, false);
    const TextConfigManager& texts = *TextConfigManager::singleton();
    if (name) {
        m_text = texts.getConfig("mail_resource_item");
        setStyledText(m_pTextItemname, m_text, SSString(name));
    }
    setText(m_pTextItemnum, "mail_resource_itemnum", count);
}

void CMailResourceItem::initUIByItem(int itemId, int count)
{
    initFromFile(SC_UI_FILE_PATH, nullptr);
    safeVisible(m_pLayerBaglistback, true);
    if (m_pLayerBaglistback) {
        BindByPtr()(m_pLayerBaglistback,
                    [this, itemId] { CItemViewUI::showUI(false, {.itemId = itemId, .anchor = m_pLayerBaglistback}); });
    }
    safeVisible(m_pIconResource, false);
    // Every item of the table has a record, held or not: a drop is pictured and named whether or not the player
    // still has it. Only an id that the table lacks shows nothing.
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info) {
        for (engine::Node* part : {m_pLayerBaglist_3, m_pLayerBaglist_1, m_pLayerBaglist_2})
            safeVisible(part, false);
        safeVisible(m_pimgEffect, false);
        return;
    }
    const ItemCfgInfo& row = *item->info;
    setImageTexture(m_pBagPicture, SSString(row.IconFile));
    safeVisible(m_pLayerBaglist_2, true);
    if (!row.qualityImage.empty()) {
        setImageTexture(m_pBagBack, SSString(row.qualityImage));
        safeVisible(m_pLayerBaglist_1, true);
    } else {
        safeVisible(m_pLayerBaglist_1, false);
    }
    setImageTexture(m_pimgEffect, SSString(row.qualityBeforeImage));
    const bool corner = !row.Txt.empty() && m_pEffectText;
    if (corner)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("item_ui_04", row.Txt, m_pEffectText);
    safeVisible(m_pEffectText, corner);
    safeVisible(m_pimgEffect, corner);
    TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("mail_resource_item", row.NameID, m_pTextItemname);
    setText(m_pTextItemnum, "mail_resource_itemnum", count);
}
