#pragma once

#include "unbuilt/UnbuiltDialog.h"

struct ClientBuildingInfo;
struct LevelUpInfo;

/// Builds or upgrades one building.
class CNewBuildingDetail : public UnbuiltDialog<CNewBuildingDetail> {
public:
    struct ShowData {
        /// Whether closing goes back to the list of new buildings.
        bool reopenList = false;
        int slot = 0;
        const ClientBuildingInfo* info = nullptr;
        const LevelUpInfo* levelInfo = nullptr;
    };

    /// Reads the requirements again.
    void refresh();
};
