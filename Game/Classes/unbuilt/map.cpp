#include "net/messages/map.h"
#include "base/Unbuilt.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"

// Until the map's own handlers for these exist, the server's pushes are dropped on purpose.
void RurerevMap::ignoreUnbuiltPushes()
{
    MessageSubject& hub = *MessageSubject::singleton();
    hub.ignoreMessage<CMSG_RESPONSE_MONSTER_POS>();
}
