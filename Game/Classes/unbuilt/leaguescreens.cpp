/*
 * The upgrade request logs through UNBUILT() and ignores the dominion.
 */
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "base/Unbuilt.h"

void LeagueDominionInfoUI::ShowDominionUpgradeOrSpeedUpUI(const Dominion&)
{
    UNBUILT();
}
