#include "UI/expedition/CExpeditionUI.h"
#include "UI/expedition/CExpeditionViewUI.h"
#include "UI/expedition/CLeagueExpeditionUI.h"
#include "UI/expedition/CLeagueExpeditionViewUI.h"

void CExpeditionUI::onSearchPlayer()
{
    UNBUILT();
}

void CLeagueExpeditionUI::onSearch()
{
    UNBUILT();
}

void CExpeditionViewUI::showInfo(const MSG_MATCH_PLAYER_INFO&, int)
{
    UNBUILT();
}

void CLeagueExpeditionViewUI::showInfo(const MSG_MATCH_DOMINION_INFO&, engine::Vec2)
{
    UNBUILT();
}
