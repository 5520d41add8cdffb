#include "UI/troops/CreateTrapNormalCellUnClickCell.h"

CreateTrapNormalCellUnClickCell* CreateTrapNormalCellUnClickCell::create(int index, int trapId)
{
    auto* cell = new CreateTrapNormalCellUnClickCell;
    make(cell, "ui/trap_list_3.csb", index, trapId);
    return cell;
}
