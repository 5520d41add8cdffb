/*
 * Connects the trap panel to the layout and the back button to closing.
 */
#include "UI/troops/CreateTrapDetailUI.h"

void CreateTrapDetailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_panel.bind(find, onClick, true);
    onClick("m_pLayerBtnBack", [] { closeUI(false); });
}
