/*
 * Creates the locked trap row from its own layout, ui/trap_list_3.csb, through make.
 */
#include "UI/troops/CreateTrapNormalCellUnClickCell.h"

CreateTrapNormalCellUnClickCell* CreateTrapNormalCellUnClickCell::create(int index, int trapId)
{
    return make<CreateTrapNormalCellUnClickCell>("ui/trap_list_3.csb", index, trapId);
}
