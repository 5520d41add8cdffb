#include "base/Unbuilt.h"
#include "data/defence/CCityDurableManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/defence/CWatchTowerManager.h"

CWatchTowerManager* CWatchTowerManager::singleton()
{
    UNBUILT();
    static CWatchTowerManager instance;
    return &instance;
}

CCityDurableManager* CCityDurableManager::singleton()
{
    UNBUILT();
    static CCityDurableManager instance;
    return &instance;
}

CCityPlusManager* CCityPlusManager::singleton()
{
    UNBUILT();
    static CCityPlusManager instance;
    return &instance;
}
