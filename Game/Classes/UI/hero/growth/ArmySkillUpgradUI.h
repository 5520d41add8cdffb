#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Raises one skill of a hero's soldiers by one level.
class ArmySkillUpgradUI : public UnbuiltDialog<ArmySkillUpgradUI> {
public:
    struct ShowData {
        int heroId = 0;
        int skillId = 0;
        /// The skill's level as the opener showed it.
        int level = 0;
    };
};
