/*
 * Serves a table of equipment pieces in which one row may be the unfolded detail of the selected
 * piece. The owner creates the table, lists pieces, and on a tap changes the grid and the selected
 * piece before reloading. The row count, sizes and cells are then all answered from that state,
 * and one detail node is reused for whichever piece is open.
 */
#include "UI/equip/wear/EquipPieceTable.h"

#include "UI/equip/wear/HeroEquipClickDeatailInfo.h"
#include "UI/equip/wear/HeroEquipWearCell.h"
#include "config/equip/HeroEquipConfig.h"

EquipPieceTable::~EquipPieceTable()
{
    // The detail may still hang in a table cell, so it is detached before this reference to it
    // goes.
    if (m_detail)
        m_detail->removeFromParent();
}

void EquipPieceTable::create(engine::Node* panel, Setup setup)
{
    m_setup = std::move(setup);
    m_panel = panel;
    m_table = createGridTable(panel, this);
    // This cell is made only to be measured.
    m_rowSize = HeroEquipWearCell::createCell()->getContentSize();
    if (m_detail)
        m_detail->removeFromParent();
    m_detail = HeroEquipClickDeatailInfo::createCell();
    m_detailSize = m_detail->getContentSize();
}

void EquipPieceTable::list(std::vector<EquipData> pieces, EquipType type)
{
    m_pieces = std::move(pieces);
    m_type = type;
    m_grid.reset(m_pieces.size());
}

int EquipPieceTable::numberOfCellsInTableView(engine::TableView*)
{
    return m_grid.tableRows();
}

engine::Size EquipPieceTable::tableCellSizeForIndex(engine::TableView*, int index)
{
    if (!m_grid.isDetail(index))
        return m_rowSize;
    // Measures the selected piece, so the owner must have set it before the reload asks for sizes.
    if (m_detail)
        m_detailSize = m_detail->getDolayOutSize(m_selected);
    return m_detailSize;
}

engine::TableViewCell* EquipPieceTable::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* const cell = table->dequeueOrCreateCell();
    CUIScrollViewTouchWrapper* const wrapper = gridCellWrapper(*cell, *table);
    if (m_grid.isDetail(index)) {
        if (!m_detail)
            m_detail = HeroEquipClickDeatailInfo::createCell();
        // A piece that the tables lack keeps the detail as it was, without the owner's buttons.
        const engine::Ref<HeroEquipClickDeatailInfo> detail = m_detail;
        if (const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(m_selected.configID)) {
            detail->initData(m_type, m_selected, row->MaxLv, row->HeroOnly);
            if (m_setup.dressDetail)
                m_setup.dressDetail(*detail);
        }
        // Placed after the fill, because centring uses half the detail's height and the fill may
        // have changed it.
        placeGridDetail(*wrapper, detail, m_panel ? m_panel->getContentSize().width : 0, kDetailTag);
        return cell;
    }
    if (!m_pieces.empty())
        gridRowOf<HeroEquipWearCell>(*wrapper, m_setup.onTap)
            ->initData(m_pieces, static_cast<unsigned>(m_grid.gridRowAt(index)), m_grid.selected(), m_setup.catalogue,
                       m_setup.store);
    return cell;
}
