/*
 * Gives the marker one fixed layout, whatever index is asked for.
 */
#include "map/menu/MapTileMarker.h"

std::string MapTileMarker::getUIFilePath(int) const
{
    return "scene/map_select_tile.csb";
}
