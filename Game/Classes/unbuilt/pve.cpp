/*
 * The chapter, point and chat functions of CPveMainUI run UNBUILT() and leave their arguments
 * unread; CPveAttackUI has one query, with a fixed result.
 */
#include "UI/pve/CPveAttackUI.h"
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

int CPveAttackUI::getStageId() const
{
    UNBUILT();
    // The same id for each dialog, so it cannot tell two stages apart.
    return 0;
}

void CPveMainUI::selectPoint(int)
{
    UNBUILT();
}

void CPveMainUI::selectPointAndOpen(int)
{
    UNBUILT();
}
