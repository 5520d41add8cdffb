#include "base/Unbuilt.h"
#include "data/event/CActivityManager.h"
#include "data/event/NewBieAcitveManager.h"

CActivityManager* CActivityManager::singleton()
{
    UNBUILT();
    static CActivityManager instance;
    return &instance;
}

NewBieAcitveManager* NewBieAcitveManager::singleton()
{
    UNBUILT();
    static NewBieAcitveManager instance;
    return &instance;
}
