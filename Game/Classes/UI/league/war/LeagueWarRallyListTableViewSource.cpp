/*
 * Feeds a table view from the rally list, lending each table cell one pooled node and taking it
 * back when that cell is reused.
 */
#include "UI/league/war/LeagueWarRallyListTableViewSource.h"

int LeagueWarRallyListTableViewSource::numberOfCellsInTableView(engine::TableView*)
{
    return getCellCount();
}

engine::Size LeagueWarRallyListTableViewSource::tableCellSizeForIndex(engine::TableView*, int index)
{
    engine::Node* node = getCellAtIdx(index, false);
    return node ? node->getContentSize() : engine::Size{};
}

engine::TableViewCell* LeagueWarRallyListTableViewSource::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* cell = table->dequeueOrCreateCell();
    // Recycling comes before removal, so the cell's reference keeps the node alive until the pool
    // has it.
    if (!cell->getChildren().empty()) {
        recycleCell(cell->getChildren().back().get());
        cell->removeAllChildren(false);
    }
    if (engine::Node* node = getCellAtIdx(index, true)) {
        // Keeps the node alive while it has no parent.
        engine::Ref<engine::Node> held(node);
        node->removeFromParent(false);
        cell->setContentSize(node->getContentSize());
        cell->addChild(node);
    }
    return cell;
}
