/*
 * Fills the level table dialog, with one filler function for each kind of table. `forOperation`
 * turns a detail operation into its filler; `open` shows the dialog and hands it to the filler
 * with the building's info. A filler first calls `begin` to set the columns, then pushes titles
 * and rows. Many rows come from `paired`, which joins a section of the function config with the
 * level-up rows by position; other fillers walk the level-up rows alone.
 */
#include "UI/city/building/BuildingLevelTables.h"

#include "UI/city/building/CBuildingDetailListUI.h"
#include "base/Formatting.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/hero/HeroConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/shop/CTradeConfig.h"
#include "config/shop/CWishingPoolConfig.h"
#include "config/text/TextConfigManager.h"

#include <map>

namespace levelTables {
namespace {

/// The troop kind whose count the troop-training table shows.
constexpr int kTrainedTroopKind = 12;
// Each resource list is checked against this size before indexes 0 to 2 are read. Raising it alone
// adds no column, as the pushes name the three indexes.
constexpr size_t kShownResources = 3;

SSString text(const char* id)
{
    return id ? TextConfigManager::singleton()->getText(id) : SSString();
}

/// The text of an id made from a pattern and a number; empty when the table has no such id.
SSString optionalText(const char* pattern, int number)
{
    // `tryGetConfig` gives null for an id the table lacks, which becomes an empty cell:
    // "warn_info_effect_{1}" with 7 looks for "warn_info_effect_7".
    const TextInfo* entry =
        TextConfigManager::singleton()->tryGetConfig(SSString(pattern).format(number).AsStdString());
    return entry ? entry->text : SSString();
}

/// "{1}%" with {1} as given.
SSString percent(const SSString& value)
{
    return SSString("{1}%").format(value);
}

const std::vector<LevelUpInfo>& levelsOf(const ClientBuildingInfo& info)
{
    // Static because the function returns a reference: a local empty list would be gone before the
    // caller walks it.
    static const std::vector<LevelUpInfo> none;
    const std::vector<LevelUpInfo>* levels = CBuildingLevelUpConfig::singleton()->getBuildingAllInfo(info.build_Type);
    return levels ? *levels : none;
}

// Runs before the first push of each filler, even when that filler then finds no data, so the
// dialog still gets the building's name and description ids.
void begin(CBuildingDetailListUI& table, E_BUILDING_DETAIL_TYPE columns, const ClientBuildingInfo& info)
{
    table.init(columns, info.level, info.name_tid.c_str(), info.detail_tid.c_str());
}

/// Walks a section's rows beside the level rows, one table row for each position. Lists of other lengths, or
/// empty ones, give no rows: they belong to different data.
template <class Row, class AddRow>
void paired(const std::vector<Row>& rows, const ClientBuildingInfo& info, const AddRow& addRow)
{
    const std::vector<LevelUpInfo>& levels = levelsOf(info);
    // Rows are matched by position, not by level number, so both lists must be in the same order.
    // 30 rows beside 30 levels give 30 calls; 30 beside 29 give none. The check also keeps
    // `levels[position]` in range.
    if (rows.empty() || rows.size() != levels.size())
        return;
    for (size_t position = 0; position < rows.size(); ++position)
        addRow(rows[position], levels[position]);
}

const CBuildingFunctionConfig& functions()
{
    return *CBuildingFunctionConfig::singleton();
}

SSString resourceName(int resource)
{
    return CClientGlobalConfig::singleton()->getUICommonIconTextInfo(resource).text;
}

/// The troop buildings' tables differ only in their section and titles.
void soldierTable(CBuildingDetailListUI& table, const ClientBuildingInfo& info,
                  const std::vector<SoldierFunction>& rows, const char* bonusTitle, const char* levelTitle)
{
    begin(table, E_BUILDING_DETAIL_4, info);
    table.pushInfo(text("build_info_sub_1"), text(bonusTitle), text(levelTitle), text("build_info_sub_4"));
    paired(rows, info, [&](const SoldierFunction& row, const LevelUpInfo& level) {
        // The stored value is in hundredths of a percent, and the cast to float keeps the
        // fraction: 1250 gives 12.5, where whole-number division would give 12.
        const SSString bonus = percent(SSString().fromVariant(static_cast<float>(row.soldier_attribute) / 100));
        table.pushInfo(level.level, bonus, row.soldier_lv, level.power);
    });
}

} // namespace

// The section is looked up by `info.build_Type`, so one filler can serve more than one building
// type. The titles are pushed before the lookup: a type without a section shows titles and no
// rows.
void resourceMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_4, info);
    const CClientBuildingConfigManager& buildings = *CClientBuildingConfigManager::singleton();
    // The building table names the titles; these are their texts already.
    const auto title = [&](E_DETAIL_TITLE which) { return SSString(buildings.getDetailText(which)); };
    table.pushInfo(title(E_DETAIL_TITLE::First), title(E_DETAIL_TITLE::Second), title(E_DETAIL_TITLE::Third),
                   title(E_DETAIL_TITLE::Fourth));
    const std::vector<ResourceFunction>* rows = functions().getResource(info.build_Type);
    if (!rows)
        return;
    paired(*rows, info, [&](const ResourceFunction& row, const LevelUpInfo& level) {
        // The product is cast, not the factor, so a fraction in `harvest_num` counts: 0.25 would
        // give 900, while casting first would give 0.
        table.pushInfo(row.level, static_cast<unsigned>(row.harvest_num * 3600), row.max_capacity, level.power);
    });
}

// The section supplies only `base_exp`. The hero level limit is looked up in the hero config by
// the building's level, and `level.level` fills both the first and the third column.
void hometownDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_5, info);
    table.pushInfo(text("build_info_sub_1"), text("build_ui_info_more_maxlv"), text("build_ui_info_more_buildlv"),
                   text("build_info_sub_4"), text("build_ui_info_more_exp"));
    paired(functions().getHomeTown(), info, [&](const HomeTownFunction& row, const LevelUpInfo& level) {
        table.pushInfo(level.level, HeroConfig::singleton()->getHeroMaxLevelByHomeLevel(level.level), level.level,
                       level.power, row.base_exp);
    });
}

void trapMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_3, info);
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_6"), text("build_info_sub_4"));
    paired(functions().getTrap(), info, [&](const TrapFunction& row, const LevelUpInfo& level) {
        table.pushInfo(row.level, optionalText("pitfall_info_effect_{1}", row.level), level.power);
    });
}

void wallMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_4, info);
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_7"), text("build_info_sub_5"),
                   text("build_info_sub_4"));
    paired(functions().getWall(), info, [&](const WallFunction& row, const LevelUpInfo& level) {
        table.pushInfo(row.level, row.max_capacity, row.wear, level.power);
    });
}

void towerMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_3, info);
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_8"), text("build_info_sub_4"));
    paired(functions().getTower(), info, [&](const TowerFunction& row, const LevelUpInfo& level) {
        table.pushInfo(row.level, row.ATK, level.power);
    });
}

// The three resource titles come from the first row's `top_res`. The amounts of later rows go
// under them by position, without comparing ids, so each row must list the same resources in the
// same order.
void storageMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_5, info);
    const std::vector<StorageFunction>& rows = functions().getStorage();
    // Checked before the titles because they read the first row; on failure the table gets neither
    // titles nor rows.
    if (rows.empty() || rows.front().top_res.size() < kShownResources)
        return;
    const std::vector<NumberValue>& first = rows.front().top_res;
    table.pushInfo(text("build_info_sub_1"), resourceName(first[0].first), resourceName(first[1].first),
                   resourceName(first[2].first), text("build_info_sub_4"));
    paired(rows, info, [&](const StorageFunction& row, const LevelUpInfo& level) {
        // This return leaves only the lambda: a short row is left out and `paired` goes on with
        // the next.
        if (row.top_res.size() < kShownResources)
            return;
        table.pushInfo(row.level, FormateNumberEx(row.top_res[0].second), FormateNumberEx(row.top_res[1].second),
                       FormateNumberEx(row.top_res[2].second), level.power);
    });
}

void lookTowerMoreDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_3, info);
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_10"), text("build_info_sub_4"));
    // No function section is involved, so there are no sizes that have to agree.
    for (const LevelUpInfo& level : levelsOf(info))
        table.pushInfo(level.level, optionalText("warn_info_effect_{1}", level.level), level.power);
}

// Joins three lists by position: the level-up rows, the amounts of the first wish and the free
// wishes. Unlike `paired`, it accepts lists of different lengths.
void storageWishPoolDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_5, info);
    const CWishingPoolConfig& pool = *CWishingPoolConfig::singleton();
    // Level 1 supplies the resource titles. Its `amounts` must not be empty, because `begin()` is
    // dereferenced below.
    const WishingPoolResource* firstLevel = pool.getConfigWishingPoolRes(1);
    if (pool.getAllBase().empty() || pool.getAllResources().empty() || !firstLevel || firstLevel->amounts.empty())
        return;

    std::vector<unsigned> resources;
    for (const auto& [type, amount] : firstLevel->amounts.begin()->second)
        resources.push_back(type);
    std::vector<unsigned> freeWishes;
    for (const auto& [level, base] : pool.getAllBase())
        freeWishes.push_back(base.free_times);
    std::vector<std::vector<int>> yields;
    for (const auto& [level, row] : pool.getAllResources()) {
        const auto firstWish = row.amounts.find(1);
        if (firstWish == row.amounts.end())
            continue;
        // The reference stays valid through this pass, as nothing else is added to `yields` until
        // the next one.
        std::vector<int>& amounts = yields.emplace_back();
        for (const auto& [type, amount] : firstWish->second)
            amounts.push_back(amount);
    }
    if (resources.size() < kShownResources)
        return;
    // Six titles for five columns: the power goes to the second page.
    table.pushInfo(text("build_info_sub_1"), resourceName(static_cast<int>(resources[0])),
                   resourceName(static_cast<int>(resources[1])), resourceName(static_cast<int>(resources[2])),
                   text("build_info_sub_15"), text("build_info_sub_4"));

    const std::vector<LevelUpInfo>& levels = levelsOf(info);
    // Stops at the end of the shortest list: 30 levels, 25 yields and 30 free wishes give
    // positions 0 to 24.
    for (size_t position = 0; position < levels.size() && position < yields.size() && position < freeWishes.size();
         ++position) {
        const std::vector<int>& amounts = yields[position];
        if (amounts.size() < kShownResources)
            continue;
        // Keep the order of clear, push and insert: each level's six values make one round of the
        // buffer.
        table.clearBuffer();
        table._pushInfo(levels[position].level, amounts[0], amounts[1], amounts[2], freeWishes[position],
                        levels[position].power);
        table.insertBuffer();
    }
}

void embassyDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_5, info);
    const std::vector<EmbassyFunction>& rows = functions().getEmbassy();
    // Without rows this table gets no titles either, unlike the tables that push their titles
    // first.
    if (rows.empty())
        return;
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_16"), text("build_info_sub_17"),
                   text("build_info_sub_18"), text("build_info_sub_4"));
    paired(rows, info, [&](const EmbassyFunction& row, const LevelUpInfo& level) {
        // Level 4 uses "embassy_help_time_4". The temporary string behind `c_str()` lives until
        // the end of the full expression, so `text` can still read it.
        const SSString helpTime = text(SSString("embassy_help_time_{1}").format(row.level).AsStdString().c_str());
        table.pushInfo(row.level, row.max_help_count, helpTime, row.defend_count, level.power);
    });
}

void marketDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_4, info);
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_19"), text("build_info_sub_20"),
                   text("build_info_sub_4"));
    // `paired` reads by index, so the keyed rows are copied into a list. The config's iteration
    // order must therefore be the order of the levels.
    std::vector<Trade_Config_Info> rows;
    for (const auto& [lv, row] : CTradeConfig::singleton()->getAllLevels())
        rows.push_back(row);
    paired(rows, info, [&](const Trade_Config_Info& row, const LevelUpInfo& level) {
        table.pushInfo(level.level, row.weight, row.cess, level.power);
    });
}

void warHallDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_3, info);
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_21"), text("build_info_sub_4"));
    // The section gives only the middle column; level and power come from the level-up row, as in
    // the hospital and equipment tables below.
    paired(functions().getWarHall(), info, [&](const WarHallFunction& row, const LevelUpInfo& level) {
        table.pushInfo(level.level, row.attack_count, level.power);
    });
}

void hospitalDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_3, info);
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_23"), text("build_info_sub_4"));
    paired(functions().getHospital(), info, [&](const HospitalFunction& row, const LevelUpInfo& level) {
        table.pushInfo(level.level, row.max_cure, level.power);
    });
}

void expecditionDetailInfo(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_3, info);
    table.pushInfo(text("build_info_sub_1"), text("build_ui_info_more_expedition"), text("build_info_sub_4"));
    paired(functions().getExpedition(), info, [&](const ExpeditionFunction& row, const LevelUpInfo& level) {
        // The remainder is dropped: 1250 gives "12%", while `soldierTable` keeps the fraction.
        table.pushInfo(level.level, percent(SSString::fromInteger64(row.expedition_add / 100)), level.power);
    });
}

// The four troop fillers choose only a section and two title ids, so a change to `soldierTable`
// reaches them all.
void funWalkDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    soldierTable(table, info, functions().getWalk(), "build_soldier_walk_info_more_att",
                 "build_soldier_walk_info_more_lv");
}

void funHorseDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    soldierTable(table, info, functions().getHorse(), "build_soldier_horse_info_more_att",
                 "build_soldier_horse_info_more_lv");
}

void funSkyDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    soldierTable(table, info, functions().getSky(), "build_soldier_sky_info_more_att",
                 "build_soldier_sky_info_more_lv");
}

void funCarDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    soldierTable(table, info, functions().getCar(), "build_soldier_car_info_more_att",
                 "build_soldier_car_info_more_lv");
}

// `soldier_attribute` is shown undivided here, whereas `soldierTable` divides its field of that
// name by 100: a 5 means 5% here and 0.05% there.
void FariyDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_4, info);
    table.pushInfo(text("build_info_sub_1"), text("build_soldier_house_moreinfo_num"),
                   text("build_soldier_house_moreinfo_speed"), text("build_info_sub_4"));
    // Carried from row to row by the lambda, which relies on `paired` going in order. As it starts
    // at 0, speeds of 0, 5, 5, 8 show as an empty cell, "5%", an empty cell and "8%".
    int previousSpeed = 0;
    paired(functions().getFairy(), info, [&](const FariyFunction& row, const LevelUpInfo& level) {
        // Stays 0 when the row lacks the shown troop kind; if several pairs have it, the first
        // counts.
        int trained = 0;
        for (const NumberValue& pair : row.fair_info)
            if (pair.first == kTrainedTroopKind) {
                trained = pair.second;
                break;
            }
        // The speed is shown only where it changes.
        const SSString speed = row.soldier_attribute != previousSpeed
                                   ? percent(SSString::fromInteger64(row.soldier_attribute))
                                   : SSString();
        previousSpeed = row.soldier_attribute;
        table.pushInfo(level.level, trained, speed, level.power);
    });
}

void ScienceDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_4, info);
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_4"));
    for (const LevelUpInfo& level : levelsOf(info))
        table.pushInfo(level.level, level.power);
}

void EquipDetail(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_3, info);
    table.pushInfo(text("build_info_sub_1"), text("build_ui_moreinfo_equip_lv"), text("build_info_sub_4"));
    paired(functions().getEquip(), info, [&](const EquipFunction& row, const LevelUpInfo& level) {
        table.pushInfo(level.level, row.equip_lv_max, level.power);
    });
}

// Has no entry in `forOperation`, so a caller has to name this filler itself.
void townHallPower(CBuildingDetailListUI& table, const ClientBuildingInfo& info)
{
    begin(table, E_BUILDING_DETAIL_2, info);
    table.pushInfo(text("build_info_sub_1"), text("build_info_sub_4"));
    for (const LevelUpInfo& level : levelsOf(info))
        table.pushInfo(level.level, level.power);
}

LevelTableFiller forOperation(BuildingOpearteType operation)
{
    // Built once, at the first call. A new table needs its operation listed here; an unlisted one
    // gives null.
    static const std::map<BuildingOpearteType, LevelTableFiller> fillers = {
        {OPERATE_RESOURCE_INFO, resourceMoreDetailInfo},
        {OPERATE_HOMETOWN_DETAIL, hometownDetail},
        {OPERATE_TRAP_INFO, trapMoreDetailInfo},
        {OPERATE_WALL_INFO, wallMoreDetailInfo},
        {OPERATE_TOWER_INFO, towerMoreDetailInfo},
        {OPERATE_STORAGE_INFO, storageMoreDetailInfo},
        {OPERATE_WATCH_TOWER_INFO, lookTowerMoreDetailInfo},
        {OPERATE_WISH_POOL_INFO, storageWishPoolDetailInfo},
        {OPERATE_EMBASSY_INFO, embassyDetailInfo},
        {OPERATE_MARKET_INFO, marketDetailInfo},
        {OPERATE_WAR_HALL_INFO, warHallDetailInfo},
        {OPERATE_HOSPITAL_INFO, hospitalDetailInfo},
        {OPERATE_EXPEDITION_INFO, expecditionDetailInfo},
        {OPERATE_WALK_INFO, funWalkDetail},
        {OPERATE_HORSE_INFO, funHorseDetail},
        {OPERATE_SKY_INFO, funSkyDetail},
        {OPERATE_CAR_INFO, funCarDetail},
        {OPERATE_FAIRY_INFO, FariyDetail},
        {OPERATE_SCIENCE_INFO, ScienceDetail},
        {OPERATE_EQUIP_INFO, EquipDetail},
    };
    const auto found = fillers.find(operation);
    return found != fillers.end() ? found->second : nullptr;
}

void open(LevelTableFiller filler, const ClientBuildingInfo& info)
{
    // Checked before the dialog is shown, so the null that `forOperation` gives for an unlisted
    // operation opens no empty table.
    if (!filler)
        return;
    CBuildingDetailListUI::showUI(false);
    // The dialog is fetched only after `showUI`; if there is none, nothing is filled.
    if (CBuildingDetailListUI* table = CBuildingDetailListUI::_getDialog())
        filler(*table, info);
}

} // namespace levelTables
