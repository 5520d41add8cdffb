/*
 * Creates the heading cell of the one-value lists and leaves the wording of its label to the
 * shared heading functions.
 */
#include "UI/equip/HeroEquipAttributeSecond.h"

#include "Engine/widgets/Text.h"
#include "UI/equip/EquipAttributeHeading.h"

HeroEquipAttributeSecond* HeroEquipAttributeSecond::createCell()
{
    return createFromFile<HeroEquipAttributeSecond>("ui/hero_interface_equipment_compared_list_1.csb");
}

void HeroEquipAttributeSecond::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextAttributes, "m_pTextAttributes");
}

void HeroEquipAttributeSecond::initData(const std::string& textId, int heroId)
{
    showEquipAttributeHeading(m_pTextAttributes, textId, heroId);
}

void HeroEquipAttributeSecond::setOnlyHeroColor(int heroId)
{
    // Writes to the same label as initData, so calling initData afterwards would undo the mark.
    showOtherHerosExclusiveHeading(m_pTextAttributes, heroId);
}
