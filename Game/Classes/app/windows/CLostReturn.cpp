/*
 * Closes the dialog from its button, and reports the closing so that the next greeting window can
 * open.
 */
#include "app/windows/CLostReturn.h"

#include "app/windows/CPopWindowManager.h"

void CLostReturn::bindController(const Finder&, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_Btnlost_return", [this] { close(); });
}

void CLostReturn::onClose()
{
    CPopWindowManager::singleton()->onCloseWindow();
}
