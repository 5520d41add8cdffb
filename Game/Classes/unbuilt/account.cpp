/*
 * Both setup methods log through UNBUILT() and create no widgets.
 */
#include "UI/role/account/CAccountMailUI.h"
#include "UI/role/account/CAccountUI.h"
#include "base/Unbuilt.h"

void CAccountMailUI::initUI(E_ACCOUNT_MAIL)
{
    UNBUILT();
}

void CAccountUI::initUI()
{
    UNBUILT();
}
