/*
 * Turns the building table into one list of level rows for each kind of building. init opens the
 * file once and passes each section to readLevels together with the small reader that knows its
 * columns; the resource section has a reader of its own, because it covers several building types.
 * After that the getters only look up: each compares the type with the one its list belongs to and
 * then picks the row for the level. The section names in the file often differ from the building
 * types, and the pairing lies partly in init and partly in the getters.
 */
#include "config/city/CBuildingFunctionConfig.h"

#include "config/TableReader.h"

namespace {

// Turns the file's hourly harvest into the per-second rate kept in memory: 7200 an hour becomes 2.
constexpr double kSecondsPerHour = 3600;

HomeTownFunction readHomeTownConfig(TableRow row)
{
    // Values go into the struct by position, here and in the other small readers, so their order
    // must follow the order of its fields.
    return {row.integer("level"), row.integer("fight_point"), row.integer("wear"), row.integer("base_exp")};
}

FariyFunction readFairyConfig(TableRow row)
{
    return {row.integer("level"), row.integer("soldier_attribute"), row.integer("soldier_effect"),
            row.pairs("fair_info")};
}

TrapFunction readTrapConfig(TableRow row)
{
    return {row.integer("level"), row.integer("effect"), row.integer("max_trap")};
}

WallFunction readWallConfig(TableRow row)
{
    return {row.integer("level"), row.integer("max_capacity"), row.integer("wear")};
}

EmbassyFunction readEmbassyConfig(TableRow row)
{
    // All five are plain ints, so two swapped columns would still compile and end up under each
    // other's names.
    return {row.integer("level"), row.integer("max_help_count"), row.integer("help_time"), row.integer("defend_count"),
            row.integer("donate_cd")};
}

TowerFunction readTowerConfig(TableRow row)
{
    return {row.integer("level"), row.integer("ATK")};
}

StorageFunction readStoargeConfig(TableRow row)
{
    return {row.integer("level"), row.pairs("top_res")};
}

WarHallFunction readWarHallConfig(TableRow row)
{
    return {row.integer("level"), row.integer("attack_count")};
}

HospitalFunction readHospitalConfi(TableRow row)
{
    return {row.integer("level"), row.integer("max_cure")};
}

ExpeditionFunction readExpeditionConfig(TableRow row)
{
    return {row.integer("level"), row.integer("expedition_add")};
}

SoldierFunction readSoldierConfig(TableRow row)
{
    return {row.integer("level"), row.integer("soldier_attribute"), row.integer("soldier_effect"),
            row.integer("soldier_lv")};
}

EquipFunction readEquipConfig(TableRow row)
{
    return {row.integer("level"), row.integer("equip_lv_max")};
}

/// Only a section's first "item" counts.
template <class Function>
std::vector<Function> readLevels(TableRow section, Function (*readRow)(TableRow))
{
    // The rows keep the order of the file, and the level is stored in the row as read; nothing
    // here sorts the rows or checks for gaps or repeats.
    std::vector<Function> levels;
    for (const TableRow row : section.child("item").childrenFrom("info")) {
        levels.push_back(readRow(row));
    }
    return levels;
}

} // namespace

void CBuildingFunctionConfig::init()
{
    const TableFile file("resource/xml/building_function.xml");
    const TableRow root = file.root();
    // This call appends to the lists in m_resources, while the assignments below replace theirs. A
    // second init on the same object would therefore double the resource rows only.
    readResourceConfig(root.child("resource"));
    m_homeTown = readLevels(root.child("hometown"), readHomeTownConfig);
    // The section "demon" feeds the list that getFairyFunction serves for TroopTraining.
    m_fairy = readLevels(root.child("demon"), readFairyConfig);
    m_trap = readLevels(root.child("trapconstructor"), readTrapConfig);
    m_wall = readLevels(root.child("wall"), readWallConfig);
    m_embassy = readLevels(root.child("embassy"), readEmbassyConfig);
    m_tower = readLevels(root.child("tower"), readTowerConfig);
    // The section "house" holds the levels of the Storehouse.
    m_storage = readLevels(root.child("house"), readStoargeConfig);
    m_warHall = readLevels(root.child("warhall"), readWarHallConfig);
    m_hospital = readLevels(root.child("cure"), readHospitalConfi);
    m_expedition = readLevels(root.child("expedition"), readExpeditionConfig);
    // The four troop buildings have the same columns, so they share one reader and one struct, and
    // only the section name and the list tell them apart.
    m_walk = readLevels(root.child("walk"), readSoldierConfig);
    m_horse = readLevels(root.child("horse"), readSoldierConfig);
    m_sky = readLevels(root.child("sky"), readSoldierConfig);
    m_car = readLevels(root.child("car"), readSoldierConfig);
    // The section "stithy" holds the levels of the Forge.
    m_equip = readLevels(root.child("stithy"), readEquipConfig);
}

void CBuildingFunctionConfig::readResourceConfig(TableRow section)
{
    for (const TableRow building : section.childrenFrom("item")) {
        // The list is created on the first item of a type; a further item with the same build_Type
        // adds its levels to the same list. The reference stays good because a std::map does not
        // move its entries.
        std::vector<ResourceFunction>& levels = m_resources[building.get<BuildingType>("build_Type")];
        for (const TableRow row : building.childrenFrom("info")) {
            // The fields come from two rows: item belongs to the building and is repeated in each
            // of its levels, while the rest is read from the level's own row.
            levels.push_back({
                .level = row.integer("level"),
                .max_capacity = row.integer("max_capacity"),
                .harvest_num = row.decimal("harvest_num") / kSecondsPerHour,
                .harvest_type = row.get<AttributeNumber>("harvest_type"),
                .speed_up = row.get<NumberValue>("speed_up"),
                .fight_point = row.integer("fight_point"),
                .item = building.integer("item"),
            });
        }
    }
}

// Needs no type check of its own, because the map is keyed by type and the look-up covers both
// type and level.
const ResourceFunction* CBuildingFunctionConfig::getResourctFunction(BuildingType type, int level) const
{
    return rowAtLevel(m_resources, type, level);
}

const HomeTownFunction* CBuildingFunctionConfig::getHomeTownFunction(BuildingType type, int level) const
{
    // The type has to be compared here, since the list holds bare levels and would otherwise
    // answer for any building that has the same level.
    return type == BuildingType::TownHall ? rowAtLevel(m_homeTown, level) : nullptr;
}

const WallFunction* CBuildingFunctionConfig::getWallFunction(BuildingType type, int level) const
{
    return type == BuildingType::Wall ? rowAtLevel(m_wall, level) : nullptr;
}

const TowerFunction* CBuildingFunctionConfig::getTowerFunction(BuildingType type, int level) const
{
    return type == BuildingType::Tower ? rowAtLevel(m_tower, level) : nullptr;
}

const StorageFunction* CBuildingFunctionConfig::getStorageFunction(BuildingType type, int level) const
{
    return type == BuildingType::Storehouse ? rowAtLevel(m_storage, level) : nullptr;
}

const ExpeditionFunction* CBuildingFunctionConfig::getExpeditionFunction(BuildingType type, int level) const
{
    return type == BuildingType::Expedition ? rowAtLevel(m_expedition, level) : nullptr;
}

const EquipFunction* CBuildingFunctionConfig::getEquipFunction(BuildingType type, int level) const
{
    return type == BuildingType::Forge ? rowAtLevel(m_equip, level) : nullptr;
}

const TrapFunction* CBuildingFunctionConfig::getTrapFunction(BuildingType type, int level) const
{
    return type == BuildingType::TrapWorks ? rowAtLevel(m_trap, level) : nullptr;
}

const EmbassyFunction* CBuildingFunctionConfig::getEmbassyFunction(BuildingType type, int level) const
{
    return type == BuildingType::Embassy ? rowAtLevel(m_embassy, level) : nullptr;
}

// Despite its name this reads the WarHall list; the city wall is served by getWallFunction.
const WarHallFunction* CBuildingFunctionConfig::getWallHallFunction(BuildingType type, int level) const
{
    return type == BuildingType::WarHall ? rowAtLevel(m_warHall, level) : nullptr;
}

// This getter and the three after it return the same struct, so a mixed-up list would not be
// caught by the compiler; type and list have to be kept in step by hand.
const SoldierFunction* CBuildingFunctionConfig::getWalkFunction(BuildingType type, int level) const
{
    return type == BuildingType::WalkTroops ? rowAtLevel(m_walk, level) : nullptr;
}

const SoldierFunction* CBuildingFunctionConfig::getHorseFunction(BuildingType type, int level) const
{
    return type == BuildingType::HorseTroops ? rowAtLevel(m_horse, level) : nullptr;
}

const SoldierFunction* CBuildingFunctionConfig::getSkyFunction(BuildingType type, int level) const
{
    return type == BuildingType::SkyTroops ? rowAtLevel(m_sky, level) : nullptr;
}

const SoldierFunction* CBuildingFunctionConfig::getCarFunction(BuildingType type, int level) const
{
    return type == BuildingType::CarTroops ? rowAtLevel(m_car, level) : nullptr;
}

// Tied to TroopTraining, the building whose rows list the troop kinds and amounts in fair_info.
const FariyFunction* CBuildingFunctionConfig::getFairyFunction(BuildingType type, int level) const
{
    return type == BuildingType::TroopTraining ? rowAtLevel(m_fairy, level) : nullptr;
}

const HospitalFunction* CBuildingFunctionConfig::getHospitalFnction(BuildingType type, int level) const
{
    return type == BuildingType::Hospital ? rowAtLevel(m_hospital, level) : nullptr;
}
