#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Composes forging scrolls from their pieces.
class HeroEquipBookComposition : public UnbuiltDialog<HeroEquipBookComposition> {
public:
    struct ShowData {
        int itemId = 0;
    };
};
