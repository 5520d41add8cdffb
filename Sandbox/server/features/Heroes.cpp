/*
 * Runs a player's heroes and the tavern's draws: it answers the client's requests to draw,
 * recruit, train and man heroes, and gives other features the functions to do the same from their
 * side. The kept state is Heroes, which holds the heroes owned, and Tavern, which holds the day's
 * draws. A handler looks its hero up with findHero, checks the request, takes the payment, changes
 * the hero in place and then tells the client through sendHeroes. A draw pays through payForDraw
 * and hands each hero out through giveHero, which also serves heroes called with pieces. The tick
 * turns the tavern to a new day.
 */
#include "Sandbox/server/features/Heroes.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Equipment.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "config/hero/HeroConfig.h"
#include "config/hero/HeroPower.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/troop/SoldierConfig.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sandbox {
namespace {

constexpr int kSkillCooldownSeconds = 600;
constexpr int kDailyFreeDraws = 1;
/// Single draws a day that the gold draw gives for nothing.
constexpr int kDailyFreeGoldDraws = 1;
constexpr int kOneDrawPrice = 100;
// Ten draws at once cost what nine single ones do: 900 against 10 * 100.
constexpr int kTenDrawPrice = 900;
constexpr int kDrawsInTen = 10;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

/// What the tavern has given today. Draws go round the heroes of the table, so the sandbox needs no dice.
struct Tavern {
    static constexpr KeptName kKeptName{"tavern", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    int freeDrawsLeft = kDailyFreeDraws;
    int oneDrawsToday = 0;
    int tenDrawsToday = 0;
    // Counts on without wrapping; draw takes it modulo the number of heroes that can be drawn. It
    // is a place in that round, not a hero's ID.
    size_t nextHero = 0;
    // A fresh tavern belongs to the current day, so newDay leaves it alone until the day number
    // changes.
    int64_t day = Server::now() / kSecondsPerDay;
    int freeGoldDrawsLeft = kDailyFreeGoldDraws;

    void fields(auto& io) { io(freeDrawsLeft, oneDrawsToday, tenDrawsToday, nextHero, day, freeGoldDrawsLeft); }
};

void sendDraws(Player& player);

/// A new day brings the free draws back and the day's counts to 0.
void newDay(Player& player)
{
    Tavern& tavern = player.state<Tavern>();
    const int64_t today = Server::now() / kSecondsPerDay;
    if (tavern.day == today)
        return;
    // Only the round's place and the new day are named; the other members fall back to their
    // default initialisers, which refills both free draws and clears both counts. Without carrying
    // nextHero over, each day would begin the round at the first hero again.
    tavern = {.nextHero = tavern.nextHero, .day = today};
    // The state turns over for a player who is away too; the message goes only to one who is
    // online.
    if (player.isOnline())
        sendDraws(player);
}

/// The items that stand for one and for ten draws.
constexpr int kOneDrawTicket = 3007;
constexpr int kTenDrawTicket = 3008;

// Builds a hero from its table row and the given numbers. It serves both the sample heroes and,
// through giveHero, those that join later. Without a row for the ID, the army keeps its default
// soldier type.
HeroInfo sampleHero(int heroId, uint8_t star, int level, uint8_t skillLevel, int soldierLevel, int soldiers,
                    std::array<HeroInfo::Soul, ClientSoulSlot::kCount> souls = {})
{
    HeroInfo hero;
    hero.heroID = heroId;
    hero.star = star;
    hero.level = level;
    hero.skillLevel = skillLevel;
    hero.souls = souls;
    if (const HeroCfgInfo* const row = HeroConfig::singleton()->getHeroCfgInfoByID(heroId))
        hero.army.soldierID = row->Army;
    hero.army.level = soldierLevel;
    hero.army.amount = soldiers;
    hero.army.skillLevels = {1, 0, 0, 0};
    return hero;
}

const HeroCfgInfo* heroRow(int heroId)
{
    return HeroConfig::singleton()->getHeroCfgInfoByID(heroId);
}

const SoldierLvCfg* soldierLevelRow(const HeroInfo& hero)
{
    return SoldierConfig::singleton()->getSoldierLvCfgInfo(hero.army.soldierID, hero.army.level);
}

/// What `count` soldiers cost, or give back, at so much a head.
std::vector<NumberValue> perHead(const std::vector<DoubleIDValue>& rates, int count, bool roundUp)
{
    std::vector<NumberValue> amounts;
    for (const auto& [resource, each] : rates) {
        const double total = each * count;
        amounts.push_back({resource, static_cast<int>(roundUp ? std::ceil(total) : std::floor(total))});
    }
    return amounts;
}

void sendAll(Player& player)
{
    std::vector<int> heroIds;
    for (const auto& [heroId, hero] : player.state<Heroes>().owned)
        heroIds.push_back(heroId);
    sendHeroes(player, heroIds);

    // The heroes go out before their flags, and a flag is sent for each owned hero, also when it
    // is false.
    CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG flags;
    for (const int heroId : heroIds)
        flags.flags.push_back({heroId, player.state<Heroes>().autoRecruiting.contains(heroId)});
    player.send(flags);
}

void sendDraws(Player& player)
{
    const Tavern& tavern = player.state<Tavern>();
    CMSG_HERO_DRAW_INFO draws;
    draws.freeDraws = static_cast<uint16_t>(tavern.freeDrawsLeft);
    // Counts down to the next change of the day number that newDay compares. An hour into the day,
    // 86400 - 3600 leaves 82800 seconds; at the very start of a day it is the full 86400, never 0.
    const auto secondsToTomorrow = static_cast<int32_t>(kSecondsPerDay - Server::now() % kSecondsPerDay);
    draws.secondsToFreeDraw = tavern.freeDrawsLeft > 0 ? 0 : secondsToTomorrow;
    draws.dailyFreeDraws = kDailyFreeDraws;
    draws.freeGoldDraws = static_cast<uint16_t>(tavern.freeGoldDrawsLeft);
    draws.secondsToFreeGoldDraw = tavern.freeGoldDrawsLeft > 0 ? 0 : secondsToTomorrow;
    draws.dailyFreeGoldDraws = kDailyFreeGoldDraws;
    draws.oneDrawCostType = static_cast<int32_t>(AttributeNumber::Gold);
    draws.oneDrawCost = kOneDrawPrice;
    draws.tenDrawCostType = static_cast<int32_t>(AttributeNumber::Gold);
    draws.tenDrawCost = kTenDrawPrice;
    player.send(draws);
    CMSG_HERO_DRAW_EXTRA_INFO today;
    today.oneDrawsToday = tavern.oneDrawsToday;
    today.tenDrawsToday = tavern.tenDrawsToday;
    player.send(today);
}

// True means that the draw is paid for and booked, so a caller must go on to deliver it. A kind
// outside the cases pays nothing and yields false.
bool payForDraw(Player& player, E_HERO_DRAW_KIND kind)
{
    Tavern& tavern = player.state<Tavern>();
    switch (kind) {
    case HERO_DRAW_FREE:
        // The decrement yields the old count, which is above 0 here and so counts as true: the
        // last free draw goes from 1 to 0 and still succeeds.
        return tavern.freeDrawsLeft > 0 && tavern.freeDrawsLeft--;
    case HERO_DRAW_PAY_ONE:
        // A free gold draw is used up before any gold is asked for, and it does not count among
        // the day's paid single draws.
        if (tavern.freeGoldDrawsLeft > 0)
            return tavern.freeGoldDrawsLeft--;
        // The day's count rises only once the gold is paid; the raised count is at least 1 and
        // therefore true.
        return pay(player, AttributeNumber::Gold, kOneDrawPrice) && ++tavern.oneDrawsToday;
    case HERO_DRAW_PAY_TEN:
        return pay(player, AttributeNumber::Gold, kTenDrawPrice) && ++tavern.tenDrawsToday;
    case HERO_DRAW_ITEM_ONE:
        return takeItem(player, kOneDrawTicket);
    case HERO_DRAW_ITEM_TEN:
        return takeItem(player, kTenDrawTicket);
    }
    return false;
}

/// The bonus item that each kind of draw brings beside what it draws.
NumberValue bonusOf(E_HERO_DRAW_KIND kind)
{
    const auto& bonus = CGlobalConfig::singleton()->HeroDraw;
    switch (kind) {
    case HERO_DRAW_FREE:
        return bonus.ItemFree;
    case HERO_DRAW_PAY_TEN:
    case HERO_DRAW_ITEM_TEN:
        return bonus.ItemGoldTen;
    default:
        return bonus.ItemGold;
    }
}

/// A hero that the player lacks joins; one already owned comes as its chips. The changed items, heroes and draw
/// state go out first, and the answer always comes last, also to a draw that is refused (with nothing in it): the
/// draw screen holds its input until it hears.
void draw(Player& player, const CMSG_HERO_DRAW_REQUEST& request)
{
    // A hero without pieces (the story's captain) is no one's to draw.
    std::vector<const HeroCfgInfo*> table;
    // Built afresh for each request in the order of the hero table, which is the order in which
    // the draws go round.
    for (const auto& [id, row] : HeroConfig::singleton()->getAllHeroCfg()) {
        if (row.PieceID != -1)
            table.push_back(&row);
    }
    CMSG_HERO_DRAW_RETURN result;
    result.kind = request.kind;
    // The empty table is tested before the payment, so nothing is charged when there is no hero to
    // draw; it also keeps the modulo below from dividing by 0.
    if (!table.empty() && payForDraw(player, request.kind)) {
        Tavern& tavern = player.state<Tavern>();
        for (int drawn = 0; drawn < (isTenDraws(request.kind) ? kDrawsInTen : 1); ++drawn) {
            // With 12 heroes and nextHero at 8, ten draws take places 8 to 11 and then 0 to 5, and
            // leave nextHero at 18.
            const HeroCfgInfo& hero = *table[tavern.nextHero++ % table.size()];
            // Each hero is given before the next is drawn. When a table shorter than ten brings
            // the same new hero round twice in one request, the first joins and the second comes
            // as chips.
            const int chips = giveHero(player, hero.ID);
            result.results.push_back({.itemId = chips > 0 ? hero.PieceID : 0, .heroId = hero.ID, .count = chips});
        }
        // A bonus with item 0 or without a positive count stands for no bonus.
        if (const NumberValue bonus = bonusOf(request.kind); bonus.first != 0 && bonus.second > 0)
            giveItem(player, bonus.first, bonus.second);
        sendDraws(player);
    }
    player.send(result);
}

void recruitArmy(Player& player, const CMSG_HERO_RECRUIT_ARMY& request)
{
    HeroInfo* const hero = findHero(player, request.heroId);
    const SoldierLvCfg* const soldiers = hero ? soldierLevelRow(*hero) : nullptr;
    // A non-null soldier row implies a non-null hero, so reading the state after the first test is
    // sound. Heroes away from home can neither recruit nor dismiss.
    if (!soldiers || hero->state != HeroInfo::kAtHome)
        return refuse(player, "no such hero at home");
    // A request beyond the room left is trimmed, not refused: with a capacity of 400 and 320
    // soldiers, asking for 500 recruits 80. The test below then catches a full hero as well as a
    // count of 0 or less.
    const int count = std::min(request.count, soldierCapacity(*hero) - hero->army.amount);
    if (count < 1)
        return refuse(player, "the hero has no room for soldiers");
    const std::vector<NumberValue> cost = perHead(soldiers->OneProNeed, count, true);
    // Payment comes before the army grows, so a refusal leaves the hero as it was.
    if (!(request.useGold ? payWithGold(player, cost) : pay(player, cost)))
        return refuse(player, request.useGold ? "too little gold for the resources missing" : "too few resources");
    hero->army.amount += count;
    // Soldiers raised for a hero are trained as the barracks' are, and the quests that count soldiers trained say so.
    countSoldiersTrained(player, count);
    sendHeroes(player, {hero->heroID});
}

void dismissArmy(Player& player, const CMSG_HERO_DISMISS_ARMY& request)
{
    HeroInfo* const hero = findHero(player, request.heroId);
    const SoldierLvCfg* const soldiers = hero ? soldierLevelRow(*hero) : nullptr;
    // The count is bounded by the army the hero leads, which keeps the amount from falling below 0
    // and the refund from exceeding the soldiers given up.
    if (!soldiers || hero->state != HeroInfo::kAtHome || !isCountWithin(request.count, hero->army.amount))
        return refuse(player, "no such hero at home, or more soldiers than it leads");
    hero->army.amount -= request.count;
    for (const auto& [resource, amount] : perHead(soldiers->OneDelRestore, request.count, false))
        addAttribute(player, static_cast<AttributeNumber>(resource), amount);
    sendHeroes(player, {hero->heroID});
}

/// The wall's fill: each listed hero recruits its count as one recruit would, with gold for what is missing when
/// the player agreed to pay.
void recruitArmies(Player& player, const CMSG_HERO_RECRUIT_ARMIES& request)
{
    // The heroes are handled in the request's order and each pays for itself. One that is refused
    // does not undo those before it or stop those after it.
    for (const auto& [heroId, count] : request.counts) {
        CMSG_HERO_RECRUIT_ARMY one;
        one.heroId = heroId;
        one.count = count;
        one.useGold = request.useGold;
        one.source = CMSG_HERO_RECRUIT_ARMY::Source::Wall;
        recruitArmy(player, one);
    }
}

/// The wall's recruiting at defence: the flags of the heroes the player owns are kept, and told back.
void setDefenceRecruiting(Player& player, const CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG& request)
{
    CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG kept;
    std::set<int>& recruiting = player.state<Heroes>().autoRecruiting;
    for (const auto& flag : request.flags) {
        if (!findHero(player, flag.heroId))
            continue;
        if (flag.autoRecruit)
            recruiting.insert(flag.heroId);
        else
            recruiting.erase(flag.heroId);
        kept.flags.push_back(flag);
    }
    if (kept.flags.empty())
        return refuse(player, "no such hero");
    player.send(kept);
}

/// Experience items go to a hero one request at a time; each costs the items and brings their experience.
void useExperienceItems(Player& player, const CMSG_HERO_USE_EXP_BALL& request)
{
    if (!findHero(player, request.heroId))
        return refuse(player, "no such hero");
    int64_t experience = 0;
    for (const ItemCount& entry : request.items) {
        const ItemCfgInfo* const row = ItemConfig::singleton()->getItemInofByID(entry.itemId);
        // Taking the items stands last in the chain, so they are spent only when the row, type and
        // count have passed. An entry that fails is skipped and the others still count.
        if (!row || row->Type != ItemType::HeroExperience || !isCountWithin(entry.count, kMostItemsPerRequest) ||
            !takeItem(player, entry.itemId, entry.count))
            continue;
        // Widened before multiplying, so that a large value times the count does not overflow an
        // int.
        experience += static_cast<int64_t>(row->Value) * entry.count;
    }
    // The hero goes out again also when nothing changed, so that the client always hears back.
    if (experience > 0)
        giveHeroExperience(player, request.heroId, experience);
    else
        sendHeroes(player, {request.heroId});
}

void recruitHero(Player& player, const CMSG_HERO_RECRUIT_HERO& request)
{
    const HeroCfgInfo* const row = heroRow(request.heroId);
    // The pieces are taken last, so an unknown or already owned hero costs nothing. The ownership
    // test also matters to giveHero, which would otherwise hand the same number of pieces back.
    if (row && !findHero(player, request.heroId) && takeItem(player, row->PieceID, row->CallNeed))
        giveHero(player, request.heroId);
}

void useSkill(Player& player, const CMSG_HERO_USE_SKILL& request)
{
    if (!findHero(player, request.heroId))
        return refuse(player, "no such hero");
    CMSG_HERO_SKILL_CD cooldown;
    cooldown.cooldowns.push_back({request.heroId, kSkillCooldownSeconds});
    player.send(cooldown);
}

void install(Server& server)
{
    server.onLogin(PushOrder::Heroes, sendAll);
    // draw uses the tavern as it stands and does not check the day itself, so the free draws come
    // back through this tick alone.
    server.onTick(newDay);
    server.onLogin(PushOrder::Heroes, sendDraws);
    server.on<CMSG_HERO_RECRUIT_ARMY>(kOwnAlone, recruitArmy);
    server.on<CMSG_HERO_DISMISS_ARMY>(kOwnAlone, dismissArmy);
    server.on<CMSG_HERO_RECRUIT_ARMIES>(kOwnAlone, recruitArmies);
    server.on<CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG>(kOwnAlone, setDefenceRecruiting);
    server.on<CMSG_HERO_RECRUIT_HERO>(kOwnAlone, recruitHero);
    server.on<CMSG_HERO_USE_EXP_BALL>(kOwnAlone, useExperienceItems);
    server.on<CMSG_HERO_USE_SKILL>(kOwnAlone, useSkill);
    server.on<CMSG_HERO_DRAW_REQUEST>(kOwnAlone, draw);
}

const Feature kHeroes("heroes", install);

} // namespace

Heroes::Heroes()
{
    // The numbers after the ID are star, level, skill level, soldier level and soldiers: hero 1001
    // has star 2, level 7, skill level 2 and 320 soldiers of level 2.
    for (HeroInfo hero : {
             sampleHero(1001, 2, 7, 2, 2, 320, {{{1, 2}, {2, 4}, {1, 0}, {0, 0}, {0, 0}}}),
             sampleHero(1002, 1, 5, 1, 1, 150, {{{1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}),
             sampleHero(1003, 1, 3, 1, 1, 120),
             sampleHero(1006, 1, 1, 1, 1, 80),
         })
        owned.emplace(hero.heroID, hero);
    autoRecruiting = {1001};
}

// The pointer leads into the player's map, so writing through it changes the kept hero. Adding
// other heroes does not move it, as a std::map keeps its entries in place.
HeroInfo* findHero(Player& player, int heroId)
{
    const auto found = player.state<Heroes>().owned.find(heroId);
    return found == player.state<Heroes>().owned.end() ? nullptr : &found->second;
}

// Rebuilds each hero's worn pieces from the armoury before sending, and stores them on the kept
// hero too. IDs that the player does not own are left out of the message.
void sendHeroes(Player& player, const std::vector<int>& heroIds)
{
    std::map<int, std::map<EquipType, uint32_t>> worn;
    for (const auto& [keyId, piece] : player.state<Armoury>().pieces) {
        if (piece.heroID != 0)
            worn[piece.heroID][equipSlotOf(piece)] = static_cast<uint32_t>(keyId);
    }

    CMSG_HERO_INFO message;
    for (const int heroId : heroIds) {
        if (HeroInfo* const hero = findHero(player, heroId)) {
            // A hero that wears nothing gets an empty map here, which clears pieces taken off
            // since the last message.
            hero->equips = worn[heroId];
            message.heroes.push_back(*hero);
        }
    }
    player.send(message);
}

// Reads worn pieces from the armoury and not from the hero's equips, so the result is right even
// before sendHeroes has refreshed them.
uint32_t heroPowerOf(Player& player, const HeroInfo& hero)
{
    HeroPowerParts parts{.heroId = hero.heroID,
                         .star = hero.star,
                         .level = hero.level,
                         .skillLevel = hero.skillLevel,
                         .soldierId = hero.army.soldierID,
                         .soldierSkillLevels = hero.army.skillLevels,
                         .souls = {},
                         .pieces = {}};
    for (const HeroInfo::Soul& soul : hero.souls) {
        // An empty soul slot has 0 for its soul or its level and adds no part.
        if (soul.level != 0 && soul.soulID != 0)
            parts.souls.push_back({soul.soulID, soul.level});
    }
    for (const auto& [keyId, piece] : player.state<Armoury>().pieces) {
        if (piece.heroID == hero.heroID)
            parts.pieces.push_back({piece.configID, piece.level, piece.extraAttributes});
    }
    // Rounded down and held between 0 and INT32_MAX before the cast, since converting a negative
    // or too large double to an integer is undefined: 1234.9 becomes 1234, and -3.5 becomes 0.
    return static_cast<uint32_t>(std::clamp(std::floor(heroPower(parts)), 0.0, double{INT32_MAX}));
}

int soldierCapacity(const HeroInfo& hero)
{
    return HeroConfig::singleton()->getHeroSoldierNumByStar(hero.heroID, hero.level, hero.star);
}

int giveHero(Player& player, int heroId)
{
    const HeroCfgInfo* const row = heroRow(heroId);
    if (!row)
        return 0;
    if (findHero(player, heroId)) {
        giveItem(player, row->PieceID, row->CallNeed);
        return row->CallNeed;
    }
    // A new hero starts at level 1 with no soldiers and at least one star, even when its row has a
    // lower birth star.
    HeroInfo hero = sampleHero(heroId, static_cast<uint8_t>(std::max(row->BornStar, 1)), 1, 1, 1, 0);
    player.state<Heroes>().owned.emplace(heroId, hero);
    sendHeroes(player, {heroId});
    return 0;
}

// Spends the experience level by level. Take a hero of level 3 with 50 who gains 400, where the
// levels need 100, 200 and 500: 450 pays for level 4, 350 for level 5, and the remaining 150 stays
// as progress. Nothing happens for an unknown hero or for an amount of 0 or less.
void giveHeroExperience(Player& player, int heroId, int64_t experience)
{
    HeroInfo* const hero = findHero(player, heroId);
    const HeroCfgInfo* const row = heroRow(heroId);
    if (!hero || !row || experience <= 0)
        return;
    const HeroConfig& table = *HeroConfig::singleton();
    const int highest = table._getMaxLevel(row->LVGrowType);
    const int townHall = buildingLevel(player, BuildingType::TownHall);
    int64_t gathered = hero->exp + experience;
    // A need of 0 or less ends the climb, so a level without a positive need cannot keep the loop
    // going. At the highest level the surplus is kept.
    for (int64_t need = table.getLvGrowExp(hero->level, row->LVGrowType);
         need > 0 && gathered >= need && hero->level < highest;
         need = table.getLvGrowExp(hero->level, row->LVGrowType)) {
        // A level that the town hall does not allow yet holds the hero, its experience full to that level's need.
        if (townHall < table.getLvGrowHomeLevel(hero->level, row->LVGrowType)) {
            gathered = need;
            break;
        }
        gathered -= need;
        ++hero->level;
    }
    // The sum was gathered in 64 bits; it is capped here so that it fits the hero's 32-bit field.
    hero->exp = static_cast<int32_t>(std::min<int64_t>(gathered, INT32_MAX));
    sendHeroes(player, {heroId});
}

// Sets the state that recruitArmy and dismissArmy test, and tells the client of all the heroes in
// one message. IDs that are not owned are passed over.
void setHeroStates(Player& player, const std::vector<int>& heroIds, int state)
{
    for (const int heroId : heroIds) {
        if (HeroInfo* const hero = findHero(player, heroId))
            hero->state = state;
    }
    sendHeroes(player, heroIds);
}

} // namespace sandbox
