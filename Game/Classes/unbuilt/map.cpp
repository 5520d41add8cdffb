#include "net/messages/map.h"
#include "base/Unbuilt.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/march.h"

namespace {

/// Until the map's own handlers exist, the server's map pushes are dropped on purpose.
void ignoreMapPushes()
{
    MessageSubject& hub = *MessageSubject::singleton();
    hub.ignoreMessage<CMSG_SYNC_MARCH>();
    hub.ignoreMessage<CMSG_SYNC_REMOVE_MARCH>();
    hub.ignoreMessage<CMSG_NOTIFY_OWNER_MARCH>();
    hub.ignoreMessage<CMSG_CASTLE_SYNC>();
    hub.ignoreMessage<CMSG_MONSTER_SYNC>();
    hub.ignoreMessage<CMSG_RESOURCE_SYNC>();
    hub.ignoreMessage<CMSG_OBJECT_LEAVE_SCENE>();
    hub.ignoreMessage<CMSG_QUERY_MAP_RESULT>();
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

} // namespace

RurerevMap* RurerevMap::getInstance()
{
    UNBUILT();
    static RurerevMap instance;
    static const bool ignoring = (ignoreMapPushes(), true);
    (void)ignoring;
    return &instance;
}

void RurerevMap::preload()
{
    UNBUILT();
}

engine::Vec2 RurerevMap::getSelfPos()
{
    UNBUILT();
    return {};
}

bool RurerevMap::isVisible() const
{
    UNBUILT();
    return false;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the built map will keep both
void RurerevMap::enterBigMap(std::function<void()>, std::function<void()>)
{
    UNBUILT();
}

void RurerevMap::close()
{
    UNBUILT();
}

void RurerevMap::onLeaveScroll()
{
    UNBUILT();
}

engine::Vec2 RurerevMap::convertTileCoordToNodeCoord(engine::Vec2) const
{
    UNBUILT();
    return {};
}

engine::Vec2 RurerevMap::convertNodeCoordToTileCoord(engine::Vec2) const
{
    UNBUILT();
    return {};
}

bool RurerevMap::checkAreaPlacable(uint64_t, int, int, int, int) const
{
    UNBUILT();
    return false;
}

bool RurerevMap::checkPlacable(uint64_t, int, int) const
{
    UNBUILT();
    return false;
}

bool RurerevMap::isSelfServer() const
{
    UNBUILT();
    return true;
}

void RurerevMap::removeMenu()
{
    UNBUILT();
}

void CMapSwitchUI::setUIVisible(bool)
{
    UNBUILT();
}
