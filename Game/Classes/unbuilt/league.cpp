#include "UI/league/CLeagueHelpUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/LeagueMainUI.h"

void LeagueJoinSearchUI::initData()
{
    UNBUILT();
}

void LeagueMainUI::updateBattleCount()
{
    UNBUILT();
}

void CLeagueHelpUI::updateUI(const SLeagueHelpInfo&)
{
    UNBUILT();
}

void CLeagueHelpUI::freshUI()
{
    UNBUILT();
}

void CLeagueHelpUI::removeCell(const SLeagueHelpInfo&)
{
    UNBUILT();
}
