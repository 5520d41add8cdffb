/*
 * Fills one line of an office's effects, a name beside a value. The text ids come from the layout
 * on the first binding, and showInfo formats into them each time it is called.
 */
#include "UI/dominion/offices/CDominionPlaceEffectUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/text/TextConfigManager.h"

CDominionPlaceEffectUI* CDominionPlaceEffectUI::create()
{
    return createFromFile<CDominionPlaceEffectUI>("ui/guild_placeinfo_cell_4.csb");
}

IBaseUIComponent* CDominionPlaceEffectUI::createCloneInstance() const
{
    // The clone starts with blank fields and is handed to the release pool, so a caller that keeps
    // it must retain it or add it to a parent.
    auto* clone = new CDominionPlaceEffectUI;
    engine::ReleasePool::add(clone);
    return clone;
}

void CDominionPlaceEffectUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextEffect, "m_pTextEffect");
    find(m_pTextEffect_value, "m_pTextEffect_value");
    find(m_pImageBg, "m_pImageBg");
    // A clone is bound again from the texts the template shows, so the ids are kept only from the layout.
    if (m_effectTextId.empty())
        m_effectTextId = ownTextId(m_pTextEffect);
    if (m_valueTextId.empty())
        m_valueTextId = ownTextId(m_pTextEffect_value);
}

void CDominionPlaceEffectUI::showInfo(const std::string& nameTextId, const std::string& valueText, int index)
{
    // Indexes 0, 2 and 4 show the background, 1 and 3 go without.
    safeVisible(m_pImageBg, index % 2 == 0);
    setStyledText(m_pTextEffect, TextConfigManager::singleton()->getConfig(m_effectTextId.AsStdString()),
                  tableText(nameTextId));
    setText(m_pTextEffect_value, m_valueTextId, valueText);
}
