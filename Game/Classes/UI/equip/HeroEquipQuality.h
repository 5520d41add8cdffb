/*
 * Takes a piece's key and a hero's id, both 0 by default, and offers calls that show the outcome.
 */
#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>

/// Raises a piece's quality with materials.
class HeroEquipQuality : public UnbuiltDialog<HeroEquipQuality> {
public:
    struct ShowData {
        int32_t keyId = 0;
        int32_t heroId = 0;
    };

    void showUpgradeSuccessEffect();
    void showFalseEffect();
    void setHideReplaceVisibal();
};
