#pragma once

#include "UI/hero/cells/HeroCell.h"

#include <map>

/// Makes the hero cell of a list view and a hero state. Pairs without a cell class, such as a handbook view of an
/// owned hero, give null.
class HeroCellFactory {
public:
    using Create = HeroCell* (*)();

    static HeroCellFactory* singleton();
    /// A new, bound cell for the caller to add to a parent; null for a pair without a class or a layout that fails.
    static HeroCell* createHeroCell(HeroCampsiteType view, HeroType state);

private:
    HeroCellFactory();

    std::map<HeroCampsiteType, std::map<HeroType, Create>> m_creators;
};
