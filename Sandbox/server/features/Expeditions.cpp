/*
 * Keeps an expedition state for each player and answers the requests about raids, revenges and the
 * league's territory searches from it. The handlers that charge check the request first, take the
 * price as the last check, and then change the state and report it, so a refusal costs nothing. A
 * revenge spans several requests: takeRevenge opens it, buyBoost adds to it, and a battle request
 * closes it through avenge, whose points then count towards claimAward. The league's searches and
 * attacks are counted per player but paid from the money that the whole league shares.
 */
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueTech.h"
#include "Sandbox/server/features/Lord.h"
#include "config/expedition/CAnabasisResetConfig.h"
#include "config/expedition/CRevengeConfig.h"
#include "config/league/LeagueWarConfigManager.h"
#include "net/messages/expedition.h"

#include <algorithm>

namespace sandbox {
namespace {

// The count starts at 0 and is tested before it grows, so the search made at 19 is the last one
// allowed.
constexpr int kMostSearches = 20;
constexpr int32_t kSampleCup = 340;
// From the sample's 320 points, one revenge taken makes 420.
constexpr uint32_t kPointsPerRevenge = 100;
constexpr int kBoostStep = 5;
/// The mail feature keeps the battle of this record; the other records' mails are gone.
constexpr uint64_t kRecordWithMail = 1;
/// The territory that the league's search finds, by its table id.
constexpr uint64_t kMatchedDominion = 4;

/// A player's expedition on the server.
struct Expedition {
    static constexpr KeptName kKeptName{"expedition", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    // Besides the limit, this count prices the next search and picks the opponent that matchFor
    // builds.
    int16_t searches = 0;
    // Set by takeRevenge and cleared by search and avenge; buyBoost and the battle handler act on
    // a revenge only while it is set.
    bool isRevenge = false;
    // The mail id of the entry being avenged. It keeps its last value when the revenge ends, so
    // read it together with isRevenge.
    uint64_t revengeId = 0;
    // Counts boosts, not their value: boostValue turns 3 into 15. takeRevenge sets it back to 0.
    uint8_t boosts = 0;
    uint32_t points = 320;
    /// One award box has been claimed.
    int8_t progress = 1;
    // The first entry is still open to a revenge; the second is avenged already, so takeRevenge
    // refuses it.
    std::vector<MSG_REVENGE_INFO> revenges = {
        {8'101, 3'100, "Morwen", "IRN", 5, 1, false, 1'200, 300, false, 0, 0, 0, ""},
        {8'102, 3'200, "Tavish", "", 6, 2, true, 800, 0, true, 0, 0, 0, ""},
    };
    // The player's own count, though the league pays: two members who each search for the first
    // time both pay the price of a first search.
    int32_t leagueSearches = 0;
    int32_t leagueAttacks = 0;

    void fields(auto& io)
    {
        io(searches, isRevenge, revengeId, boosts, points, progress, kept(revenges), leagueSearches, leagueAttacks);
    }
};

/// What the boosts bought for a revenge add to its troops.
int16_t boostValue(uint8_t boosts)
{
    // The product is computed as an int, and even 255 boosts give 1'275, so the narrowing to
    // int16_t loses nothing.
    return static_cast<int16_t>(boosts * kBoostStep);
}

// Hands out the state itself, not a copy: what a handler writes through the reference is what the
// next request finds.
Expedition& expedition(Player& player)
{
    return player.state<Expedition>();
}

// Builds the opponent from the search count alone, so asking again without a new search shows the
// same one. A count of 0 gives player 3'100, Morwen, and a count of 1 gives 3'101, Gareth.
MSG_MATCH_PLAYER_INFO matchFor(int searches)
{
    MSG_MATCH_PLAYER_INFO match;
    match.player_id = 3'100 + static_cast<uint64_t>(searches);
    match.name = searches % 2 == 0 ? "Morwen" : "Gareth";
    match.league_name = "Iron Ravens";
    match.short_l_name = "IRN";
    match.league_banner = 2;
    match.server_id = 2;
    match.language = 1;
    match.head = 5;
    match.build_lv = 12;
    match.power = 10'900;
    match.league_power = 99'000;
    match.start_x = 562;
    match.start_y = 561;
    match.defender_x = 610;
    match.defender_y = 590;
    match.wood = 30'000;
    match.food = 42'000;
    match.iron_mine = 6'000;
    match.slave = 900;
    return match;
}

// Reads the state at the moment of sending, so callers change the state first. A march state of 0
// reports the match without a march having started.
void sendMatch(Player& player, uint8_t marchState)
{
    const Expedition& held = expedition(player);
    player.send(made<CMSG_EXPEDITION_INFO_RETURN>([&](auto& m) {
        m.match = matchFor(held.searches);
        m.reset_times = held.searches;
        m.march_state = marchState;
        m.revenge_flag = held.isRevenge;
        // Filled in with or without a revenge under way. After an ordinary search it still holds
        // the last revenge's id and boosts, and revenge_flag alone tells whether they apply.
        m.revenge = {held.revengeId, held.boosts, boostValue(held.boosts)};
        m.cup = kSampleCup;
    }));
}

void sendRevenges(Player& player)
{
    const Expedition& held = expedition(player);
    player.send(made<CMSG_REVENGE_INFO>([&](auto& m) {
        m.points = held.points;
        m.progress = held.progress;
        m.entries = held.revenges;
    }));
}

// Serves both the plain query and a paid search: the territory is the same each time, and what
// differs is the player's two counts.
void sendDominionMatch(Player& player)
{
    const Expedition& held = expedition(player);
    player.send(made<CMSG_MATCH_DOMINION_INFO>([&](auto& m) {
        m.match.attack_times = held.leagueAttacks;
        m.match.search_times = held.leagueSearches;
        MSG_MATCH_DOMINION_INFO& dominion = m.match.dominion;
        // The server names a territory by its id on the map.
        dominion.dominion_id = MSG_MATCH_DOMINION_INFO::kMapIdOffset + kMatchedDominion;
        dominion.league_name = "Iron Ravens";
        dominion.short_name = "IRN";
        dominion.league_banner = 2;
        dominion.server_id = 2;
        dominion.dominion_lv = 2;
        dominion.league_power = 99'000;
        dominion.thing = {{RewardThing64::kAttribute, 4, 10'000}, {RewardThing64::kItem, 5'002, 2}};
    }));
}

/// A march needs heroes, each of the player's own and at home.
bool areHeroesAtHome(Player& player, const auto& heroIds)
{
    // std::all_of answers true for an empty list, so the test for emptiness has to stand beside
    // it.
    return !heroIds.empty() && std::all_of(heroIds.begin(), heroIds.end(), [&](auto heroId) {
        const HeroInfo* hero = findHero(player, static_cast<int>(heroId));
        return hero && hero->state == HeroInfo::kAtHome;
    });
}

/// Answers a search that finds nothing, which leaves the match as it was; the game ends its waiting with it.
void failSearch(Player& player, std::string_view why)
{
    player.send(made<CMSG_RAID_PLAYER_ERROR_RETURN>([](auto& m) { m.error_code = 1; }));
    refuse(player, why);
}

/// Takes a search's or a revenge's price, as the expedition's screens show it; free without one.
bool payForSearch(Player& player, const NumberValue* price)
{
    // The order matters: the pointer is tested before it is read, and pay is reached only for an
    // amount of at least 1. The pair holds the attribute to pay with, then the amount.
    return !price || price->second < 1 || pay(player, static_cast<AttributeNumber>(price->first), price->second);
}

void search(Player& player, const CMSG_RAID_PLAYER_REQUEST&)
{
    Expedition& held = expedition(player);
    if (held.searches >= kMostSearches)
        return failSearch(player, "no searches left today");
    // The price is that of the search about to be made: with 4 made, the fifth row is charged.
    // This check comes last because it takes the payment, and nothing after it can fail.
    if (!payForSearch(player, CAnabasisResetConfig::singleton()->getSearchCost(held.searches + 1)))
        return failSearch(player, "too little to pay for the search");
    ++held.searches;
    // A new opponent ends a revenge under way. Its id and boosts stay in the state, but buyBoost
    // refuses them without this flag.
    held.isRevenge = false;
    sendMatch(player, 0);
}

// Sends no answer. Deleting the entry of a revenge under way does not stop that revenge, but
// avenge then finds nothing to mark and gives no points.
void deleteRevenges(Player& player, const CMSG_DEL_REVENGE_INFO_REQUEST& request)
{
    auto& revenges = expedition(player).revenges;
    if (request.delete_all) {
        revenges.clear();
        return;
    }
    // Ids that match no entry are passed over, and an empty list of ids deletes nothing.
    std::erase_if(revenges, [&request](const MSG_REVENGE_INFO& entry) {
        return std::find(request.mail_ids.begin(), request.mail_ids.end(), entry.mail_id) != request.mail_ids.end();
    });
}

// Opens a revenge on an entry of the player's list. Taking the same entry again before the battle
// is allowed, costs the price again and starts without boosts.
void takeRevenge(Player& player, const CMSG_REVENGE_SCOUT_REQUEST& request)
{
    Expedition& held = expedition(player);
    const auto entry =
        std::find_if(held.revenges.begin(), held.revenges.end(),
                     [&request](const MSG_REVENGE_INFO& revenge) { return revenge.mail_id == request.mail_id; });
    if (entry == held.revenges.end()) {
        // Sends its own error code, 3, where failSearch would send 1, so this case cannot go
        // through failSearch.
        player.send(made<CMSG_RAID_PLAYER_ERROR_RETURN>([](auto& m) { m.error_code = 3; }));
        return refuse(player, "no revenge entry for that mail");
    }
    // The revenge list and the report offer a revenge once, while the entry is not yet avenged.
    if (entry->revenged)
        return failSearch(player, "the entry is avenged already");
    // The price is the same for every revenge, with no count behind it. As it is the address of a
    // table value, it is free only when the amount is below 1.
    if (!payForSearch(player, &CRevengeConfig::singleton()->getResourceCost()))
        return failSearch(player, "too little to pay for the revenge");
    held.isRevenge = true;
    held.revengeId = entry->mail_id;
    // Boosts belong to one revenge: those bought for an earlier one must not count here, nor raise
    // the price of the first new one.
    held.boosts = 0;
    sendMatch(player, 0);
}

void buyBoost(Player& player, const CMSG_BUY_REVENGE_BUFF_REQUEST& request)
{
    Expedition& held = expedition(player);
    // The id must match too, so that a late request for an earlier revenge buys nothing for the
    // present one.
    if (!held.isRevenge || request.revenge_id != held.revengeId)
        return refuse(player, "no revenge of that id under way");
    // The boost's row prices the next one, in gold, while the boost stays below the table's most.
    const CRevengeConfig* table = CRevengeConfig::singleton();
    const RevengeBuffInfo* next = table->getRevengeBuffInfo(held.boosts + 1U);
    // Tests the value held before the purchase. If the table's most were 10, a player with one
    // boost, worth 5, could buy the second, and with 10 he would be refused.
    if (!next || boostValue(held.boosts) >= table->getMaxAddBuff())
        return refuse(player, "no further boost to buy");
    if (!pay(player, AttributeNumber::Gold, next->cost))
        return refuse(player, "too little gold for the boost");
    ++held.boosts;
    player.send(made<CMSG_BUY_REVENGE_BUFF_RETURN>([&](auto& m) {
        m.revenge = {held.revengeId, held.boosts, boostValue(held.boosts)};
    }));
}

/// The revenge is taken: the entry is marked and the points grow.
void avenge(Player& player)
{
    Expedition& held = expedition(player);
    // Cleared before the entry is looked up, so the revenge ends even when its entry has been
    // deleted meanwhile.
    held.isRevenge = false;
    const auto entry =
        std::find_if(held.revenges.begin(), held.revenges.end(),
                     [&held](const MSG_REVENGE_INFO& revenge) { return revenge.mail_id == held.revengeId; });
    if (entry == held.revenges.end())
        return;
    // Marked before the message copies the entry, so the game receives it as avenged; takeRevenge
    // refuses it from here on.
    entry->revenged = true;
    player.send(made<CMSG_UPDATE_REVENGE_INFO>([&](auto& m) { m.entry = *entry; }));
    held.points += kPointsPerRevenge;
    player.send(made<CMSG_UPDATE_REVENGE_POINT>([&](auto& m) {
        m.points = held.points;
        m.progress = held.progress;
    }));
}

/// How many award thresholds the points have passed.
int awardsReached(uint32_t points)
{
    // Counts every threshold at or below the points, so their order in the table does not matter.
    // With thresholds of 100, 300 and 500, 320 points reach 2. They must not be negative: the cast
    // would make such a one too large to reach.
    const std::vector<int>& thresholds = CRevengeConfig::singleton()->getAwardPoint();
    return static_cast<int>(std::count_if(thresholds.begin(), thresholds.end(), [points](int threshold) {
        return points >= static_cast<uint32_t>(threshold);
    }));
}

void claimAward(Player& player, const CMSG_GET_REVENGE_AWARD_REQUEST& request)
{
    Expedition& held = expedition(player);
    // The request repeats the progress that the game last heard. A claim sent twice is refused the
    // second time, because the first has moved the progress on.
    if (request.progress != held.progress)
        return refuse(player, "the award is not for the progress reached");
    // Progress is the number of boxes claimed, so a claim needs at least one more threshold
    // reached: with 1 claimed and 2 reached it passes, and the next has to wait for the third.
    if (held.progress >= awardsReached(held.points))
        return refuse(player, "the points have not reached the next award");
    ++held.progress;
    player.send(made<CMSG_UPDATE_REVENGE_POINT>([&](auto& m) {
        m.points = held.points;
        m.progress = held.progress;
    }));
    player.send(made<CMSG_SYN_AWARD_INFO>([](auto& m) { m.awards = {{RewardThing64::kItem, 1'001, 2}}; }));
}

/// The league's search and attack are for the ranks that may lead its expeditions, and the league pays for them
/// from its money, at the price the expedition's screen shows from the same table; false, and why in the log, when
/// the player may not or the league cannot.
bool chargeLeagueExpedition(Player& player, NumberValue cost)
{
    // The comma runs refuse for its log line and then makes false the value returned.
    if (!holdsLeaguePermission(player, ELeagueQualityType::Expedition))
        return refuse(player, "the rank may not lead the league's expeditions"), false;
    // A reference into the server's state, so each member's search or attack draws on the same
    // sum.
    SLeagueInfo& info = player.server().state<SampleLeague>().info;
    // Compared before the subtraction, so a price above the balance never takes the money below
    // zero. The first half of the pair is not looked at: the price always comes from the league's
    // money.
    if (info.money < cost.second)
        return refuse(player, "the league has too little money"), false;
    info.money -= cost.second;
    sendLeagueFunds(player);
    return true;
}

void searchForTerritory(Player& player, const CMSG_DOMINION_RAID_REQUEST&)
{
    if (!isInSampleLeague(player))
        return player.send(made<CMSG_DOMINION_MATCH_MODULE_ERROR>(
            [](auto& m) { m.error_type = CMSG_DOMINION_MATCH_MODULE_ERROR::Type::NoMatch; }));
    Expedition& held = expedition(player);
    // Charges for the player's next search, and the count grows only once the league has paid.
    if (!chargeLeagueExpedition(player, LeagueWarConfigManager::singleton()->getSearchCost(held.leagueSearches + 1)))
        return;
    ++held.leagueSearches;
    sendDominionMatch(player);
}

void attackTerritory(Player& player, const CMSG_DOMINION_BUILD_UP_REQUEST& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    // Checked before the charge, since the league's money is not given back once taken.
    if (!areHeroesAtHome(player, request.heroes))
        return refuse(player, "no heroes, or one that is not the player's or not at home");
    Expedition& held = expedition(player);
    if (!chargeLeagueExpedition(player, LeagueWarConfigManager::singleton()->getAttackCost(held.leagueAttacks + 1)))
        return;
    ++held.leagueAttacks;
    player.send(made<CMSG_SYN_DOMINION_TIMES>([&](auto& m) {
        m.times_kind = CMSG_SYN_DOMINION_TIMES::Kind::Attacks;
        m.times_value = held.leagueAttacks;
    }));
    // The message that carries NoMatch for a failed search also carries this good news: the type
    // Marching says that the attack is on its way.
    player.send(made<CMSG_DOMINION_MATCH_MODULE_ERROR>(
        [](auto& m) { m.error_type = CMSG_DOMINION_MATCH_MODULE_ERROR::Type::Marching; }));
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, sendRevenges);
    server.on<CMSG_EXPEDITION_INFO_REQUEST>(
        kOwnAlone, [](Player& player, const CMSG_EXPEDITION_INFO_REQUEST&) { sendMatch(player, 0); });
    server.on<CMSG_RAID_PLAYER_REQUEST>(kOwnAlone, search);
    server.on<CMSG_EXPEDITION_BATTLE_REQUEST>(
        kOwnAlone, [](Player& player, const CMSG_EXPEDITION_BATTLE_REQUEST& request) {
            if (!areHeroesAtHome(player, request.heroes))
                return refuse(player, "no heroes, or one that is not the player's or not at home");
            // Must come before avenge, which clears isRevenge: the other way round, the game would
            // hear of an attack that is no revenge.
            sendMatch(player, CMSG_EXPEDITION_INFO_RETURN::kAttackStarted);
            if (expedition(player).isRevenge)
                avenge(player);
        });
    server.on<CMSG_EXPEDITION_BUILDUP_REQUEST>(
        kOwnAlone, [](Player& player, const CMSG_EXPEDITION_BUILDUP_REQUEST& request) {
            if (!isInSampleLeague(player))
                return refuse(player, "the player is in no league");
            if (!areHeroesAtHome(player, request.heroes))
                return refuse(player, "no heroes, or one that is not the player's or not at home");
            sendMatch(player, CMSG_EXPEDITION_INFO_RETURN::kRallyStarted);
        });
    server.on<CMSG_DEL_REVENGE_INFO_REQUEST>(kOwnAlone, deleteRevenges);
    server.on<CMSG_REVENGE_SCOUT_REQUEST>(kOwnAlone, takeRevenge);
    server.on<CMSG_BUY_REVENGE_BUFF_REQUEST>(kOwnAlone, buyBoost);
    server.on<CMSG_GET_REVENGE_AWARD_REQUEST>(kOwnAlone, claimAward);
    server.on<CMSG_QUERY_LEAGUE_EXPEDITION_RECORD>(
        kOwnAlone, [](Player& player, const CMSG_QUERY_LEAGUE_EXPEDITION_RECORD&) {
            player.send(made<CMSG_SYNC_LEAGUE_EXPEDITION_RECORD>([&](auto& m) {
                // Read once, so the four records keep their distances from each other; they run
                // from a day ago to ten minutes ago, whenever the game asks.
                const auto now = static_cast<int32_t>(Server::now());
                m.records = {{1, now - 86'400, 3, 4'000, 4, 2, 8'201, "Iron Ravens"},
                             {3, now - 7'200, 0, 0, 5, 2, kRecordWithMail, "Iron Ravens"},
                             {2, now - 3'600, 4, 2'500, 5, 2, 8'202, "Iron Ravens"},
                             {4, now - 600, 0, 0, 4, 2, 8'204, "Iron Ravens"}};
            }));
        });
    server.on<CMSG_MATCH_DOMINION_INFO_REQUEST>(
        kOwnAlone, [](Player& player, const CMSG_MATCH_DOMINION_INFO_REQUEST&) { sendDominionMatch(player); });
    server.on<CMSG_DOMINION_RAID_REQUEST>(kOwnAlone, searchForTerritory);
    server.on<CMSG_DOMINION_BUILD_UP_REQUEST>(kOwnAlone, attackTerritory);
}

const Feature kExpeditions("expeditions", install);

} // namespace
} // namespace sandbox
