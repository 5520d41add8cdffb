/*
 * Turns the rally's players into rows by army place and opens the bringers of a tapped hero. The
 * dialog keeps its own copy of the players, and an index from hero id to references into that
 * copy. The index feeds both the counts in the rows and the lookup on a tap, so the two agree.
 */
#include "UI/pve/PvpStanceUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/pve/PvpStanceFullInfoUI.h"
#include "UI/pve/PvpStanceUICell.h"
#include "config/troop/SoldierConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

void PvpStanceUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListViewAll, "m_pListViewAll");
    fillText(find.get<engine::Text>("Text_43"));
    fillText(find.get<engine::Text>("Text_42"));
}

void PvpStanceUI::initData(const ShowData& data)
{
    m_players.clear();
    m_heroPlayers.clear();
    setShowHero(data.players);
}

void PvpStanceUI::setShowHero(const Players& players)
{
    // The copy has to be in place before the index is built, since the index refers to its
    // elements; replacing the players calls for a rebuild.
    m_players = players;
    _setHeroInfo();
}

void PvpStanceUI::_setHeroInfo()
{
    if (!m_pListViewAll)
        return;
    m_heroPlayers.clear();
    for (const SLeagueBattlePlayerInfo& player : m_players)
        for (const SMarchArmyInfo& hero : player.heroes)
            m_heroPlayers[static_cast<int>(hero.heroId)].push_back(std::cref(player));

    std::map<int, PvpStanceUICell::HeroCounts> byPlace;
    for (const auto& [heroId, players] : m_heroPlayers)
        if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId))
            byPlace[hero->getSoldierInfo()->place].emplace_back(heroId, static_cast<int>(players.size()));
    // Indexing adds an empty entry for a place nobody fills and leaves filled ones untouched, so
    // the row still appears.
    for (const auto& [place, soldier] : SoldierConfig::singleton()->getSoldiersByPlace())
        byPlace[place];

    m_pListViewAll->removeAllItems();
    for (const auto& [place, heroes] : byPlace) {
        PvpStanceUICell* row = PvpStanceUICell::create();
        if (!row)
            continue;
        row->setHeroList(place, heroes);
        row->onSetCellClickedCallback([this](int heroId) { onHeroCellClicked(heroId); });
        m_pListViewAll->pushBackItem(row);
    }
}

void PvpStanceUI::onHeroCellClicked(int heroId)
{
    const auto players = m_heroPlayers.find(heroId);
    if (players == m_heroPlayers.end())
        return;
    // The references are resolved into full copies, so the opened dialog doesn't depend on this
    // one's player list.
    PvpStanceFullInfoUI::Players bringers(players->second.begin(), players->second.end());
    PvpStanceFullInfoUI::showUI(false, {.heroId = heroId, .players = std::move(bringers)});
}
