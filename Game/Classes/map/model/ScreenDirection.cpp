/*
 * Projects the tile origin and a point one tile away along the angle, then measures the screen
 * angle between them.
 */
#include "map/model/ScreenDirection.h"

#include "map/world/RurerevMap.h"

#include <cmath>

float screenDirection(float tileAngle)
{
    const RurerevMap& map = *RurerevMap::getInstance();
    const engine::Vec2 origin = map.convertTileCoordToNodeCoord({0, 0});
    const engine::Vec2 towards = map.convertTileCoordToNodeCoord({std::cos(tileAngle), std::sin(tileAngle)});
    return std::atan2(towards.y - origin.y, towards.x - origin.x);
}
