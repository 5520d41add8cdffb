/*
 * League help updates log through UNBUILT() and neither add nor remove cells. The macro arrives
 * through the two headers included here.
 */
#include "UI/league/CLeagueHelpUI.h"
#include "UI/league/CLeagueHelpUICell.h"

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

// Returns null, so test the result before calling setData or refresh on it.
CLeagueHelpUICell* CLeagueHelpUICell::create(const SLeagueHelpInfo&)
{
    UNBUILT();
    return nullptr;
}

bool CLeagueHelpUICell::isMyData(const SLeagueHelpInfo&) const
{
    UNBUILT();
    return false;
}

void CLeagueHelpUICell::setData(const SLeagueHelpInfo&)
{
    UNBUILT();
}

void CLeagueHelpUICell::refresh()
{
    UNBUILT();
}
