/*
 * Differs from its base class only in the layout it loads.
 */
#include "UI/equip/attributes/HeroEquipAttributeSecond.h"

HeroEquipAttributeSecond* HeroEquipAttributeSecond::createCell()
{
    return createFromFile<HeroEquipAttributeSecond>("ui/hero_interface_equipment_compared_list_1.csb");
}
