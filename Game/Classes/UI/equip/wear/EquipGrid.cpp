/*
 * Works out the shape of a grid four entries wide, tracks which entry is unfolded, and builds the
 * table and cell wrappers that show it. A tap changes the state first and the table is reloaded
 * after it, since the table's row count and indexes come from that state. Positions count from 1,
 * while grid rows and table indexes count from 0.
 */
#include "UI/equip/wear/EquipGrid.h"

#include "Engine/widgets/TableView.h"

unsigned equipGridRows(size_t count)
{
    // Rounds up: 9 entries give (9 + 3) / 4 = 3 rows, 8 give 2, and none give 0.
    return static_cast<unsigned>((count + kEquipRowWidth - 1) / kEquipRowWidth);
}

unsigned equipGridRowLength(size_t count, unsigned row)
{
    const unsigned rows = equipGridRows(count);
    if (row >= rows)
        return 0;
    const auto rest = static_cast<unsigned>(count % kEquipRowWidth);
    // Nine entries leave one on row 2; eight leave no remainder, so their last row is a full four.
    return row + 1 == rows && rest != 0 ? rest : kEquipRowWidth;
}

// Position 8 ends row 2 at column 4, and position 9 starts row 3 at column 1.
void getEquipIndexInfo(unsigned position, unsigned& row, unsigned& column)
{
    if (position >= 1 && position <= kEquipRowWidth) {
        row = 1;
        column = position;
        return;
    }
    row = position / kEquipRowWidth + (position % kEquipRowWidth != 0 ? 1 : 0);
    column = position % kEquipRowWidth == 0 ? kEquipRowWidth : position % kEquipRowWidth;
}

void EquipDetailGrid::reset(size_t count)
{
    m_rows = static_cast<int>(equipGridRows(count));
    m_open = false;
    m_detailRow = 0;
    m_selected = -1;
}

bool EquipDetailGrid::tap(int row, int column)
{
    // Row 1, column 2 is position 4 * 1 + 2 + 1 = 7, and its detail takes table index 2. A tap on
    // another entry while one is open moves the detail without folding first.
    const int position = static_cast<int>(kEquipRowWidth) * row + column + 1;
    const bool same = position == m_selected;
    m_open = !same;
    m_selected = same ? -1 : position;
    m_detailRow = m_open ? row + 1 : 0;
    return m_open;
}

void reloadKeepingDetail(engine::TableView* table, const EquipDetailGrid& grid)
{
    if (!table)
        return;
    table->reloadDataInPlace();
    if (!grid.isOpen())
        return;
    // Rows lie from the top down, and y points up: a detail row whose bottom is under the view's is cut off.
    const int detail = grid.detailRow();
    const float bottom = table->offsetFromIndex(detail).y + table->getContentOffset().y;
    if (bottom < 0)
        table->scrollToRow(detail - 1);
}

CUIScrollViewTouchWrapper* gridCellWrapper(engine::TableViewCell& cell, engine::TableView& table)
{
    // The cast also fails for a child of another type, so the cell is emptied before a new wrapper
    // goes in.
    auto* wrapper = dynamic_cast<CUIScrollViewTouchWrapper*>(cell.getChildByTag(kGridHolderTag));
    if (!wrapper) {
        cell.removeAllChildren();
        wrapper = CUIScrollViewTouchWrapper::create(&table);
        cell.addChild(wrapper, kGridHolderTag, kGridHolderTag);
    }
    return wrapper;
}

engine::TableView* createGridTable(engine::Node* host, engine::TableViewDataSource* source)
{
    if (!host)
        return nullptr;
    auto* const table = engine::create<engine::TableView>(host->getContentSize(), source);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setPosition(0, 0);
    host->addChild(table);
    return table;
}
