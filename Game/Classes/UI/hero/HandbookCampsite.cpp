/*
 * Shows the heroes' tiles in the order that the sort by star returns, with their number in one
 * label. Binding creates the table and saves the label's wording, and initData relies on both.
 */
#include "UI/hero/HandbookCampsite.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "data/hero/HeroDataManager.h"

void HandbookCampsite::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (const char* caption : {"m_pTextBuilding_info", "m_pText_All_hero"})
        fillText(find.get<engine::Text>(caption));
    m_countTextId = findSavedText(find, m_pText_All_hero_num, "m_pText_All_hero_num");
    m_tiles.create(find.get<engine::Node>("m_pList"));
}

void HandbookCampsite::initData()
{
    m_tiles.setHeroes(HeroDataManager::singleton()->getAllHeroIDSortByStar(), HeroCampsiteType::Handbook,
                      HeroType::Handbook);
    // Counts what the table holds, so setHeroes has to come first.
    setText(m_pText_All_hero_num, m_countTextId, m_tiles.heroIds().size());
}
