#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Moves the player's castle to another server.
class CServerMigrationUI : public UnbuiltDialog<CServerMigrationUI> {
public:
    struct ShowData {
        int serverId = 0;
    };
};
