/*
 * Runs the league's shared list of quests: members take one, hand it in or give it up, and buy
 * further tries. Two states work together: LeagueQuestBoard, shared by the league, says which
 * offers are taken, and OwnLeagueQuest holds the player's quest, points and tries. Taking, handing
 * in and giving up change both, so they send the player his own state and then raise the board's
 * version for the members online. A handler makes its checks before it changes anything, and
 * charges gold as the last of them. Handing in also feeds the league's totals and the player's
 * contribution.
 */
#include "Sandbox/server/features/LeagueQuests.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/JsonText.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Chat.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueContribution.h"
#include "Sandbox/server/features/Lord.h"
#include "config/league/LeagueQuestConfigManager.h"
#include "net/messages/league.h"

#include <json/json.h>

#include <algorithm>
#include <string>

namespace sandbox {
namespace {

/// Points that a quest of each quality brings its member, and the league.
constexpr uint64_t kPointsPerQuality = 20;
/// The league's place among all leagues in quest points.
constexpr uint32_t kSampleRank = 4;
// The id of the first entry in an empty history; later ones count up from the newest entry.
constexpr uint64_t kFirstHistoryId = 10'000;

LeagueQuestBoard& board(Server& server)
{
    return server.state<LeagueQuestBoard>();
}

// A quest held from the start gets its end time at the first call, 1,500 seconds ahead, so that it
// does not depend on when the state was created. Because `started` is stored with the state, a
// later load does not extend the time. The functions here reach the quest through this one, so
// that none sees it before its time is set.
CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& ownQuest(Player& player)
{
    OwnLeagueQuest& own = player.state<OwnLeagueQuest>();
    if (!own.started) {
        own.started = true;
        if (own.state.questId != 0)
            own.state.endTime = static_cast<int32_t>(Server::now() + 1'500);
    }
    return own.state;
}

const LeagueQuestConfigManager::Quest* questRow(int32_t id)
{
    return LeagueQuestConfigManager::singleton()->getQuest(id);
}

void sendOwnQuest(Player& player)
{
    // A player outside the league gets the message with its default values, so that the game has
    // an answer for him too.
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO own;
    if (isInSampleLeague(player))
        own = ownQuest(player);
    player.send(own);
}

void sendVersions(Player& player)
{
    player.send(made<CMSG_SYNC_LEAGUE_QUEST_VERSION>([&](auto& m) { m.version = board(player.server()).version; }));
    player.send(
        made<CMSG_SYNC_LEAGUE_QUEST_AWARD_VERSION>([&](auto& m) { m.version = board(player.server()).rewardVersion; }));
}

void sendAtLogin(Player& player)
{
    sendOwnQuest(player);
    sendVersions(player);
}

/// The offers have changed: every member online hears of the new version.
void announceOffers(Server& server)
{
    // The version must rise before the loop, since sendVersions reads it from the board for each
    // member.
    ++board(server).version;
    for (Player* online : server.playersOnline())
        if (isInSampleLeague(*online))
            sendVersions(*online);
}

// Adds an entry to the league's log, with the quest, its level and the player's name as JSON text.
// The caller passes the quest id, so it must call this before the held quest is cleared.
void record(Player& player, LeagueLatestType type, int32_t questId, int32_t level)
{
    auto& history = board(player.server()).history;
    // Makes room for one entry: a full history keeps its newest kMostLeagueEvents - 1, and the
    // push below brings it back to the limit. One that is already longer is cut down to the same
    // size.
    if (history.size() >= kMostLeagueEvents)
        history.erase(history.begin(), history.end() - (kMostLeagueEvents - 1));
    LeagueLatestInfo entry;
    // Counting from the newest entry keeps the ids rising after old entries are cut: 10,000 is
    // followed by 10,001, whatever the size of the history.
    entry.id = history.empty() ? kFirstHistoryId : history.back().id + 1;
    entry.time = static_cast<uint64_t>(Server::now());
    entry.type = type;
    Json::Value content(Json::objectValue);
    content["quest_id"] = questId;
    content["level"] = level;
    content["operator"] = player.state<Lord>().name;
    entry.content = jsonText(content);
    history.push_back(entry);
}

void sendList(Player& player, const CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO&)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    const LeagueQuestBoard& quests = board(player.server());
    CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO list;
    list.endTime = static_cast<int32_t>(
        LeagueQuestConfigManager::singleton()->getQuestEndTime(static_cast<uint32_t>(Server::now())));
    list.version = quests.version;
    // Taken offers are listed too, in the board's order, because a request to take a quest names
    // its position in this list. Leaving one out would shift the positions that follow.
    for (const LeagueQuestBoard::Offer& offer : quests.offers)
        list.quests.push_back({offer.questId, offer.takerName, offer.takerKind});
    player.send(list);
}

void sendRewards(Player& player, const CMSG_REQUEST_LEAGUE_QUEST_AWARD_INFO&)
{
    CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO rewards;
    rewards.version = board(player.server()).rewardVersion;
    // The three lists are fixed here; only their version comes from the board.
    rewards.lists[0] = {{100, 0, {{1001, 2}}}, {300, 0, {{1002, 1}, {1003, 2}}}, {800, 0, {{1004, 3}}}};
    rewards.lists[1] = {{1, 2, {{1004, 3}}}, {2, 4, {{1002, 2}}}};
    rewards.lists[2] = {{1, 2, {{1004, 5}, {1001, 5}}}, {2, 4, {{1004, 3}}}, {4, 11, {{1002, 1}}}};
    player.send(rewards);
}

// Gives the player the offer at the requested position. He may hold one quest at a time and needs
// an unused try. All refusals come before the first change, so a refused request leaves the board
// and his state as they were.
void take(Player& player, const CMSG_GEN_LEAGUE_QUEST& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& own = ownQuest(player);
    auto& offers = board(player.server()).offers;
    // The sign is tested before the cast, since a negative position would turn into a huge index.
    if (request.position < 0 || static_cast<size_t>(request.position) >= offers.size())
        return refuse(player, "no quest at that place in the list");
    LeagueQuestBoard::Offer& offer = offers[static_cast<size_t>(request.position)];
    const auto* row = questRow(offer.questId);
    // An empty taker name is what marks an offer as free.
    if (!row || !offer.takerName.empty())
        return refuse(player, "that quest is taken or unknown");
    if (own.questId != 0 || own.usedTries >= own.allowedTries)
        return refuse(player, "the player holds a quest or has no try left");
    offer.takerName = player.state<Lord>().name;
    offer.takerKind = 1;
    own.questId = offer.questId;
    own.progress = 0;
    // The quest's target follows the town hall's level at the time of taking, and does not move if
    // the hall is raised later. A level below 1 counts as 1.
    own.targetIndex = std::max(buildingLevel(player, BuildingType::TownHall), 1);
    own.endTime = static_cast<int32_t>(Server::now() + row->Time);
    ++own.usedTries;
    record(player, LeagueLatestType::QuestTaken, own.questId, own.targetIndex);
    sendOwnQuest(player);
    announceOffers(player.server());
}

/// Drops the held quest from the offers, or gives it back to them.
void release(Player& player, bool done)
{
    // The offer is found by quest id and the player's name together, so this must run while
    // questId is still set. A held quest may have no offer: the sample player starts with quest 1,
    // while the board starts with 4, 2, 3 and 5. Then only his own state is cleared.
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& own = ownQuest(player);
    auto& offers = board(player.server()).offers;
    const auto held = std::find_if(offers.begin(), offers.end(), [&](const LeagueQuestBoard::Offer& offer) {
        return offer.questId == own.questId && offer.takerName == player.state<Lord>().name;
    });
    if (held != offers.end()) {
        if (done)
            offers.erase(held);
        else
            held->takerName.clear();
    }
    own.questId = 0;
    own.progress = 0;
    own.endTime = 0;
}

// Finishes the held quest, either for gold or because its target is reached, and credits the
// points in three places: the player's own total, the league's total and his contribution.
void handIn(Player& player, const CMSG_COMPLETE_LEAGUE_QUEST& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& own = ownQuest(player);
    const auto* row = questRow(own.questId);
    // A player without a quest has id 0, so this test relies on the table having no row for 0.
    if (!row)
        return refuse(player, "the player holds no quest");
    if (request.forGold) {
        // Paying for the finish replaces the progress test; the price is the quest row's own.
        if (!pay(player, static_cast<AttributeNumber>(row->Direct.first), row->Direct.second))
            return refuse(player, "too little gold to finish the quest");
    } else if (own.progress < LeagueQuestConfigManager::GetLeagueQuestTargetNumber(row, own.targetIndex)) {
        return refuse(player, "the quest's target is not reached");
    }
    // A quest of quality 3 brings 20 * 3 = 60 points, the same number for the player and for the
    // league.
    const uint64_t points = kPointsPerQuality * static_cast<uint64_t>(row->Quality);
    own.points += points;
    // Logged before the release, which sets the quest id to 0.
    record(player, LeagueLatestType::QuestDone, own.questId, own.targetIndex);
    release(player, true);
    SLeagueInfo& info = player.server().state<SampleLeague>().info;
    info.questPoints += static_cast<int64_t>(points);
    ++info.questCount;
    addContribution(player, 0, static_cast<int64_t>(points));
    sendOwnQuest(player);
    for (Player* online : player.server().playersOnline()) {
        if (!isInSampleLeague(*online))
            continue;
        online->send(made<CMSG_SYNC_LEAGUE_NUMBER_VALUE>([&](auto& m) {
            m.type = ELeagueAttrType::QuestPoints;
            m.value = info.questPoints;
        }));
        online->send(made<CMSG_SYNC_LEAGUE_NUMBER_VALUE>([&](auto& m) {
            m.type = ELeagueAttrType::QuestCount;
            m.value = info.questCount;
        }));
    }
    announceOffers(player.server());
}

void abandon(Player& player, const CMSG_GIVEUP_LEAGUE_QUEST&)
{
    // The membership test comes first, so ownQuest is not called for a player outside the league.
    // The used try is not given back.
    if (!isInSampleLeague(player) || ownQuest(player).questId == 0)
        return refuse(player, "the player holds no quest");
    release(player, false);
    sendOwnQuest(player);
    announceOffers(player.server());
}

void buyTry(Player& player, const CMSG_BUY_LEAGUE_QUEST_COUNT&)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& own = ownQuest(player);
    const LeagueQuestConfigManager* const table = LeagueQuestConfigManager::singleton();
    // How many tries were bought so far, which is also the index of the next price. With a base of
    // 5, a player allowed 5 tries pays generationCosts[0], and one allowed 6 pays
    // generationCosts[1].
    const int64_t bought = static_cast<int64_t>(own.allowedTries) - table->generationBase;
    // A try is sold once the allowed ones are used up, and no more can be bought than the table
    // has prices.
    if (own.usedTries != own.allowedTries || bought < 0 ||
        bought >= static_cast<int64_t>(table->generationCosts.size()))
        return refuse(player, "no try to buy now");
    const NumberValue& price = table->generationCosts[static_cast<size_t>(bought)].Cost;
    if (!pay(player, static_cast<AttributeNumber>(price.first), price.second))
        return refuse(player, "too little gold for a try");
    ++own.allowedTries;
    sendOwnQuest(player);
}

void sendRank(Player& player, const CMSG_REQUEST_LEAGUE_QUEST_RANK_VALUE&)
{
    player.send(made<CMSG_RESPONSE_LEAGUE_QUEST_RANK_VALUE>([](auto& m) { m.rank = kSampleRank; }));
}

void sendStandings(Player& player, const CMSG_REQUEST_LEAGUE_MEMBER_QUEST_INFO&)
{
    if (!isInSampleLeague(player))
        return refuse(player, "the player is in no league");
    CMSG_RESPONSE_LEAGUE_MEMBER_QUEST_INFO reply;
    // A copy of the board's rows, so that adding the asking player's own row does not change the
    // stored standings.
    reply.members = board(player.server()).standings;
    const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& own = ownQuest(player);
    reply.members.push_back({static_cast<uint64_t>(player.accountId()), own.questId, own.points, own.usedTries});
    player.send(reply);
}

void install(Server& server)
{
    server.onLogin(PushOrder::League, sendAtLogin);
    server.on<CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO>(kOwnAlone, sendList);
    server.on<CMSG_REQUEST_LEAGUE_QUEST_AWARD_INFO>(kOwnAlone, sendRewards);
    // A quest taken or handed in changes the league's board, its points and log, which every member is told.
    server.on<CMSG_GEN_LEAGUE_QUEST>(Reach<CMSG_GEN_LEAGUE_QUEST>(kOwnAlone).seenByOthers(), take);
    server.on<CMSG_COMPLETE_LEAGUE_QUEST>(Reach<CMSG_COMPLETE_LEAGUE_QUEST>(kOwnAlone).seenByOthers(), handIn);
    server.on<CMSG_GIVEUP_LEAGUE_QUEST>(Reach<CMSG_GIVEUP_LEAGUE_QUEST>(kOwnAlone).seenByOthers(), abandon);
    server.on<CMSG_BUY_LEAGUE_QUEST_COUNT>(kOwnAlone, buyTry);
    server.on<CMSG_REQUEST_LEAGUE_QUEST_RANK_VALUE>(kOwnAlone, sendRank);
    server.on<CMSG_REQUEST_LEAGUE_MEMBER_QUEST_INFO>(kOwnAlone, sendStandings);
}

const Feature kLeagueQuests("leaguequests", install);

} // namespace

// Returns a copy; entries are added at the end, so the oldest comes first.
std::vector<LeagueLatestInfo> leagueQuestHistory(Player& player)
{
    return board(player.server()).history;
}

} // namespace sandbox
