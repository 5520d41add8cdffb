#include "base/Unbuilt.h"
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
