#pragma once

#include "unbuilt/UnbuiltDialog.h"

struct ClientBuildingInfo;

/// The research tree.
class CScienceMainUI : public UnbuiltDialog<CScienceMainUI> {
public:
    struct ShowData {
        int slot = 0;
        const ClientBuildingInfo* info = nullptr;
    };
};
