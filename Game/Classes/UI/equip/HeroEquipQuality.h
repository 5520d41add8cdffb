#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Raises a piece's quality with materials.
class HeroEquipQuality : public UnbuiltDialog<HeroEquipQuality> {
public:
    void showUpgradeSuccessEffect();
    void showFalseEffect();
};
