#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Raises the level of a hero's soldiers by one.
class ArmyUpgradUI : public UnbuiltDialog<ArmyUpgradUI> {
public:
    struct ShowData {
        int heroId = 0;
    };
};
