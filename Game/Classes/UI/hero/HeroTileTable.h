#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/hero/cells/HeroCell.h"

#include <vector>

/// A table of hero cells of one kind, several to a row, for the lists that show heroes by id: the camp list and
/// the handbook. It answers its table's questions itself.
class HeroTileTable : public engine::TableViewDataSource {
public:
    /// Puts a table into `panel`, of its size. Nothing without a panel.
    void create(engine::Node* panel);
    /// Shows these heroes (0 is an empty place) in cells of that kind, each of which tells `onClicked` of a tap.
    void setHeroes(std::vector<int> heroIds, HeroCampsiteType view, HeroType state,
                   HeroCell::ClickedCallback onClicked = nullptr);
    /// Shows each hero's present state again, keeping the rows in view where they are.
    void refresh();

    int rows() const;
    engine::Size rowSize() const { return m_rowSize; }
    engine::TableViewCell* rowAt(engine::TableView* table, int index);

    int numberOfCellsInTableView(engine::TableView*) override { return rows(); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return m_rowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override
    {
        return rowAt(table, index);
    }

    engine::TableView* table() const { return m_table; }
    const std::vector<int>& heroIds() const { return m_heroIds; }
    int perRow() const { return m_perRow; }

private:
    engine::WeakRef<engine::TableView> m_table;
    engine::Size m_rowSize;
    int m_perRow = 1;
    std::vector<int> m_heroIds;
    HeroCampsiteType m_view = HeroCampsiteType::Handbook;
    HeroType m_state = HeroType::Handbook;
    HeroCell::ClickedCallback m_onClicked;
};
