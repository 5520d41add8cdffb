/*
 * Sizes and fills the rows of a piece grid for an owner that keeps the grid state, the detail and
 * its last size itself, and passes them in on each call.
 */
#include "UI/equip/wear/EquipPieceGrid.h"

#include "UI/equip/wear/HeroEquipWearCell.h"
#include "config/equip/HeroEquipConfig.h"

engine::Size equipGridCellSize(const EquipDetailGrid& grid, int index, engine::Size rowSize,
                               HeroEquipClickDeatailInfo* detail, const EquipData& piece, engine::Size& detailSize)
{
    if (!grid.isDetail(index))
        return rowSize;
    // The size is written back through the reference, so a later call without a detail still
    // answers the last one measured.
    if (detail)
        detailSize = detail->getDolayOutSize(piece);
    return detailSize;
}

bool showEquipDetail(engine::Ref<HeroEquipClickDeatailInfo>& detail, EquipType type, const EquipData& piece)
{
    if (!detail)
        detail = HeroEquipClickDeatailInfo::createCell();
    // The lookup comes before the fill, so a failed one leaves the earlier piece's contents in
    // place.
    const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(piece.configID);
    if (!row)
        return false;
    detail->initData(type, piece, row->MaxLv, row->HeroOnly);
    return true;
}

void showEquipGridRow(CUIScrollViewTouchWrapper& wrapper, const GridTap& onTap, const std::vector<EquipData>& pieces,
                      int row, int selected, bool catalogue)
{
    gridRowOf<HeroEquipWearCell>(wrapper, onTap)
        ->initData(pieces, static_cast<unsigned>(row), selected, catalogue, false);
}
