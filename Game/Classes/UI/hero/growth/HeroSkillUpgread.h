#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Feeds skill-experience items and spare soul chips to one hero's skill, with a preview of the level they reach.
class HeroSkillUpgread : public UnbuiltDialog<HeroSkillUpgread> {
public:
    struct ShowData {
        int heroId = 0;
    };
};
