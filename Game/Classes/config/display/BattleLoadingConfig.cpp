/*
 * Loads the heroes of the loading screen and the time each one stays, then picks one at random on
 * request.
 */
#include "config/display/BattleLoadingConfig.h"

#include "config/TableReader.h"

#include <cstdlib>

void BattleLoadingConfig::loadConfig()
{
    const TableFile file("resource/xml/battle_loading.xml");
    const TableRow section = file.root().child("hero_info");
    section.read("keeptime", keeptime);
    for (const TableRow row : section.children("hero")) {
        HeroInfo hero;
        // A hero counts only with both attributes; a row lacking either is dropped.
        if (row.read("id", hero.id) && row.read("lv", hero.lv)) {
            m_heroes.push_back(hero);
        }
    }
}

const BattleLoadingConfig::HeroInfo* BattleLoadingConfig::getHeroInfoRandomly() const
{
    // The empty check also prevents a modulo by zero. With 3 heroes, a random 7 picks index 1.
    return m_heroes.empty() ? nullptr : &m_heroes[std::rand() % m_heroes.size()];
}
