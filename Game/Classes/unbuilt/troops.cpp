#include "base/Unbuilt.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CSacrificeManager.h"
#include "data/troops/CTrapManager.h"

CSacrificeManager* CSacrificeManager::singleton()
{
    UNBUILT();
    static CSacrificeManager instance;
    return &instance;
}

CTrapManager* CTrapManager::singleton()
{
    UNBUILT();
    static CTrapManager instance;
    return &instance;
}

CFairyManager* CFairyManager::singleton()
{
    UNBUILT();
    static CFairyManager instance;
    return &instance;
}
