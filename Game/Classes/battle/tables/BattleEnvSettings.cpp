/*
 * Loads battle.xml into the single m_battleConfig record. The loader looks up each child element's
 * name in a table of sections and calls the matching reader, which copies attributes into its own
 * group of fields. Readers chain their queries with &&, so the first failure ends the section, and
 * fields written before it keep their new values.
 */
#include "battle/tables/BattleEnv.h"
#include "battle/tables/TableElement.h"

namespace battle {
namespace {

// Makes a list mandatory: readOptional alone accepts an absent attribute, so its presence is
// tested first.
bool queryList(const TableElement& element, const char* attribute, std::vector<int32_t>& out)
{
    return element.text(attribute) != nullptr && element.readOptional(attribute, out);
}

bool readFormula(const TableElement& element, BattleConfigInfo& config)
{
    // This K1 belongs to the damage formula section; the MonsterPower section has an attribute of
    // the same name that goes to monsterPowerK1. Since each reader sees just its own element, the
    // two do not clash.
    return element.query("K1", config.k1) && element.query("K2", config.k2) &&
           element.query("OverFlowRate", config.overFlowRate) &&
           element.query("TrapOverFlowRate", config.trapOverFlowRate) &&
           element.query("HeroScaleRate", config.heroScaleRate) &&
           element.query("TowerScaleRate", config.towerScaleRate) &&
           element.query("TrapScaleRate", config.trapScaleRate) && element.query("CriticalHit", config.criticalHit) &&
           element.query("ParryDamageReduction", config.parryDamageReduction) &&
           element.query("DamageEffectMin", config.damageEffectMin) &&
           element.query("DamageEffectMax", config.damageEffectMax);
}

bool readRounds(const TableElement& element, BattleConfigInfo& config)
{
    // All five round counts are needed; if the third is missing, the first two have already been
    // written when the section fails.
    return element.query("CityBattleRounds", config.cityBattleRounds) &&
           element.query("ResourceBattleRounds", config.resourceBattleRounds) &&
           element.query("MonsterBattleRounds", config.monsterBattleRounds) &&
           element.query("TerritoryBattleRounds", config.territoryBattleRounds) &&
           element.query("AnabasisBattleRounds", config.anabasisBattleRounds);
}

bool readWoundedRates(const TableElement& element, BattleConfigInfo& config)
{
    // Reads one attacker and defender pair, so that the six kinds of battle below share the same
    // check. The defender's rate is not queried if the attacker's fails.
    const auto rates = [&element](const char* attacker, const char* defender, BattleConfigInfo::WoundedRates& out) {
        return element.query(attacker, out.attacker) && element.query(defender, out.defender);
    };
    return element.query("MainCityLevel", config.mainCityLevel) &&
           element.query("WoundedConversionRate", config.woundedConversionRate) &&
           rates("CityBattleRateATK", "CityBattleRateDEF", config.cityWounded) &&
           rates("ResourceBattleRateATK", "ResourceBattleRateDEF", config.resourceWounded) &&
           rates("MonsterBattleRateATK", "MonsterBattleRatDEF", config.monsterWounded) &&
           rates("TerritoryBattleRateATK", "TerritoryBattleRateDEF", config.territoryWounded) &&
           rates("AnabasisBattleRateATK", "AnabasisBattleRateDEF", config.anabasisWounded) &&
           rates("PveBattleRateATK", "PveBattleRateDEF", config.pveWounded);
}

bool readResourceShares(const TableElement& element, BattleConfigInfo& config)
{
    return element.query("AtkWinPer", config.atkWinPer) && element.query("AtkLosePer", config.atkLosePer) &&
           element.query("DefDepot", config.defDepot) && element.query("DefProduce", config.defProduce);
}

bool readRobbedResources(const TableElement& element, BattleConfigInfo& config)
{
    // These lists go through queryList, so leaving one out fails the section just as a missing
    // number does.
    return queryList(element, "CityBattleResource", config.cityBattleResource) &&
           queryList(element, "AnabasisBattleResource", config.anabasisBattleResource) &&
           queryList(element, "DominionBattleResource", config.dominionBattleResource);
}

bool readSlaveRates(const TableElement& element, BattleConfigInfo& config)
{
    return element.query("SlaveRate", config.slaveRate) && element.query("BaseRate", config.baseSlaveRate) &&
           element.query("DominionSlaveRate", config.dominionSlaveRate) &&
           element.query("DominionBaseSlaveRate", config.dominionBaseSlaveRate);
}

bool readTrapRate(const TableElement& element, BattleConfigInfo& config)
{
    // Even a section with a single attribute has its own function, because the section table needs
    // the same signature for all its entries.
    return element.query("TrapRate", config.trapRate);
}

bool readCategories(const TableElement& element, BattleConfigInfo& config)
{
    // The two lists are stored as written; nothing here checks whether a type appears in both.
    return queryList(element, "CityBattle", config.cityBattleTypes) &&
           queryList(element, "WildBattle", config.wildBattleTypes);
}

bool readMonsterPower(const TableElement& element, BattleConfigInfo& config)
{
    return element.query("K1", config.monsterPowerK1);
}

bool readPveWinRate(const TableElement& element, BattleConfigInfo& config)
{
    return element.query("WinRate", config.pveWinRate);
}

bool readChanceCaps(const TableElement& element, BattleConfigInfo& config)
{
    // The caps are stored as read, with no range check or comparison between them.
    return element.query("CritMax", config.critMax) && element.query("ParryMax", config.parryMax) &&
           element.query("DodgeMax", config.dodgeMax);
}

// Links an element name to its reader. The name must equal the one in battle.xml exactly: an
// element that matches no entry is passed over without an error, and the fields it would have set
// keep their values. The reader is a plain function pointer, which lets the table be constexpr.
struct Section {
    std::string_view name;
    bool (*read)(const TableElement&, BattleConfigInfo&);
};

/// A section may be left out, but one that is there needs all of its attributes.
constexpr Section kSections[] = {
    {"Formula", readFormula},
    {"CombatRounds", readRounds},
    {"WoundedConversionRate", readWoundedRates},
    {"Resouce", readResourceShares},
    {"RobResource", readRobbedResources},
    {"SlaveResource", readSlaveRates},
    {"Trap", readTrapRate},
    {"Battletype", readCategories},
    {"MonsterPower", readMonsterPower},
    {"PveWin", readPveWinRate},
    {"Max", readChanceCaps},
};

} // namespace

bool BattleEnv::loadBattleConfig()
{
    // No row name is given, because the children have different names and are told apart by the
    // loop below.
    return loadRows("battle.xml", "Setting", nullptr, [this](const TableElement& element) {
        for (const Section& section : kSections) {
            // With a string_view on the left, this compares characters, not addresses.
            if (section.name == element.name()) {
                return section.read(element, m_battleConfig);
            }
        }
        // An unknown section counts as success, so an element with no reader does not stop the
        // load.
        return true;
    });
}

} // namespace battle
