/*
 * Plays the expedition client against a sample server. Requests go out through CLaunchExpedition,
 * awaitReplies lets the answers in, and push delivers messages that the client did not ask for.
 * Results are read in three places: the state that CLaunchExpedition holds, the requests that the
 * server received, and the events that a listener heard, in their order. The fixture logs in first
 * and then empties the server's record, so the counts begin with the test's own requests.
 */
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/Journey.h"
#include "app/logic/CGameLogic.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "data/expedition/CLaunchExpedition.h"
#include "net/messages/city.h"
#include "net/messages/expedition.h"

#include <algorithm>

namespace {

using Selection = CLaunchExpedition::Selection;

struct Events : IExpeditionEventListener, CallbackOwner {
    void onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event) override { events.push_back(event); }
    std::vector<int> events;
};

struct Expedition : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
        expedition.RegListener(&listener);
        // Registering again must not add a second entry: the tests expect one event for one
        // message, and a listener held twice would hear it double.
        expedition.RegListener(&listener);
        server.forgetReceived();
    }

    void revenges(size_t count)
    {
        CMSG_REVENGE_INFO message;
        for (size_t i = 0; i < count; ++i)
            message.entries.emplace_back().mail_id = 100 + i;
        push(message);
        // Drops the event that the new list itself raised, so a test sees only the events of what
        // it does next.
        listener.events.clear();
    }

    std::vector<uint64_t> revengeIds() const
    {
        std::vector<uint64_t> ids;
        for (const MSG_REVENGE_INFO& entry : expedition.getRevengeInfoVec())
            ids.push_back(entry.mail_id);
        return ids;
    }

    CLaunchExpedition& expedition = *CLaunchExpedition::singleton();
    Events listener;
};

// The dock's guide begins once the dock stands: a dock that could stand before the town hall opens expeditions led
// the player to a window that only said when they open.
TEST_F(Expedition, TheDockStandsOnlyOnceTheTownHallOpensExpeditions)
{
    const CBuildingLevelUpConfig& levels = *CBuildingLevelUpConfig::singleton();
    // Starts one above the highest town hall level, so the assertion below fails unless some dock
    // level has a requirement within reach. The loop keeps the lowest one: needs of 5, 7 and 9
    // would give 5, and the dock would be tried at town hall 4 and 5.
    int needed = levels.getMaxLevel(BuildingType::TownHall) + 1;
    for (int level = 1; level <= levels.getMaxLevel(BuildingType::Expedition); ++level)
        needed = std::min(needed, levels.getBuildRequirelvlFromInfo(
                                      levels.getBuildInfo(BuildingType::Expedition, level), BuildingType::TownHall));
    ASSERT_LE(needed, levels.getMaxLevel(BuildingType::TownHall)) << "the town hall reaches the dock";
    const auto townHallAt = [this](int level) {
        CMSG_BUILDING_INFO city;
        city.buildings.push_back({.slot = 1, .type = BuildingType::TownHall, .level = static_cast<int16_t>(level)});
        push(city);
    };
    townHallAt(needed - 1);
    EXPECT_FALSE(CLaunchExpedition::isCanExpedition());
    townHallAt(needed);
    EXPECT_TRUE(CLaunchExpedition::isCanExpedition()) << "the dock needs a town hall of level " << needed;
}

TEST_F(Expedition, TheMatchIsAskedForUntilItArrivesAndAgainAfterASoftRestart)
{
    server.ignore<CMSG_EXPEDITION_INFO_REQUEST>();
    expedition.requestExpeditionInfo();
    expedition.requestExpeditionInfo();
    awaitReplies();
    // Without an answer no match is held, so the second call sends again. Once a match has been
    // pushed the same call sends nothing, and the count stays at 2.
    EXPECT_EQ(server.count<CMSG_EXPEDITION_INFO_REQUEST>(), 2U);
    EXPECT_EQ(expedition.getPlayerCup(), 0);

    CMSG_EXPEDITION_INFO_RETURN match;
    match.match.player_id = 3'100;
    match.match.name = "Morwen";
    match.match.short_l_name = "IRN";
    match.match.server_id = 2;
    match.reset_times = -2;
    match.cup = 340;
    push(match);
    expedition.requestExpeditionInfo();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_EXPEDITION_INFO_REQUEST>(), 2U);
    EXPECT_EQ(expedition.getResetTimes(), -2);
    EXPECT_EQ(expedition.getPlayerCup(), 340);
    EXPECT_EQ(listener.events, std::vector<int>{E_EXPEDITION_EVENT_INFO});

    // A march names the match held until now, before the new one is stored.
    CMSG_EXPEDITION_INFO_RETURN marched;
    // Apart from the march state this message is left at its defaults, so storing it leaves no
    // valid match. The announcement can name Morwen only if it is built before that, and the march
    // event comes before the second info event.
    marched.march_state = CMSG_EXPEDITION_INFO_RETURN::kAttackStarted;
    push(marched);
    EXPECT_TRUE(shows("Your army marches on [2] (IRN)Morwen"));
    EXPECT_FALSE(expedition.isValidExpeditionInfo());
    EXPECT_EQ(listener.events,
              (std::vector<int>{E_EXPEDITION_EVENT_INFO, E_EXPEDITION_EVENT_MARCH, E_EXPEDITION_EVENT_INFO}));

    CGameLogic::singleton()->reloadGame();
    logIn();
    expedition.requestExpeditionInfo();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_EXPEDITION_INFO_REQUEST>(), 3U);
}

TEST_F(Expedition, SearchErrorsClearTheMatchOnlyWhenItIsGone)
{
    expedition.requestExpeditionInfo();
    awaitReplies();
    ASSERT_TRUE(expedition.isValidExpeditionInfo());

    CMSG_RAID_PLAYER_ERROR_RETURN error;
    error.error_code = 1;
    push(error);
    EXPECT_TRUE(expedition.isValidExpeditionInfo());
    EXPECT_TRUE(shows(text("guild_anabasis_error")));
    error.error_code = 3;
    push(error);
    EXPECT_FALSE(expedition.isValidExpeditionInfo());
}

TEST_F(Expedition, RevengeEntriesChangeByMailIdAndSelectedOnesAreDeleted)
{
    revenges(4);
    Selection picked;
    // The bits are positions in the list, not mail ids: 0 and 2 stand for the mails 100 and 102.
    picked.set(0);
    picked.set(2);
    expedition.deleteRevenge(picked);
    awaitReplies();
    EXPECT_EQ(revengeIds(), (std::vector<uint64_t>{101, 103}));
    EXPECT_EQ(server.last<CMSG_DEL_REVENGE_INFO_REQUEST>().mail_ids, (std::vector<uint64_t>{100, 102}));
    EXPECT_FALSE(server.last<CMSG_DEL_REVENGE_INFO_REQUEST>().delete_all);

    // An empty selection sends nothing, so the count below is 2 and not 3. The selection after it
    // covers both entries that are left, so its request carries delete_all and no ids.
    expedition.deleteRevenge({});
    picked.reset();
    picked.set(0);
    picked.set(1);
    expedition.deleteRevenge(picked);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_DEL_REVENGE_INFO_REQUEST>(), 2U);
    EXPECT_TRUE(server.last<CMSG_DEL_REVENGE_INFO_REQUEST>().delete_all);
    EXPECT_TRUE(server.last<CMSG_DEL_REVENGE_INFO_REQUEST>().mail_ids.empty());
    EXPECT_EQ(expedition.getRevengeCount(), 0U);

    // Past the 128 that a selection can name, select-all still deletes everything.
    revenges(130);
    expedition.deleteRevenge(Selection().set());
    EXPECT_EQ(expedition.getRevengeCount(), 0U);
    revenges(130);
    // 127 bits are set, so the entries at positions 1 to 127, mails 101 to 227, go. Position 0
    // stays, and so do 228 and 229, which no bit can name.
    expedition.deleteRevenge(Selection().set().reset(0));
    EXPECT_EQ(revengeIds(), (std::vector<uint64_t>{100, 228, 229}));

    revenges(2);
    CMSG_UPDATE_REVENGE_INFO changed;
    changed.entry.mail_id = 101;
    changed.entry.revenged = true;
    push(changed);
    // No entry has this id, so the list stays as it is, but an event is raised all the same: four
    // messages give four events.
    changed.entry.mail_id = 999;
    push(changed);
    CMSG_ADD_REVENGE_INFO added;
    // Adding does not look for an entry of the same id, so 101 then stands twice in the list.
    added.entry.mail_id = 101;
    push(added);
    CMSG_DEL_EXPIRED_REVENGE_INFO expired;
    expired.mail_id = 100;
    push(expired);
    EXPECT_EQ(revengeIds(), (std::vector<uint64_t>{101, 101}));
    EXPECT_TRUE(expedition.getCurRevengeInfo(101)->revenged);
    EXPECT_EQ(listener.events, std::vector<int>(4, E_EXPEDITION_EVENT_REVENGE_LIST));
}

TEST_F(Expedition, BoostsAreBoughtOnlyForARevengeTarget)
{
    expedition.requestAddBuff();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_BUY_REVENGE_BUFF_REQUEST>(), 0U);

    // Gives the boost its target. The call before it had none and sent nothing, while the next one
    // names this revenge id.
    expedition.requestRevengePlayer(8'101);
    awaitReplies();
    EXPECT_TRUE(expedition.isExpeditionRenvengeState());
    expedition.requestAddBuff();
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BUY_REVENGE_BUFF_REQUEST>().revenge_id, 8'101U);
    EXPECT_EQ(expedition.getRevengeInfo().buff_times, 1);
    EXPECT_EQ(expedition.getRevengeInfo().buff_value, 5);

    expedition.requestAward();
    awaitReplies();
    EXPECT_EQ(expedition.getRewardProgress(), 2);
}

TEST_F(Expedition, TheLeaguesMatchKeepsTheTerritorysTableIdAndItsCounts)
{
    // The league's searches and attacks are for the ranks that lead its expeditions.
    player().server().state<sandbox::SampleLeague>().members[1'001].rank = kLeagueRank4;
    expedition.requestDominionInfo();
    awaitReplies();
    ASSERT_TRUE(expedition.isValidDominonInfo());
    EXPECT_EQ(expedition.getExpeditionDominionInfo().dominion.dominion_id, 4U);
    expedition.requestDominionInfo();
    awaitReplies();
    // The second call finds a valid match and sends nothing, yet the listener has heard two events
    // by now.
    EXPECT_EQ(server.count<CMSG_MATCH_DOMINION_INFO_REQUEST>(), 1U);
    EXPECT_EQ(listener.events, (std::vector<int>{E_EXPEDITION_EVENT_DOMINION_INFO, E_EXPEDITION_EVENT_DOMINION_INFO}));

    expedition.requestDominionMatch();
    awaitReplies();
    EXPECT_EQ(expedition.getExpeditionDominionInfo().search_times, 1);

    expedition.requestDominionAttack({1001}, 2);
    awaitReplies();
    EXPECT_EQ(expedition.getExpeditionDominionInfo().attack_times, 1);
    EXPECT_TRUE(shows("Your league marches on [2] (IRN)"));

    CMSG_SYN_DOMINION_TIMES ignored;
    ignored.times_kind = static_cast<CMSG_SYN_DOMINION_TIMES::Kind>(20);
    ignored.times_value = 9;
    listener.events.clear();
    push(ignored);
    EXPECT_TRUE(listener.events.empty());

    CLaunchExpedition::requestDominionRecord();
    awaitReplies();
    ASSERT_EQ(expedition.getDominionRecordCount(), 4U);
    EXPECT_EQ(expedition.getDominionRcordInfoByIndex(0)->record_id, 8'204U);
    // Index 4 is one past the last of the four records and gives null, so a caller has to check
    // the result.
    EXPECT_EQ(expedition.getDominionRcordInfoByIndex(4), nullptr);
}

} // namespace

TEST_F(Expedition, ASearchBringsAnotherMatchAndHeroesAtHomeMarchOnIt)
{
    expedition.requestExpeditionInfo();
    awaitReplies();
    // Copied out now, because the search replaces the match that is held.
    const uint64_t first = expedition.getExpeditionInfo().player_id;

    CLaunchExpedition::requestMatch();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_RAID_PLAYER_REQUEST>(), 1U);
    EXPECT_NE(expedition.getExpeditionInfo().player_id, first);

    // Counts over all events heard since the test began, so the number only grows: 0 after the
    // hero that is lacking, 1 after the march and 2 after the buildup.
    const auto marches = [this] { return std::ranges::count(listener.events, E_EXPEDITION_EVENT_MARCH); };
    CLaunchExpedition::requestExpedition({4'004});
    awaitReplies();
    EXPECT_EQ(marches(), 0) << "a hero the player lacks marches nowhere";

    CLaunchExpedition::requestExpedition({1'001, 1'002});
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_EXPEDITION_BATTLE_REQUEST>().heroes, (std::vector<int32_t>{1'001, 1'002}));
    EXPECT_EQ(marches(), 1);
    EXPECT_TRUE(shows("marches on")) << "the march is announced";

    CLaunchExpedition::requestExpeditionBuildup({1'003}, 1);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_EXPEDITION_BUILDUP_REQUEST>().option, 1);
    EXPECT_EQ(marches(), 2);
}
