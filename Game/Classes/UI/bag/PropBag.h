#pragma once

#include "Engine/widgets/TableView.h"
#include "base/CallbackOwner.h"
#include "config/enums/ItemType.h"
#include "data/player/IUserListener.h"

#include <functional>
#include <vector>

class ItemCellUI;
class ItemSelectedUI;

/// Where the rows of the bag's grid lie. Row indices count the popup row while it is open; the popup row sits
/// directly under the row of the selected item.
struct BagGridRows {
    int perRow = 1;
    int count = 0;
    bool open = false;
    /// The table index of the popup row; 0 while it is closed.
    int openRow = 0;

    int itemRows() const { return (count + perRow - 1) / perRow; }
    int tableRows() const { return itemRows() + (open ? 1 : 0); }
    bool isPopup(int row) const { return open && row == openRow; }
    /// The index of the first id that a table row shows.
    int firstIndex(int row) const { return row * perRow - (open && openRow < row ? perRow : 0); }
    /// The table index of the row that shows the id at `index`.
    int rowOfIndex(int index) const
    {
        const int row = index / perRow;
        return open && row >= openRow ? row + 1 : row;
    }
};

/// The bag's grid: the player's items of one filter, in rows of icons in a table. A tapped item unfolds the item
/// view in a row of its own under the item's row; a second tap folds it, a tap on another item moves it. The grid
/// is reloaded whenever a bag item changes, and folds the view when its item is used up.
class PropBag : public IUserListener, public CallbackOwner, public engine::TableViewDataSource {
public:
    PropBag();
    ~PropBag() override;
    PropBag(const PropBag&) = delete;
    PropBag& operator=(const PropBag&) = delete;

    /// False for a null holder: then there is no table and no view.
    bool initialize(engine::Node* holder);
    void initControls();
    void initData(const void*);
    void onShowTypeChanged(ItemUseType filter);

    void onItemCellClicked(int row, int itemId);
    void onItemDataChanged(const std::vector<int>& systemValues, const std::vector<int>& itemIds);
    void onUsedItemRecive(int systemValue, int itemId);
    void onItemUsedActionEnd();

    /// The icon of an item in a row on screen, or null.
    ItemCellUI* getItemCellByItemID(int itemId) const;
    /// The icon of an item that the grid holds, its row scrolled into sight when it lies out of it; null when the grid
    /// does not hold the item.
    ItemCellUI* showItemCell(int itemId);
    ItemSelectedUI* getSelectedUI() const;
    /// The popup while it is unfolded under its item, its row scrolled into sight when it lies out of it; else null.
    ItemSelectedUI* showSelectedUI();
    void setTapNotification(std::function<void()> notify) { m_onTapped = std::move(notify); }

    engine::TableView* getTable() const { return m_table; }
    const BagGridRows& getRows() const { return m_rows; }
    int getSelectedItem() const { return m_selectedItem; }
    ItemUseType getFilter() const { return m_filter; }

    void onMainPlayerAttrChange(AttributeNumber) override {}

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    void loadIds(ItemUseType filter);
    void closePopup();
    /// Reloads where the list stands, and brings an open popup row into view.
    void reload();

    engine::Node* m_holder = nullptr;
    engine::TableView* m_table = nullptr;
    engine::Size m_rowSize;
    engine::Size m_popupSize;
    BagGridRows m_rows;
    int m_selectedItem = 0;
    engine::Ref<ItemSelectedUI> m_popup;
    std::vector<int> m_ids;
    bool m_closeAfterUse = false;
    std::function<void()> m_onTapped;
    ItemUseType m_filter = ItemUseType::All;
};
