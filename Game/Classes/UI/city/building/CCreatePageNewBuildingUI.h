#pragma once

#include "config/enums/BuildingType.h"
#include "unbuilt/UnbuiltDialog.h"

/// Chooses what to build on a free slot.
class CCreatePageNewBuildingUI : public UnbuiltDialog<CCreatePageNewBuildingUI> {
public:
    struct ShowData {
        std::vector<BuildingType> types;
        int slot = 0;
        BuildingType selected = BuildingType::None;
    };

    /// Fills the whole page again.
    void refresh();
    void updateLvlList();
};
