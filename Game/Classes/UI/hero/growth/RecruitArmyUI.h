#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Fills a hero's soldiers up toward its maximum, or dismisses some of them.
class RecruitArmyUI : public UnbuiltDialog<RecruitArmyUI> {
public:
    struct ShowData {
        int heroId = 0;
    };
};
