/*
 * Loads heroes, armies, towers and traps, the units that carry attack settings. Heroes and armies
 * are nested: a row reader calls readLevels with another reader for its stars or levels, and a
 * failure at the bottom is passed up as false. Towers and traps lie deeper in their files, so
 * their loaders walk down to the right section before reading rows. Attack AI and attack order are
 * parsed by BattleEnv's shared helpers, except for the trap's AI.
 */
#include "battle/tables/BattleEnv.h"
#include "battle/tables/SimpleTokenParser.h"
#include "battle/tables/TableElement.h"

namespace battle {
namespace {

// Serves hero stars and towers, which carry both attributes on one element. Armies cannot use it:
// their ATKAI is on the army row and their ATKOrder on each level.
bool readTargeting(const TableElement& element, AttackAi& ai, AttackOrder& order)
{
    return BattleEnv::parseAttackAi(element.text("ATKAI"), ai) &&
           BattleEnv::parseAtkOrder(element.text("ATKOrder"), order);
}

bool readHeroLevel(const TableElement& element, HeroConfigInfo::Star::Level& level)
{
    // The values are matched to the members of Level by position, so this order has to follow the
    // order in which they are declared.
    level = {element.getUnsigned("LV"), element.getUnsigned("ATK"), element.getUnsigned("DEF")};
    return true;
}

bool readHeroStar(const TableElement& element, HeroConfigInfo::Star& star)
{
    star.star = element.getUnsigned("Star");
    star.moveSpeed = element.getUnsigned("MoveSpeed");
    star.moveType = element.getUnsigned("MoveType");
    star.attackTarget = element.getUnsigned("ATKTarget");
    star.attackSpeed = element.getUnsigned("ATKSpeed");
    // Targeting is checked first; if it is bad, the star's levels are not read at all.
    return readTargeting(element, star.attackAi, star.attackOrder) &&
           element.readLevels("Lv", "LV", star.levels, readHeroLevel);
}

bool readHero(const TableElement& element, HeroConfigInfo& hero)
{
    hero.id = element.getUnsigned("ID");
    hero.quality = element.getUnsigned("Quality");
    hero.race = element.getUnsigned("Race");
    hero.army = element.getUnsigned("Army");
    hero.skill = element.getUnsigned("Skill");
    hero.restore = element.getUnsigned("Restore");
    hero.levelGrowType = element.getUnsigned("LVGrowType");
    hero.starGrowType = element.getUnsigned("StarGrowType");
    hero.populationType = element.getUnsigned("PopulationType");
    hero.armyBegin = element.getUnsigned("ArmyBegin");
    hero.callNeed = element.getUnsigned("CallNeed");
    hero.bornStar = static_cast<uint8_t>(element.getUnsigned("BornStar"));
    hero.range = element.getUnsigned("Range");
    // Built from fields set above, so it has to come after them. A hero with race 2 and range 1
    // gets the limits (Race, 2) and (Range, 1), and any earlier list is replaced.
    hero.limits = {{StatusLimitType::Race, hero.race}, {StatusLimitType::Range, hero.range}};
    return element.readLevels("Star", "Star", hero.stars, readHeroStar);
}

bool readArmyLevel(const TableElement& element, ArmyConfigInfo::Level& level)
{
    level.killTurnExp = element.getFloat("KillTurnExp");
    level.dieTurnExp = element.getFloat("DieTurnExp");
    level.turnSlave = element.getFloat("TurnSlave");
    level.lossTurnSlave = element.getFloat("LossTurnSlave");
    level.turnHonour = element.getFloat("TurnHonour");
    level.lossTurnHonour = element.getFloat("LossTurnHornour");
    level.contributionBeatRate = element.getFloat("ContributionBeatRate");
    level.contributionLossRate = element.getFloat("ContributionLossRate");
    level.level = element.getUnsigned("LV");
    level.attack = element.getUnsigned("ATK");
    level.defense = element.getUnsigned("DEF");
    level.hp = element.getUnsigned("HP");
    level.load = element.getUnsigned("Load");
    level.upKeep = element.getUnsigned("UpKeep");
    level.power = element.getFloat("Power");
    level.attackSpeed = element.getUnsigned("ATKSpeed");
    level.moveSpeed = element.getUnsigned("Move_Speed");
    // Upgrade_Build may be left out, but the three amounts and the attack order are parsed
    // directly and have to be valid on every level.
    return element.readOptional("Upgrade_Build", level.upgradeBuild) &&
           BattleEnv::parseFairy(element.text("OneProNeed"), level.oneProNeed) &&
           BattleEnv::parseFairy(element.text("OneDelRestore"), level.oneDelRestore) &&
           BattleEnv::parseFairy(element.text("OneDieRestore"), level.oneDieRestore) &&
           BattleEnv::parseAtkOrder(element.text("ATKOrder"), level.attackOrder);
}

bool readArmy(const TableElement& element, ArmyConfigInfo& army)
{
    army.id = element.getUnsigned("ID");
    army.race = element.getUnsigned("Race");
    army.armyType = element.getUnsigned("ArmyType");
    army.moveType = element.getUnsigned("MoveType");
    army.attackTarget = element.getUnsigned("ATKTarget");
    army.place = element.getUnsigned("Place");
    army.buildType = element.getUnsigned("BuildType");
    army.range = element.getUnsigned("Range");
    // As with heroes, the limits repeat fields read above, here with the army type as a third
    // entry. Changing one of those fields later would not update this list.
    army.limits = {{StatusLimitType::Race, army.race},
                   {StatusLimitType::ArmyType, army.armyType},
                   {StatusLimitType::Range, army.range}};
    return BattleEnv::parseAttackAi(element.text("ATKAI"), army.attackAi) &&
           BattleEnv::parseString(element.text("Skill"), army.skills) &&
           element.readLevels("List", "LV", army.levels, readArmyLevel, TableElement::kMostByteLevels);
}

bool readTower(const TableElement& element, std::map<int16_t, TowerFunCfg>& towers)
{
    const auto level = static_cast<int16_t>(element.getInt("level"));
    // Rejected before the map is touched, so a level of 0 or below never creates a tower entry.
    if (level <= 0) {
        return false;
    }
    // Towers are keyed by level, not by an id. A level seen again overwrites the same entry, and
    // the entry stays even if the targeting below fails.
    TowerFunCfg& tower = towers[level];
    tower.level = level;
    tower.attack = element.getUnsigned("ATK");
    tower.attackTarget = element.getUnsigned("ATKTarget");
    tower.attackSpeed = element.getUnsigned("ATKSpeed");
    return readTargeting(element, tower.attackAi, tower.attackOrder);
}

bool readTrap(const TableElement& element, TrapConstructorCostInfo& trap)
{
    // Costs go into a temporary list first, so trap.cost is untouched unless both the cost and the
    // AI have parsed. For "1,500;2,300" the loop then adds two entries, resource 1 with 500 and
    // resource 2 with 300.
    IntPairs cost;
    int32_t aiType = 0;
    if (!BattleEnv::parseString(element.text("cost"), cost) ||
        !parseNumbers(element.text("ATKAI"), aiType, trap.attackAi.count)) {
        return false;
    }
    for (const auto& [resource, amount] : cost) {
        trap.cost.push_back({resource, amount});
    }
    trap.attackAi.type = static_cast<HeroArmyAttackAiType>(aiType);
    trap.id = element.getUnsigned("id");
    trap.type = element.getUnsigned("type");
    trap.time = element.getFloat("time");
    trap.power = element.getUnsigned("Power");
    trap.attack = element.getUnsigned("ATK");
    trap.hp = element.getUnsigned("HP");
    trap.attackSpeed = element.getUnsigned("ATKSpeed");
    trap.attackTarget = element.getUnsigned("ATKTarget");
    return element.readOptional("limit", trap.limits) &&
           BattleEnv::parseAtkOrder(element.text("ATKOrder"), trap.attackOrder);
}

} // namespace

bool BattleEnv::loadHeroConfig()
{
    return loadRows("hero.xml", "HeroBase", "Hero", storeIn(m_heroes, readHero));
}

bool BattleEnv::loadArmyConfig()
{
    return loadRows("soldier.xml", "Soldier", "Soldier", storeIn(m_armies, readArmy));
}

bool BattleEnv::loadTowerConfig()
{
    // The lambdas are written from the innermost level outwards, because each captures the one
    // before it. The path is function_info, its first "tower" child, that element's children of
    // any name, and then their children, which are the level rows. All groups write to the same
    // m_towers, so if two groups hold level 3, the one read later sets its values.
    const auto readLevel = [this](const TableElement& level) { return readTower(level, m_towers); };
    const auto readGroup = [&](const TableElement& group) { return group.readChildren(nullptr, readLevel); };
    const auto readSection = [&](const TableElement& section) { return section.readChildren(nullptr, readGroup); };
    return loadTable("building_function.xml", "function_info",
                     [&](const TableElement& root) { return root.readFirstChild("tower", readSection); });
}

bool BattleEnv::loadTrapConfig()
{
    // Rows are the List children of the first TrapCost element, one step below the root, which is
    // why loadRows is not used here.
    const auto readSection = [this](const TableElement& section) {
        return section.readChildren("List", storeIn(m_traps, readTrap));
    };
    return loadTable("trap_constructor.xml", "Root",
                     [&](const TableElement& root) { return root.readFirstChild("TrapCost", readSection); });
}

} // namespace battle
