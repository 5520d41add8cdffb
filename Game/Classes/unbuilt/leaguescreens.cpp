#include "UI/league/LeagueMsgCell.h"
#include "UI/league/LeagueScrollMsgUI.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "base/Unbuilt.h"

void LeagueScrollMsgUI::onAddData()
{
    UNBUILT();
}

void LeagueDominionInfoUI::ShowDominionUpgradeOrSpeedUpUI(const Dominion&)
{
    UNBUILT();
}

bool getTextInfo(const LeagueLatestInfo&, TextInfo*, LeagueMsgCell*)
{
    UNBUILT();
    return false;
}

void LeagueMemberUI::showPendingMemberOnly()
{
    UNBUILT();
}
