#include "UI/mail/CMailAllUI.h"
#include "UI/mail/CMailBattleDetailUI.h"
#include "UI/mail/CMailOtherUI.h"
#include "base/Unbuilt.h"

void CMailOtherUI::showInfo()
{
    UNBUILT();
}

void CMailBattleDetailUI::showInfo(const char*)
{
    UNBUILT();
}

void CMailAllUI::showInfo()
{
    UNBUILT();
}

void CMailAllUI::onChatCountUpdate()
{
    UNBUILT();
}
