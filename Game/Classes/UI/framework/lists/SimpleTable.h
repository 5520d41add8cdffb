#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/lists/LayoutRow.h"

#include <type_traits>

/// A table of like items, described by three functions. Make one with `createTable`, and call `reloadData` or
/// `reloadDataInPlace` when the items have changed. Only the items in view exist, and they are reused: fill in
/// everything each time, and let a click handler hold an id rather than the item.
class SimpleTable : public engine::TableView, private engine::TableViewDataSource {
public:
    using Count = std::function<size_t()>;
    /// Is told how wide an item's place is; 0 in a horizontal table.
    using MakeItem = std::function<engine::Node*(float width)>;
    using FillItem = std::function<void(engine::Node& item, int index)>;

    SimpleTable(Count count, MakeItem makeItem, FillItem fillItem);

    /// Adds a table to `holder`, which it fills. Null without a holder.
    static SimpleTable* createIn(engine::Node* holder, Count count, MakeItem makeItem, FillItem fillItem);

    /// These three shape the table; call them before it is first loaded.
    /// Several items side by side make a grid.
    void setColumns(int columns);
    /// The space between rows.
    void setRowGap(float gap) { m_rowGap = gap; }
    /// For rows that differ in height (in width, in a horizontal table); otherwise all are as large as a new item.
    /// The fill function resizes the item.
    void setRowLength(std::function<float(int row)> length) { m_rowLength = std::move(length); }

    /// The item that shows `index`; null while that is out of view.
    template <class Item = engine::Node>
    Item* itemAt(int index) const
    {
        return dynamic_cast<Item*>(findItem(index));
    }

protected:
    void onReloading() override;

private:
    int numberOfCellsInTableView(TableView*) override;
    engine::Size tableCellSizeForIndex(TableView*, int row) override;
    engine::TableViewCell* tableCellAtIndex(TableView*, int row) override;

    engine::Node* findItem(int index) const;
    engine::Node* newItem() const;
    engine::Size placeSize(int row);
    void placeItem(engine::Node& item, int column, engine::Size place) const;

    engine::WeakRef<engine::Node> m_holder;
    Count m_count;
    MakeItem m_makeItem;
    FillItem m_fillItem;
    std::function<float(int)> m_rowLength;
    /// Made to be measured, and then used as the first item.
    engine::Ref<engine::Node> m_sampleItem;
    engine::Size m_itemSize;
    int m_columns = 1;
    float m_rowGap = 0;
};

/// A table whose rows are one layout file, laid out to the table's width.
///
///     m_table = createTable(m_pPanelList, "ui/rank_row.csb", [this] { return m_ranks.size(); },
///                           [this](LayoutRow& row, int i) { setString(row.get("m_pTextName"), m_ranks[i].name); });
SimpleTable* createTable(engine::Node* holder, const std::string& layoutPath, SimpleTable::Count count,
                         std::function<void(LayoutRow& row, int index)> fill);

/// A table of cells or components of the class that `make` returns.
///
///     m_table = createTable(m_pPanelList, [] { return RankCell::create(); }, [this] { return m_ranks.size(); },
///                           [this](RankCell& cell, int i) { cell.show(m_ranks[i]); });
template <class Make, class Fill, class Item = std::remove_pointer_t<std::invoke_result_t<Make>>>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on; the check misses that in a template
SimpleTable* createTable(engine::Node* holder, Make make, SimpleTable::Count count, Fill fill)
{
    return SimpleTable::createIn(
        holder, std::move(count), [make](float) -> engine::Node* { return make(); },
        [fill](engine::Node& item, int index) { fill(static_cast<Item&>(item), index); });
}
