/*
 * Both accessors run UNBUILT() on each call, then return the address of a function-local static
 * that is constructed on the first call.
 */
#include "base/Unbuilt.h"
#include "data/march/CFavoriteManager.h"
#include "data/march/HeroQueueDataManager.h"

CFavoriteManager* CFavoriteManager::singleton()
{
    UNBUILT();
    static CFavoriteManager instance;
    return &instance;
}

HeroQueueDataManager* HeroQueueDataManager::singleton()
{
    UNBUILT();
    static HeroQueueDataManager instance;
    return &instance;
}
