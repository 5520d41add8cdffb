#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"

#include <cstddef>
#include <functional>

/// Four icons to a row in the store, the catalogue and a hero's slot grid.
constexpr unsigned kEquipRowWidth = 4;

/// Rows that `count` entries take, four to a row.
unsigned equipGridRows(size_t count);
/// Entries on a row of such a grid: four, fewer on a short last row, none past the last.
unsigned equipGridRowLength(size_t count, unsigned row);
/// The 1-based row and column of a 1-based position in a grid four wide.
void getEquipIndexInfo(unsigned position, unsigned& row, unsigned& column);
/// The material grid places its entries by the same rule.
inline void getEquipMaterialIndexInfo(unsigned position, unsigned& row, unsigned& column)
{
    getEquipIndexInfo(position, row, column);
}

/// A grid of four to a row whose tapped entry unfolds a detail row directly below its row, and whose second tap on the
/// same entry folds it again. The table shows one row more while the detail is unfolded.
class EquipDetailGrid {
public:
    /// Folds the detail and clears the selection for a list of `count` entries. A selection that outlived its fold
    /// would make the next tap on its place fold nothing and open nothing.
    void reset(size_t count);
    /// A tap at a grid row (not counting the detail row) and a 0-based column. Returns whether the detail is open.
    bool tap(int row, int column);

    int tableRows() const { return m_rows + (m_open ? 1 : 0); }
    int gridRows() const { return m_rows; }
    bool isOpen() const { return m_open; }
    bool isDetail(int tableIndex) const { return m_open && tableIndex == m_detailRow; }
    /// The table index of the detail row; 0 while folded.
    int detailRow() const { return m_detailRow; }
    /// The grid row that a table index shows.
    int gridRowAt(int tableIndex) const { return m_open && tableIndex > m_detailRow ? tableIndex - 1 : tableIndex; }
    /// The 1-based position of the chosen entry, or -1.
    int selected() const { return m_selected; }

private:
    int m_rows = 0;
    bool m_open = false;
    int m_detailRow = 0;
    int m_selected = -1;
};

/// Reloads a table after a tap that folded or moved its detail row. The rows in view stay where they were, and an
/// unfolded detail row that would lie beyond the view is brought into it, under the row that was tapped.
void reloadKeepingDetail(engine::TableView* table, const EquipDetailGrid& grid);

/// Tag and z-order of the wrapper in each table cell of a grid, and of the row in the wrapper.
constexpr int kGridHolderTag = 10;

/// A grid's table, filling its host from the top down; none without a host.
engine::TableView* createGridTable(engine::Node* host, engine::TableViewDataSource* source);

/// The wrapper that hands a grid cell's touches to its table, made anew when the cell lacks one.
CUIScrollViewTouchWrapper* gridCellWrapper(engine::TableViewCell& cell, engine::TableView& table);

/// What a grid row calls when one of its entries is tapped: the grid row and the 0-based column.
using GridTap = std::function<void(int row, int column)>;

/// The row component that a wrapper holds, made anew when it holds something else. A new row reports its taps to
/// `onTap`, the grid's owner.
template <class Row>
Row* gridRowOf(CUIScrollViewTouchWrapper& wrapper, const GridTap& onTap)
{
    auto* row = dynamic_cast<Row*>(wrapper.getChildByTag(kGridHolderTag));
    if (!row) {
        wrapper.removeAllChildren();
        row = Row::createCell();
        row->setTapCallback(onTap);
        wrapper.addChild(row, kGridHolderTag, kGridHolderTag);
    }
    return row;
}

/// Moves the one kept detail row of a grid into a wrapper, centred across `width`.
template <class Detail>
void placeGridDetail(CUIScrollViewTouchWrapper& wrapper, const engine::Ref<Detail>& detail, float width, int tag = -1)
{
    wrapper.removeAllChildren();
    detail->removeFromParent(false);
    if (tag >= 0)
        wrapper.addChild(detail.get(), tag, tag);
    else
        wrapper.addChild(detail.get());
    detail->setAnchorPoint({0.5f, 0.5f});
    detail->setPosition(width / 2, detail->getContentSize().height / 2);
}
