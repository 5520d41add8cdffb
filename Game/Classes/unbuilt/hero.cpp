#include "base/Unbuilt.h"
#include "data/hero/HeroDataManager.h"

HeroDataManager* HeroDataManager::singleton()
{
    UNBUILT();
    static HeroDataManager instance;
    return &instance;
}

void HeroDataManager::registerHeroCountChanged(const CallbackOwner*, std::function<void(unsigned, unsigned)>)
{
    UNBUILT();
}

void HeroDataManager::unRegisterHeroCountChanged(const CallbackOwner*)
{
    UNBUILT();
}
