#pragma once

#include "battle/BattleTypes.h"
#include "battle/tables/SkillTables.h"
#include "battle/units/EquipMiniData.h"

#include <map>

namespace battle {

struct BattleRecord;

using HeroEquipNew = EquipMiniData;

/// The status effects that one player of a record brings.
struct BattleRole {
    uint64_t playerId = 0;
    IdList lordEffects;
    IdList leagueEffects;
    std::map<uint32_t, IdList> heroEffects;                   ///< by hero id
    std::map<uint32_t, std::vector<HeroEquipNew>> heroEquips; ///< by hero id
};

struct HeroEffectNew {
    IdList effects;
    UnitList units; ///< the hero, then its army
    std::vector<HeroEquipNew> equips;
};

/// One player's view of the battle: his effects and the groups of units that their ranges name.
struct TroopInfoNew {
    uint64_t playerId = 0;
    FightCampType camp = FightCampType::None;
    IdList lordEffects;
    IdList leagueEffects;
    std::vector<HeroEffectNew> heroEffects;
    UnitList ownUnits;
    UnitList ownSide;
    UnitList enemyMainUnits;
    UnitList enemySide;
};

/// Adds the standing bonuses of lords, leagues, heroes, equipment and campaign enemies to the units before a battle.
/// Serves one battle and draws no random numbers.
class CBattleEffectInit {
public:
    void initBattleEffect(const SidePtr& sideOne, const SidePtr& sideTwo, const BattleRecord& record);

    /// The kind of unit by role, except that non-player units are told apart by their negative owner ids.
    static TargetKind getTargetType(const CFightUnit& unit);

private:
    void beginInit();
    void endInit();
    void initBattleRoles(const BattleRecord& record);
    void initTroopInfo(const UnitList& units);
    static void disFightUnit(TroopInfoNew& troop, const UnitPtr& unit);
    static void npcEffectAddition(const UnitList& units);
    void initEffectAddition() const;
    void lordEffectAddition(uint32_t effectId, const TroopInfoNew& troop) const;
    void heroEffectAddition(const UnitList& heroUnits, uint32_t effectId, const TroopInfoNew& troop,
                            uint8_t level) const;
    void equipEffectAddition(const HeroEffectNew& hero, const TroopInfoNew& troop) const;
    void disEffect(const StatusEffectConfigInfo& rule, const UnitList& units, uint8_t level) const;
    static const StatusLimits& getFightUnitLimit(const CFightUnit& unit);
    void setEffectValue(const StatusEffectConfigInfo& rule, CFightUnit& unit, uint8_t level) const;
    void addBonus(SkillEffectType type, CFightUnit& unit, int32_t value) const;
    bool defendsHome(const CFightUnit& unit) const;

    std::map<uint64_t, TroopInfoNew> m_troops;
    std::map<uint64_t, BattleRole> m_roles;
    BattleType m_battleKind{};
};

} // namespace battle
