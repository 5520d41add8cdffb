/*
 * Shows one item with a count in a shared view and sends a tap, with whichever id was given last,
 * to the owner's action or the item's information.
 */
#include "UI/equip/materials/CEquipBagListCellItem.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

CEquipBagListCellItem* CEquipBagListCellItem::createCell()
{
    return createFromFile<CEquipBagListCellItem>(SC_UI_FILE_PATH);
}

void CEquipBagListCellItem::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickPtr)
{
    m_view.bind(find);
    onClickPtr(m_view.touchArea(), [this] { tapItemCell(m_showMaterialFun, m_itemId, m_view.touchArea()); });
}

void CEquipBagListCellItem::initData(int itemId, int count, bool showCount)
{
    m_itemId = itemId;
    m_count = count;
    // The id and count are kept even when the view refuses the item; only the label is skipped.
    if (!m_view.showItem(itemId))
        return;
    fillText(m_view.count(), count);
    safeVisible(m_view.count(), showCount);
}

void CEquipBagListCellItem::setHideQualityIcon()
{
    m_view.hideQualityIcon();
}
