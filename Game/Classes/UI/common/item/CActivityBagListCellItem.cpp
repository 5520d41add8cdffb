/*
 * Shows an item with a count supplied by the caller: the shared view draws the item, and this cell
 * adds the count and keeps the id for its name and its taps.
 */
#include "UI/common/item/CActivityBagListCellItem.h"

#include "Engine/widgets/Text.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/framework/WidgetUtils.h"

CActivityBagListCellItem* CActivityBagListCellItem::createCell()
{
    return createFromFile<CActivityBagListCellItem>(SC_UI_FILE_PATH);
}

void CActivityBagListCellItem::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickPtr)
{
    m_view.bind(find);
    // The action and the id are read through `this` at the time of the tap, so both can be set or
    // changed after binding.
    onClickPtr(m_view.touchArea(), [this] { tapItemCell(m_showMaterialFun, m_itemId, m_view.touchArea()); });
}

void CActivityBagListCellItem::initData(int itemId, int count)
{
    m_itemId = itemId;
    m_itemCount = count;
    if (!m_view.showItem(itemId))
        return;
    // Reached only with a record; without one the count control keeps its former text and
    // visibility.
    fillText(m_view.count(), count);
    safeVisible(m_view.count(), count > 0);
}

void CActivityBagListCellItem::setHideQualityIcon()
{
    m_view.hideQualityIcon();
}

std::string CActivityBagListCellItem::getName()
{
    return itemDisplayName(m_itemId);
}
