/*
 * Fills a row of up to two office cells, each put into its own slot node of the layout. Both
 * showInfo overloads go through newCell: the one with only places builds cells afresh, while the
 * one with holders keeps existing cells and hides those without a place.
 */
#include "UI/dominion/offices/CDominionPlaceLayer.h"

#include "UI/dominion/offices/CDominionPlaceCell.h"

CDominionPlaceLayer* CDominionPlaceLayer::create()
{
    return createFromFile<CDominionPlaceLayer>("ui/guild_placeinfo_cell_1.csb");
}

void CDominionPlaceLayer::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_slots[0], "m_pLayer1");
    find(m_slots[1], "m_pLayer2");
}

CDominionPlaceCell* CDominionPlaceLayer::newCell(size_t slot)
{
    // The old cell leaves the slot before its pointer is overwritten; otherwise both would be
    // drawn on top of each other.
    if (m_cells[slot])
        m_cells[slot]->removeFromParent();
    CDominionPlaceCell* cell = CDominionPlaceCell::create();
    m_slots[slot]->addChild(cell);
    cell->setLayer(this);
    // The owner is handed over before showInfo runs on the cell.
    cell->setOwner(m_cellOwner);
    m_cells[slot] = cell;
    return cell;
}

void CDominionPlaceLayer::showInfo(const std::array<const DominionPlace*, kSlots>& places)
{
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (places[slot] && m_slots[slot])
            newCell(slot)->showInfo(places[slot]);
    }
}

void CDominionPlaceLayer::showInfo(const std::array<const DominionPlace*, kSlots>& places,
                                   const std::array<const SDominionOfficialInfoBase*, kSlots>& holders)
{
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (!places[slot] || !m_slots[slot]) {
            // A reused row may have shown an office in this slot before.
            if (m_cells[slot])
                m_cells[slot]->setVisible(false);
            continue;
        }
        CDominionPlaceCell* cell = m_cells[slot] ? m_cells[slot] : newCell(slot);
        cell->setVisible(true);
        cell->showInfo(places[slot], holders[slot]);
    }
}
