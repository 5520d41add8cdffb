/*
 * Fills an item cell from the item table. Binding connects the layout's widgets and the tap;
 * initData then looks the item up and sets icon, count, quality frame and badge, or hides the
 * picture layers when there is no record. The stored id outlives that call, because a later tap
 * opens the item view with it unless the owner has set an action.
 */
#include "UI/equip/CEquipBagListCellItem.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/equip/EquipItemTexts.h"
#include "UI/framework/WidgetUtils.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

CEquipBagListCellItem* CEquipBagListCellItem::createCell()
{
    return createFromFile<CEquipBagListCellItem>(SC_UI_FILE_PATH);
}

void CEquipBagListCellItem::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickPtr)
{
    find(m_pLayerBaglist_1, "m_pLayerBaglist_1");
    m_qualityFrame.bind(find.get<engine::Sprite>("bag_back_2_3"));
    find(m_pLayerBaglist_2, "m_pLayerBaglist_2");
    m_icon.bind(find.get<engine::Sprite>("bag_back_2_3_5"));
    find(m_pLayerBaglist_3, "m_pLayerBaglist_3");
    find(m_pEffectText, "m_pEffectText");
    m_effect.bind(find.get<engine::Sprite>("m_pimgEffect"));
    find(m_pTextCount, "m_pTextCount");
    find(m_pImg_book, "m_pImg_book");
    find(m_pLayerBaglistback, "m_pLayerBaglistback");
    safeVisible(m_pLayerBaglist_3, false);
    onClickPtr(m_pLayerBaglistback, [this] { onClickItem(); });
}

void CEquipBagListCellItem::initData(int itemId, int count, bool showCount)
{
    // Stored before the lookup, so the getters and the tap report the requested id even when the
    // table has no such item.
    m_itemId = itemId;
    m_count = count;
    // Pictures a table item: a record is enough, whatever the count held.
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info) {
        safeVisible(m_pLayerBaglist_3, false);
        safeVisible(m_pLayerBaglist_1, false);
        safeVisible(m_pLayerBaglist_2, false);
        m_effect.setVisible(false);
        return;
    }
    const ItemCfgInfo& row = *item->info;
    if (m_icon) {
        m_icon.setPicture(row.IconFile);
        safeVisible(m_pLayerBaglist_2, true);
    }
    fillText(m_pTextCount, count);
    safeVisible(m_pTextCount, showCount);
    // Both branches set the layer's visibility, so a cell filled a second time does not keep the
    // frame of its earlier item.
    if (!row.qualityImage.empty()) {
        m_qualityFrame.setPicture(row.qualityImage);
        safeVisible(m_pLayerBaglist_1, true);
    } else {
        safeVisible(m_pLayerBaglist_1, false);
    }
    m_effect.setPicture(row.qualityBeforeImage);
    // The row's text alone decides on the badge: without it, sprite and label are both hidden.
    const bool badge = !row.Txt.empty();
    if (badge && m_pEffectText)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("item_ui_04", row.Txt, m_pEffectText);
    m_effect.setVisible(badge);
    safeVisible(m_pEffectText, badge);
    getEquipItemNodeCompos(item, m_pImg_book);
}

void CEquipBagListCellItem::setHideQualityIcon()
{
    // Hides the frame's sprite only; the layer around it keeps its state.
    m_qualityFrame.setVisible(false);
}

void CEquipBagListCellItem::onClickItem()
{
    if (m_showMaterialFun) {
        // Runs a copy, so the action may replace m_showMaterialFun meanwhile; no member is touched
        // afterwards.
        engine::callCopyOf(m_showMaterialFun);
        return;
    }
    CItemViewUI::showUI(false, {.itemId = m_itemId, .anchor = m_pLayerBaglistback});
}
