#include "UI/march/HeroTeamPicker.h"

#include "Engine/widgets/ListView.h"
#include "data/hero/HeroDataManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

const ClientHeroInfo* heldHero(int heroId)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    return hero && hero->isOwned ? hero : nullptr;
}

TeamTap toggleTeamHero(std::vector<int>& team, int heroId, int limit)
{
    if (const auto found = std::ranges::find(team, heroId); found != team.end()) {
        team.erase(found);
        return TeamTap::Removed;
    }
    if (static_cast<int>(team.size()) >= limit)
        return TeamTap::Full;
    team.push_back(heroId);
    return TeamTap::Added;
}

void HeroTeamLists::bind(const Finder& find)
{
    for (int list = 1; list <= 4; ++list) {
        auto* const view = find.get<engine::ListView>("m_pListView_" + std::to_string(list));
        if (view)
            m_lists[std::atoi(view->getCustomProperty().c_str())] = view;
    }
}

bool HeroTeamLists::fill(const std::function<bool(const ClientHeroInfo&)>& listed, const OnHero& onClicked)
{
    for (const auto& [type, list] : m_lists)
        list->removeAllItems();
    bool any = false;
    HeroDataManager* const heroes = HeroDataManager::singleton();
    for (const int heroId : heroes->getHeroIDSortByLevel()) {
        const ClientHeroInfo* const hero = heldHero(heroId);
        if (!hero || !listed(*hero))
            continue;
        const auto list = m_lists.find(hero->getSoldierInfo()->armyType);
        if (list == m_lists.end())
            continue;
        HeroQueueInfoCell* const cell = HeroQueueInfoCell::create();
        cell->setClickedCallback(onClicked);
        heroes->registerHeroDataChangedCallback(cell,
                                                [cell](const std::vector<int>& ids) { cell->onHeroDataChanged(ids); });
        cell->setHeroID(heroId);
        cell->setSelected(false);
        cell->setIsInOtherQueue(false);
        list->second->pushBackItem(cell);
        any = true;
    }
    return any;
}

void HeroTeamLists::forEachCell(const std::function<void(HeroQueueInfoCell&)>& visit) const
{
    for (const auto& [type, list] : m_lists)
        for (const engine::Ref<engine::Node>& item : list->getItems())
            if (auto* const cell = dynamic_cast<HeroQueueInfoCell*>(item.get()))
                visit(*cell);
}

void HeroTeamLists::markChosen(const std::vector<int>& team) const
{
    forEachCell(
        [&](HeroQueueInfoCell& cell) { cell.setSelected(std::ranges::find(team, cell.getHeroID()) != team.end()); });
}

HeroQueueInfoCell& teamSlotCell(engine::Node& panel, HeroQueueInfoCell*& cell, const HeroTeamLists::OnHero& onClicked)
{
    if (!cell) {
        cell = HeroQueueInfoCell::create();
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition((panel.getContentSize() / 2).toVec2());
        cell->setClickedCallback(onClicked);
        panel.addChild(cell);
    }
    return *cell;
}
