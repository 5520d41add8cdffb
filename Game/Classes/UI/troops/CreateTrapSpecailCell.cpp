/*
 * Shows a trap cell whose widgets are run by m_panel: keepTrap passes it the trap id,
 * bindController the layout, and refreshUI redraws it before the owned figure.
 */
#include "UI/troops/CreateTrapSpecailCell.h"

CreateTrapSpecailCell* CreateTrapSpecailCell::create(int index, int trapId)
{
    return make<CreateTrapSpecailCell>("ui/trap_list_2.csb", index, trapId);
}

void CreateTrapSpecailCell::keepTrap(int index, int trapId)
{
    CreateTrapNormalCell::keepTrap(index, trapId);
    m_panel.setTrapId(trapId);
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
