#pragma once

#include "config/enums/ScienceType.h"
#include "unbuilt/UnbuiltDialog.h"

struct ClientBuildingInfo;

/// The research tree.
class CScienceMainUI : public UnbuiltDialog<CScienceMainUI> {
public:
    struct ShowData {
        int slot = 0;
        const ClientBuildingInfo* info = nullptr;
    };

    /// Shows a category.
    void onClickScienceType(ScienceType type);
};
