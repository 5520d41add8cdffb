/*
 * Both methods only log; UNBUILT() arrives through the two dialog headers included here.
 */
#include "UI/expedition/CLeagueExpeditionUI.h"
#include "UI/expedition/CLeagueExpeditionViewUI.h"

void CLeagueExpeditionUI::onSearch()
{
    UNBUILT();
}

void CLeagueExpeditionViewUI::showInfo(const MSG_MATCH_DOMINION_INFO&, engine::Vec2)
{
    UNBUILT();
}
