#include "net/messages/map.h"
#include "base/Unbuilt.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/march.h"

// Until the map's own handlers for these exist, the server's pushes are dropped on purpose.
void RurerevMap::ignoreUnbuiltPushes()
{
    MessageSubject& hub = *MessageSubject::singleton();
    hub.ignoreMessage<CMSG_SYNC_NAME_INFO>();
    hub.ignoreMessage<CMSG_SYNC_MARCH_ARMY_INFO>();
    hub.ignoreMessage<CMSG_RESPONSE_MONSTER_POS>();
}
