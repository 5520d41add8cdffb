#include "net/messages/map.h"
#include "base/Unbuilt.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/march.h"

// Until the map's own handlers for these exist, the server's pushes are dropped on purpose.
void RurerevMap::ignoreUnbuiltPushes()
{
    MessageSubject& hub = *MessageSubject::singleton();
    hub.ignoreMessage<CMSG_SYNC_MARCH>();
    hub.ignoreMessage<CMSG_SYNC_REMOVE_MARCH>();
    hub.ignoreMessage<CMSG_NOTIFY_OWNER_MARCH>();
    hub.ignoreMessage<CMSG_NOTIFY_COLLECT_INFO>();
    hub.ignoreMessage<CMSG_NOTIFY_STOP_COLLECT>();
    hub.ignoreMessage<CMSG_NOTIFY_MARCH_END>();
    hub.ignoreMessage<CMSG_DOMINION_SYNC>();
    hub.ignoreMessage<CMSG_STATION_SYNC>();
    hub.ignoreMessage<CMSG_SYNC_NAME_INFO>();
    hub.ignoreMessage<CMSG_SYNC_MARCH_ARMY_INFO>();
    hub.ignoreMessage<CMSG_SYNC_BATTLE_INFO>();
    hub.ignoreMessage<CMSG_MONSTER_DIE>();
    hub.ignoreMessage<CMSG_SYNC_OWNER_BUILDUP>();
    hub.ignoreMessage<CMSG_RESPONSE_MONSTER_POS>();
}

void RurerevMap::removeMenu()
{
    UNBUILT();
}

void RurerevMap::onShowSpaceMenu(int, int)
{
    UNBUILT();
}

void RurerevMap::onShowResourceMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowMonsterMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowCastleMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowDominionMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void RurerevMap::onShowTentMenu(engine::Node*, uint64_t)
{
    UNBUILT();
}

void CMapSwitchUI::setUIVisible(bool)
{
    UNBUILT();
}
