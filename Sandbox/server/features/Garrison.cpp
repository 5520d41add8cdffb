/*
 * Keeps the one garrison of the sample territory in the server's state, so all players see and
 * change the same marches. Players station marches and dismiss those of others by request, while
 * the functions outside the unnamed namespace let other features recall a march and list who
 * stands there. A march is known by its player id and queue id together. Each change to the list
 * raises the version before sendVersion reports it to the player who acted.
 */
#include "Sandbox/server/features/Garrison.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Dominions.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/WorldMap.h"
#include "config/league/LeagueConfigManager.h"
#include "net/messages/garrison.h"

#include <algorithm>

namespace sandbox {
namespace {

/// The queues from here on are those of the player's garrison marches, apart from his other marches.
constexpr uint16_t kFirstGarrisonQueue = 20;
// The refusal in station spells this number out in words, so the two have to change together.
constexpr size_t kMostHeroesAMarch = 5;

/// One march standing in the sample territory's garrison.
struct Stationed {
    uint64_t playerId = 0;
    std::string name;
    uint8_t head = 0;
    // Unique among one player's marches only: two players may both have a march in queue 20.
    uint16_t queueId = 0;
    // Seconds, as Server::now() counts them; the first sample march started 600 before it arrived.
    uint32_t arrival = 0;
    uint32_t start = 0;
    // A copy made when the march was stationed: a hero who gains a level later still shows the old
    // one here.
    std::vector<SMarchArmyInfo> heroes;

    void fields(auto& io) { io(playerId, name, head, queueId, arrival, start, kept(heroes)); }
};

/// The garrison of the sample territory: the player's march of queue 3, and two other members'.
struct SampleGarrison {
    static constexpr KeptName kKeptName{"sample garrison", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    // Goes up by one for each march added or removed, and stays put when a request is refused.
    uint32_t version = 1;
    // These rows hold four heroes, which count towards the garrison's limit like those of any
    // march stationed later.
    std::vector<Stationed> marches = {
        {1'001, "Aldric", 1, 3, 1'700'000'000, 1'699'999'400, {{1001, 3, 12, 2, 600, 1'000, 6'400}}},
        {5'003,
         "Cedric",
         3,
         1,
         1'700'000'000,
         1'699'999'000,
         {{1002, 2, 9, 1, 400, 800, 3'900}, {1003, 2, 8, 1, 350, 800, 3'400}}},
        {5'002, "Brenna", 2, 2, 1'700'000'000, 1'699'998'800, {{1004, 4, 20, 3, 900, 1'200, 9'800}}},
    };

    void fields(auto& io) { io(version, kept(marches)); }
};

uint64_t playerIdOf(Player& player)
{
    return static_cast<uint64_t>(player.accountId());
}

SampleGarrison& garrison(Player& player)
{
    return player.server().state<SampleGarrison>();
}

// Sends the number without the marches; those go out in answer to a query, through sendGarrison.
void sendVersion(Player& player)
{
    player.send(made<CMSG_SYNC_DOMINION_DEFEND_VERSION>([&](auto& m) {
        m.dominionId = kSampleDominionId;
        m.version = garrison(player).version;
    }));
}

// Answers for any territory: one other than the sample gets a reply with its id and no marches,
// not a refusal.
void sendGarrison(Player& player, const CMSG_QUERY_DOMINION_DEFEND_INFO& request)
{
    CMSG_SYNC_DOMINION_DEFEND_INFO reply;
    reply.dominionId = request.dominionId;
    if (request.dominionId == kSampleDominionId) {
        const SampleGarrison& held = garrison(player);
        reply.version = held.version;
        for (const Stationed& march : held.marches) {
            SLeagueBattlePlayerInfoEx& entry = reply.players.emplace_back();
            entry.playerId = march.playerId;
            entry.name = march.name;
            entry.head = march.head;
            entry.queueId = march.queueId;
            entry.arrivalTime = march.arrival;
            entry.heroes = march.heroes;
            // Runs parallel to reply.players: the start time at an index belongs to the march at
            // that index, so each march adds exactly one to both.
            reply.startTimes.push_back(march.start);
        }
    }
    player.send(reply);
}

// Builds the march in a local variable and adds it once every hero has passed, so a refusal
// halfway leaves the garrison and its version untouched.
void station(Player& player, const CMSG_START_DEFEND& request)
{
    if (request.marchType != EMarchType::StationInDominion)
        return refuse(player, "only a territory's garrison is stationed here");
    if (request.targetId != kSampleDominionId || !isInSampleLeague(player))
        return refuse(player, "the territory is not the league's");
    // Checked before the heroes are looked at one by one, which also keeps the search for repeated
    // ids short.
    if (request.heroIds.empty() || request.heroIds.size() > kMostHeroesAMarch)
        return refuse(player, "a march takes one to five heroes");
    const auto& owned = player.state<Heroes>().owned;
    SampleGarrison& held = garrison(player);
    // As the garrison's dialog and the dispatch dialog allow: as many heroes as the garrison has places left, each
    // at home and named once.
    size_t heroesThere = 0;
    for (const Stationed& other : held.marches)
        heroesThere += other.heroes.size();
    // With the four sample heroes and a limit of 6, a march of two fits and a march of three is
    // refused.
    if (heroesThere + request.heroIds.size() > garrisonHeroLimit(player.server()))
        return refuse(player, "the garrison has too few places left");
    Stationed march;
    march.playerId = playerIdOf(player);
    const SLeagueMemberSynInfo* self = findRow(player.server().state<SampleLeague>().members, march.playerId);
    march.name = self ? self->name : "";
    march.head = self ? self->head : 0;
    march.arrival = static_cast<uint32_t>(Server::now());
    // The march stands in the garrison at once, so it starts and arrives at the same second.
    march.start = march.arrival;
    for (const int32_t heroId : request.heroIds) {
        const auto hero = owned.find(heroId);
        if (hero == owned.end())
            return refuse(player, "the player has no such hero");
        if (hero->second.state != HeroInfo::kAtHome || std::ranges::count(request.heroIds, heroId) > 1)
            return refuse(player, "a hero is away or named twice");
        // The army's amount fills two places in the row, so a march begins at full strength; the
        // sample rows show the two apart, such as 600 of 1'000.
        march.heroes.push_back(
            {static_cast<uint32_t>(heroId), hero->second.star, static_cast<uint16_t>(hero->second.level),
             static_cast<uint16_t>(hero->second.army.level), static_cast<uint32_t>(hero->second.army.amount),
             static_cast<uint32_t>(hero->second.army.amount), heroPowerOf(player, hero->second)});
    }
    // Takes the number after the player's highest, but at least 20. Player 1'001, with the
    // sample's queue 3, gets 20 and then 21. If 20 is recalled while 21 stands, the next is 22:
    // gaps are not filled.
    uint16_t queue = kFirstGarrisonQueue;
    for (const Stationed& other : held.marches) {
        if (other.playerId == march.playerId)
            queue = std::max<uint16_t>(queue, static_cast<uint16_t>(other.queueId + 1));
    }
    march.queueId = queue;
    // The march is moved from here and must not be read afterwards.
    held.marches.push_back(std::move(march));
    ++held.version;
    sendVersion(player);
    sendDefences(player);
}

void kick(Player& player, const CMSG_KICK_DOMINION_DEFEND_HERO& request)
{
    // Null for a player without a row among the members, who is then not permitted. A member
    // qualifies by his rank, or by holding the territory that the request names.
    const SLeagueMemberSynInfo* self = findRow(player.server().state<SampleLeague>().members, playerIdOf(player));
    const bool permitted =
        self && (LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::DismissGarrison, self->rank) ||
                 self->dominionId == request.dominionId);
    if (request.dominionId != kSampleDominionId || !permitted)
        return refuse(player, "the player may not send others home from this garrison");
    if (request.playerId == playerIdOf(player))
        return refuse(player, "the player's own marches are recalled, not sent home");
    SampleGarrison& held = garrison(player);
    const size_t removed = std::erase_if(held.marches, [&](const Stationed& march) {
        return march.playerId == request.playerId && march.queueId == request.queueId;
    });
    // The pair matched no march, perhaps because it was recalled meanwhile; the version stays, as
    // nothing changed.
    if (removed == 0)
        return refuse(player, "no such march stands in the garrison");
    ++held.version;
    sendVersion(player);
}

void install(Server& server)
{
    server.on<CMSG_QUERY_DOMINION_DEFEND_INFO>(kOwnAlone, sendGarrison);
    // A request that names another account does so as the target of a Reinforce march. station
    // turns that type away first, before it reads targetId as a territory.
    server.on<CMSG_START_DEFEND>(Reach<CMSG_START_DEFEND>::naming([](CMSG_START_DEFEND& r, const Named& o) {
                                     r.marchType = EMarchType::Reinforce;
                                     r.targetId = o.accountId;
                                 }).actingOn<>(),
                                 station);
    server.on<CMSG_KICK_DOMINION_DEFEND_HERO>(
        Reach<CMSG_KICK_DOMINION_DEFEND_HERO>::naming(
            [](CMSG_KICK_DOMINION_DEFEND_HERO& r, const Named& o) { r.playerId = o.accountId; }),
        kick);
}

const Feature kGarrison("garrison", install);

} // namespace

// Accepts any queue of the player's, the sample's queue 3 as well as those from 20 on. On false
// nothing has changed and nothing is sent.
bool recallFromGarrison(Player& player, uint16_t queueId)
{
    SampleGarrison& held = garrison(player);
    const size_t removed = std::erase_if(held.marches, [&](const Stationed& march) {
        return march.playerId == playerIdOf(player) && march.queueId == queueId;
    });
    if (removed == 0)
        return false;
    ++held.version;
    sendVersion(player);
    sendDefences(player);
    return true;
}

// Lists the queues in the order in which the marches were stationed, and is empty when the player
// has none there.
std::vector<uint16_t> ownGarrisonQueues(Player& player)
{
    std::vector<uint16_t> queues;
    for (const Stationed& march : garrison(player).marches) {
        if (march.playerId == playerIdOf(player))
            queues.push_back(march.queueId);
    }
    return queues;
}

// Copies the marches of all players, so the rows outlive later changes to the garrison. They leave
// out the queue and the times, which sendGarrison does send.
std::vector<SLeagueBattlePlayerInfo> garrisonedMarches(Player& player)
{
    std::vector<SLeagueBattlePlayerInfo> rows;
    for (const Stationed& march : garrison(player).marches)
        rows.push_back({march.playerId, march.name, march.head, march.heroes});
    return rows;
}

} // namespace sandbox
