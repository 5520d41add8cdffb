#pragma once

#include "UI/equip/attributes/EquipAttributeHeading.h"

/// The heading of a group of attribute rows that show one value.
class HeroEquipAttributeSecond : public EquipAttributeHeading {
public:
    static HeroEquipAttributeSecond* createCell();
};
