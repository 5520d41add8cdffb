#pragma once

#include "map/model/MapResourceModel.h"
#include "unbuilt/UnbuiltDialog.h"

/// How the player's heroes train on a training ground, and for how long still.
class MapDetailTrainUI : public UnbuiltDialog<MapDetailTrainUI> {
public:
    struct ShowData {
        MapResourceModel::ResourceSyncInfo field;
    };
};
