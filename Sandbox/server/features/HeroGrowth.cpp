/*
 * Turns three client requests into growth of a hero: experience for the hero's own skill, a higher
 * level for his soldiers, and a higher level for one of the soldiers' skills. Each handler looks
 * up the player's hero and the config rows, refuses before it changes anything, then alters the
 * HeroInfo in place and sends that hero out. The two soldier upgrades share payNeeds and take
 * their cost before the level rises. The skill request instead changes and sends the hero first
 * and takes the items last.
 */
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "config/hero/HeroConfig.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/skill/ArmySkillConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/troop/SoldierConfig.h"

#include <algorithm>
#include <vector>

namespace sandbox {
namespace {

std::vector<NumberValue> costsOf(const std::vector<IDValue>& needs)
{
    std::vector<NumberValue> costs;
    for (const auto& [resource, amount] : needs)
        costs.push_back({resource, amount});
    return costs;
}

/// The resources, or with `useGold` gold for what is missing of them.
bool payNeeds(Player& player, const std::vector<IDValue>& needs, bool useGold)
{
    return useGold ? payWithGold(player, costsOf(needs)) : pay(player, costsOf(needs));
}

/// What an item adds to a hero's skill: skill books by their value, the chips of heroes that the player has (or
/// that the table does not know) too, and the hero's own chips several times over. 0 for anything else.
int64_t skillWorth(Player& player, const HeroInfo& hero, const ItemCfgInfo& item)
{
    const HeroCfgInfo* const own = HeroConfig::singleton()->getHeroCfgInfoByID(hero.heroID);
    if (item.Type == ItemType::SkillExperience)
        return item.Value;
    if (item.Type != ItemType::HeroChip)
        return 0;
    // This test must come before the ownership test below, which the hero's own chip would also
    // pass, for its plain value only. With a value of 10 and a rate of 3, an own chip brings 30,
    // another owned hero's chip 10.
    if (own && own->PieceID == item.Id)
        return int64_t{item.Value} * CGlobalConfig::singleton()->HeroSkillExpItselfRate;
    const bool known = HeroConfig::singleton()->getHeroCfgInfoByID(item.Hero) != nullptr;
    // A chip of a known hero whom the player lacks is worth 0, so useSkillItems skips it and it
    // stays in the bag.
    return !known || findHero(player, item.Hero) ? item.Value : 0;
}

/// Skill-experience items and spare chips go to one hero's skill; each request costs its items.
void useSkillItems(Player& player, const CMSG_HERO_USE_SKILL_EXP_ITEM& request)
{
    HeroInfo* const hero = findHero(player, request.heroId);
    const HeroCfgInfo* const row = HeroConfig::singleton()->getHeroCfgInfoByID(request.heroId);
    if (!hero || !row)
        return refuse(player, "no such hero");
    const SkillConfig& skills = *SkillConfig::singleton();
    if (skills.isSkillMaxLv(row->Skill, hero->skillLevel))
        return refuse(player, "the skill is at its highest level");
    // The items are taken after the hero has gone out, so that the client hears what they brought before the bag
    // shrinks.
    int64_t experience = 0;
    // Points into request.items, which stays unchanged for the whole call.
    std::vector<const ItemCount*> spent;
    for (const ItemCount& entry : request.items) {
        const ItemCfgInfo* const item = ItemConfig::singleton()->getItemInofByID(entry.itemId);
        // A pick trimmed to nothing comes with the others; it costs and brings nothing.
        if (!item || entry.count < 1 || entry.count > kMostItemsPerRequest)
            continue;
        const int64_t worth = skillWorth(player, *hero, *item);
        // An item counts once per request, by its first accepted entry. Each entry is checked
        // against the full bag, so with 5 in the bag two entries of 4 would otherwise both pass
        // and bring experience for 8.
        if (worth > 0 && itemCount(player, entry.itemId) >= entry.count &&
            std::ranges::none_of(spent, [&](const ItemCount* taken) { return taken->itemId == entry.itemId; })) {
            experience += worth * entry.count;
            spent.push_back(&entry);
        }
    }
    int64_t gathered = hero->skillExp + experience;
    // A level's Exp is the price of leaving it. With 250 gathered and prices of 100 and then 120,
    // the skill rises twice and 30 remain. A missing row or a price of 0 ends the climb, so no
    // level is passed for free.
    for (const SkillLvCfg* level = skills.getSkillLvInfo(row->Skill, hero->skillLevel);
         level && level->Exp > 0 && gathered >= level->Exp && !skills.isSkillMaxLv(row->Skill, hero->skillLevel);
         level = skills.getSkillLvInfo(row->Skill, hero->skillLevel)) {
        gathered -= level->Exp;
        ++hero->skillLevel;
    }
    const SkillLvCfg* const top = skills.getSkillLvInfo(row->Skill, hero->skillLevel);
    // At the highest level the remainder is cut to that level's Exp; what lies above it is
    // dropped, though its items are still taken.
    if (skills.isSkillMaxLv(row->Skill, hero->skillLevel) && top)
        gathered = std::min<int64_t>(gathered, top->Exp);
    hero->skillExp = static_cast<int32_t>(std::min<int64_t>(gathered, INT32_MAX));
    // The hero goes out also when nothing changed, so that the client always hears back.
    sendHeroes(player, {hero->heroID});
    for (const ItemCount* entry : spent)
        takeItem(player, entry->itemId, entry->count);
}

/// A soldier kind's skills unlock as its level reaches theirs.
void unlockSkills(HeroInfo& hero, const SoldierCfgInfo& soldier)
{
    // Skill and skillLevels run in parallel, so the shorter one sets the bound. Only a level of 0
    // is lifted to 1; skills already learnt keep theirs.
    for (size_t index = 0; index < soldier.Skill.size() && index < hero.army.skillLevels.size(); ++index) {
        if (hero.army.skillLevels[index] == 0 && hero.army.level >= soldier.Skill[index].value)
            hero.army.skillLevels[index] = 1;
    }
}

// The row of the current level holds the price of the next one, and a missing next row marks the
// highest level. Gold can stand in for missing resources, but not for the buildings or the upgrade
// item.
void raiseSoldierLevel(Player& player, const CMSG_HERO_UPGRADE_ARMY_LEVEL& request)
{
    HeroInfo* const hero = findHero(player, request.heroId);
    const SoldierCfgInfo* const soldier =
        hero ? SoldierConfig::singleton()->getSoldierCfgInfo(hero->army.soldierID) : nullptr;
    // Each lookup is null when the one before it is, so the single test of level also covers a
    // missing hero or soldier kind.
    const SoldierLvCfg* const level =
        soldier ? SoldierConfig::singleton()->getSoldierLvCfgInfo(hero->army.soldierID, hero->army.level) : nullptr;
    if (!level || !SoldierConfig::singleton()->getSoldierLvCfgInfo(hero->army.soldierID, hero->army.level + 1))
        return refuse(player, "no such hero, or its soldiers are at their highest level");
    for (const auto& [building, needed] : level->Upgrade_Build) {
        if (buildingLevel(player, static_cast<BuildingType>(building)) < needed)
            return refuse(player, "a building is too low");
    }
    // Checked before payNeeds, because a refusal after it would come when the resources are
    // already paid. An item id of 0 means that the level needs none.
    if (level->upgradeItemId != 0 && itemCount(player, level->upgradeItemId) < level->upgradeItemCount)
        return refuse(player, "too few of the upgrade item");
    if (!payNeeds(player, level->Upgrade_Attribute, request.now))
        return refuse(player, request.now ? "too little gold" : "too few resources");
    if (level->upgradeItemId != 0)
        takeItem(player, level->upgradeItemId, level->upgradeItemCount);
    // The level rises first because unlockSkills compares the new one: a skill that needs level 10
    // opens on the step from 9 to 10.
    ++hero->army.level;
    unlockSkills(*hero, *soldier);
    sendHeroes(player, {hero->heroID});
}

void raiseSoldierSkill(Player& player, const CMSG_HERO_UPGRADE_ARMY_SKILL& request)
{
    HeroInfo* const hero = findHero(player, request.heroId);
    const SoldierCfgInfo* const soldier =
        hero ? SoldierConfig::singleton()->getSoldierCfgInfo(hero->army.soldierID) : nullptr;
    if (!soldier)
        return refuse(player, "no such hero");
    const auto skill = std::ranges::find(soldier->Skill, request.skillId, &IDValue::id);
    // The position in Skill also addresses skillLevels. For an unknown skill it equals the size of
    // Skill, and the next test refuses before it is used.
    const size_t index = static_cast<size_t>(skill - soldier->Skill.begin());
    if (skill == soldier->Skill.end() || index >= hero->army.skillLevels.size())
        return refuse(player, "the soldiers have no such skill");
    // A reference, so that the increment after payment writes into the hero himself.
    int32_t& skillLevel = hero->army.skillLevels[index];
    const ArmySkillConfig& skills = *ArmySkillConfig::singleton();
    const ArmySkillLvInfo* const row = skills.getSkillLvInfo(request.skillId, skillLevel);
    if (!row || skills.skillIsMaxLevel(request.skillId, skillLevel))
        return refuse(player, "the skill is not learnt or at its highest level");
    if (hero->star < row->UpStarNeed)
        return refuse(player, "the hero has too few stars");
    if (buildingLevel(player, static_cast<BuildingType>(soldier->BuildType)) < row->UpNeedLV)
        return refuse(player, "the soldiers' building is too low");
    if (!payNeeds(player, row->UpNeedResource, request.now))
        return refuse(player, request.now ? "too little gold" : "too few resources");
    ++skillLevel;
    sendHeroes(player, {hero->heroID});
}

void install(Server& server)
{
    server.on<CMSG_HERO_USE_SKILL_EXP_ITEM>(kOwnAlone, useSkillItems);
    server.on<CMSG_HERO_UPGRADE_ARMY_LEVEL>(kOwnAlone, raiseSoldierLevel);
    server.on<CMSG_HERO_UPGRADE_ARMY_SKILL>(kOwnAlone, raiseSoldierSkill);
}

const Feature kHeroGrowth("hero growth", install);

} // namespace
} // namespace sandbox
