#include "base/Unbuilt.h"
#include "data/mail/CBattleReport.h"
#include "data/mail/CMailManager.h"

CMailManager* CMailManager::singleton()
{
    UNBUILT();
    static CMailManager instance;
    return &instance;
}

void CMailManager::loadLocalData()
{
    UNBUILT();
}

CBattleReport* CBattleReport::singleton()
{
    UNBUILT();
    static CBattleReport instance;
    return &instance;
}
