#include "UI/league/LeagueMainUI.h"
#include "UI/league/LeagueScrollMsgUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "base/Unbuilt.h"

void LeagueMainUI::updateLeagueScroll()
{
    UNBUILT();
}

void LeagueScrollMsgUI::onAddData()
{
    UNBUILT();
}

void LeagueDominionInfoUI::ShowDominionUpgradeOrSpeedUpUI(const Dominion&)
{
    UNBUILT();
}
