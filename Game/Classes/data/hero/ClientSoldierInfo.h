#pragma once

#include "base/SSString.h"
#include "config/enums/BuildingType.h"
#include "config/troop/SoldierConfig.h"
#include "data/hero/EffectTotals.h"

class ChangeTracker;
struct ArmyInfo;

/// The soldiers that one hero leads: their kind and level from the tables, what the server last sent, and their
/// attributes after effects (the fields ending in "Ex"). Its hero's record keeps it up to date.
class ClientSoldierInfo {
public:
    /// False, with nothing changed, for an unknown kind. The level's values come with setServerData.
    bool initializeWithID(int id);
    /// True when anything changed. It leaves the attributes at their base values: logicStateChanged folds them.
    bool setServerData(const ArmyInfo& army, bool isOwnHero);
    bool setSoldierLimit(const std::map<int, int>& limits);
    /// Collects the effects of the soldiers' own skills.
    void checkEffectID();
    /// Folds the hero's effects on its soldiers, their own, and the player's into the attributes.
    void logicStateChanged(const std::vector<HeroEffectHashKey>& heroSoldierEffects);
    /// Null when the skills have none for that target.
    const std::vector<int>* getEffectByTargetType(EffectTarget target) const;
    /// Takes the count of the upgrade item from the bag.
    void onChipChanged();

    bool isMaxLevel() const { return level == maxLevel; }
    bool isMaxAmount() const { return amount == maxAmount; }
    /// 0 for a skill that the soldiers do not have.
    int getSkillLevel(int skillID) const;
    /// A skill's id and level; zeros outside the list.
    IDValue getSkillByIndex(int index) const;
    float getUpgradeItemPercent() const;
    float getLoad() const { return load; }
    bool setLoadEx(float value);

    /// These replace `list`. Costs are rounded up and returns down.
    void getRecruitAmountResource(std::vector<NumberValue>& list, int count) const;
    void getFireAmountResource(std::vector<NumberValue>& list, int count) const;

    SSString getNameText() const;
    SSString getInfoText() const;
    SSString getRaceText() const;
    SSString getArmyTypeText() const;
    SSString getArmyInfoText() const;
    /// The soldiers' number in the handbook, with two digits at least.
    SSString getArmyPlaceText() const;

    int soldierID = 0;
    int race = 0;
    std::string raceTid;
    int armyType = 0;
    std::string armyTypeTid;
    BuildingType armyTypeBuild = BuildingType::None;
    /// The building that trains them.
    BuildingType buildType = BuildingType::None;
    int moveType = 0;
    int place = 0;
    int maxLevel = 0;
    /// By UnitLimit.
    std::map<int, int> soldierLimit;
    std::vector<IDValue> skills;
    std::vector<int> skillLevels;

    /// This pair runs backwards: `levelEx` is the server's level, and `level` is that less what effects add.
    int level = 0;
    int levelEx = 0;
    int amount = 0;
    /// The hero's capacity before effects.
    int maxAmount = 0;
    /// The player's bonuses apply to the player's own heroes only.
    bool ownHero = false;

    std::string nameTid;
    std::string infoTid;
    std::string armyInfoTid;
    std::string model;
    int modelID = 0;
    bool hasModel = false;
    std::string iconBody;
    std::string marchIcon;
    std::string iconSmall;
    std::string effectIcon;

    /// What the next level needs: buildings with their levels, resources, and an item.
    std::vector<IDValue> upgradeBuild;
    std::vector<IDValue> upgradeAttribute;
    int upgradeItemID = 0;
    int upgradeItemNeed = 0;
    int upgradeItemCount = 0;

    /// Per soldier, as are `load`, `upKeep` and `power`.
    std::vector<DoubleIDValue> recruitCost;
    std::vector<DoubleIDValue> fireRestore;
    std::vector<DoubleIDValue> dieRestore;
    std::vector<DoubleIDValue> recruitCostR;
    std::vector<DoubleIDValue> fireRestoreR;

    int attack = 0;
    int attackEx = 0;
    int defence = 0;
    int defenceEx = 0;
    int hp = 0;
    int hpEx = 0;
    int attackSpeed = 0;
    int attackSpeedEx = 0;
    int moveSpeed = 0;
    int moveSpeedEx = 0;
    float load = 0;
    float loadEx = 0;
    int baseAttack = 0;
    int baseDefence = 0;
    int atkOrder = 0;
    int upKeep = 0;
    float power = 0;
    int64_t maxEffect121 = 0;
    int64_t maxEffect122 = 0;

private:
    void loadLevel(const SoldierLvCfg& row);
    void resetAttributes(ChangeTracker& changes);

    std::vector<int> m_heroEffects;
    std::vector<int> m_soldierEffects;
};
