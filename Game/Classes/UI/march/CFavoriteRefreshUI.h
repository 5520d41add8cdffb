#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <string>

/// Adds a bookmark of a map tile, or renames one.
class CFavoriteRefreshUI : public UnbuiltDialog<CFavoriteRefreshUI> {
public:
    struct ShowData {
        int x = 0;
        int y = 0;
        std::string name;
        int serverId = 0;
    };
};
