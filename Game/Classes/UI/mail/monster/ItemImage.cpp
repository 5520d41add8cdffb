#include "UI/mail/monster/ItemImage.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/framework/WidgetUtils.h"
#include "data/item/ItemManager.h"

ItemImage* ItemImage::create()
{
    auto* icon = new ItemImage;
    engine::ReleasePool::add(icon);
    return icon;
}

ItemImage* ItemImage::create(int itemId)
{
    ItemImage* icon = create();
    icon->initFromFile(SC_UI_FILE_PATH, nullptr);
    if (itemId != 0)
        icon->initUI(itemId, 0);
    icon->setAnchorPoint({0.5f, 0.5f});
    return icon;
}

void ItemImage::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerBaglist_1, "m_pLayerBaglist_1");
    find(m_pBagBack, "bag_back_2_3");
    find(m_pLayerBaglist_2, "m_pLayerBaglist_2");
    find(m_pBagPicture, "bag_back_2_3_5");
    find(m_pLayerBaglist_3, "m_pLayerBaglist_3");
    find(m_pEffectText, "m_pEffectText");
    find(m_pimgEffect, "m_pimgEffect");
    find(m_pTextCount, "m_pTextCount");
    find(m_pLayerBaglistback, "m_pLayerBaglistback");
    safeVisible(find.optional<engine::Node>("bag_back_2_3_7"), false);
    safeVisible(m_pTextCount, false);
}

void ItemImage::initUI(int itemId, int count)
{
    // Every item of the table has a record, held or not: a drop is pictured whether or not the player still has
    // one. Only an id that the table lacks leaves the icon empty.
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info) {
        for (engine::Node* part :
             {static_cast<engine::Node*>(m_pLayerBaglist_3), static_cast<engine::Node*>(m_pLayerBaglist_1),
              static_cast<engine::Node*>(m_pLayerBaglist_2), static_cast<engine::Node*>(m_pimgEffect)})
            safeVisible(part, false);
        return;
    }
    const ItemCfgInfo& row = *item->info;
    setImageTexture(m_pBagPicture, SSString(row.IconFile));
    safeVisible(m_pLayerBaglist_2, true);
    setImageTexture(m_pBagBack, SSString(row.qualityImage));
    safeVisible(m_pLayerBaglist_1, !row.qualityImage.empty());
    setImageTexture(m_pimgEffect, SSString(row.qualityBeforeImage));
    const bool corner = !row.Txt.empty() && m_pEffectText;
    if (corner)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("item_ui_04", row.Txt, m_pEffectText);
    safeVisible(m_pEffectText, corner);
    safeVisible(m_pimgEffect, corner);
    if (count > 0 && m_pLayerBaglistback) {
        BindByPtr()(m_pLayerBaglistback,
                    [this, itemId] { CItemViewUI::showUI(false, {.itemId = itemId, .anchor = m_pLayerBaglistback}); });
    }
}
