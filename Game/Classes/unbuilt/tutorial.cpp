#include "base/Unbuilt.h"
#include "tutorial/CTutorialManager.h"

CTutorialManager* CTutorialManager::singleton()
{
    UNBUILT();
    static CTutorialManager instance;
    return &instance;
}

bool CTutorialManager::isInTutorial() const
{
    UNBUILT();
    return false;
}
