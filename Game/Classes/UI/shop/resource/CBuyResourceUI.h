#pragma once

#include "config/enums/AttributeNumber.h"
#include "unbuilt/UnbuiltDialog.h"

/// Lets the player use or buy the items that give wood, food or iron.
class CBuyResourceUI : public UnbuiltDialog<CBuyResourceUI> {
public:
    struct ShowData {
        AttributeNumber attribute;
    };
};
