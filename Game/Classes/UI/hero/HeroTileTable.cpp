/*
 * Shows a list of hero ids as a vertical table with several tiles to a row. create comes first,
 * because setHeroes works out the tiles per row from the width it stores. The table then asks
 * rowAt for its rows, which reuses old rows and tiles and gives them new heroes.
 */
#include "UI/hero/HeroTileTable.h"

#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "UI/hero/HeroGrid.h"
#include "UI/hero/cells/HeroCellFactory.h"

void HeroTileTable::create(engine::Node* panel)
{
    if (!panel)
        return;
    auto* const table = engine::create<engine::TableView>(panel->getContentSize(), this);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setPosition(0, 0);
    panel->addChild(table);
    m_table = table;
    m_rowSize.width = panel->getContentSize().width;
}

void HeroTileTable::setHeroes(std::vector<int> heroIds, HeroCampsiteType view, HeroType state,
                              HeroCell::ClickedCallback onClicked)
{
    m_heroIds = std::move(heroIds);
    m_view = view;
    m_state = state;
    m_onClicked = std::move(onClicked);
    // The sample tile serves only to measure. If the factory gives none, the former height and
    // tiles per row stay.
    if (const HeroCell* const sample = HeroCellFactory::createHeroCell(view, state)) {
        m_rowSize.height = sample->getContentSize().height;
        m_perRow = tilesPerRow(m_rowSize.width, sample->getContentSize().width);
    }
    if (m_table)
        m_table->reloadData();
}

void HeroTileTable::refresh()
{
    reloadTableViewAndKeepPos(m_table);
}

int HeroTileTable::rows() const
{
    return rowsFor(m_heroIds.size(), m_perRow);
}

engine::TableViewCell* HeroTileTable::rowAt(engine::TableView* table, int index)
{
    engine::TableViewCell* const row = table->dequeueOrCreateCell();
    engine::Node* const holder = tileHolder(table, row);
    // With 4 tiles per row and 10 ids, row 2 starts at id index 8, fills slots 0 and 1 and leaves
    // slots 2 and 3 to be hidden.
    const size_t first = static_cast<size_t>(index) * static_cast<size_t>(m_perRow);
    int slot = 0;
    for (; slot < m_perRow && first + static_cast<size_t>(slot) < m_heroIds.size(); ++slot) {
        auto* cell = dynamic_cast<HeroCell*>(holder->getChildByTag(slot));
        // A reused row may hold tiles made for an earlier view or state; these are replaced, not
        // refilled.
        if (cell && (cell->getCampsiteType() != m_view || cell->getHeroType() != m_state)) {
            holder->removeChild(cell);
            cell = nullptr;
        }
        if (!cell) {
            cell = HeroCellFactory::createHeroCell(m_view, m_state);
            if (!cell)
                continue;
            placeTile(holder, cell, slot, m_perRow, m_rowSize.width);
        }
        // Set again on each pass, since a reused tile may hold the callback of an earlier
        // setHeroes and may have been hidden in a shorter row.
        cell->setClickedCallback(m_onClicked);
        cell->setVisible(true);
        cell->setHeroID(m_heroIds[first + static_cast<size_t>(slot)]);
    }
    hideTilesFrom(holder, slot, m_perRow);
    return row;
}
