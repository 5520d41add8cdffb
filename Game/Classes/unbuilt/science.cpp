#include "base/Unbuilt.h"
#include "data/science/CScienceManager.h"

CScienceManager* CScienceManager::singleton()
{
    UNBUILT();
    static CScienceManager instance;
    return &instance;
}
