#include "UI/mail/CMailAllUI.h"
#include "UI/mail/CMailBattleDetailUI.h"
#include "UI/mail/CMailOtherUI.h"
#include "UI/mail/CMailUI.h"
#include "base/Unbuilt.h"

void CMailOtherUI::showInfo()
{
    UNBUILT();
}

void CMailBattleDetailUI::showInfo(const char*)
{
    UNBUILT();
}

std::string CMailUI::getMailTitle(const std::string&)
{
    UNBUILT();
    return {};
}

void CMailAllUI::showInfo()
{
    UNBUILT();
}

void CMailAllUI::onChatCountUpdate()
{
    UNBUILT();
}
