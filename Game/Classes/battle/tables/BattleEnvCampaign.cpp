/*
 * Loads the campaign tables: stages with a stage count for each chapter, enemy queues and star
 * rewards. A load method hands table rows to a reader in the unnamed namespace, which fills one
 * record and returns false when a required part cannot be read. Effect lists are read leniently,
 * whereas bad drops, additions or rewards make their row fail.
 */
#include "base/Saturate.h"
#include "battle/tables/BattleEnv.h"
#include "battle/tables/SimpleTokenParser.h"
#include "battle/tables/TableElement.h"

namespace battle {
namespace {

/// The numbers before the first bad one: these lists never fail a load.
IdList lenientList(const TableElement& element, const char* attribute)
{
    IdList numbers;
    element.readOptional(attribute, numbers);
    return numbers;
}

// Turns "101,5;102,3" into two drops: id 101 with amount 5 and id 102 with amount 3. Null text is
// a failure, so a stage has to carry all three drop attributes.
bool readDrops(const char* text, std::vector<SSimpleDropInfo>& drops)
{
    if (text == nullptr) {
        return false;
    }
    std::vector<std::string> groups;
    splitString(text, ';', groups);
    for (const std::string& group : groups) {
        SimpleTokenParser parser;
        parser.parse(group.c_str(), ',');
        // The entry is added before its numbers are checked, so after a failure the list still
        // ends with an unfinished drop.
        SSimpleDropInfo& drop = drops.emplace_back();
        if (!parser.getElement(0, drop.id) || !parser.getElement(1, drop.amount)) {
            return false;
        }
    }
    return true;
}

bool readStage(const TableElement& element, PVELengthConfig& stage)
{
    stage.id = element.getUnsigned("LengthID");
    stage.preorder = element.getUnsigned("Preorder");
    stage.number = element.getUnsigned("Number");
    stage.energy = element.getUnsigned("Energy");
    stage.firstExp = element.getUnsigned("FirstExp");
    stage.exp = element.getUnsigned("Exp");
    stage.heroForm = lenientList(element, "HeroForm");
    stage.heroNpc = lenientList(element, "HeroNpc");
    stage.effects = lenientList(element, "effect");
    return readDrops(element.text("DropItemFirst"), stage.firstDrops) &&
           readDrops(element.text("Drop_id"), stage.drops) && readDrops(element.text("DropSweep_id"), stage.sweepDrops);
}

bool readEnemyHero(const char* text, PVEMonsterConfig& enemy)
{
    IdList numbers;
    // The size test has to come first: it keeps the copy inside the 11-element array and makes
    // indexes 2 and 3 valid below.
    if (!BattleEnv::parseStringToUintVec(text, numbers) || numbers.size() != enemy.hero.size()) {
        return false;
    }
    std::copy(numbers.begin(), numbers.end(), enemy.hero.begin());
    return numbers[2] <= UINT8_MAX && numbers[3] <= UINT8_MAX;
}

bool readEnemy(const TableElement& element, PVEMonsterConfig& enemy)
{
    enemy.id = element.getUnsigned("ID");
    enemy.effects = lenientList(element, "effect");
    const char* hero = element.text("Hero");
    // A queue without Hero keeps its zeroed array; a Hero that is present has to parse.
    return (hero == nullptr || readEnemyHero(hero, enemy)) &&
           element.readOptional("fix_addition", enemy.fixAdditions) &&
           element.readOptional("per_addition", enemy.perAdditions);
}

bool readStarRule(const char* text, std::vector<uint32_t>& rule)
{
    std::array<float, 3> shares{};
    if (!parseNumbers(text, shares[0], shares[1], shares[2])) {
        return false;
    }
    for (const float share : shares) {
        // A share of 0.5 becomes half of kFullRate. A plain cast from float would be undefined for
        // values outside the unsigned range.
        rule.push_back(saturate<uint32_t>(share * static_cast<float>(kFullRate)));
    }
    return true;
}

bool readStarRewards(const TableElement& element, std::map<uint32_t, PVEStarConfig>& table)
{
    PVEStarConfig row;
    row.chapter = element.getUnsigned("Chapter");
    row.starNumbers = lenientList(element, "StarNum");
    if (!element.readOptional("Reward1", row.rewards[0]) || !element.readOptional("Reward2", row.rewards[1]) ||
        !element.readOptional("Reward3", row.rewards[2])) {
        return false;
    }
    // Stored only once all three rewards have parsed; a later row for the same chapter replaces
    // this one.
    table[row.chapter] = row;
    return true;
}

} // namespace

bool BattleEnv::loadPVEConfig()
{
    const TableElement::Reader storeStage = storeIn(m_stages, readStage);
    return loadRows("pve_config.xml", "Pve", "Chapters", [&](const TableElement& chapter) {
        uint32_t stageCount = 0;
        const bool complete = chapter.readChildren("List", [&](const TableElement& stage) {
            ++stageCount;
            return storeStage(stage);
        });
        // The count covers rows, not distinct ids, and is recorded only if the chapter's whole
        // list was read.
        if (complete) {
            m_stageCounts[chapter.getUnsigned("Chapter")] = stageCount;
        }
        return complete;
    });
}

bool BattleEnv::loadPVEMonsterConfig()
{
    return loadRows("pve_monster.xml", "Root", "Queue", storeIn(m_campaignEnemies, readEnemy));
}

bool BattleEnv::loadPVEStarConfig()
{
    return loadTable("pve_star.xml", "PveStar", [this](const TableElement& root) {
        // The rule is an attribute of the root itself, hence loadTable instead of loadRows. If it
        // is bad, the rows are not read.
        return readStarRule(root.text("star"), m_starRule) &&
               root.readChildren("List",
                                 [this](const TableElement& row) { return readStarRewards(row, m_starRewards); });
    });
}

} // namespace battle
