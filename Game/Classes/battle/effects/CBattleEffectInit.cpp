/*
 * Turns the effects that players bring in a battle record into additions to the bonus fields of
 * the units that fight. The record is first gathered into one role per player; roles and the units
 * of both sides then become troops, which pair a player's effects with the groups of units a range
 * can name. Each effect of a troop passes a range, a target and a limit check before its value
 * reaches a unit. Campaign enemies skip these checks and take their additions straight from their
 * own table. The additions accumulate, so a second pass over the same units would count them
 * twice.
 */
#include "battle/effects/CBattleEffectInit.h"

#include "battle/record/BattleRecord.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightSide.h"

#include <algorithm>
#include <span>

namespace battle {
namespace {

using enum SkillEffectType;

struct OwnerRange {
    int64_t lowest;
    int64_t highest;

    bool owns(const CFightUnit& unit) const
    {
        // Read as signed, so an unsigned id that holds the bits of -2 compares as -2 and not as a
        // huge player id.
        const auto owner = static_cast<int64_t>(unit.getOwnerId());
        return owner >= lowest && owner <= highest;
    }
};

// Both ends count. This range and the next one touch without overlapping, and kCampaignOwners lies
// below both, so campaign units are not taken for Npc or SecondNpc.
constexpr OwnerRange kNpcOwners = {-10001, -2};
constexpr OwnerRange kSecondNpcOwners = {-20001, -10002};
constexpr OwnerRange kCampaignOwners = {-20101, -20100};

struct BonusKind {
    SkillEffectType type;
    BonusField field;
};

// A type may have several rows: AddAllRates raises attack, defense, hp and attack speed rates at
// once. A type without a row changes no bonus field.
constexpr BonusKind kStatusBonuses[] = {
    {AddAttackRate, &FightBonus::attackRate},
    {AddDefenseRate, &FightBonus::defenseRate},
    {AddHpRate, &FightBonus::hpRate},
    {AddDamage, &FightBonus::damageAddition},
    {AddAttackSpeedRate, &FightBonus::attackSpeedRate},
    {AddAttackSpeedValue, &FightBonus::attackSpeedValue},
    {AddCritRate, &FightBonus::critRate},
    {AddDodgeRate, &FightBonus::dodgeRate},
    {AddDamageReduce, &FightBonus::damageReduce},
    {AddParryRate, &FightBonus::parryRate},
    {AddAllRates, &FightBonus::attackRate},
    {AddAllRates, &FightBonus::defenseRate},
    {AddAllRates, &FightBonus::hpRate},
    {AddAllRates, &FightBonus::attackSpeedRate},
    {AddAttackValue, &FightBonus::attackValue},
    {AddDefenseValue, &FightBonus::defenseValue},
    {AddHpValue, &FightBonus::hpValue},
};

// Added on top of kStatusBonuses, for units that defendsHome accepts. These types have no row in
// the general table, so elsewhere they add nothing.
constexpr BonusKind kHomeBonuses[] = {
    {AddHomeAttackRate, &FightBonus::attackRate},
    {AddHomeDefenseRate, &FightBonus::defenseRate},
};

/// The campaign table uses three of these kinds for other stats than their names say.
constexpr BonusKind kCampaignFlatBonuses[] = {
    {AddAttackSpeedValue, &FightBonus::attackSpeedValue},
    {AddAttackValue, &FightBonus::defenseValue},
    {AddDefenseValue, &FightBonus::hpValue},
    {AddHpValue, &FightBonus::attackValue},
};

// Any other type in a campaign enemy's rate list is dropped without notice.
constexpr BonusKind kCampaignRateBonuses[] = {
    {AddAttackRate, &FightBonus::attackRate},
    {AddDefenseRate, &FightBonus::defenseRate},
    {AddHpRate, &FightBonus::hpRate},
    {AddDamage, &FightBonus::damageAddition},
    {AddAttackSpeedRate, &FightBonus::attackSpeedRate},
};

// Walks the whole table and does not stop at the first match; otherwise AddAllRates would raise
// the attack rate alone.
void addMappedBonus(std::span<const BonusKind> kinds, SkillEffectType type, CFightUnit& unit, int32_t value)
{
    for (const BonusKind& kind : kinds) {
        if (kind.type == type) {
            wrappingAdd(unit.bonus.*kind.field, value);
        }
    }
}

void addCampaignBonuses(std::span<const BonusKind> kinds, const UintPairs& additions, CFightUnit& unit)
{
    for (const auto& [type, value] : additions) {
        addMappedBonus(kinds, static_cast<SkillEffectType>(type), unit, static_cast<int32_t>(value));
    }
}

bool isMainCamp(FightCampType camp)
{
    return camp == FightCampType::Attacker || camp == FightCampType::Defender;
}

bool isKnownCamp(FightCampType camp)
{
    return isMainCamp(camp) || camp == FightCampType::AttackerFriend || camp == FightCampType::DefenderFriend;
}

void addHeroToRole(const BattleRecord::HeroArmy& heroArmy, BattleRole& role)
{
    const BattleRecord::Hero& hero = heroArmy.hero;
    role.heroEffects[hero.id] = heroArmy.vecHeroEffect;
    for (const BattleRecord::Hero::HeroEquip& piece : hero.equips) {
        const EquipConfigInfo* equip = BattleEnv::instance().getEquipConfigInfo(piece.equipId);
        // Pieces that the tables don't know or that don't fit the hero are dropped here, so the
        // later steps see only fitting equipment.
        if (equip != nullptr && equip->fitsHero(hero.id)) {
            role.heroEquips[hero.id].push_back(piece);
        }
    }
}

// The first unit he owns decides. A player without units gets None, which makes disFightUnit leave
// all his groups empty, so his effects reach nobody.
FightCampType campOfPlayer(const UnitList& units, uint64_t playerId)
{
    const auto first = std::find_if(units.begin(), units.end(),
                                    [playerId](const UnitPtr& unit) { return unit->getOwnerId() == playerId; });
    return first != units.end() ? (*first)->getCampType() : FightCampType::None;
}

HeroEffectNew effectsOfHero(const UnitPtr& hero, const BattleRole& role)
{
    HeroEffectNew result;
    // An empty army pointer does no harm in this list, since disEffect skips empty units.
    result.units = {hero, hero->getArmy()};
    // The units of a main camp can include heroes of other owners; one whose id this role lacks
    // ends up with empty lists.
    if (const auto effects = role.heroEffects.find(hero->getId()); effects != role.heroEffects.end()) {
        result.effects = effects->second;
    }
    if (const auto equips = role.heroEquips.find(hero->getId()); equips != role.heroEquips.end()) {
        result.equips = equips->second;
    }
    return result;
}

// Gives null for a range without a group, which heroEffectAddition treats as nothing to do. The
// result points into the arguments and is valid only as long as they are.
const UnitList* unitsInRange(RangeKind range, const UnitList& heroUnits, const TroopInfoNew& troop)
{
    switch (range) {
    case RangeKind::Self:
        return &heroUnits;
    case RangeKind::OwnMain:
        return &troop.ownUnits;
    case RangeKind::OwnSide:
        return &troop.ownSide;
    case RangeKind::EnemyMain:
        return &troop.enemyMainUnits;
    case RangeKind::EnemySide:
        return &troop.enemySide;
    default:
        return nullptr;
    }
}

} // namespace

void CBattleEffectInit::initBattleEffect(const SidePtr& sideOne, const SidePtr& sideTwo, const BattleRecord& record)
{
    // Has to come before m_battleKind is set, because it resets that field.
    beginInit();
    // Not the record's own type: the server leaves the home bonuses out of every battle.
    m_battleKind = BattleType::Campaign;

    UnitList units = sideOne->getUnits();
    units.insert(units.end(), sideTwo->getUnits().begin(), sideTwo->getUnits().end());
    initBattleRoles(record);
    initTroopInfo(units);
    npcEffectAddition(units);
    initEffectAddition();
    endInit();
}

void CBattleEffectInit::beginInit()
{
    m_troops.clear();
    m_battleKind = {};
}

// Drops the troops, and with them the shared pointers that would keep the units alive for as long
// as this object exists.
void CBattleEffectInit::endInit()
{
    beginInit();
}

// The owner id is tested before the role: a hero owned by -5 is Npc and one owned by -10002 is
// SecondNpc, while one owned by -20100 is in neither range and stays a Hero.
TargetKind CBattleEffectInit::getTargetType(const CFightUnit& unit)
{
    if (kNpcOwners.owns(unit)) {
        return TargetKind::Npc;
    }
    return kSecondNpcOwners.owns(unit) ? TargetKind::SecondNpc : targetKindOf(unit.getRoleType());
}

void CBattleEffectInit::initBattleRoles(const BattleRecord& record)
{
    for (const BattleRecord::Group* group : {&record.attackers, &record.defenders}) {
        for (const BattleRecord::Role& player : group->roles) {
            BattleRole& role = m_roles[player.un64PlayerId];
            role.playerId = player.un64PlayerId;
            role.lordEffects = player.vecLordEffect;
            role.leagueEffects = player.vecLeagueEffect;
            for (const BattleRecord::HeroArmy& heroArmy : group->heroArmies) {
                // Hero armies are matched by owner within the player's own group. A player without
                // any still gets a role, so his lord and league effects count.
                if (heroArmy.hero.ownerId == role.playerId) {
                    addHeroToRole(heroArmy, role);
                }
            }
        }
    }
}

// Needs the roles to be complete. They are walked in ascending player id, which makes the choice
// of the league below independent of the order in the record.
void CBattleEffectInit::initTroopInfo(const UnitList& units)
{
    bool attackersHaveLeague = false;
    bool defendersHaveLeague = false;
    for (const auto& [playerId, role] : m_roles) {
        TroopInfoNew& troop = m_troops[playerId];
        troop.playerId = playerId;
        troop.lordEffects = role.lordEffects;
        troop.camp = campOfPlayer(units, playerId);
        for (const UnitPtr& unit : units) {
            disFightUnit(troop, unit);
        }

        // A side enjoys one league's effects, however many members came.
        bool& sideHasLeague = isDefending(troop.camp) ? defendersHaveLeague : attackersHaveLeague;
        // Friends share the flag of the side they fight on. If attackers 7 and 9 both bring league
        // effects, 7 is visited first and his are used; if his list is empty, the flag stays clear
        // and 9 supplies them.
        if (isKnownCamp(troop.camp) && !sideHasLeague && !role.leagueEffects.empty()) {
            troop.leagueEffects = role.leagueEffects;
            sideHasLeague = true;
        }

        for (const UnitPtr& unit : troop.ownUnits) {
            // Heroes with an owner in one of the two NPC ranges fail this test and contribute no
            // hero or equipment effects.
            if (getTargetType(*unit) == TargetKind::Hero) {
                troop.heroEffects.push_back(effectsOfHero(unit, role));
            }
        }
    }
}

// Sorts one unit into the groups of one troop. A unit can land in two of them, as the main groups
// are subsets of the side groups.
void CBattleEffectInit::disFightUnit(TroopInfoNew& troop, const UnitPtr& unit)
{
    const FightCampType camp = unit->getCampType();
    if (!isKnownCamp(troop.camp) || !isKnownCamp(camp)) {
        return;
    }
    if (isDefending(camp) == isDefending(troop.camp)) {
        troop.ownSide.push_back(unit);
        // In a main camp every unit counts as own, whoever owns it. In a friend camp only the
        // player's units do: for an AttackerFriend with id 7, a unit of friend 9 goes to ownSide
        // but not to ownUnits.
        if (camp == troop.camp && (isMainCamp(camp) || unit->getOwnerId() == troop.playerId)) {
            troop.ownUnits.push_back(unit);
        }
    } else {
        troop.enemySide.push_back(unit);
        if (isMainCamp(camp)) {
            troop.enemyMainUnits.push_back(unit);
        }
    }
}

void CBattleEffectInit::npcEffectAddition(const UnitList& units)
{
    for (const UnitPtr& unit : units) {
        if (!kCampaignOwners.owns(*unit)) {
            continue;
        }
        // Looked up by NPC id, not by owner id; an enemy without an entry keeps its bonuses
        // unchanged.
        if (const PVEMonsterConfig* enemy = BattleEnv::instance().getPVEMonsterConfig(unit->getNpcId())) {
            addCampaignBonuses(kCampaignFlatBonuses, enemy->fixAdditions, *unit);
            addCampaignBonuses(kCampaignRateBonuses, enemy->perAdditions, *unit);
        }
    }
}

// Reads only what initTroopInfo has filled in. The bonus sums wrap, so their result does not
// depend on the order of these loops.
void CBattleEffectInit::initEffectAddition() const
{
    for (const auto& [playerId, troop] : m_troops) {
        for (const uint32_t effectId : troop.lordEffects) {
            lordEffectAddition(effectId, troop);
        }
        for (const uint32_t effectId : troop.leagueEffects) {
            lordEffectAddition(effectId, troop);
        }
        for (const HeroEffectNew& hero : troop.heroEffects) {
            for (const uint32_t effectId : hero.effects) {
                heroEffectAddition(hero.units, effectId, troop, 0);
            }
            equipEffectAddition(hero, troop);
        }
    }
}

// Serves lord and league effects alike. No hero units are passed, so a rule with range Self finds
// an empty list and touches nobody.
void CBattleEffectInit::lordEffectAddition(uint32_t effectId, const TroopInfoNew& troop) const
{
    heroEffectAddition({}, effectId, troop, 0);
}

void CBattleEffectInit::heroEffectAddition(const UnitList& heroUnits, uint32_t effectId, const TroopInfoNew& troop,
                                           uint8_t level) const
{
    const StatusEffectConfigInfo* rule = BattleEnv::instance().getStatusEffectConfigInfo(effectId);
    // An unknown effect id and a range without a group both end here as null. The level matters
    // only to rules whose source is equipment.
    if (const UnitList* units = rule ? unitsInRange(rule->range, heroUnits, troop) : nullptr) {
        disEffect(*rule, *units, level);
    }
}

void CBattleEffectInit::equipEffectAddition(const HeroEffectNew& hero, const TroopInfoNew& troop) const
{
    const BattleEnv& env = BattleEnv::instance();
    for (const HeroEquipNew& piece : hero.equips) {
        const EquipConfigInfo* equip = env.getEquipConfigInfo(piece.equipId);
        if (equip == nullptr) {
            continue;
        }
        for (const EquipValueInfo* effect : env.getEquipEffects(*equip, piece.extraAttrs)) {
            if (effect->type != EquipValueInfo::Type::HeroSkill) {
                // The same id is used in two tables: here it finds the status rule, and
                // setEffectValue looks up the equipment value by that rule's id. The level of the
                // piece goes along to pick the value there.
                heroEffectAddition(hero.units, effect->id, troop, piece.level);
            }
        }
    }
}

void CBattleEffectInit::disEffect(const StatusEffectConfigInfo& rule, const UnitList& units, uint8_t level) const
{
    for (const UnitPtr& unit : units) {
        // bEffectLimit is true when the limits shut the unit out, hence the negation.
        if (unit && targetCovers(rule.target, getTargetType(*unit)) &&
            !bEffectLimit(rule.limits, getFightUnitLimit(*unit))) {
            setEffectValue(rule, *unit, level);
        }
    }
}

const StatusLimits& CBattleEffectInit::getFightUnitLimit(const CFightUnit& unit)
{
    static const StatusLimits kNone;
    // The two kinds differ only for owners in the NPC ranges, which are judged by an empty set of
    // limits. Campaign enemies pass as player units here and keep their own.
    const bool isPlayerUnit = getTargetType(unit) == targetKindOf(unit.getRoleType());
    return isPlayerUnit ? unit.getLimits() : kNone;
}

void CBattleEffectInit::setEffectValue(const StatusEffectConfigInfo& rule, CFightUnit& unit, uint8_t level) const
{
    // Rules from other sources add their table value as it is and ignore the level.
    if (rule.source != StatusEffectConfigInfo::kEquipmentSource) {
        addBonus(rule.type, unit, rule.value);
        return;
    }
    const BattleEnv& env = BattleEnv::instance();
    const EquipValueInfo* effect = env.getEquipValueInfo(rule.id);
    if (effect == nullptr) {
        return;
    }
    switch (effect->type) {
    case EquipValueInfo::Type::HeroSkill:
        break;
    case EquipValueInfo::Type::StatusValue:
        addBonus(rule.type, unit, env.getEquipEffectValue(rule.id, level));
        break;
    case EquipValueInfo::Type::ValueAddition:
        // Changes no bonus now. The entry stays with the unit until CSkillEffect::onEffectAddtion
        // matches it by type, skill and number of values and rolls its probability.
        unit.addEffectAddion({rule.type, static_cast<uint32_t>(effect->toHeroSkill), effect->probability,
                              env.getEquipEffectValueEx(rule.id, level)});
        break;
    default:
        addBonus(rule.type, unit, rule.value);
        break;
    }
}

void CBattleEffectInit::addBonus(SkillEffectType type, CFightUnit& unit, int32_t value) const
{
    addMappedBonus(kStatusBonuses, type, unit, value);
    if (defendsHome(unit)) {
        addMappedBonus(kHomeBonuses, type, unit, value);
    }
}

// Only the Defender camp qualifies, not its friends. While initBattleEffect runs, the kind is
// Campaign and the default branch answers for every unit.
bool CBattleEffectInit::defendsHome(const CFightUnit& unit) const
{
    switch (m_battleKind) {
    case BattleType::City:
    case BattleType::Territory:
    case BattleType::Anabasis:
    case BattleType::ThirdTerritory:
    case BattleType::FourthTerritory:
        return unit.getCampType() == FightCampType::Defender;
    default:
        return false;
    }
}

} // namespace battle
