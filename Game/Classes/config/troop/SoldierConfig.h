#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

class SSString;

/// A resource with its amount for one soldier, which may be a fraction.
struct DoubleIDValue {
    int id = 0;
    double value = 0;

    bool operator==(const DoubleIDValue&) const = default;
};

struct SoldierLvCfg {
    int LV = 0;
    std::string Name;
    std::string Info;
    std::string Model;
    std::vector<IDValue> Upgrade_Attribute;
    int upgradeItemId = 0;
    int upgradeItemCount = 0;
    /// Building types with the level that each must have.
    std::vector<IDValue> Upgrade_Build;
    int ATK = 0;
    int DEF = 0;
    int HP = 0;
    int ATKOrder = 0;
    int ATKSpeed = 0;
    int Move_Speed = 0;
    float Load = 0;
    int UpKeep = 0;
    float Power = 0;
    /// What one soldier costs to train, and gives back when dismissed or killed.
    std::vector<DoubleIDValue> OneProNeed;
    std::vector<DoubleIDValue> OneDelRestore;
    std::vector<DoubleIDValue> OneDieRestore;
    std::vector<DoubleIDValue> OneProNeedR;
    std::vector<DoubleIDValue> OneDelRestoreR;
    int ModelID = 0;
    std::string armyinfo;
};

struct SoldierCfgInfo {
    int ID = 0;
    std::vector<IDValue> Skill;
    int Race = 0;
    int ArmyType = 0;
    int MoveType = 0;
    int Range = 0;
    int Place = 0;
    std::string march_csb;
    std::string march_icon;
    float march_scal = 0;
    int GrowMax = 0;
    int AtkEffect = 0;
    /// The building that trains it.
    int BuildType = 0;
    /// By UnitLimit.
    std::map<int, int> limits;
    std::vector<SoldierLvCfg> levels;
};

/// The kinds of soldier that heroes lead, each with its levels.
class SoldierConfig : public Table<SoldierConfig> {
public:
    static constexpr const char* CONFIG_FILE_PATH = "resource/xml/soldier.xml";

    SoldierConfig() { _loadSoldierConfig(); }

    /// Replaces every row.
    bool initialize();

    const SoldierCfgInfo* getSoldierCfgInfo(int id) const { return findRow(m_soldiers, id); }
    const SoldierLvCfg* getSoldierLvCfgInfo(int id, int level) const;
    const std::map<int, SoldierCfgInfo>& getAllSoldiers() const { return m_soldiers; }
    /// Only the soldiers that a building unlocks.
    const std::map<int, const SoldierCfgInfo*>& getSoldiersByPlace() const { return m_byPlace; }

    /// "1,2.5;3,4": groups that are not exactly two parts are dropped.
    static void convertStringToIDValue(const SSString& text, std::vector<DoubleIDValue>& out);

private:
    bool _loadSoldierConfig();

    std::map<int, SoldierCfgInfo> m_soldiers;
    std::map<int, const SoldierCfgInfo*> m_byPlace;
};
