/*
 * Creates a heading cell from its layout file and hands its one label to the shared heading
 * functions.
 */
#include "UI/equip/HeroEquipAttributeDescribe.h"

#include "Engine/widgets/Text.h"
#include "UI/equip/EquipAttributeHeading.h"

HeroEquipAttributeDescribe* HeroEquipAttributeDescribe::createCell()
{
    return createFromFile<HeroEquipAttributeDescribe>("ui/hero_interface_equipment_list_10_list_2.csb");
}

void HeroEquipAttributeDescribe::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextAttributes, "m_pTextAttributes");
}

void HeroEquipAttributeDescribe::initData(const std::string& textId, int heroId)
{
    showEquipAttributeHeading(m_pTextAttributes, textId, heroId);
}

void HeroEquipAttributeDescribe::setOnlyHeroColor(int heroId)
{
    // Overwrites what initData wrote, so it has to be called second; an unknown hero leaves the
    // earlier text.
    showOtherHerosExclusiveHeading(m_pTextAttributes, heroId);
}
