#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The server map panel: pages the realm's servers, switches the battle lines, and opens and closes the server map.
class CServerMapMainUI : public UnbuiltDialog<CServerMapMainUI> {
public:
    /// Each shows the indicator of one kind of line as switched on or off.
    void setMyAttackVisible(bool on);
    void setEnemyAttackVisible(bool on);
};
