#pragma once

#include "config/enums/BuildingOpearteType.h"
#include "unbuilt/UnbuiltDialog.h"

struct ClientBuildingInfo;

/// What a building's level gives.
class CBuildingDetailInfo : public UnbuiltDialog<CBuildingDetailInfo> {
public:
    struct ShowData {
        int slot = 0;
        const ClientBuildingInfo* info = nullptr;
        /// The operation that opened the dialog; it picks the content.
        BuildingOpearteType kind = OPERATE_NONE;
    };
};
