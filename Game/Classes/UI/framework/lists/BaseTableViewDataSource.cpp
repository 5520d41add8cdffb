/*
 * Puts a table in the place of a layout node and fills its cells with row nodes that the subclass
 * hands out. The table asks for a size first without `fill`, then for the filled row when a cell
 * is due. Rows move between cells, so the subclass gets `recycleCell` to take back the old one.
 */
#include "UI/framework/lists/BaseTableViewDataSource.h"

using namespace engine;

BaseTableViewDataSource::~BaseTableViewDataSource()
{
    // The table may be gone already, or have been given another source, which must stay.
    if (TableView* table = m_tableView.get(); table && table->getDataSource() == this)
        table->setDataSource(static_cast<TableViewDataSource*>(nullptr));
}

TableView* BaseTableViewDataSource::initTableView(Node* placeholder)
{
    if (!placeholder || !placeholder->getParent())
        return nullptr;

    auto* table = create<TableView>(placeholder->getContentSize(), this);
    m_tableView = table;
    // The corner of the bounding box, since the placeholder's own position depends on its anchor.
    table->setPosition(placeholder->getBoundingBox().origin);
    placeholder->getParent()->addChild(table, placeholder->getLocalZOrder());
    placeholder->setVisible(false);
    return table;
}

TableView* BaseTableViewDataSource::initTableViewInside(Node* container)
{
    if (!container)
        return nullptr;
    auto* table = create<TableView>(container->getContentSize(), this);
    m_tableView = table;
    table->setAnchorPoint({0, 0});
    table->setPosition({0, 0});
    container->addChild(table);
    return table;
}

Size BaseTableViewDataSource::tableCellSizeForIndex(TableView*, int index)
{
    const Node* row = getCellAtIdx(index, false);
    return row ? row->getContentSize() : Size();
}

TableViewCell* BaseTableViewDataSource::tableCellAtIndex(TableView* table, int index)
{
    TableViewCell* cell = table->dequeueOrCreateCell();
    // The row may still sit in an older cell that holds its last reference, so it is kept alive
    // while it changes parents.
    const Ref<Node> row = getCellAtIdx(index, true);
    if (row)
        row->removeFromParent(false);

    // Must come before the children are removed: the subclass can still find the old row in the
    // cell here.
    recycleCell(cell);
    cell->removeAllChildren();
    cell->setContentSize(row ? row->getContentSize() : Size());
    cell->addChild(row);
    return cell;
}

void reloadTableViewAndKeepPos(TableView* table)
{
    if (table)
        table->reloadDataInPlace();
}
