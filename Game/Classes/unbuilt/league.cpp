#include "base/Unbuilt.h"
#include "data/league/CLeagueTechManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/league/LeagueHelpDataManager.h"

LeagueDataManager* LeagueDataManager::getInstance()
{
    UNBUILT();
    static LeagueDataManager instance;
    return &instance;
}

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

LeagueHelpDataManager* LeagueHelpDataManager::singlton()
{
    UNBUILT();
    static LeagueHelpDataManager instance;
    return &instance;
}

LeagueDominionDataManager* LeagueDominionDataManager::getInstance()
{
    UNBUILT();
    static LeagueDominionDataManager instance;
    return &instance;
}
