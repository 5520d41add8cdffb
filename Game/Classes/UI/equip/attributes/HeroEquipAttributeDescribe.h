#pragma once

#include "UI/equip/attributes/EquipAttributeHeading.h"

/// The heading of a group of attribute rows that show a value and its increase.
class HeroEquipAttributeDescribe : public EquipAttributeHeading {
public:
    static HeroEquipAttributeDescribe* createCell();
};
