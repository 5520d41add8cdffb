#include "UI/role/account/CAccountMailUI.h"
#include "base/Unbuilt.h"

void CAccountMailUI::initUI(E_ACCOUNT_MAIL)
{
    UNBUILT();
}
