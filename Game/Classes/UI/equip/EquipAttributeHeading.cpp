/*
 * Writes attribute group headings into a label that the caller passes in. The exclusive heading
 * takes a hero's name, found through the hero table and then the text table; other headings are
 * shown by their text id alone.
 */
#include "UI/equip/EquipAttributeHeading.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/hero/HeroConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

// An unknown hero gives an empty string, so the heading still appears, without a name.
SSString heroName(int heroId)
{
    const HeroCfgInfo* const hero = HeroConfig::singleton()->getHeroCfgInfoByID(heroId);
    return hero ? TextConfigManager::singleton()->getText(hero->Name) : SSString();
}

} // namespace

void showEquipAttributeHeading(engine::Text* label, const std::string& textId, int heroId)
{
    if (!label)
        return;
    if (textId == kExclusiveHeading)
        setText(label, textId, heroName(heroId));
    else
        setText(label, textId);
}

void showOtherHerosExclusiveHeading(engine::Text* label, int heroId)
{
    // The finished exclusive heading, name included, becomes the argument of the outer text.
    if (label && HeroConfig::singleton()->getHeroCfgInfoByID(heroId))
        setText(label, "equiphandbook_equipcue_basetype_nonact", tableText(kExclusiveHeading, heroName(heroId)));
}
