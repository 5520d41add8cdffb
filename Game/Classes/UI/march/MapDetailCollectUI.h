#pragma once

#include "map/model/MapResourceModel.h"
#include "unbuilt/UnbuiltDialog.h"

/// What the player's gatherers on a field have gathered and still will.
class MapDetailCollectUI : public UnbuiltDialog<MapDetailCollectUI> {
public:
    struct ShowData {
        MapResourceModel::ResourceSyncInfo field;
    };
};
