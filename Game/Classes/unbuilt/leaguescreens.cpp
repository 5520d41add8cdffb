#include "UI/league/LeagueMainUI.h"
#include "UI/league/LeagueScrollMsgUI.h"
#include "base/Unbuilt.h"

void LeagueMainUI::updateLeagueScroll()
{
    UNBUILT();
}

void LeagueScrollMsgUI::onAddData()
{
    UNBUILT();
}
