#include "base/Unbuilt.h"
#include "data/pve/CPveManager.h"

CPveManager* CPveManager::singleton()
{
    UNBUILT();
    static CPveManager instance;
    return &instance;
}

void CPveManager::readLastPveHero()
{
    UNBUILT();
}
