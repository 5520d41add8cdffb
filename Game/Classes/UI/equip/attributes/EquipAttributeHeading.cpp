/*
 * Holds the label and the wording that the heading cells derived from it share. initData writes
 * the heading, and setOnlyHeroColor may then replace it with the form for another hero's piece, so
 * the two are called in that order.
 */
#include "UI/equip/attributes/EquipAttributeHeading.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/hero/HeroConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

// Empty for a hero that the table lacks; initData then still shows the exclusive heading, without
// a name.
SSString heroName(int heroId)
{
    const HeroCfgInfo* const hero = HeroConfig::singleton()->getHeroCfgInfoByID(heroId);
    return hero ? TextConfigManager::singleton()->getText(hero->Name) : SSString();
}

} // namespace

void EquipAttributeHeading::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextAttributes, "m_pTextAttributes");
}

void EquipAttributeHeading::initData(const std::string& textId, int heroId)
{
    if (!m_pTextAttributes)
        return;
    if (textId == kExclusiveHeading)
        setText(m_pTextAttributes, textId, heroName(heroId));
    else
        setText(m_pTextAttributes, textId);
}

void EquipAttributeHeading::setOnlyHeroColor(int heroId)
{
    // The hero is checked first, so the heading from initData stays when there is no name to show.
    if (m_pTextAttributes && HeroConfig::singleton()->getHeroCfgInfoByID(heroId))
        setText(m_pTextAttributes, "equiphandbook_equipcue_basetype_nonact",
                tableText(kExclusiveHeading, heroName(heroId)));
}
