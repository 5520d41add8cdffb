#pragma once

#include "unbuilt/UnbuiltDialog.h"

struct ClientBuildingInfo;

/// The town hall's overview of the city.
class CHomeTownInfoUI : public UnbuiltDialog<CHomeTownInfoUI> {
public:
    struct ShowData {
        int slot = 0;
        const ClientBuildingInfo* info = nullptr;
    };
};
