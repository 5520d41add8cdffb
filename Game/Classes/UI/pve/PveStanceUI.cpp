/*
 * Groups a line-up by army place and shows one row per place. The ids are first counted, then
 * sorted into places through their hero records, and each group is handed to a row cell. Both
 * groupings are ordered maps, which fixes the order of the rows and of the ids inside them.
 */
#include "UI/pve/PveStanceUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/pve/PveStanceUICell.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

#include <map>

void PveStanceUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    fillText(find.get<engine::Text>("Text_42"));
    fillText(find.get<engine::Text>("Text_43"));
    find(m_pListViewAll, "m_pListViewAll");
}

void PveStanceUI::initData(const ShowData& data)
{
    if (m_pListViewAll)
        m_pListViewAll->removeAllItems();
    setShowHero(data.heroIds);
}

void PveStanceUI::setShowHero(const std::vector<int>& heroIds)
{
    if (!m_pListViewAll)
        return;
    // Ids 7, 3, 7 become 3 once and 7 twice.
    std::map<int, int> counts;
    for (const int id : heroIds)
        ++counts[id];
    std::map<int, PveStanceUICell::HeroCounts> byPlace;
    // The place is read from the hero's record, so an id without one appears in no row.
    for (const auto& [id, count] : counts)
        if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(id))
            byPlace[hero->getSoldierInfo()->place].emplace_back(id, count);
    m_pListViewAll->removeAllItems();
    for (const auto& [place, heroes] : byPlace) {
        PveStanceUICell* row = PveStanceUICell::create();
        if (!row)
            continue;
        row->setHeroList(place, heroes);
        m_pListViewAll->pushBackItem(row);
    }
}
