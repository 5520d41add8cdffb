/*
 * Fills a battle record from JSON and checks that its sides are small enough to be fought. Loading
 * runs from the top down: the record reads its two groups, a group its lists, and an element its
 * own keys, after the shared part if it is a unit. The loaders compare no list with a limit;
 * `fits` does that afterwards on the finished record, by counting what each owner brings to a
 * side.
 */
#include "battle/record/BattleRecord.h"

#include "base/JsonReader.h"

#include <map>

namespace battle {

void BattleRecord::Unit::load(base::JsonReader& reader)
{
    camp = static_cast<FightCampType>(reader.getUInt("camp_type"));
    reader.read("oid", ownerId);
    reader.read("qid", queueId);
    reader.read("id", id);
}

void BattleRecord::Hero::SoulSlot::load(base::JsonReader& reader)
{
    reader.read("slot_level", slotLevel);
    reader.read("soul_type", soulType);
}

// The fields belong to EquipMiniData and this type adds only the reading, so a list of these can
// be copied into plain EquipMiniData without losing data.
void BattleRecord::Hero::HeroEquip::load(base::JsonReader& reader)
{
    reader.read("equip_level", level);
    reader.read("equip_id", equipId);
    reader.readObject("extra_attr", extraAttrs);
}

void BattleRecord::Hero::load(base::JsonReader& reader)
{
    // Named in full because this `load` hides the one of Unit. Without the call the owner would
    // stay 0, and `groupFits` would count all heroes for one player.
    Unit::load(reader);
    reader.read("star", star);
    reader.read("level", level);
    reader.read("skill_level", skillLevel);
    reader.readObject("slots", slots);
    reader.read("max_army_amount", maxArmyAmount);
    reader.readObject("equips", equips);
}

void BattleRecord::Army::load(base::JsonReader& reader)
{
    Unit::load(reader);
    reader.read("level", level);
    reader.read("amount", amount);
    reader.readObject("skill_levels", skillLevels);
}

void BattleRecord::HeroArmy::load(base::JsonReader& reader)
{
    reader.read("hero", hero);
    reader.read("army", army);
    reader.readObject("vecHeroEffect", vecHeroEffect);
}

void BattleRecord::Tower::load(base::JsonReader& reader)
{
    Unit::load(reader);
    reader.read("level", level);
}

void BattleRecord::Trap::load(base::JsonReader& reader)
{
    Unit::load(reader);
    reader.read("type", type);
    reader.read("amount", amount);
}

void BattleRecord::Role::load(base::JsonReader& reader)
{
    reader.read("un64PlayerId", un64PlayerId);
    reader.read("strName", strName);
    reader.read("strShortName", strShortName);
    reader.readObject("vecLordEffect", vecLordEffect);
    reader.readObject("vecLeagueEffect", vecLeagueEffect);
}

void BattleRecord::Group::load(base::JsonReader& reader)
{
    reader.readObject("hero_armies", heroArmies);
    reader.readObject("towers", towers);
    reader.readObject("traps", traps);
    reader.readObject("roles", roles);
}

void BattleRecord::load(base::JsonReader& reader)
{
    reader.read("id", id);
    reader.read("version", version);
    battleType = static_cast<BattleType>(reader.getInt("battle_type"));
    reader.read("battle_seed", battleSeed);
    reader.read("battle_round", battleRound);
    reader.read("attackers", attackers);
    reader.read("defenders", defenders);
    reader.read("battle_id", battleId);
    reader.read("monster_id", monsterId);
}

namespace {

// What one owner has brought to one side so far.
struct Holding {
    size_t heroArmies = 0;
    size_t towers = 0;
    size_t traps = 0;
};

// A count equal to its limit still passes: with two hero armies allowed per player, an owner's
// third raises the count to 3 and refuses the group.
bool groupFits(const BattleRecord::Group& group, const BattleRecord::Limits& limits)
{
    // Checked as the lists are counted, so that a list of any length costs one pass and little memory.
    std::map<uint64_t, Holding> players;
    // Null when the owner is new and one too many. With two players allowed, a third owner makes
    // the size 3 and is refused, while the first two still find their entries.
    const auto holdingOf = [&](uint64_t owner) -> Holding* {
        const auto [entry, added] = players.try_emplace(owner);
        return added && players.size() > limits.playersPerSide ? nullptr : &entry->second;
    };
    if (group.heroArmies.size() > limits.heroArmiesPerSide)
        return false;
    for (const BattleRecord::HeroArmy& heroArmy : group.heroArmies) {
        Holding* const holding = holdingOf(heroArmy.hero.ownerId);
        // The null test has to come first, since the increment goes through the pointer.
        if (holding == nullptr || ++holding->heroArmies > limits.heroArmiesPerPlayer)
            return false;
    }
    // The same map serves all three loops, so an owner with nothing but towers or traps counts as
    // a player too, and one met before is not counted again.
    for (const BattleRecord::Tower& tower : group.towers) {
        Holding* const holding = holdingOf(tower.ownerId);
        if (holding == nullptr || ++holding->towers > limits.towersPerPlayer)
            return false;
    }
    for (const BattleRecord::Trap& trap : group.traps) {
        Holding* const holding = holdingOf(trap.ownerId);
        if (holding == nullptr || ++holding->traps > limits.trapsPerPlayer)
            return false;
    }
    return true;
}

} // namespace

// Each side is counted with a map of its own, so an owner who appears on both starts from zero on
// each.
bool BattleRecord::fits(const Limits& limits) const
{
    return groupFits(attackers, limits) && groupFits(defenders, limits);
}

} // namespace battle
