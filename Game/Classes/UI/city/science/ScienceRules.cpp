/*
 * Answers the questions that the research tree and its dialogs share: which table row belongs to a
 * level, whether that row's conditions are met, and what learning or finishing it costs in gold.
 * The functions keep no state; they read the config tables and the player, building and science
 * singletons at the time of the call, so an answer can change between two calls. The condition
 * checks take a row by reference, so a caller looks it up with scienceLevelRow and tests it for
 * null first.
 */
#include "UI/city/science/ScienceRules.h"

#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "base/ValueParsing.h"
#include "config/buff/CBuffEffect.h"
#include "config/science/ScienceConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"

#include <algorithm>
#include <cstdio>

namespace {

// Text that yields no pairs gives an empty vector, which the all_of checks below count as met.
std::vector<NumberValue> pairsOf(const std::string& text)
{
    std::vector<NumberValue> pairs;
    convertSSStringToTypeValueVec(SSString(text.c_str()), pairs);
    return pairs;
}

} // namespace

int ScienceItem::levelCount() const
{
    return info ? static_cast<int>(info->levels.size()) : 0;
}

bool ScienceItem::isAtHighestLevel() const
{
    // Compares a level with a row count, so rows have to be numbered from 1 without gaps: of 5
    // rows, the one with Lv 5 is the last.
    return levelRow && levelRow->Lv == levelCount();
}

void initBaseData(const ScienceTreeSkillData_Info* record, ScienceItem& item)
{
    if (!record)
        return;
    item.category = record->category;
    item.id = record->id;
    item.layout = record->layout;
    // The level has to be set before levelRow, which is looked up by it.
    item.level = learnedScienceLevel(record->id);
    item.info = ScienceConfig::singleton()->getScienceInfo(item.category, item.id);
    item.levelRow = scienceLevelRow(item.category, item.id, item.level);
}

const Science_Lv_Info* scienceLevelRow(ScienceType category, int id, int level)
{
    return ScienceConfig::singleton()->getScienceLvInfo(category, id, level);
}

int getEffectID(ScienceType category, int id, int level)
{
    const Science_Lv_Info* row = scienceLevelRow(category, id, level);
    return row ? row->EffectID : 0;
}

int learnedScienceLevel(int id)
{
    return CScienceManager::singleton()->getScienceLvBySkillByID(id);
}

int researchBuildingLevel()
{
    return CBuildingDataManager::singleton()->getHighestLvl(BuildingType::Research);
}

int getGoldCostData(AttributeNumber attribute, int value)
{
    const PlayerUser* player = GetMainPlayer();
    // With a free time of 300, a value of 1000 is charged as 700 and a value of 200 as 0, never as
    // a negative amount.
    const int charged = std::max(0, value - player->getBuildingFreeTime());
    // Callers show and send 32 bits of the price.
    return static_cast<int>(player->getResourceAndTimeCost({{static_cast<int>(attribute), charged}}));
}

int researchSeconds(const Science_Lv_Info& row)
{
    return static_cast<int>(GetMainPlayer()->getTimeSpeed(EffectType::ResearchSpeed, std::max(row.Time, 0)));
}

std::optional<int64_t> goldStudyPrice(ScienceType category, int id, int nextLevel)
{
    const Science_Lv_Info* next = scienceLevelRow(category, id, nextLevel);
    if (!next)
        return std::nullopt;
    // Priced whether or not the level's effect is in the buff table: a study for gold always costs what it costs.
    const int64_t resources = GetMainPlayer()->getResourceAndTimeCost(pairsOf(next->Resource));
    // The free time lowers only the time part; the resource part is priced in full.
    return resources + getGoldCostData(AttributeNumber::ResearchTime, researchSeconds(*next));
}

bool prerequisitesMet(const Science_Lv_Info& row)
{
    return std::ranges::all_of(pairsOf(row.Previous), [](const NumberValue& pair) {
        return pair.first < 1 || pair.second < 1 || learnedScienceLevel(pair.first) >= pair.second;
    });
}

bool resourcesMet(const Science_Lv_Info& row)
{
    const PlayerUser* player = GetMainPlayer();
    return std::ranges::all_of(pairsOf(row.Resource), [player](const NumberValue& pair) {
        return player->getValue(static_cast<AttributeNumber>(pair.first)) >= pair.second;
    });
}

bool buildingLevelMet(const Science_Lv_Info& row)
{
    return researchBuildingLevel() >= row.BuildingLv;
}

void setEffectValueUI(engine::Node* text, int effectId)
{
    if (!text)
        return;
    // Long enough for the longest result, a percentage such as -21474836.48%.
    char value[32];
    const Buff_Effect_Data* effect = CBuffEffect::singleton()->getBuffEffectData(effectId);
    // Type 0 prints the value as it stands; for the others 1250 becomes 12.50%.
    if (effect && effect->Vtype == 0)
        std::snprintf(value, sizeof value, "%d", effect->Value);
    else
        std::snprintf(value, sizeof value, "%.2f%%", effect ? effect->Value / 10000.0 * 100 : 0.0);
    fillText(text, value);
}

const GoldAsk kResearchNow{"research: finish now", {.textId = "mesbox_use_gold_research_check"}};

void confirmGoldSpeedUp()
{
    // The price is worked out when the question opens and does not follow the countdown while the
    // player decides.
    const int price = getGoldCostData(AttributeNumber::ResearchTime, CScienceManager::singleton()->getEndingTime());
    askToSpendGold(kResearchNow, {.gold = price}, [] { CScienceManager::singleton()->sendGoldSpeedUp(); });
}
