/*
 * A table that is its own data source and works through three callbacks: one counts the items, one
 * makes an item and one fills it. Each cell holds up to `m_columns` items side by side across the
 * scroll direction, tagged with their column. A reused cell keeps its items, so scrolling refills
 * them instead of making new ones. The item made to measure the rows is later put into a cell.
 */
#include "UI/framework/lists/SimpleTable.h"

#include <algorithm>

using namespace engine;

SimpleTable::SimpleTable(Count count, MakeItem makeItem, FillItem fillItem)
    : m_count(std::move(count)), m_makeItem(std::move(makeItem)), m_fillItem(std::move(fillItem))
{
    setDataSource(this);
}

SimpleTable* SimpleTable::createIn(Node* holder, Count count, MakeItem makeItem, FillItem fillItem)
{
    if (!holder)
        return nullptr;
    // A list view that merely marks the place must not scroll the table about.
    if (auto* scroller = dynamic_cast<Scroller*>(holder))
        scroller->setTouchEnabled(false);

    auto* table = create<SimpleTable>(std::move(count), std::move(makeItem), std::move(fillItem));
    table->m_holder = holder;
    table->setViewSize(holder->getContentSize());
    holder->addChild(table);
    return table;
}

void SimpleTable::setColumns(int columns)
{
    // At least 1, as the row count and item sizes are divided by it.
    m_columns = std::max(columns, 1);
}

void SimpleTable::onReloading()
{
    // Dialogs bind their controls before they are laid out for the screen.
    if (m_holder)
        setViewSize(m_holder->getContentSize());
}

int SimpleTable::numberOfCellsInTableView(TableView*)
{
    // Rounds up, so that a last row that is not full counts: 7 items in 3 columns give (7 + 2) / 3
    // = 3 rows.
    return (static_cast<int>(m_count()) + m_columns - 1) / m_columns;
}

Node* SimpleTable::newItem() const
{
    // In a vertical table 600 wide, 3 columns make items 200 wide. A horizontal one passes 0,
    // which sets no width.
    return m_makeItem(isVertical() ? getViewSize().width / static_cast<float>(m_columns) : 0);
}

Size SimpleTable::placeSize(int row)
{
    // Without row lengths all rows share one size, measured on a first item before it is filled.
    if (m_itemSize == Size() && !m_rowLength) {
        m_sampleItem = newItem();
        m_itemSize = m_sampleItem ? m_sampleItem->getBoundingBox().size : Size();
    }
    // The length goes into both sides, and the line for the table's direction below picks the one
    // it needs.
    const Size item = m_rowLength ? Size(1, 1) * m_rowLength(row) : m_itemSize;
    const Size share = getViewSize() / static_cast<float>(m_columns);
    return isVertical() ? Size(share.width, item.height) : Size(item.width, share.height);
}

Size SimpleTable::tableCellSizeForIndex(TableView*, int row)
{
    const Size place = placeSize(row);
    return isVertical() ? Size(getViewSize().width, place.height + m_rowGap)
                        : Size(place.width + m_rowGap, getViewSize().height);
}

TableViewCell* SimpleTable::tableCellAtIndex(TableView*, int row)
{
    TableViewCell* cell = dequeueOrCreateCell();
    cell->setContentSize(tableCellSizeForIndex(this, row));
    for (int column = 0; column < m_columns; ++column) {
        const int index = row * m_columns + column;
        const bool exists = index < static_cast<int>(m_count());
        Node* item = cell->getChildByTag(column);
        if (!item && exists) {
            item = m_sampleItem ? m_sampleItem.get() : newItem();
            // The sample is let go only once the cell holds it, and then cannot be added a second
            // time.
            cell->addChild(item, 0, column);
            m_sampleItem.reset();
        }
        if (!item)
            continue;
        // A reused cell may have more items than the last row needs: of 7 items in 3 columns, row
        // 2 shows index 6 and hides the places of 7 and 8.
        item->setVisible(exists);
        if (exists) {
            m_fillItem(*item, index);
            // Placed after filling, because filling may change the item's size and it is centred
            // by its bounds.
            placeItem(*item, column, placeSize(row));
        }
    }
    return cell;
}

void SimpleTable::placeItem(Node& item, int column, Size place) const
{
    // The gap lies below the items of a vertical table and to the right in a horizontal one.
    // There, column 0 is at the top: 3 places of height 100 start at 200, 100 and 0.
    const Vec2 corner = isVertical() ? Vec2(place.width * static_cast<float>(column), m_rowGap)
                                     : Vec2(0, place.height * static_cast<float>(m_columns - 1 - column));
    // Shifts the item by the distance between the two centres, so its anchor does not matter.
    item.setPosition(item.getPosition() - item.getBoundingBox().center() + corner + place.center());
}

Node* SimpleTable::findItem(int index) const
{
    // The check is needed because -1 / 3 is 0 and would look in the first row. Index 7 in 3
    // columns is tag 1 in row 2; a row without a cell gives null.
    const TableViewCell* cell = index >= 0 ? cellAtIndex(index / m_columns) : nullptr;
    Node* item = cell ? cell->getChildByTag(index % m_columns) : nullptr;
    // A hidden item is a leftover in a reused cell and stands for no index.
    return item && item->isVisible() ? item : nullptr;
}

SimpleTable* createTable(Node* holder, const std::string& layoutPath, SimpleTable::Count count,
                         std::function<void(LayoutRow& row, int index)> fill)
{
    // The maker returns a LayoutRow, which is what lets the filler cast the item without a check.
    return SimpleTable::createIn(
        holder, std::move(count), [layoutPath](float width) { return LayoutRow::create(layoutPath, width); },
        [fill = std::move(fill)](Node& item, int index) { fill(static_cast<LayoutRow&>(item), index); });
}
