/*
 * The server map's two visibility switches only run UNBUILT(). Its two create functions make no
 * object, and the refreshUI functions return 0 without using their argument.
 */
#include "base/Unbuilt.h"
#include "map/server/CServerMapEvent.h"
#include "map/server/CServerMapMainUI.h"
#include "map/server/CServerMapServer.h"

void CServerMapMainUI::setMyAttackVisible(bool)
{
    UNBUILT();
}

void CServerMapMainUI::setEnemyAttackVisible(bool)
{
    UNBUILT();
}

CServerMapServer* CServerMapServer::create(int)
{
    UNBUILT();
    // Null for each argument, so a caller must check before adding the result to a parent.
    return nullptr;
}

int CServerMapServer::refreshUI(int)
{
    UNBUILT();
    return 0;
}

CServerMapEvent* CServerMapEvent::create(int)
{
    UNBUILT();
    // Null here too: the same check is needed as for CServerMapServer.
    return nullptr;
}

int CServerMapEvent::refreshUI(int)
{
    UNBUILT();
    return 0;
}
