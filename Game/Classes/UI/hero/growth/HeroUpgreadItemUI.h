#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Feeds experience items from the bag to one hero, with a preview of the level they reach.
class HeroUpgreadItemUI : public UnbuiltDialog<HeroUpgreadItemUI> {
public:
    struct ShowData {
        int heroId = 0;
    };
};
