#include "UI/mail/CMailAllUI.h"
#include "UI/mail/CMailOtherUI.h"
#include "UI/mail/CMailUI.h"
#include "base/Unbuilt.h"

void CMailOtherUI::showInfo()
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

void CMailUI::onMonsterReport(ListUpdate&, CMail*)
{
    UNBUILT();
}

void CMailUI::onResourceReport(ListUpdate&, CMail*)
{
    UNBUILT();
}

void CMailUI::onMapFocus(float, float, int)
{
    UNBUILT();
}

void CMailUI::onBtnBack()
{
    UNBUILT();
}

void CMailUI::preMail(CMail*)
{
    UNBUILT();
}

void CMailUI::nextMail(CMail*)
{
    UNBUILT();
}

CMailUI::CMailUI()
{
    UNBUILT();
}

CMailUI::~CMailUI()
{
    UNBUILT();
}

int CMailUI::numberOfCellsInTableView(engine::TableView*)
{
    UNBUILT();
    return 0;
}

engine::Size CMailUI::tableCellSizeForIndex(engine::TableView*, int)
{
    UNBUILT();
    return {};
}

engine::TableViewCell* CMailUI::tableCellAtIndex(engine::TableView*, int)
{
    UNBUILT();
    return nullptr;
}

engine::Widget* CMailUI::getPageContainer(int) const
{
    UNBUILT();
    return nullptr;
}

void CMailUI::placePage(int, PageFrame)
{
    UNBUILT();
}
