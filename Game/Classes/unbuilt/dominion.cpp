#include "base/Unbuilt.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/dominion/DominionInfomationManager.h"

DominionInfomationManager* DominionInfomationManager::singleton()
{
    UNBUILT();
    static DominionInfomationManager instance;
    return &instance;
}

CDominionMemberManager* CDominionMemberManager::singleton()
{
    UNBUILT();
    static CDominionMemberManager instance;
    return &instance;
}
