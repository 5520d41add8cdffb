#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "UI/hero/growth/GrowthPreview.h"
#include "UI/hero/growth/HeroUpgreadItemCell.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class LoadingBar;
class Node;
class TableView;
class TableViewCell;
class TableViewDataSource;
class Widget;
} // namespace engine

/// The grid of item cells that the two item-feeding dialogs share: several cells to a table row, the items first and
/// then at least one full row of empty slots. The dialog is the table's data source and hands its rows here.
class ItemFeedGrid {
public:
    /// Item id to the count picked.
    using Selection = std::unordered_map<int, int>;

    /// Makes the table inside `holder`, filled from the top, with `source` for its rows.
    void create(engine::Node* holder, engine::TableViewDataSource* source);
    /// Measures a cell: the rows are as wide as the holder and as high as a cell, with at least one cell to a row.
    void measure();
    /// The items in their order, then the empty slots.
    void setItems(const std::vector<int>& itemIds);
    /// No slots at all, not even empty ones.
    void clear();
    void reload();
    /// Keeps the rows at the top of the view where they are.
    void reloadInPlace();

    engine::TableViewCell* fillRow(engine::TableView* table, int row, int heroId, const Selection& selection,
                                   const HeroUpgreadItemCell::AddCallback& onAdd,
                                   const HeroUpgreadItemCell::LessCallback& onLess);
    /// A control of a cell by "idx/<slot>/<control>", among the rows that the table has built; null otherwise.
    engine::Widget* findInCell(const std::string& path) const;
    /// The same control, its row first brought back into the view when the player has scrolled it away, as the guide
    /// asks for it: the table builds no cell for a row out of sight.
    engine::Widget* showInCell(const std::string& path);

    const std::vector<int>& itemIds() const { return m_itemIds; }
    bool contains(int itemId) const;
    /// Whether any of the items that changed is one of the grid's and is now used up.
    bool anyUsedUp(const std::vector<int>& changedIds) const;
    /// The slots that hold an item.
    size_t itemCount() const { return m_itemCount; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    engine::Size rowSize() const { return m_rowSize; }
    engine::TableView* table() const { return m_table.get(); }

private:
    engine::WeakRef<engine::TableView> m_table;
    engine::Size m_rowSize;
    int m_columns = 1;
    int m_rows = 0;
    std::vector<int> m_itemIds;
    size_t m_itemCount = 0;
};

/// What an item of the selection is worth, or 0 where it counts for nothing.
using ItemWorth = std::function<int64_t(int itemId)>;
/// The experience that the picks give: each held item with a table row, `worth` times its count.
int64_t selectionTotal(const ItemFeedGrid::Selection& selection, const ItemWorth& worth);

/// The total as though `count` of the item were picked; the selection is left as it was, but an item that had no
/// pick then has one of 0.
int64_t totalWithPick(ItemFeedGrid::Selection& selection, int itemId, int count, const ItemWorth& worth);
/// Puts some of a pick back; false when the item has nothing picked. A pick that comes to 0 leaves the selection.
bool reducePick(ItemFeedGrid::Selection& selection, int itemId, int count);

/// Runs the preview bar through `steps`, with `redraw` for the texts, over the real bar; an empty selection ends by
/// bringing the real bar back.
void runPreviewBar(engine::LoadingBar* preview, engine::LoadingBar* real, const std::vector<BarStep>& steps,
                   const std::function<void(GrowthPoint)>& redraw, bool selectionEmpty);
