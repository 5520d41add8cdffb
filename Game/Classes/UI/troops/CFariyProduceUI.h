#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Trains troops.
class CFariyProduceUI : public UnbuiltDialog<CFariyProduceUI> {
public:
    struct ShowData {
        int slot = 0;
        int troopKind = 0;
    };

    void refreshData();
    void initControls() override;
};
