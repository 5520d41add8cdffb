/*
 * Shows the bag's items as a table of icon rows, with one extra row that unfolds under the tapped
 * item. m_ids holds the items of the current filter, and m_rows translates between them and table
 * rows, counting the extra row while it is open. Taps, filter changes and item updates first
 * change this state and then reload the table, which asks back for row counts, sizes and cells.
 * The single detail view is moved into whichever cell stands for the extra row.
 */
#include "UI/bag/PropBag.h"

#include "UI/bag/ItemSelectedUI.h"
#include "UI/bag/PropItem.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/equip/wear/EquipGrid.h"
#include "app/audio/AudioManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"

#include <algorithm>

namespace {

constexpr int kTapSound = 73;

} // namespace

PropBag::PropBag() = default;

// Both managers must forget the bag, since the item callback captures it. The popup may still hang
// in a table cell, so it is taken out of there as well.
PropBag::~PropBag()
{
    CUserManager::singleton()->UnRegListener(this);
    if (m_popup)
        m_popup->removeFromParent();
    ItemManager::singleton()->unBindCallback(this);
}

bool PropBag::initialize(engine::Node* holder)
{
    if (!holder)
        return false;
    m_holder = holder;
    // Sizes, icons per row and popup must be ready before initData, whose reload makes the table
    // ask for them.
    initControls();
    initData(nullptr);
    return true;
}

void PropBag::initControls()
{
    if (m_holder)
        m_table = createGridTable(m_holder, this);
    // This row is created only to measure it.
    m_rowSize = PropItem::create()->getContentSize();
    // The floor of 1 keeps a count of zero out of the row arithmetic.
    m_rows.perRow = std::max(1, PropItem::PropCellItemMaxCount);
    m_rows.open = false;
    if (m_popup)
        m_popup->removeFromParent();
    m_popup = ItemSelectedUI::createSelectedUI();
    // Without a popup its row takes the height of an ordinary one.
    m_popupSize = m_popup ? m_popup->getContentSize() : m_rowSize;
}

void PropBag::initData(const void*)
{
    // initData may run again, so the check prevents a second registration.
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
    m_rows.open = false;
    m_selectedItem = 0;
    ItemManager::singleton()->bindItemUseResultCallback(
        this,
        [this](const std::vector<int>& systems, const std::vector<int>& ids) { onItemDataChanged(systems, ids); });
    loadIds(ItemUseType::All);
    m_rows.openRow = 0;
    m_filter = ItemUseType::All;
    if (m_table)
        m_table->reloadData();
}

// Copies the list and keeps m_rows.count equal to its size; a missing list counts as empty. The
// popup's state is left to the caller, who must close or move it before the table reloads.
void PropBag::loadIds(ItemUseType filter)
{
    const std::vector<int>* ids = ItemManager::singleton()->getItemIDListItemUseType(filter);
    m_ids = ids ? *ids : std::vector<int>();
    m_rows.count = static_cast<int>(m_ids.size());
}

// Changes the state only; the popup leaves the screen with the next reload.
void PropBag::closePopup()
{
    m_rows.open = false;
    m_rows.openRow = 0;
    m_selectedItem = 0;
}

void PropBag::onShowTypeChanged(ItemUseType filter)
{
    if (filter == m_filter)
        return;
    // The popup is closed along with the change of list, since its item and row belong to the
    // former filter.
    loadIds(filter);
    closePopup();
    m_filter = filter;
    if (m_table)
        m_table->reloadData();
}

// The row is a table index, which includes an open popup row. With the popup at 2, a tap on row 4
// gives 4: once the old popup is gone, the tapped row is 3 and the new popup lies under it. A tap
// on row 1 gives 2.
void PropBag::onItemCellClicked(int row, int itemId)
{
    // A popup row above the tapped row is counted in its index; it moves, so the tapped row moves up by one.
    const int openRow = m_rows.open && m_rows.openRow < row ? row : row + 1;
    // A second tap on the selected item folds the popup away.
    if (itemId == m_selectedItem) {
        closePopup();
    } else {
        m_selectedItem = itemId;
        m_rows.open = true;
        m_rows.openRow = openRow;
    }
    reload();
    if (m_onTapped)
        m_onTapped();
    AudioManager::singleton()->PlayEffect(kTapSound);
}

void PropBag::onItemDataChanged(const std::vector<int>& systemValues, const std::vector<int>& itemIds)
{
    // The two lists are read in pairs; surplus entries of the longer one are ignored.
    const size_t count = std::min(systemValues.size(), itemIds.size());
    for (size_t i = 0; i < count; ++i)
        onUsedItemRecive(systemValues[i], itemIds[i]);
}

void PropBag::onUsedItemRecive(int systemValue, int itemId)
{
    if (systemValue != kBagStorage)
        return;
    // Every change reloads, whether or not its row is on screen: the ids, the row count and the popup follow it.
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    // Remembers that the selected item has run out, so the popup closes even if the fresh list
    // still contains the id.
    if (itemId == m_selectedItem && m_rows.open && (!item || !item->isOwned()))
        m_closeAfterUse = true;
    onItemUsedActionEnd();
}

void PropBag::onItemUsedActionEnd()
{
    loadIds(m_filter);
    if (m_rows.open) {
        const auto found = std::find(m_ids.begin(), m_ids.end(), m_selectedItem);
        if (m_closeAfterUse || found == m_ids.end()) {
            closePopup();
        } else {
            // The list may have shifted: the popup goes under the selected item's present row.
            const int index = static_cast<int>(found - m_ids.begin());
            // Cleared while the row is worked out, so that the old popup row does not count. If
            // the item is now in row 2, the popup becomes row 3.
            m_rows.open = false;
            m_rows.openRow = m_rows.rowOfIndex(index) + 1;
            m_rows.open = true;
        }
    }
    reload();
    // The flag serves one update only; left set, it would close the next popup that is opened.
    m_closeAfterUse = false;
}

void PropBag::reload()
{
    if (!m_table)
        return;
    m_table->reloadDataInPlace();
    if (!m_rows.open)
        return;
    // Rows lie from the top down and y points up: a popup row whose bottom is under the view's is cut off.
    const float bottom = m_table->offsetFromIndex(m_rows.openRow).y + m_table->getContentOffset().y;
    // A row offset of 40 with a content offset of -100 gives -60, so the table scrolls. The target
    // is the item row just above the popup; openRow is at least 1 while the popup is open.
    if (bottom < 0)
        m_table->scrollToRow(m_rows.openRow - 1);
}

ItemCellUI* PropBag::getItemCellByItemID(int itemId) const
{
    if (!m_table)
        return nullptr;
    for (const auto& cell : m_table->getVisibleCells()) {
        engine::Node* wrapper = cell->getChildByTag(kGridHolderTag);
        // The popup's cell holds no PropItem, so the cast gives null and the cell is skipped.
        auto* row = wrapper ? dynamic_cast<PropItem*>(wrapper->getChildByTag(kGridHolderTag)) : nullptr;
        if (!row)
            continue;
        for (ItemCellUI* icon : row->getIcons()) {
            // Hidden icons are passed over, since a reused row may have more icons than items.
            if (icon->isVisible() && icon->getItemID() == itemId)
                return icon;
        }
    }
    return nullptr;
}

ItemCellUI* PropBag::showItemCell(int itemId)
{
    if (ItemCellUI* shown = getItemCellByItemID(itemId))
        return shown;
    const auto found = std::find(m_ids.begin(), m_ids.end(), itemId);
    if (!m_table || found == m_ids.end())
        return nullptr;
    // An icon can be found only once its row has a cell, so the table scrolls first and the search
    // is repeated. An item outside the current filter gives null before this.
    m_table->scrollToRow(m_rows.rowOfIndex(static_cast<int>(found - m_ids.begin())));
    return getItemCellByItemID(itemId);
}

ItemSelectedUI* PropBag::getSelectedUI() const
{
    return m_popup.get();
}

ItemSelectedUI* PropBag::showSelectedUI()
{
    if (!m_table || !m_popup || !m_rows.open)
        return nullptr;
    // The popup hangs in the table only while its row has a cell. After scrolling it is checked
    // again, so the caller gets either a view that is in place or null.
    if (!m_popup->isDescendantOf(m_table))
        m_table->scrollToRow(m_rows.openRow);
    return m_popup->isDescendantOf(m_table) ? m_popup.get() : nullptr;
}

int PropBag::numberOfCellsInTableView(engine::TableView*)
{
    return m_rows.tableRows();
}

engine::Size PropBag::tableCellSizeForIndex(engine::TableView*, int index)
{
    return m_rows.isPopup(index) ? m_popupSize : m_rowSize;
}

engine::TableViewCell* PropBag::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* const cell = table->dequeueOrCreateCell();
    CUIScrollViewTouchWrapper* const wrapper = gridCellWrapper(*cell, *table);
    if (m_rows.isPopup(index)) {
        // Tries again to make the view if it could not be made earlier; failing that, the row
        // stays empty.
        if (!m_popup)
            m_popup = ItemSelectedUI::createSelectedUI();
        if (!m_popup) {
            wrapper->removeAllChildren();
            return cell;
        }
        m_popup->setItemID(m_selectedItem);
        placeGridDetail(*wrapper, m_popup, m_holder ? m_holder->getContentSize().width : 0);
        return cell;
    }
    auto* row = dynamic_cast<PropItem*>(wrapper->getChildByTag(kGridHolderTag));
    // A reused cell may have held the popup or nothing. Then a new row replaces the content and
    // gets its tap callback once; later reuse only changes its ids and index.
    if (!row) {
        row = PropItem::create();
        row->bindItemClickedCallback(this, [this](int tapped, int itemId) { onItemCellClicked(tapped, itemId); });
        wrapper->removeAllChildren();
        wrapper->addChild(row, kGridHolderTag, kGridHolderTag);
    }
    // A row past the ids (the table asked for more than there are) shows no icon rather than no cell.
    const int first = std::clamp(m_rows.firstIndex(index), 0, static_cast<int>(m_ids.size()));
    // If the row starts at index 8 with 4 to a row and 10 ids, last is 10 and two icons are
    // filled.
    const int last = std::min(first + m_rows.perRow, static_cast<int>(m_ids.size()));
    std::vector<int> ids(m_ids.begin() + first, m_ids.begin() + last);
    // With the popup closed, -1 is passed so that no icon is marked as selected.
    row->setItemIndex(ids, m_rows.open ? m_selectedItem : -1);
    // This table index comes back as the row in onItemCellClicked, so it must be renewed whenever
    // the cell is reused.
    row->setCellIndex(index);
    return cell;
}
