#include "UI/expedition/CExpeditionUI.h"
#include "UI/expedition/CLeagueExpeditionUI.h"

void CExpeditionUI::onSearchPlayer()
{
    UNBUILT();
}

void CLeagueExpeditionUI::onSearch()
{
    UNBUILT();
}
