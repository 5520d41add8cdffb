/*
 * Picks the function that builds a hero cell from a two-level table, list view first and hero
 * state second. The table is filled once, when the single factory is first asked for, and is only
 * read afterwards. A new cell class needs its entry here before any list can get it.
 */
#include "UI/hero/cells/HeroCellFactory.h"

#include "UI/hero/cells/NormalLockHeroCell.h"
#include "UI/hero/cells/NormalOpenHeroCell.h"
#include "UI/hero/cells/SimpleHeroHandbookCell.h"
#include "UI/hero/cells/SimpleLockHeroCell.h"
#include "UI/hero/cells/SimpleOpenHeroCell.h"

HeroCellFactory::HeroCellFactory()
    : m_creators{
          {HeroCampsiteType::Normal,
           {{HeroType::Open, &NormalOpenHeroCell::createCell},
            {HeroType::Lock, &NormalLockHeroCell::createCell},
            {HeroType::Readiness, &NormalReadinessHeroCell::createCell}}},
          {HeroCampsiteType::Simple,
           {{HeroType::Open, &SimpleOpenHeroCell::createCell},
            {HeroType::Lock, &SimpleLockHeroCell::createCell},
            {HeroType::Readiness, &SimpleReadinessHeroCell::createCell}}},
          {HeroCampsiteType::Handbook, {{HeroType::Handbook, &SimpleHeroHandbookCell::createCell}}},
      }
{}

HeroCellFactory* HeroCellFactory::singleton()
{
    static HeroCellFactory factory;
    return &factory;
}

HeroCell* HeroCellFactory::createHeroCell(HeroCampsiteType view, HeroType state)
{
    // Looking up with find leaves the table unchanged; indexing would add an empty entry for an
    // unknown pair and then call a null function.
    const auto& creators = singleton()->m_creators;
    const auto forView = creators.find(view);
    if (forView == creators.end())
        return nullptr;
    const auto creator = forView->second.find(state);
    return creator == forView->second.end() ? nullptr : creator->second();
}
