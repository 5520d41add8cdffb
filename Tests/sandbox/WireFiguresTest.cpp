/*
 * Checks that a figure the server keeps for a player reads the same wherever the game tells it: in
 * his record, in messages at login, in lists he asks for and in what other players see of him. The
 * tests log accounts in, act through requests, and compare the replies with the server's state for
 * the same player. Some write gold, buildings or armies straight into that state first, so that
 * the request under test can go through. Many tests set a new player beside the sample account or
 * the sample league, whose figures start filled in. Helpers that forget a client's messages must
 * run after whatever the test still wants to read from them.
 */
#include "Engine/core/Clock.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/DailyTasks.h"
#include "Sandbox/server/features/Deeds.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Mail.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/troop/CFariyConfig.h"
#include "net/messages/city.h"
#include "net/messages/daily.h"
#include "net/messages/dailySign.h"
#include "net/messages/hero.h"
#include "net/messages/league.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/leagueHelp.h"
#include "net/messages/map.h"
#include "net/messages/march.h"
#include "net/messages/newbie.h"
#include "net/messages/player.h"
#include "net/messages/quest.h"
#include "net/messages/questState.h"
#include "net/messages/rank.h"
#include "net/messages/session.h"
#include "net/messages/troops.h"
#include "net/messages/wishPool.h"
#include <functional>
#include <json/json.h>

namespace sandbox {
namespace {

/// Figures the server keeps for a player, each as the game's screens show it.
using WireFigures = SandboxWire;

// The city slots that the upgrade and the training orders below name in their requests.
constexpr int kTownHallSlot = 1;
constexpr int kTrainingSlot = 56;
/// Wood's place in the wishing pool's counts, which go food, wood, iron, silver.
constexpr size_t kWoodSlot = 1;

/// What the daily tasks list says of one task, as the client last heard it.
std::optional<DailyData> dailyTask(WireClient& client, int32_t type)
{
    // This drops everything the client has gathered so far, so a caller takes the messages it
    // still needs before it asks for a task.
    client.forget();
    client.send(CMSG_DAILY_ALL_REQUEST{});
    const auto list = client.await<CMSG_SYN_ALL_DAILY>();
    if (!list)
        return std::nullopt;
    for (const DailyData& task : list->tasks) {
        if (task.type == type)
            return task;
    }
    // A list that lacks the task gives the same empty result as no list at all, so callers assert
    // that there is a value before they read it.
    return std::nullopt;
}

TEST_F(WireFigures, TheLordsLevelIsHisTownHallsInHisRecordAndHisLeague)
{
    constexpr int64_t kMember = 1'002;
    const auto client = logInToTheSampleLeague(kMember);
    Player& lord = server.player(kMember);
    // The level is taken from the building itself, so the test holds whatever level a new city
    // starts at.
    const int before = buildingLevel(lord, BuildingType::TownHall);
    EXPECT_EQ(attribute(lord, AttributeNumber::LordLevel), before);

    // What the next level asks of the other buildings stands already, and the gold covers the rest.
    for (const auto& [slot, building] : lord.state<City>().buildings) {
        // The other buildings are raised to the level the town hall is about to reach. With a town
        // hall at 3 they stand at 4, and the upgrade to 4 finds them ready.
        if (building.type != BuildingType::TownHall)
            standBuilding(lord, slot, building.type, before + 1);
    }
    setAttribute(lord, AttributeNumber::Gold, 1'000'000);
    // Messages from the login and from joining the league are cleared away, so that what is found
    // below was caused by the upgrade.
    client->drain();
    client->forget();
    CMSG_BUILDING_OPERAT_REQUEST upgrade;
    upgrade.operation = BuildingRequest::UpgradeWithGold;
    upgrade.slot = kTownHallSlot;
    upgrade.value1 = static_cast<int32_t>(BuildingType::TownHall);
    client->send(upgrade);
    ASSERT_TRUE(client->await<CMSG_BUILDING_OPERAT_RETURN>());
    client->drain();
    ASSERT_EQ(buildingLevel(lord, BuildingType::TownHall), before + 1);

    bool told = false;
    // Other attributes may change in the same upgrade, so one message with the right attribute and
    // the right value is enough, wherever it stands among them.
    for (const auto& change : client->takenOf<CMSG_SYN_ATTRIBUTE_CHANGE>())
        told = told || (change.attribute == AttributeNumber::LordLevel && change.value == before + 1);
    EXPECT_TRUE(told) << "the client hears of the lord's new level";
    bool listed = false;
    // The row must match in both player and level, since a row of another member at that level
    // would prove nothing about this lord.
    for (const auto& sync : client->takenOf<CMSG_SYNC_LEAGUE_MEMBER>())
        listed = listed || (sync.member.playerId == static_cast<uint64_t>(kMember) && sync.member.level == before + 1);
    EXPECT_TRUE(listed) << "the league's member list reads the new level";
    EXPECT_EQ(attribute(lord, AttributeNumber::LordLevel), before + 1);
}

TEST_F(WireFigures, TrainedSoldiersAddTheirPowerWhetherTimedOrBoughtAtOnce)
{
    // The training ground trains recruits.
    constexpr int kRecruit = static_cast<int>(AttributeNumber::ReserveSoldiers);
    constexpr int kCount = 5;
    const FariyData* const kind = CFariyConfig::singleton()->getFariyData(kRecruit);
    ASSERT_TRUE(kind && kind->Power > 0);
    // Each way of training has an account of its own, so the power read before the second order
    // holds nothing from the first.
    for (const bool withGold : {true, false}) {
        SCOPED_TRACE(withGold ? "trained at once for gold" : "a timed training, collected");
        const int64_t account = withGold ? 1'002 : 1'003;
        const auto client = logIn(account);
        Player& lord = server.player(account);
        setAttribute(lord, AttributeNumber::Gold, 1'000'000);
        const int64_t power = attribute(lord, AttributeNumber::BattlePower);
        const TrainingOrder order{kTrainingSlot, kRecruit, kCount};
        if (withGold) {
            CMSG_GOLD_PRODUCE_REQUEST request;
            request.order = order;
            client->send(request);
        } else {
            CMSG_NORMAL_PRODUCE_REQUEST request;
            request.order = order;
            client->send(request);
            // The timed order is answered once when it starts. That change is awaited here, so
            // that the one awaited below is the collection's.
            ASSERT_TRUE(client->await<CMSG_PRODUCE_CHANGE>());
            // Six hours pass on the game's clock, 21,600,000 milliseconds, so that the five
            // recruits are ready when the client asks to collect them.
            engine::Clock::advanceMillis(6LL * 3'600 * 1'000);
            client->send(CMSG_PRODUCE_OVER_REQUEST{});
        }
        const auto done = client->await<CMSG_PRODUCE_CHANGE>();
        ASSERT_TRUE(done);
        EXPECT_EQ(done->change, withGold ? TrainingChange::TrainedWithGold : TrainingChange::Collected);
        // Power grows by the kind's own power for each soldier: five soldiers of power 3 would add
        // 15, by either way of training.
        EXPECT_EQ(attribute(lord, AttributeNumber::BattlePower), power + int64_t{kind->Power} * kCount);
    }
}

TEST_F(WireFigures, TheSoldiersAHuntCostAreTheLordsOwnTroopsLostOnHisProfileAndHisCard)
{
    constexpr int64_t kHunter = 1'002;
    const std::vector<uint32_t> heroes = {1001, 1002};
    const auto client = logIn(kHunter);
    const auto viewer = logIn(1'003);
    Player& lord = server.player(kHunter);
    // Adds up the soldiers under the two heroes who march. It reads the server's record anew at
    // each call, so the same sum serves before and after the hunt. Both heroes must be the lord's,
    // as the pointers are used unchecked.
    const auto soldiers = [&] {
        int64_t total = 0;
        for (const uint32_t hero : heroes)
            total += findHero(lord, static_cast<int>(hero))->army.amount;
        return total;
    };
    const int64_t before = soldiers();

    CMSG_REQUEST_MONSTER_POS search;
    search.level = 1;
    client->send(search);
    const auto found = client->await<CMSG_RESPONSE_MONSTER_POS>();
    ASSERT_TRUE(found && found->found == 1);
    CMSG_START_MARCH march;
    march.marchType = 2;
    march.targetId = homeRealm(server).objectAt(found->x, found->y);
    march.x = found->x;
    march.y = found->y;
    march.heroIds = heroes;
    client->send(march);
    // The heroes walk there, fight and walk home.
    bool home = false;
    // The clock moves a second at a time for at most 600 steps, ten minutes of game time, and
    // stops once two march-end notices have come. Nothing is forgotten inside the loop, so the
    // notices add up from step to step. Both clients send a keep-alive at each step, so neither
    // falls silent while the clock runs on.
    for (int second = 0; second < 600 && !home; ++second) {
        engine::Clock::advanceMillis(1'000);
        client->send(CMSG_KEEPLIVE{});
        viewer->send(CMSG_KEEPLIVE{});
        client->drain(1);
        home = client->takenOf<CMSG_NOTIFY_MARCH_END>().size() >= 2;
    }
    ASSERT_TRUE(home);
    // The loss is measured from the armies themselves and not from any message: 200 soldiers
    // before and 180 after would make it 20, and the record, the profile and the card must all say
    // 20.
    const int64_t lost = before - soldiers();
    ASSERT_GT(lost, 0) << "the hunt costs some soldiers, or this proves nothing";
    EXPECT_EQ(lordRecord(lord).soldiersLost, lost);
    const auto fights = dailyTask(*client, static_cast<int32_t>(DailyDeed::FightWonOnTheMap));
    ASSERT_TRUE(fights);
    EXPECT_EQ(fights->progress, lordRecord(lord).attacksWon) << "a new player's fights won on the map today";

    client->forget();
    client->send(CMSG_GET_MYSELF_EXTRA_ATTRIBUTE{});
    const auto own = client->await<CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE>();
    ASSERT_TRUE(own);
    // The same figure has a different place in each message: 13 among his own statistics, 11 among
    // the card's details.
    EXPECT_EQ(own->statistics[13], lost) << "his own profile's \"Own troops lost\"";
    CMSG_GET_OTHER_EXTRA_ATTRIBUTE request;
    request.playerId = kHunter;
    request.serverId = 1;
    viewer->send(request);
    const auto card = viewer->await<CMSG_SYN_OTHER_EXTRA_ATTRIBUTE>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->player.details[11], lost) << "the card's \"Own troops lost\"";
}

TEST_F(WireFigures, ANewPlayerStartsWithNothingSignedBoughtOrDoneWhereTheSamplePlayerKeepsHisFigures)
{
    // What one account should read of each figure. The braces in the table below fill these fields
    // by position, so a field added or moved here needs the same change in both rows.
    struct Case {
        int64_t account;
        int32_t daysSigned;
        int64_t goldBought;
        uint8_t newcomerSigns;
        bool invested;
        int32_t wishesMade;
        int32_t newcomerScore;
        /// The wishing pool's wishes and paid wishes of wood, which set the next wood wish's grant and price.
        int32_t woodWishes;
        int32_t woodGoldWishes;
    };
    const Case cases[] = {
        {kSampleAccountId, 3, 600, 2, true, 2, 3, 2, 1},
        {1'002, 0, 0, 0, false, 0, 0, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.account == kSampleAccountId ? "the sample player" : "a new player");
        const auto client = logIn(each.account);
        // The figures down to the wishing pool arrive with the login and are read from what was
        // gathered. The newcomer sign-in, fund and top-ups are asked for one by one afterwards.
        client->drain();
        const auto signs = client->takenOf<CMSG_SYN_SIGN_INFO>();
        ASSERT_FALSE(signs.empty());
        EXPECT_EQ(signs.back().daysSigned, each.daysSigned) << "\"Signed this month\"";
        const auto records = client->takenOf<CMSG_ATTRIBUTE_INFO>();
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().goldCharged, each.goldBought) << "the City Fund's \"Bought\"";
        const auto scores = client->takenOf<CMSG_NEWBIE_QUEST_VALUE>();
        ASSERT_FALSE(scores.empty());
        EXPECT_EQ(scores.back().value, each.newcomerScore) << "Newcomer Quests' \"Score\"";
        const auto pools = client->takenOf<CMSG_WISHINGPOOL_INFO>();
        ASSERT_FALSE(pools.empty());
        EXPECT_EQ(pools.back().info.wishes[kWoodSlot], each.woodWishes) << "the wood wish's \"+1,400\"";
        EXPECT_EQ(pools.back().info.goldWishes[kWoodSlot], each.woodGoldWishes) << "the wood wish's \"Cost\"";

        client->send(CMSG_REQ_NEWBIE_SIGN{});
        const auto newcomerSigns = client->await<CMSG_SYN_NEWBIE_SIGN>();
        ASSERT_TRUE(newcomerSigns);
        EXPECT_EQ(newcomerSigns->signsDone, each.newcomerSigns) << "Newcomer Sign-in's days signed";
        client->send(CMSG_REQ_NEWBIE_INVEST{});
        const auto fund = client->await<CMSG_SYN_NEWBIE_INVEST>();
        ASSERT_TRUE(fund);
        EXPECT_EQ(fund->joined, each.invested);
        client->send(CMSG_REQ_NEWBIE_CHARGE{});
        const auto topUps = client->await<CMSG_SYN_NEWBIE_CHARGE>();
        ASSERT_TRUE(topUps);
        // Collected top-ups go with the fund: the sample player, who invested, must have some, and
        // the new player must have none.
        EXPECT_EQ(topUps->collected.empty(), !each.invested);

        // This comes last because dailyTask() forgets the client's messages, the login's among
        // them.
        const auto wishes = dailyTask(*client, static_cast<int32_t>(DailyDeed::Wish));
        ASSERT_TRUE(wishes);
        EXPECT_EQ(wishes->progress, each.wishesMade);
    }
}

TEST_F(WireFigures, ANewPlayersDailyTasksCountWhatHeDoes)
{
    const auto client = logIn(1'002);
    // Both of these ask the server again at every call, so a count read after a wish or an order
    // is the new one.
    const auto wishes = [&] { return dailyTask(*client, static_cast<int32_t>(DailyDeed::Wish)); };
    const auto orders = [&] { return dailyTask(*client, static_cast<int32_t>(DailyDeed::TrainingOrder)); };
    ASSERT_TRUE(wishes() && orders());
    EXPECT_EQ(wishes()->progress, 0);
    EXPECT_EQ(orders()->progress, 0);

    CMSG_WISHING wish;
    wish.resourceType = static_cast<uint8_t>(AttributeNumber::Food);
    wish.kind = WishKind::Free;
    client->send(wish);
    ASSERT_TRUE(client->await<CMSG_WISHING_RETURN>());
    // The task wants two wishes, so the first moves the count from 0 to 1 and leaves the task in
    // progress. The training task below wants one order, and its first makes the reward ready.
    EXPECT_EQ(wishes()->progress, 1) << "one wish of the two";
    EXPECT_EQ(wishes()->state, static_cast<int32_t>(EQuestState::InProgress));

    // Gold is given before the order because this training is paid for at once.
    setAttribute(server.player(1'002), AttributeNumber::Gold, 1'000'000);
    CMSG_GOLD_PRODUCE_REQUEST train;
    train.order = {kTrainingSlot, static_cast<int>(AttributeNumber::ReserveSoldiers), 1};
    client->send(train);
    ASSERT_TRUE(client->await<CMSG_PRODUCE_CHANGE>());
    EXPECT_EQ(orders()->progress, 1);
    EXPECT_EQ(orders()->state, static_cast<int32_t>(EQuestState::Awardable)) << "its one order is given";
}

/// The requests for help and the wars that a member's league lists to him.
struct LeagueLists {
    // The names stand in the order in which the server lists the requests.
    std::vector<std::string> requesters;
    size_t wars = 0;
};

/// As his next login tells them.
LeagueLists leagueLists(WireClient& client)
{
    client.drain();
    LeagueLists lists;
    for (const auto& help : client.takenOf<CMSG_SYNC_LEAGUE_HELP>()) {
        // A later message replaces the list of an earlier one, so the result is what the client
        // was told last. Without the clearing, a list sent twice would name each requester twice.
        lists.requesters.clear();
        for (const SLeagueHelpInfo& request : help.requests)
            lists.requesters.push_back(request.requesterName);
    }
    // The last message counts here too, and the number stays 0 if none came.
    for (const auto& statuses : client.takenOf<CMSG_SYNC_LEAGUE_BATTLE_COUNT>())
        lists.wars = statuses.battles.size();
    return lists;
}

TEST_F(WireFigures, TheSampleLeaguesMembersListItsRequestsForHelpAndItsWars)
{
    // This login is made to join the league and its client is let go at once. The lists are read
    // from the login after it, when he is already a member.
    logInToTheSampleLeague(1'002);
    const LeagueLists lists = leagueLists(*logIn(1'002));
    // The comparison is of whole lists, so the order of the names counts as well as the names.
    EXPECT_EQ(lists.requesters, (std::vector<std::string>{"Cedric", "Brenna"}));
    EXPECT_GT(lists.wars, 0U);
}

TEST_F(WireFigures, ALeagueJustFoundedListsNoneOfTheSampleLeaguesRequestsOrWars)
{
    const auto founder = logIn(1'002);
    setAttribute(server.player(1'002), AttributeNumber::Gold, 100'000);
    CMSG_CREATE_LEAGUE create;
    create.name = "Hearth Guard";
    founder->send(create);
    ASSERT_TRUE(founder->await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>());
    // He logs in again after the founding, so that the lists read are those told to a member of
    // the new league.
    const auto again = logIn(1'002);
    const LeagueLists lists = leagueLists(*again);
    EXPECT_TRUE(lists.requesters.empty()) << "its one member asked for no help";
    EXPECT_EQ(lists.wars, 0U) << "it rallies nowhere";

    CMSG_JOIN_BUILDUP join;
    join.rallyId = 9'001;
    join.marchType = static_cast<uint8_t>(EMarchType::RallyOnDominion);
    join.heroIds = {1001};
    again->forget();
    again->send(join);
    again->drain();
    const auto own = again->takenOf<CMSG_SYNC_OWNER_BUILDUP>();
    // No message at all and a message with an empty list both mean that he joined no rally.
    EXPECT_TRUE(own.empty() || own.back().rallies.empty()) << "the sample league's rally is not his to join";
}

TEST_F(WireFigures, TheSamplePeopleBearOneNameEachAndTheirLordsLevelIsTheirTownHalls)
{
    const auto client = logInToTheSampleLeague(1'002);
    // Asks for one ranking and keys its entries by player, so that two rankings can be compared
    // lord by lord whatever their order. A request without a reply gives an empty map.
    const auto ranking = [&](RankType type) {
        CMSG_RANK_INFO_REQUEST request;
        request.type = type;
        client->send(request);
        const auto reply = client->await<CMSG_RANK_INFO_RETURN>();
        std::map<uint64_t, RankInfo> byId;
        if (reply) {
            for (const RankInfo& entry : reply->entries)
                byId[entry.id] = entry;
        }
        return byId;
    };
    const auto lordLevels = ranking(RankType::LordLevel);
    const auto townHalls = ranking(RankType::CityLevel);
    // An empty or very short ranking would let the loops below pass with little or nothing
    // compared.
    ASSERT_GT(lordLevels.size(), 20U);
    std::map<std::string, int> bearers;
    for (const auto& [id, entry] : lordLevels) {
        // Each name counts its bearers: two lords of one name would bring it to 2 and fail the
        // check after this loop.
        ++bearers[entry.name];
        const auto hall = townHalls.find(id);
        ASSERT_NE(hall, townHalls.end()) << entry.name;
        EXPECT_EQ(entry.value, hall->second.value) << entry.name << "'s lord's level is his town hall's";
    }
    for (const auto& [name, count] : bearers)
        EXPECT_EQ(count, 1) << "lords named " << name;

    // The league's member list says the same of its members.
    for (const auto& [id, member] : server.state<SampleLeague>().members) {
        // A member who has no entry in the town hall ranking is passed over, as there is no second
        // figure to hold his level against.
        const auto entry = townHalls.find(id);
        if (entry != townHalls.end()) {
            EXPECT_EQ(member.level, entry->second.value) << member.name;
        }
    }
}

TEST_F(WireFigures, ASampleReportGivesThePlayersOwnSideTheTagOfHisOwnLeague)
{
    struct Case {
        int64_t account;
        bool inTheSampleLeague;
    };
    // The lord of no league must not bear the sample league's tag, and the member must.
    for (const Case each : {Case{1'002, false}, Case{1'003, true}}) {
        SCOPED_TRACE(each.inTheSampleLeague ? "a member of the sample league" : "a lord of no league");
        const auto client = each.inTheSampleLeague ? logInToTheSampleLeague(each.account) : logIn(each.account);
        Player& lord = server.player(each.account);
        // The mailbox is filled at the first login, before the member joined; the one the league's expedition opens
        // is made as it is asked for.
        if (each.inTheSampleLeague)
            lord.state<MailBox>().mails.clear();
        const auto again = logIn(each.account);
        const std::string own = lord.state<Lord>().name;
        int sides = 0;
        // Walks a report's whole tree, since a side may lie at any depth in it. It is held in a
        // std::function because it calls itself.
        const std::function<void(const Json::Value&)> count = [&](const Json::Value& value) {
            // The kind of value is tested first: looking up a name in an array or a plain value is
            // an error in the JSON library.
            if (value.isObject() && value["name"] == own) {
                for (const char* key : {"leguage", "league"}) {
                    if (!value.isMember(key))
                        continue;
                    ++sides;
                    // One comparison serves both cases: a member's side has to carry EMB, and the
                    // side of a lord without a league has to carry something else.
                    EXPECT_EQ(value[key] == "EMB", each.inTheSampleLeague) << value;
                }
            }
            if (value.isObject() || value.isArray())
                for (const Json::Value& inside : value)
                    count(inside);
        };
        for (const auto& [id, mail] : lord.state<MailBox>().mails) {
            Json::Value body;
            // A mail whose content does not parse as JSON is not counted and does not fail the
            // test.
            if (Json::Reader().parse(mail.content, body))
                count(body);
        }
        // The tags are compared inside the walk, so without this count a mailbox that never names
        // the lord would pass unnoticed.
        EXPECT_GT(sides, 5) << "the sample reports name his side";
    }
}

TEST_F(WireFigures, SoldiersRaisedForAHeroCountAsSoldiersTrained)
{
    const auto client = logIn(1'002);
    Player& lord = server.player(1'002);
    setAttribute(lord, AttributeNumber::Gold, 1'000'000);
    HeroInfo* const hero = findHero(lord, 1001);
    ASSERT_TRUE(hero);
    // The army is emptied so that the ten soldiers recruited below leave it at exactly 10.
    hero->army.amount = 0;
    EXPECT_EQ(soldiersTrained(lord), 0) << "a new lord has trained none yet";
    const int64_t before = soldiersTrained(lord);
    CMSG_HERO_RECRUIT_ARMY recruit;
    recruit.heroId = 1001;
    recruit.count = 10;
    recruit.useGold = true;
    recruit.source = CMSG_HERO_RECRUIT_ARMY::Source::HeroScreen;
    client->send(recruit);
    client->drain();
    // The recruits must have arrived before the count means anything: a refused request would
    // otherwise look like a count that failed to move.
    ASSERT_EQ(hero->army.amount, 10);
    EXPECT_EQ(soldiersTrained(lord), before + 10) << "the quest \"Train 100 soldiers\" follows this count";
}

} // namespace
} // namespace sandbox
