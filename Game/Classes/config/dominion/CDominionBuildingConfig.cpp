/*
 * Builds a tree of territories, their buildings and the levels of each building, and answers
 * look-ups by walking down it. init reads the file, readBuilding makes one building with its
 * levels, and readGarrison serves both the undefended garrison of a building and the garrison of a
 * level. The capacity calculation isn't done at load time: it looks up the level's buff effects
 * when it is called.
 */
#include "config/dominion/CDominionBuildingConfig.h"

#include "base/Saturate.h"
#include "config/TableReader.h"
#include "config/buff/CBuffEffect.h"

namespace {

constexpr size_t kNumbersPerHero = 12;
// An effect value of 10000 adds the whole base once more.
constexpr float kRateUnit = 10000;

std::vector<DominionHeroInfo> readGarrison(TableRow row, const char* name)
{
    std::vector<DominionHeroInfo> garrison;
    for (std::vector<int>& numbers : row.groups(name)) {
        // Pads a short group with zeros and cuts a long one, so the indexes up to 11 below exist.
        // The group 7, 70, 5 becomes hero 7 with fightHeroId 70, level 5 and zeros for the rest.
        numbers.resize(kNumbersPerHero);
        // A zero hero id marks an unused slot; an empty group ends here too, through the padding.
        if (numbers[0] == 0) {
            continue;
        }
        garrison.push_back({.fightHeroId = numbers[1],
                            .level = numbers[2],
                            .star = static_cast<uint8_t>(numbers[3]),
                            .skillLevel = static_cast<uint8_t>(numbers[4]),
                            .maxAmount = numbers[7],
                            .soldierId = numbers[5],
                            .soldierLevel = numbers[6],
                            .amount = numbers[7],
                            .armySkillLevels = {numbers[8], numbers[9], numbers[10], numbers[11]},
                            .heroId = numbers[0]});
    }
    return garrison;
}

DominionBuildingConfig readBuilding(TableRow row)
{
    DominionBuildingConfig building;
    row.read("BuildID", building.BuildID);
    row.read("Tid", building.Tid);
    row.read("Info", building.Info);
    row.read("Icon", building.Icon);
    building.NoHero = readGarrison(row, "NoHero");
    for (const TableRow levelRow : row.children()) {
        // Each level starts from the struct's defaults, not from the level before, so one without
        // ShieldCost has 500.
        DominionBuidlingLevelUpConfig& level = building.levels.emplace_back();
        levelRow.read("Lv", level.Lv);
        levelRow.read("Time", level.Time);
        levelRow.read("Range", level.Range);
        levelRow.read("Resource", level.Resource);
        levelRow.read("Wealth", level.Wealth);
        levelRow.read("DefendHero", level.DefendHero);
        levelRow.read("ShieldCost", level.ShieldCost);
        level.Hero = readGarrison(levelRow, "Hero");
    }
    return building;
}

} // namespace

int DominionBuidlingLevelUpConfig::calcDominionMaxArmyAmount(int base) const
{
    // The rates are summed before they are applied, not compounded: values of 2500 and 5000 make
    // the factor 1.75, and a base of 2000 becomes 3500. Unknown ids and effects of other types add
    // nothing.
    float factor = 1;
    for (const int id : Wealth) {
        const Buff_Effect_Data* effect = CBuffEffect::singleton()->getBuffEffectData(id);
        if (effect && effect->Type == EffectType::GarrisonCapacity) {
            factor += static_cast<float>(effect->Value) / kRateUnit;
        }
    }
    return saturate<int>(static_cast<float>(base) * factor);
}

void CDominionBuildingConfig::init()
{
    const TableFile file("resource/xml/dominion_build.xml");
    for (const TableRow dominion : file.root().childrenFrom("Dominion")) {
        Buildings buildings;
        for (const TableRow row : dominion.children()) {
            // The first of two buildings with the same BuildID is kept; the same holds for
            // territories below.
            buildings.try_emplace(row.integer("BuildID"), readBuilding(row));
        }
        m_dominions.try_emplace(dominion.integer("ID"), std::move(buildings));
    }
}

const DominionBuildingConfig* CDominionBuildingConfig::getBuildingConifig(int dominionId, int buildingId) const
{
    // An unknown territory is searched as an empty map, so both kinds of unknown id end in null.
    return findRow(findRowOrEmpty(m_dominions, dominionId), buildingId);
}

const DominionBuidlingLevelUpConfig* CDominionBuildingConfig::getBuildingLvlUpConfig(int dominionId, int buildingId,
                                                                                     int level) const
{
    const DominionBuildingConfig* building = getBuildingConifig(dominionId, buildingId);
    return building ? rowAtLevel(building->levels, level) : nullptr;
}
