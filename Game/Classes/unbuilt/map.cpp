#include "base/Unbuilt.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"

RurerevMap* RurerevMap::getInstance()
{
    UNBUILT();
    static RurerevMap instance;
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
