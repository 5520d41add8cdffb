/*
 * Loads heroes and their growth tables from four XML files and answers look-ups by hero, level and
 * star. The growth rows are kept as one vector per kind, so a position in the vector stands for a
 * level or star and the vector's size is the maximum. Loading the heroes copies those maxima into
 * each hero, which ties the order of the loaders. The numeric look-ups share one pattern: find the
 * row, then return its figure or 0.
 */
#include "config/hero/HeroConfig.h"

#include "base/IdTables.h"

#include "base/Saturate.h"
#include "config/TableLists.h"
#include "config/troop/UnitLimit.h"

#include <algorithm>

namespace {

HeroStarCfg readStar(TableRow row)
{
    HeroStarCfg star;
    row.read("Star", star.Star);
    row.read("MoveSpeed", star.MoveSpeed);
    row.read("MoveType", star.MoveType);
    row.read("ATKTarget", star.ATKTarget);
    row.read("ATKSpeed", star.ATKSpeed);
    row.read("ATKOrder", star.ATKOrder);
    // Levels are appended in file order, because they are stored by position.
    for (const TableRow level : row.children("Lv")) {
        star.levels.push_back({level.integer("LV"), level.integer("ATK"), level.integer("DEF")});
    }
    return star;
}

HeroCfgInfo readHero(TableRow row)
{
    HeroCfgInfo hero;
    row.read("ID", hero.ID);
    row.read("Name", hero.Name);
    row.read("Info", hero.Info);
    row.read("Quality", hero.Quality);
    row.read("Race", hero.Race);
    row.read("Model", hero.Model);
    row.read("MoveModel", hero.MoveModel);
    row.read("attack_line", hero.attack_line);
    row.read("Projectile", hero.Projectile);
    row.read("ProjectileSpeed", hero.ProjectileSpeed);
    row.read("SoundGet", hero.SoundGet);
    row.read("Army", hero.Army);
    row.read("Skill", hero.Skill);
    row.read("Restore", hero.Restore);
    row.read("LVGrowType", hero.LVGrowType);
    row.read("StarGrowType", hero.StarGrowType);
    row.read("PieceID", hero.PieceID);
    row.read("CallNeed", hero.CallNeed);
    row.read("BornStar", hero.BornStar);
    row.read("PopulationType", hero.PopulationType);
    row.read("ModelID", hero.ModelID);
    row.read("ShowStar", hero.ShowStar);
    row.read("Range", hero.Range);
    row.read("Source", hero.Source);
    row.read("Socre", hero.Socre);
    // Read as a float and then converted by saturate, unlike the integer fields around it, which
    // are read directly.
    hero.Soldier = saturate<int>(row.get<float>("Soldier"));
    row.read("AtkEffect", hero.AtkEffect);
    row.read("InitEquip", hero.initEquip);

    for (const auto& [soulId, level] : row.pairs("SoulBest")) {
        // The size before the push becomes the slot index, so the pairs are numbered 0, 1, 2 in
        // file order. A pair with level 0 gives a slot that is not open.
        hero.soulBest.push_back({level != 0, level, soulId, static_cast<int32_t>(hero.soulBest.size())});
    }
    for (const TableRow star : row.children("Star")) {
        hero.stars.push_back(readStar(star));
    }
    if (!hero.stars.empty()) {
        hero.heroLimit = {{kLimitRace, hero.Race}, {kLimitRange, hero.Range}};
    }
    return hero;
}

} // namespace

bool HeroConfig::initialize()
{
    // A hero's highest level and star come from the growth rows, so those are read first.
    const bool levels = _loadLevelGrowConfigData();
    // Each result is kept in its own variable and combined only at the end, so one failed file
    // doesn't stop the later loaders from running.
    const bool stars = _loadStarGrowConfigData();
    const bool population = _loadSoldierPopulation();
    const bool heroes = _loadConfigData();
    return levels && stars && population && heroes;
}

bool HeroConfig::_loadLevelGrowConfigData()
{
    m_levelGrowth.clear();
    m_castleCap.clear();
    const TableFile file(CONFIG_HERO_LEVEL_GROW, "loadLevelGrowConfigData");
    for (const TableRow kind : file.rows("LVGrowType")) {
        std::vector<LVGrowTypeCfg>& levels = m_levelGrowth[kind.integer("ID")];
        for (const TableRow row : kind.children("List")) {
            const LVGrowTypeCfg level{row.integer("Lv"), row.integer("Exp"), row.integer("LVUpNeedHome")};
            levels.push_back(level);
            // One map serves all growth kinds, so the cap for a town hall level is the highest
            // hero level found under any kind. A new key starts at 0.
            int& cap = m_castleCap[level.LVUpNeedHome];
            cap = std::max(cap, level.Lv);
        }
    }
    // Reports whether the file has a root, not whether it held any rows.
    return static_cast<bool>(file.root());
}

bool HeroConfig::_loadStarGrowConfigData()
{
    m_starGrowth.clear();
    const TableFile file(CONFIG_HERO_STAR_GROW, "loadStarGrowConfigData");
    for (const TableRow kind : file.rows("StarGrowType")) {
        std::vector<StarGrowTypeCfg>& stars = m_starGrowth[kind.integer("ID")];
        // A kind that is listed twice gets the same vector back, so clearing it keeps only the
        // last list.
        stars.clear();
        for (const TableRow row : kind.children("List")) {
            stars.push_back({row.integer("Star"), row.integer("Chipnum"), readIdValues(row, "StarUpNeed")});
        }
    }
    return static_cast<bool>(file.root());
}

bool HeroConfig::_loadSoldierPopulation()
{
    m_population.clear();
    const TableFile file(CONFIG_SOLDIER_POPULATION, "_loadSoldierPopulation");
    for (const TableRow kind : file.rows("PopulationType")) {
        std::vector<SoldierPopulation>& levels = m_population[kind.integer("ID")];
        for (const TableRow row : kind.children("List")) {
            SoldierPopulation& level = levels.emplace_back();
            row.read("Lv", level.Lv);
            for (int star = 1; star <= SoldierPopulation::kStarCount; ++star) {
                // Columns SoldierNum1 to SoldierNum5 are pushed in that order, so the position in
                // the vector follows the star.
                level.SoldierNum.push_back(row.integer(("SoldierNum" + std::to_string(star)).c_str()));
            }
        }
    }
    return static_cast<bool>(file.root());
}

bool HeroConfig::_loadConfigData()
{
    m_heroes.clear();
    const TableFile file(CONFIG_FILE_PATH, "loadConfigData");
    for (const TableRow row : file.rows("Hero")) {
        int id = 0;
        // A row whose id can't be read is skipped; otherwise it would be stored under id 0.
        if (!row.read("ID", id)) {
            continue;
        }
        HeroCfgInfo& hero = m_heroes[id] = readHero(row);
        // The maxima are set here because readHero is a free function that sees only the XML row.
        // Each is the number of rows of the hero's growth kind, so 60 level rows give a maxLevel
        // of 60.
        hero.maxLevel = _getMaxLevel(hero.LVGrowType);
        hero.maxStar = _getMaxStar(hero.StarGrowType);
    }
    return static_cast<bool>(file.root());
}

int HeroConfig::getLvGrowExp(int level, int kind) const
{
    const LVGrowTypeCfg* row = getHeroLvGrowInfo(level, kind);
    return row ? row->Exp : 0;
}

int HeroConfig::getLvGrowHomeLevel(int level, int kind) const
{
    const LVGrowTypeCfg* row = getHeroLvGrowInfo(level, kind);
    return row ? row->LVUpNeedHome : 0;
}

// Finds the nearest listed town hall level at or below the given one. If hero levels up to 9 need
// town hall 1 and levels up to 19 need town hall 2, a castle level of 1 gives 10: the cap is the
// last level that can be risen from, so the hero ends one higher. Only that one entry is read, so
// the caps must grow with the town hall level.
int HeroConfig::getHeroMaxLevelByHomeLevel(int castleLevel) const
{
    // Castle levels below 1 are treated as 1.
    auto cap = m_castleCap.upper_bound(std::max(castleLevel, 1));
    if (cap == m_castleCap.begin()) {
        return 0;
    }
    --cap;
    // Rows that need town hall level 0 are stored under key 0, which doesn't count as an
    // allowance.
    return cap->first >= 1 ? cap->second + 1 : 0;
}

int HeroConfig::getStarGrowChipnum(int star, int kind) const
{
    const StarGrowTypeCfg* row = getHeroStarGrowInfo(star, kind);
    return row ? row->Chipnum : 0;
}

const std::vector<IDValue>& HeroConfig::getStarGrowAttributeNeed(int star, int kind) const
{
    // The function returns a reference, so the fallback must outlive the call; a static vector
    // does.
    static const std::vector<IDValue> nothing;
    const StarGrowTypeCfg* row = getHeroStarGrowInfo(star, kind);
    return row ? row->StarUpNeed : nothing;
}

int HeroConfig::getSoldierNumByPopulationType(int level, int star, int kind) const
{
    const SoldierPopulation* row = rowAtLevel(m_population, kind, level);
    // The first look-up picks the level's row within the kind, the second picks the star's figure
    // within that row. The second is skipped when there is no such level.
    const int* soldiers = row ? rowAtLevel(row->SoldierNum, star) : nullptr;
    return soldiers ? *soldiers : 0;
}

int HeroConfig::getHeroSoldierNumByStar(int heroId, int level, int star) const
{
    const HeroCfgInfo* hero = getHeroCfgInfoByID(heroId);
    return hero ? getSoldierNumByPopulationType(level, star, hero->PopulationType) : 0;
}

namespace {

// Constructed during static initialization. The lambda asks for the singleton each time it is
// called, so no pointer to the table is held here.
const IdTables::Registration heroIds({
    .kind = IdKind::Hero,
    .name = "the hero table",
    .holds = [](int id) { return HeroConfig::singleton()->getHeroCfgInfoByID(id) != nullptr; },
});

} // namespace
