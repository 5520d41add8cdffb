/*
 * Supplies only the layout; binding and text come from the base class.
 */
#include "UI/equip/attributes/HeroEquipAttributeDescribe.h"

HeroEquipAttributeDescribe* HeroEquipAttributeDescribe::createCell()
{
    return createFromFile<HeroEquipAttributeDescribe>("ui/hero_interface_equipment_list_10_list_2.csb");
}
