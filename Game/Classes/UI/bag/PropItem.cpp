/*
 * Builds one row of icons and fills it with item ids. Binding collects the layout's holders,
 * initialize puts one icon into each, and setItemIndex then shows the ids in them. A tap passes
 * from the icon through onItemCellClicked to the bound callback together with the row's index. The
 * icon count is static, so the layout bound last sets it for all rows.
 */
#include "UI/bag/PropItem.h"

#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "data/item/ItemManager.h"
#include <cstdlib>

#include <algorithm>
#include <string>

int PropItem::PropCellItemMaxCount = 1;

void PropItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    engine::Node* row = nullptr;
    find(row, "m_pLayerBaglistback");
    // An empty property keeps the count from before. Text that is no number reads as 0 and is
    // raised to 1.
    if (row && !row->getCustomProperty().empty())
        PropCellItemMaxCount = std::max(1, std::atoi(row->getCustomProperty().c_str()));
    m_holders.clear();
    for (int i = 1; i <= PropCellItemMaxCount; ++i) {
        // A holder that the layout lacks is skipped, so m_icons can be shorter than
        // PropCellItemMaxCount.
        if (engine::Node* holder = find.get("m_pLayerBaglistback_" + std::to_string(i)))
            m_holders.push_back(holder);
    }
}

bool PropItem::initialize()
{
    if (!CellTemplate::initialize())
        return false;
    // Placed in the grid by its bottom-left corner, like every other grid row.
    setAnchorPoint({0, 0});
    layoutUI();
    m_icons.clear();
    for (engine::Node* holder : m_holders) {
        ItemCellUI* icon = ItemCellUI::createItemCell();
        icon->setClickedFun([this](int itemId) { onItemCellClicked(itemId); });
        addFitted(holder, icon);
        m_icons.push_back(icon);
    }
    return true;
}

void PropItem::bindItemClickedCallback(const void* owner, ClickCallback callback)
{
    m_owner = owner;
    m_onClicked = std::move(callback);
}

void PropItem::onItemCellClicked(int itemId)
{
    if (m_owner && m_onClicked)
        m_onClicked(m_row, itemId);
}

void PropItem::setItemIndex(std::vector<int>& ids, int selectedId)
{
    // Clears what the row showed before. With 4 icons and 2 ids, icons 0 and 1 stay visible and 2
    // and 3 are hidden.
    for (size_t i = 0; i < m_icons.size(); ++i) {
        m_icons[i]->setItemID(ItemCellUI::kNoItem);
        m_icons[i]->setSelected(false);
        m_icons[i]->setVisible(i < ids.size());
    }
    const ItemManager& items = *ItemManager::singleton();
    for (size_t j = 0; j < ids.size() && j < m_icons.size(); ++j) {
        m_icons[j]->setItemID(ids[j]);
        if (items.isHaveItem(ids[j]))
            m_icons[j]->setItemCount(items.getItemCount(ids[j]));
        // Ids below 1 select nothing, so neither 0 nor -1 can frame an icon.
        m_icons[j]->setSelected(selectedId >= 1 && selectedId == ids[j]);
    }
    // Swapped last, because the loop above still reads the new ids.
    m_itemIds.swap(ids);
}

void PropItem::activeItemCellUsedAction(int column, const std::function<void()>& done)
{
    if (column >= 0 && column < PropCellItemMaxCount && done)
        done();
}
