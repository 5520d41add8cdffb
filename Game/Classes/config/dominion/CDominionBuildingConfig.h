#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// One army of a territory's own garrison. The file gives twelve numbers: `heroId`, then the rest in
/// this order, with the amount only once.
struct DominionHeroInfo {
    int fightHeroId = 0;
    int level = 0;
    uint8_t star = 0;
    uint8_t skillLevel = 0;
    /// Before the building's effects.
    int maxAmount = 0;
    int soldierId = 0;
    int soldierLevel = 0;
    int amount = 0;
    std::array<int, 4> armySkillLevels{};
    /// The hero that the screens show; never 0.
    int heroId = 0;
};

struct DominionBuidlingLevelUpConfig {
    /// A garrison army's capacity at this level.
    int calcDominionMaxArmyAmount(int base) const;

    int Lv = 0;
    int Time = 0;
    int Range = 0;
    NumberValue Resource{};
    /// Buff-effect ids.
    std::vector<int> Wealth;
    /// How many heroes may defend.
    int DefendHero = 0;
    int ShieldCost = 500;
    std::vector<DominionHeroInfo> Hero;
};

struct DominionBuildingConfig {
    int BuildID = 0;
    std::string Tid;
    std::string Info;
    std::string Icon;
    /// The garrison while no player defends it.
    std::vector<DominionHeroInfo> NoHero;
    std::vector<DominionBuidlingLevelUpConfig> levels;
};

/// The buildings that stand in each territory.
class CDominionBuildingConfig : public Table<CDominionBuildingConfig> {
public:
    using Buildings = std::map<int, DominionBuildingConfig>;

    CDominionBuildingConfig() { init(); }

    const Buildings* getAllBuildByDominion(int dominionId) const { return findRow(m_dominions, dominionId); }
    int getBuildingNum(int dominionId) const
    {
        return static_cast<int>(findRowOrEmpty(m_dominions, dominionId).size());
    }
    const DominionBuildingConfig* getBuildingConifig(int dominionId, int buildingId) const;
    /// The territory's first building, whose level is the territory's; 0 for a territory without buildings.
    int getLowestBuildingId(int dominionId) const
    {
        const Buildings* buildings = getAllBuildByDominion(dominionId);
        return buildings && !buildings->empty() ? buildings->begin()->first : 0;
    }
    const DominionBuidlingLevelUpConfig* getBuildingLvlUpConfig(int dominionId, int buildingId, int level) const;

private:
    void init();

    std::map<int, Buildings> m_dominions;
};
