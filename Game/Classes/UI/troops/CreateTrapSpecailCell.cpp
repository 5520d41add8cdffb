#include "UI/troops/CreateTrapSpecailCell.h"

CreateTrapSpecailCell* CreateTrapSpecailCell::create(int index, int trapId)
{
    auto* cell = new CreateTrapSpecailCell;
    cell->m_panel.setTrapId(trapId);
    make(cell, "ui/trap_list_2.csb", index, trapId);
    return cell;
}

void CreateTrapSpecailCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_panel.bind(find, onClick, false);
}

void CreateTrapSpecailCell::refreshUI()
{
    m_panel.refreshUI();
    m_panel.showOwned();
}
