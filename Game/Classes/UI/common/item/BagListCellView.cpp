/*
 * Draws an item into the controls that a cell's layout provides. A bind call comes first; then
 * showItem looks up the record and passes its row to showRow, or clears the cell through
 * showNothing. A caller that already has a row can go straight to showRow. Taps are handled apart
 * from the view, by a free function that needs only an action, an id and an anchor.
 */
#include "UI/common/item/BagListCellView.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/framework/WidgetUtils.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

void BagListCellView::bind(const Finder& find)
{
    bindIcon(find);
    find(m_pTextCount, "m_pTextCount");
    find(m_pImg_book, "m_pImg_book");
}

void BagListCellView::bindIcon(const Finder& find)
{
    find(m_pLayerBaglist_1, "m_pLayerBaglist_1");
    m_qualityFrame.bind(find.get<engine::Sprite>("bag_back_2_3"));
    find(m_pLayerBaglist_2, "m_pLayerBaglist_2");
    m_icon.bind(find.get<engine::Sprite>("bag_back_2_3_5"));
    find(m_pLayerBaglist_3, "m_pLayerBaglist_3");
    find(m_pEffectText, "m_pEffectText");
    m_effect.bind(find.get<engine::Sprite>("m_pimgEffect"));
    find(m_pLayerBaglistback, "m_pLayerBaglistback");
    safeVisible(m_pLayerBaglist_3, false);
}

void BagListCellView::showRow(const ItemCfgInfo& row, const ClientItem* item)
{
    if (m_icon) {
        m_icon.setPicture(row.IconFile);
        safeVisible(m_pLayerBaglist_2, true);
    }
    // An empty name leaves the former picture in the sprite, so the layer around it is hidden
    // below; otherwise a reused cell would show the last item's frame.
    if (!row.qualityImage.empty())
        m_qualityFrame.setPicture(row.qualityImage);
    safeVisible(m_pLayerBaglist_1, !row.qualityImage.empty());
    m_effect.setPicture(row.qualityBeforeImage);
    const bool badge = !row.Txt.empty();
    if (badge && m_pEffectText)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("item_ui_04", row.Txt, m_pEffectText);
    // The badge picture needs both a text and a control to write it in, so a layout without the
    // text control gets no blank badge.
    m_effect.setVisible(badge && m_pEffectText);
    safeVisible(m_pEffectText, badge);
    getEquipItemNodeCompos(item, m_pImg_book);
}

bool BagListCellView::showItem(int itemId)
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    // A record without its table row counts as no record, because showRow is given the row by
    // reference.
    if (!item || !item->info) {
        showNothing();
        return false;
    }
    showRow(*item->info, item);
    return true;
}

void BagListCellView::showNothing() const
{
    safeVisible(m_pLayerBaglist_3, false);
    safeVisible(m_pLayerBaglist_1, false);
    safeVisible(m_pLayerBaglist_2, false);
    m_effect.setVisible(false);
}

engine::Node* BagListCellView::icon() const
{
    return m_icon.get();
}

void tapItemCell(const std::function<void()>& action, int itemId, engine::Widget* anchor)
{
    if (action) {
        engine::callCopyOf(action);
        return;
    }
    CItemViewUI::showUI(false, {.itemId = itemId, .anchor = anchor});
}
