#include "base/Unbuilt.h"
#include "data/hero/HeroDataManager.h"

HeroDataManager* HeroDataManager::singleton()
{
    UNBUILT();
    static HeroDataManager instance;
    return &instance;
}
