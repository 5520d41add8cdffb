#pragma once

#include "UI/equip/wear/EquipGrid.h"
#include "UI/equip/wear/HeroEquipClickDeatailInfo.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <vector>

// The table source of a grid of equipment pieces whose tapped piece unfolds its detail below its row, as the
// catalogue and a slot's store show it.

/// The size of the table row at `index`: a row of pieces, or the unfolded detail as it lays out for `piece`, whose
/// last size `detailSize` keeps while there is no detail to measure.
engine::Size equipGridCellSize(const EquipDetailGrid& grid, int index, engine::Size rowSize,
                               HeroEquipClickDeatailInfo* detail, const EquipData& piece, engine::Size& detailSize);
/// The grid's one detail, made the first time, showing `piece` with its table's figures and, for a piece of one
/// hero, whose it is. False, with the detail left as it was, for a piece that the tables lack.
bool showEquipDetail(engine::Ref<HeroEquipClickDeatailInfo>& detail, EquipType type, const EquipData& piece);
/// Fills a table cell with the pieces of grid row `row`, the chosen one (`selected`, 1-based) marked; a tap on one
/// goes to `onTap`.
void showEquipGridRow(CUIScrollViewTouchWrapper& wrapper, const GridTap& onTap, const std::vector<EquipData>& pieces,
                      int row, int selected, bool catalogue);
