#include "base/Unbuilt.h"
#include "data/league/CLeagueTechManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/league/LeagueHelpDataManager.h"

CLeagueTechManager* CLeagueTechManager::singleton()
{
    UNBUILT();
    static CLeagueTechManager instance;
    return &instance;
}

void CLeagueTechManager::initData()
{
    UNBUILT();
}

LeagueDominionDataManager* LeagueDominionDataManager::getInstance()
{
    UNBUILT();
    static LeagueDominionDataManager instance;
    return &instance;
}

void LeagueDataManager::init()
{
    UNBUILT();
}

void LeagueDataManager::OnGameReloaded()
{
    UNBUILT();
}

void LeagueDataManager::onQuickLogin()
{
    UNBUILT();
}

void LeagueDataManager::onComplete()
{
    UNBUILT();
}

void LeagueDataManager::calculateState()
{
    UNBUILT();
}

void LeagueDataManager::registerListener(const CallbackOwner*, Listener)
{
    UNBUILT();
}

bool LeagueDataManager::isSelfInLeague() const
{
    UNBUILT();
    return false;
}

int LeagueDataManager::getUnreadInvites() const
{
    UNBUILT();
    return 0;
}

int LeagueDataManager::getPendingJoinRequests() const
{
    UNBUILT();
    return 0;
}

void LeagueHelpDataManager::init()
{
    UNBUILT();
}

int LeagueHelpDataManager::getCountUnDeal() const
{
    UNBUILT();
    return 0;
}
