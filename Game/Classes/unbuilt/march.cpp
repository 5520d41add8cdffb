#include "base/Unbuilt.h"
#include "data/march/CFavoriteManager.h"

CFavoriteManager* CFavoriteManager::singleton()
{
    UNBUILT();
    static CFavoriteManager instance;
    return &instance;
}
