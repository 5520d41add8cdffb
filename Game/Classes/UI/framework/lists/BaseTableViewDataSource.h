#pragma once

#include "Engine/widgets/TableView.h"

/// Drives a table from ready-made row nodes, for lists whose rows differ in kind or size.
/// A list of like rows needs no class of its own: see `createTable`.
class BaseTableViewDataSource : public engine::TableViewDataSource {
public:
    /// The table may outlive its source, as the source of a dialog dies before the dialog's nodes do.
    ~BaseTableViewDataSource() override;

    /// Puts a new table where the placeholder is, and hides that. Null for a placeholder without a parent.
    engine::TableView* initTableView(engine::Node* placeholder);
    /// Puts a new table into the container, filling it.
    engine::TableView* initTableViewInside(engine::Node* container);
    engine::TableView* getTableView() const { return m_tableView; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

protected:
    /// The node of a row, or null. Without `fill`, only its size is wanted.
    virtual engine::Node* getCellAtIdx(int index, bool fill) = 0;
    /// The cell is about to be emptied: take back what is worth keeping.
    virtual void recycleCell(engine::TableViewCell* cell) = 0;

private:
    engine::WeakRef<engine::TableView> m_tableView;
};

/// Reloads a table, if there is one, without moving the rows at the top of its view.
void reloadTableViewAndKeepPos(engine::TableView* table);

/// Takes the last row out of a pool of row nodes that a table's cells borrow. Out of the pool, the row lives on
/// through the release pool until the cell holds it: the pool may have held the only reference.
template <class Pool>
auto takeFromPool(Pool& pool)
{
    auto node = pool.back();
    pool.pop_back();
    engine::ReleasePool::add(node.get());
    return node.get();
}
