#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Raises a piece's level.
class HeroEquipLvUp : public UnbuiltDialog<HeroEquipLvUp> {
public:
    void showUpgradeEffect();
};
