#pragma once

#include "map/model/MapBaseModel.h"

/// The light on an empty tile whose menu is open. The map makes one and moves it from tile to tile.
class MapTileMarker : public MapBaseModel {
public:
    using MapBaseModel::MapBaseModel;

    std::string getUIFilePath(int layoutIndex) const override;
};
