#include "UI/pve/CPveMainUI.h"
#include "base/Unbuilt.h"

void CPveMainUI::selectChapter(int, int)
{
    UNBUILT();
}

void CPveMainUI::updateChatForAll()
{
    UNBUILT();
}

void CPveMainUI::updateChatRed(bool)
{
    UNBUILT();
}
