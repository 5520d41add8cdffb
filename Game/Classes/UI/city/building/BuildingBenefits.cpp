/*
 * Chooses, by building type, the function that writes what an upgrade changes, and holds those
 * functions. A caller takes one from benefitBlockFor, tests it for null and calls it with the
 * dialog's texts and both levels. Functions that compare levels fetch two config rows, pass them
 * through withRows and hand pairs of figures to the line writers, which all end in showPair; a few
 * types write a single description instead. Nothing here hides or clears a text, so a line that
 * isn't written keeps its former content and visibility, and the caller has to reset the lines
 * between buildings.
 */
#include "UI/city/building/BuildingBenefits.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/shop/CTradeConfig.h"
#include "config/text/TextConfigManager.h"

#include <map>

namespace {

constexpr int kSecondsPerHour = 3600;
// A float, so that dividing by it keeps the part after the decimal point.
constexpr float kPercentScale = 100;

const CBuildingFunctionConfig& functions()
{
    return *CBuildingFunctionConfig::singleton();
}

std::string levelText(const char* idFormat, int level)
{
    // The level is simply appended and no placeholder is replaced: "embassy_help_time_" with level
    // 3 looks up "embassy_help_time_3".
    return tableText(std::string(idFormat) + std::to_string(level)).AsStdString();
}

/// Runs `write` with the rows of both levels, when both exist.
template <class Row, class Write>
void withRows(const Row* now, const Row* next, const Write& write)
{
    // A building at its last level has no next row, so nothing is written then. `write` runs
    // before this function returns, which is why the callers' lambdas may capture their arguments
    // by reference, and it gets references, so it needs no null tests.
    if (now && next)
        write(*now, *next);
}

void onWarhallShow(const BenefitLines& lines, BuildingType type, int now, int next)
{
    withRows(functions().getWallHallFunction(type, now), functions().getWallHallFunction(type, next),
             [&](const WarHallFunction& a, const WarHallFunction& b) {
                 initFunTextShow(lines.left(0), lines.right(0), "build_ui_info_mass_num", a.attack_count,
                                 b.attack_count);
             });
}

void onMarketShow(const BenefitLines& lines, BuildingType, int now, int next)
{
    // Trade rows are keyed by level alone, so the building type plays no part.
    withRows(CTradeConfig::singleton()->getTradeConfigInfo(now), CTradeConfig::singleton()->getTradeConfigInfo(next),
             [&](const Trade_Config_Info& a, const Trade_Config_Info& b) {
                 initFunTextShow(lines.left(0), lines.right(0), "build_ui_info_weight", a.weight, b.weight);
                 // The tax goes out as stored, with no division by kPercentScale: a cess of 15 is
                 // passed on as 15.
                 initFunTextShowPercent(lines.left(1), lines.right(1), "build_ui_info_tax", static_cast<float>(a.cess),
                                        static_cast<float>(b.cess));
             });
}

void onTrapShow(const BenefitLines& lines, BuildingType, int, int next)
{
    // Only the target level matters, and no function row is consulted. An upgrade from 3 to 4
    // shows the text "pitfall_up_effect_4".
    showTextInBuildText(lines.description, "pitfall_up_effect_" + std::to_string(next));
}

void onEmbassyShow(const BenefitLines& lines, BuildingType type, int now, int next)
{
    // This block uses all four pairs that BenefitLines holds. A fifth would read lines[8], past
    // the end of the array.
    withRows(
        functions().getEmbassyFunction(type, now), functions().getEmbassyFunction(type, next),
        [&](const EmbassyFunction& a, const EmbassyFunction& b) {
            initFunTextShow(lines.left(0), lines.right(0), "build_ui_info_help_num", a.max_help_count,
                            b.max_help_count);
            // The help time is a table text for each level, not a number, so this call takes the
            // string overload. The level comes from the row itself.
            initFunTextShow(lines.left(1), lines.right(1), "build_ui_info_help_time",
                            levelText("embassy_help_time_", a.level), levelText("embassy_help_time_", b.level));
            initFunTextShow(lines.left(2), lines.right(2), "build_ui_info_hero_num", a.defend_count, b.defend_count);
            initFunTextShow(lines.left(3), lines.right(3), "build_ui_info_guildbuild_time", a.donate_cd, b.donate_cd);
        });
}

void onStorageShow(const BenefitLines& lines, BuildingType type, int now, int next)
{
    withRows(functions().getStorageFunction(type, now), functions().getStorageFunction(type, next),
             [&](const StorageFunction& a, const StorageFunction& b) {
                 // The order here decides the pair each resource gets: wood 0, food 1, iron 2.
                 // Adding a fourth entry would use the last free pair.
                 const std::pair<const char*, AttributeNumber> kept[] = {{"build_info_sub_11", AttributeNumber::Wood},
                                                                         {"build_info_sub_12", AttributeNumber::Food},
                                                                         {"build_info_sub_13", AttributeNumber::Iron}};
                 int pair = 0;
                 for (const auto& [label, resource] : kept) {
                     // A resource absent from a row still gets its pair, with 0 as the figure.
                     initFunTextShowFormatString(lines.left(pair), lines.right(pair), label,
                                                 getStorageFunByType(resource, &a), getStorageFunByType(resource, &b));
                     ++pair;
                 }
             });
}

void onWallShow(const BenefitLines& lines, BuildingType type, int now, int next)
{
    withRows(functions().getWallFunction(type, now), functions().getWallFunction(type, next),
             [&](const WallFunction& a, const WallFunction& b) {
                 initFunTextShow(lines.left(0), lines.right(0), "build_ui_info_pit_num", a.max_capacity,
                                 b.max_capacity);
                 initFunTextShow(lines.left(1), lines.right(1), "build_ui_info_defense_num", a.wear, b.wear);
             });
}

void onTowerShow(const BenefitLines& lines, BuildingType type, int now, int next)
{
    withRows(functions().getTowerFunction(type, now), functions().getTowerFunction(type, next),
             [&](const TowerFunction& a, const TowerFunction& b) {
                 initFunTextShow(lines.left(0), lines.right(0), "build_ui_info_tower_attcak", a.ATK, b.ATK);
             });
}

void onFarmShow(const BenefitLines& lines, BuildingType type, int now, int next)
{
    // Four resource buildings share this function, and the type selects whose rows are read.
    withRows(functions().getResourctFunction(type, now), functions().getResourctFunction(type, next),
             [&](const ResourceFunction& a, const ResourceFunction& b) {
                 // The stored rate is per second and is shown per hour. The cast comes after the
                 // multiplication, so a rate of 0.5 gives 1800, where casting first would give 0.
                 initFunTextShow(lines.left(0), lines.right(0), "build_info_res_output",
                                 static_cast<int>(a.harvest_num * kSecondsPerHour),
                                 static_cast<int>(b.harvest_num * kSecondsPerHour));
                 initFunTextShow(lines.left(1), lines.right(1), "build_info_res_volume", a.max_capacity,
                                 b.max_capacity);
             });
}

int troopsPerBatch(const FariyFunction& row)
{
    // The value belonging to key 12 is wanted, wherever it stands: the pairs {7, 50} and {12, 200}
    // give 200. The first match wins, and a row without that key gives 0.
    for (const NumberValue& pair : row.fair_info)
        if (pair.first == 12)
            return pair.second;
    return 0;
}

void onSoulMineShow(const BenefitLines& lines, BuildingType type, int now, int next)
{
    withRows(functions().getFairyFunction(type, now), functions().getFairyFunction(type, next),
             [&](const FariyFunction& a, const FariyFunction& b) {
                 initFunTextShow(lines.left(0), lines.right(0), "build_soldier_house_up_num", troopsPerBatch(a),
                                 troopsPerBatch(b));
                 // The second pair is written only when the upgrade changes the value; with equal
                 // values its lines stay as they were.
                 if (a.soldier_attribute != b.soldier_attribute)
                     initFunTextShowPercent(lines.left(1), lines.right(1), "build_soldier_house_up_speed",
                                            static_cast<float>(a.soldier_attribute),
                                            static_cast<float>(b.soldier_attribute));
             });
}

void onHospitalShow(const BenefitLines& lines, BuildingType type, int now, int next)
{
    withRows(functions().getHospitalFnction(type, now), functions().getHospitalFnction(type, next),
             [&](const HospitalFunction& a, const HospitalFunction& b) {
                 initFunTextShow(lines.left(0), lines.right(0), "build_ui_info_injured_num", a.max_cure, b.max_cure);
             });
}

void onWishPoolShow(const BenefitLines& lines, BuildingType, int, int)
{
    // The text is the same for each level, so neither the levels nor the function tables are
    // needed.
    showTextInBuildText(lines.description, "build_text_up_24");
}

void onLookOutTowerShow(const BenefitLines& lines, BuildingType, int, int)
{
    showTextInBuildText(lines.description, "build_text_up_4");
}

void onHomeTownShow(const BenefitLines& lines, BuildingType type, int now, int next)
{
    withRows(functions().getHomeTownFunction(type, now), functions().getHomeTownFunction(type, next),
             [&](const HomeTownFunction& a, const HomeTownFunction& b) {
                 const HeroConfig& heroes = *HeroConfig::singleton();
                 // The hero level cap comes from the hero config by town hall level, not from the
                 // function rows. It still depends on both rows, because withRows skips the whole
                 // block when one is missing.
                 initFunTextShow(lines.left(0), lines.right(0), "build_ui_info_up_maxlv",
                                 heroes.getHeroMaxLevelByHomeLevel(now), heroes.getHeroMaxLevelByHomeLevel(next));
                 // The figures of this pair are the two building levels themselves.
                 initFunTextShow(lines.left(1), lines.right(1), "build_ui_info_up_buildlv", now, next);
                 initFunTextShow(lines.left(2), lines.right(2), "build_ui_info_up_exp", a.base_exp, b.base_exp);
             });
}

void onSchoolShow(const BenefitLines& lines, BuildingType, int, int)
{
    showTextInBuildText(lines.description, "build_text_up_21");
}

void oneExpedition(const BenefitLines& lines, BuildingType type, int now, int next)
{
    // A stored 1250 shows as 12. A small step can therefore look like no change: 1210 and 1290
    // both show as 12.
    withRows(functions().getExpeditionFunction(type, now), functions().getExpeditionFunction(type, next),
             [&](const ExpeditionFunction& a, const ExpeditionFunction& b) {
                 // The table's hundredths of a percent show as whole percents, cut, not rounded.
                 // NOLINTBEGIN(bugprone-integer-division)
                 initFunTextShowPercent(lines.left(0), lines.right(0), "build_ui_up_expedition",
                                        static_cast<float>(a.expedition_add / 100),
                                        static_cast<float>(b.expedition_add / 100));
                 // NOLINTEND(bugprone-integer-division)
             });
}

using SoldierGetter = const SoldierFunction* (CBuildingFunctionConfig::*)(BuildingType, int) const;

/// The four troop-kind buildings differ only in their rows and texts.
template <SoldierGetter getter, const char* attackLabel, const char* levelLabel>
void troopKind(const BenefitLines& lines, BuildingType type, int now, int next)
{
    // The getter is a member function pointer given as a template argument, so it is called on the
    // shared config object, once for each level.
    withRows((functions().*getter)(type, now), (functions().*getter)(type, next),
             [&](const SoldierFunction& a, const SoldierFunction& b) {
                 // Here the fraction survives, unlike in oneExpedition: a stored 1250 becomes
                 // 12.5.
                 initFunTextShowPercent(lines.left(0), lines.right(0), attackLabel,
                                        static_cast<float>(a.soldier_attribute) / kPercentScale,
                                        static_cast<float>(b.soldier_attribute) / kPercentScale);
                 // The troop level need not rise with each building level, and its pair is written
                 // only when it does change.
                 if (a.soldier_lv != b.soldier_lv)
                     initFunTextShow(lines.left(1), lines.right(1), levelLabel, a.soldier_lv, b.soldier_lv);
             });
}

// These are named arrays because a string literal can't be a template argument, while the address
// of a constant with static storage can. troopKind receives each of them as a pointer.
constexpr char kWalkAttack[] = "build_soldier_walk_info_up_att";
constexpr char kWalkLevel[] = "build_soldier_walk_info_up_lv";
constexpr char kHorseAttack[] = "build_soldier_horse_info_up_att";
constexpr char kHorseLevel[] = "build_soldier_horse_info_up_lv";
constexpr char kSkyAttack[] = "build_soldier_sky_info_up_att";
constexpr char kSkyLevel[] = "build_soldier_sky_info_up_lv";
constexpr char kCarAttack[] = "build_soldier_car_info_up_att";
constexpr char kCarLevel[] = "build_soldier_car_info_up_lv";

// This wrapper and the three after it have the exact signature of BenefitBlock, so the table can
// hold them as plain function pointers.
void onWalk(const BenefitLines& lines, BuildingType type, int now, int next)
{
    troopKind<&CBuildingFunctionConfig::getWalkFunction, kWalkAttack, kWalkLevel>(lines, type, now, next);
}

void onHorse(const BenefitLines& lines, BuildingType type, int now, int next)
{
    troopKind<&CBuildingFunctionConfig::getHorseFunction, kHorseAttack, kHorseLevel>(lines, type, now, next);
}

void onSky(const BenefitLines& lines, BuildingType type, int now, int next)
{
    troopKind<&CBuildingFunctionConfig::getSkyFunction, kSkyAttack, kSkyLevel>(lines, type, now, next);
}

void onCar(const BenefitLines& lines, BuildingType type, int now, int next)
{
    troopKind<&CBuildingFunctionConfig::getCarFunction, kCarAttack, kCarLevel>(lines, type, now, next);
}

void onEquip(const BenefitLines& lines, BuildingType type, int now, int next)
{
    withRows(functions().getEquipFunction(type, now), functions().getEquipFunction(type, next),
             [&](const EquipFunction& a, const EquipFunction& b) {
                 initFunTextShow(lines.left(0), lines.right(0), "build_ui_up_equip_lv", a.equip_lv_max, b.equip_lv_max);
             });
}

const std::map<BuildingType, BenefitBlock>& blocks()
{
    // Built on the first call and shared from then on; the language makes that first construction
    // safe across threads. A new building type needs an entry here, or benefitBlockFor answers
    // null for it.
    static const std::map<BuildingType, BenefitBlock> table = {
        {BuildingType::WarHall, onWarhallShow},
        {BuildingType::Market, onMarketShow},
        {BuildingType::TrapWorks, onTrapShow},
        {BuildingType::Embassy, onEmbassyShow},
        {BuildingType::Storehouse, onStorageShow},
        {BuildingType::Wall, onWallShow},
        {BuildingType::Tower, onTowerShow},
        {BuildingType::Sawmill, onFarmShow},
        {BuildingType::Farm, onFarmShow},
        {BuildingType::IronMine, onFarmShow},
        {BuildingType::SilverMine, onFarmShow},
        {BuildingType::TroopTraining, onSoulMineShow},
        {BuildingType::Hospital, onHospitalShow},
        {BuildingType::WishingPool, onWishPoolShow},
        {BuildingType::WatchTower, onLookOutTowerShow},
        {BuildingType::TownHall, onHomeTownShow},
        {BuildingType::Research, onSchoolShow},
        {BuildingType::Expedition, oneExpedition},
        {BuildingType::WalkTroops, onWalk},
        {BuildingType::HorseTroops, onHorse},
        {BuildingType::SkyTroops, onSky},
        {BuildingType::CarTroops, onCar},
        {BuildingType::Forge, onEquip},
    };
    return table;
}

/// Fills and shows a pair: the left names the value with its present figure, the right gives the next.
template <class Figure>
void showPair(engine::Text* left, engine::Text* right, const std::string& labelId, const Figure& now,
              const Figure& next, bool percent)
{
    // A pair is written whole or not at all, so a label never appears without its next figure.
    if (!left || !right)
        return;
    // The label is looked up first and then placed, with the present figure, into a common
    // template text. For "build_ui_info_weight" with 500 and 800, the left line gets the label and
    // 500, and the right line gets 800. The percent flag only swaps the templates and does not
    // scale the figures.
    setText(left, percent ? "build_ui_up_name_per" : "build_ui_up_name", tableText(labelId), now);
    setText(right, percent ? "build_ui_up_num_per" : "build_ui_up_num", next);
    left->setVisible(true);
    right->setVisible(true);
}

} // namespace

BenefitBlock benefitBlockFor(BuildingType type)
{
    // Calling a null function pointer is undefined, so callers must test the result before using
    // it.
    const auto found = blocks().find(type);
    return found == blocks().end() ? nullptr : found->second;
}

void initFunTextShow(engine::Text* left, engine::Text* right, const std::string& labelId, int now, int next)
{
    showPair(left, right, labelId, now, next, false);
}

// For figures that are already words, such as the embassy's help time; they go into the templates
// unchanged.
void initFunTextShow(engine::Text* left, engine::Text* right, const std::string& labelId, const std::string& now,
                     const std::string& next)
{
    showPair(left, right, labelId, now, next, false);
}

void initFunTextShowFormatString(engine::Text* left, engine::Text* right, const std::string& labelId, int now, int next)
{
    // Both numbers are shortened before they reach showPair, so the plain templates serve for them
    // too.
    showPair(left, right, labelId, FormateNumber(now), FormateNumber(next), false);
}

void initFunTextShowPercent(engine::Text* left, engine::Text* right, const std::string& labelId, float now, float next)
{
    // The figures must already be in percent, 12.5 for twelve and a half. Callers whose tables
    // store hundredths divide before they call.
    showPair(left, right, labelId, now, next, true);
}

int getStorageFunByType(AttributeNumber resource, const StorageFunction* row)
{
    if (!row)
        return 0;
    // The pairs are keyed by the attribute's number, hence the cast. If a resource is listed
    // twice, the first entry counts.
    for (const NumberValue& pair : row->top_res)
        if (pair.first == static_cast<int>(resource))
            return pair.second;
    return 0;
}

void showTextInBuildText(engine::Text* text, const std::string& textId)
{
    if (!text)
        return;
    // Writing the description leaves the pairs of lines alone, so any that were showing stay on
    // screen beside it.
    setText(text, textId);
    text->setVisible(true);
}
