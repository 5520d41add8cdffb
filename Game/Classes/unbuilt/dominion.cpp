#include "base/Unbuilt.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/dominion/DominionInfomationManager.h"

CWorldTrendManager* CWorldTrendManager::singleton()
{
    UNBUILT();
    static CWorldTrendManager instance;
    return &instance;
}

FightResultType CWorldTrendManager::getFightType() const
{
    UNBUILT();
    return FightResultType::Campaign;
}

int CWorldTrendManager::getLoseJumpIndex() const
{
    UNBUILT();
    return 0;
}

void CWorldTrendManager::setLoseJumpIndex(int)
{
    UNBUILT();
}

void CWorldTrendManager::dealLoseLogic()
{
    UNBUILT();
}

DominionInfomationManager* DominionInfomationManager::singleton()
{
    UNBUILT();
    static DominionInfomationManager instance;
    return &instance;
}

CDominionMemberManager* CDominionMemberManager::singleton()
{
    UNBUILT();
    static CDominionMemberManager instance;
    return &instance;
}
