#pragma once

#include "map/model/MapBaseModel.h"

#include <cstdint>

/// A harbor of the world map, from which expeditions sail. The map writes its record in after making it.
class CHarborModel : public MapBaseModel {
public:
    using MapBaseModel::MapBaseModel;

    uint64_t objectId = 0;
    uint32_t harborId = 0;
    std::string text;

    std::string getUIFilePath(int layoutIndex) const override;
    void onNodeLoaded(engine::Node* node) override;
};
