/*
 * Keeps what each level of each city building gives, with one plain struct for the row of each
 * kind of building and one list of rows for each section of the table. The constructor fills
 * everything and the public methods are const, so the pointers and references they hand out stay
 * usable as long as the object lives. There are two ways in: a whole list, for showing all the
 * levels, or a single row by building type and level. Adding a kind of building takes a struct, a
 * list, a reader, a line in init and a getter.
 */
#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/BuildingType.h"

#include <map>
#include <vector>

class TableRow;

// Filled by field name with designated initializers, which C++ wants in the order of declaration,
// so moving a field here means moving it in readResourceConfig too.
struct ResourceFunction {
    int level = 0;
    int max_capacity = 0;
    /// Per second; the file has it per hour.
    double harvest_num = 0;
    AttributeNumber harvest_type = AttributeNumber::None;
    /// The price of a speed-up: a currency and an amount.
    NumberValue speed_up{};
    int fight_point = 0;
    // Belongs to the building rather than the level, so it is the same in all the rows that come
    // from one item of the file.
    int item = 0;
};

// Filled by position, as are the structs below. A new field belongs at the end, with its column
// added at the end of the reader; one put in the middle shifts the values after it.
struct HomeTownFunction {
    int level = 0;
    int fight_point = 0;
    /// Durability.
    int wear = 0;
    int base_exp = 0;
};

struct FariyFunction {
    int level = 0;
    int soldier_attribute = 0;
    int soldier_effect = 0;
    /// Troop kinds with the amount that can be trained at once.
    std::vector<NumberValue> fair_info;
};

struct TrapFunction {
    int level = 0;
    int effect = 0;
    int max_trap = 0;
};

// Shares level and wear with HomeTownFunction but has max_capacity in second place, so the two
// readers are not interchangeable.
struct WallFunction {
    int level = 0;
    int max_capacity = 0;
    /// Durability.
    int wear = 0;
};

struct EmbassyFunction {
    int level = 0;
    int max_help_count = 0;
    int help_time = 0;
    /// How many reinforcements the city takes.
    int defend_count = 0;
    int donate_cd = 0;
};

struct TowerFunction {
    int level = 0;
    int ATK = 0;
};

struct StorageFunction {
    int level = 0;
    /// The protected amount of each resource.
    std::vector<NumberValue> top_res;
};

struct WarHallFunction {
    int level = 0;
    int attack_count = 0;
};

struct HospitalFunction {
    int level = 0;
    int max_cure = 0;
};

struct ExpeditionFunction {
    int level = 0;
    int expedition_add = 0;
};

// One row for any of the four troop buildings. It does not say which of them it belongs to; only
// the list it came from does.
struct SoldierFunction {
    int level = 0;
    int soldier_attribute = 0;
    int soldier_effect = 0;
    int soldier_lv = 0;
};

struct EquipFunction {
    int level = 0;
    int equip_lv_max = 0;
};

/// What each level of a city building gives. A getter answers only for its own building type and gives
/// null for any other, so a building can ask all of them and keep what applies.
class CBuildingFunctionConfig : public Table<CBuildingFunctionConfig> {
public:
    CBuildingFunctionConfig() { init(); }

    const ResourceFunction* getResourctFunction(BuildingType type, int level) const;
    // All levels of one resource building, or null when the table has no item for the type. The
    // other lists are returned by reference and are merely empty when nothing was read.
    const std::vector<ResourceFunction>* getResource(BuildingType type) const { return findRow(m_resources, type); }
    const std::vector<HomeTownFunction>& getHomeTown() const { return m_homeTown; }
    // Every row of a section, in file order: the level tables list them all.
    const std::vector<FariyFunction>& getFairy() const { return m_fairy; }
    const std::vector<TrapFunction>& getTrap() const { return m_trap; }
    const std::vector<WallFunction>& getWall() const { return m_wall; }
    const std::vector<EmbassyFunction>& getEmbassy() const { return m_embassy; }
    const std::vector<TowerFunction>& getTower() const { return m_tower; }
    const std::vector<StorageFunction>& getStorage() const { return m_storage; }
    const std::vector<WarHallFunction>& getWarHall() const { return m_warHall; }
    const std::vector<HospitalFunction>& getHospital() const { return m_hospital; }
    const std::vector<ExpeditionFunction>& getExpedition() const { return m_expedition; }
    const std::vector<SoldierFunction>& getWalk() const { return m_walk; }
    const std::vector<SoldierFunction>& getHorse() const { return m_horse; }
    const std::vector<SoldierFunction>& getSky() const { return m_sky; }
    const std::vector<SoldierFunction>& getCar() const { return m_car; }
    const std::vector<EquipFunction>& getEquip() const { return m_equip; }

    // The level is the one written in the row, not a position in the list from getHomeTown.
    const HomeTownFunction* getHomeTownFunction(BuildingType type, int level) const;
    const WallFunction* getWallFunction(BuildingType type, int level) const;
    const TowerFunction* getTowerFunction(BuildingType type, int level) const;
    const StorageFunction* getStorageFunction(BuildingType type, int level) const;
    const ExpeditionFunction* getExpeditionFunction(BuildingType type, int level) const;
    const EquipFunction* getEquipFunction(BuildingType type, int level) const;
    const TrapFunction* getTrapFunction(BuildingType type, int level) const;
    const EmbassyFunction* getEmbassyFunction(BuildingType type, int level) const;
    // Serves the rows of getWarHall, not those of getWall.
    const WarHallFunction* getWallHallFunction(BuildingType type, int level) const;
    const SoldierFunction* getWalkFunction(BuildingType type, int level) const;
    const SoldierFunction* getHorseFunction(BuildingType type, int level) const;
    const SoldierFunction* getSkyFunction(BuildingType type, int level) const;
    const SoldierFunction* getCarFunction(BuildingType type, int level) const;
    // The single-row partner of getFairy; it answers for BuildingType::TroopTraining.
    const FariyFunction* getFairyFunction(BuildingType type, int level) const;
    const HospitalFunction* getHospitalFnction(BuildingType type, int level) const;

private:
    // Meant to run once, from the constructor, since the resource rows are added to what is
    // already there.
    void init();
    void readResourceConfig(TableRow section);

    // Keyed by type because several buildings share this struct; each of the lists below belongs
    // to a single building type and needs no key.
    std::map<BuildingType, std::vector<ResourceFunction>> m_resources;
    std::vector<HomeTownFunction> m_homeTown;
    std::vector<FariyFunction> m_fairy;
    std::vector<TrapFunction> m_trap;
    std::vector<WallFunction> m_wall;
    std::vector<EmbassyFunction> m_embassy;
    std::vector<TowerFunction> m_tower;
    std::vector<StorageFunction> m_storage;
    std::vector<WarHallFunction> m_warHall;
    std::vector<HospitalFunction> m_hospital;
    std::vector<ExpeditionFunction> m_expedition;
    // The four troop lists have the same type, so only the names in init and in the getters keep
    // them apart.
    std::vector<SoldierFunction> m_walk;
    std::vector<SoldierFunction> m_horse;
    std::vector<SoldierFunction> m_sky;
    std::vector<SoldierFunction> m_car;
    std::vector<EquipFunction> m_equip;
};
