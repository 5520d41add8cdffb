#pragma once

#include "map/march/ModelMarchInfo.h"
#include "unbuilt/UnbuiltDialog.h"

/// Shows one march or the armies of a tent: its target, leader, time left and every player's heroes.
class MarchInfoUI : public UnbuiltDialog<MarchInfoUI> {
public:
    struct ShowData {
        ModelMarchInfo march;
    };
};
