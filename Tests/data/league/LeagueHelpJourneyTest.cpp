/*
 * Drives the league help manager with pushed server messages and its own send calls, then reads
 * back its lists, its undealt count and the texts on screen. The manager keeps the player's own
 * requests apart from the other members', and getVecData picks the list by id: kSelf for the own
 * one, kCedric for the others'. The tests start logged in with the sample's two requests of
 * others, so expected sizes build on that two. What goes through the sandbox server needs
 * awaitReplies before its outcome is checked, while a pushed message is checked straight after
 * push.
 */
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Research.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/league/CLeagueHelpUI.h"
#include "UI/league/CLeagueHelpUICell.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/troops/CFairyManager.h"
#include "net/messages/leagueHelp.h"

using namespace sample;

namespace {

// Counts notices, so a test can tell one notice for a whole message from one per request.
struct Counter : LeagueHelpDataListener, CallbackOwner {
    void onHelpDataChange() override { ++changes; }
    int changes = 0;
};

struct LeagueHelp : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
        // Registered after the login, so the notices of the first load stay out of the count.
        help.registerListener(&counter);
        server.forgetReceived();
    }

    // Requests from here differ just by requester, target and level, so equal arguments give the
    // same full key. A removal has to repeat the fixed Building and 21 to match.
    static SLeagueHelpInfo request(uint64_t requester, uint16_t target, uint16_t level)
    {
        return {requester, "R", 1, {EHelpType::Building, 21, target}, level, 10, 0};
    }

    LeagueHelpDataManager& help = *LeagueHelpDataManager::singlton();
    Counter counter;
};

TEST_F(LeagueHelp, RequestsAreKeptByTheirFullKeyAndRemovedByTheirShortOne)
{
    CMSG_SYNC_LEAGUE_HELP arrived;
    // The third entry repeats the first and adds nothing, while level 2 of the same target does: 2
    // held + 2 new = 4. The three come in one message and give one notice.
    arrived.requests = {request(kCedric, 300, 1), request(kCedric, 300, 2), request(kCedric, 300, 1)};
    push(arrived);
    // The sample's two and the same job at two levels.
    EXPECT_EQ(help.getVecData(kCedric).size(), 4U);
    EXPECT_EQ(counter.changes, 1);

    CMSG_DEL_LEAGUE_HELP removed;
    // The short key has no level, so both requests for target 300 fit it. One goes, the earlier
    // with level 1, which leaves level 2 at the back.
    removed.request = {kCedric, {EHelpType::Building, 21, 300}};
    push(removed);
    ASSERT_EQ(help.getVecData(kCedric).size(), 3U);
    EXPECT_EQ(help.getVecData(kCedric).back().level, 2);

    // Helping one sends the low byte of its target and takes it off the list at once.
    help.sendHandle(removed.request);
    awaitReplies();
    // 300 is 0x12C and its low byte 0x2C is 44.
    EXPECT_EQ(server.last<CMSG_HAND_LEAGUE_HELP>().request.job.targetId, 44);
    EXPECT_EQ(help.getVecData(kCedric).size(), 2U);
    EXPECT_EQ(help.getCountUnDeal(), 2);
    EXPECT_TRUE(shows("Contribution +"));
}

TEST_F(LeagueHelp, HelpingAllEmptiesOnlyTheOthersListAndIsNothingWithoutUndealtRequests)
{
    CMSG_SYNC_OWNER_LEAGUE_HELP own;
    // The own request is there to outlast the help-all below, and its arrival is the first of the
    // two notices counted.
    own.requests = {request(kSelf, 5, 1)};
    push(own);
    // A count of requests that the list does not hold: what is helped, and earned, is the list's two.
    CMSG_SYNC_LEAGUE_HELP_UNDEALT undealt;
    undealt.count = 3;
    push(undealt);
    EXPECT_EQ(help.getCountUnDeal(), 2);
    EXPECT_EQ(counter.changes, 2) << "the count still tells the listeners";

    help.sendHelpAll();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_HAND_LEAGUE_HELP>(), 1U);
    // Helping all uses the same message as helping one, with its fields left at their defaults, so
    // the whole frame is compared with that of an empty message.
    EXPECT_EQ(server.last<CMSG_HAND_LEAGUE_HELP>().toFrame(), CMSG_HAND_LEAGUE_HELP{}.toFrame());
    EXPECT_TRUE(help.getVecData(kCedric).empty());
    EXPECT_EQ(help.getVecData(kSelf).size(), 1U);
    EXPECT_EQ(help.getCountUnDeal(), 0);
    EXPECT_TRUE(shows("Contribution +10"));

    // Nobody left to help, whatever count comes: help all sends, shows and earns nothing.
    advance(3s);
    push(undealt);
    EXPECT_EQ(help.getCountUnDeal(), 0);
    help.sendHelpAll();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_HAND_LEAGUE_HELP>(), 1U);
    EXPECT_FALSE(shows("You helped every member who asked."));
}

TEST_F(LeagueHelp, BeingHelpedIsToldAndCountedOnTheOwnRequest)
{
    // Help is asked for a job that runs: the Town Hall's upgrade.
    sandbox::Building& townHall = player().state<sandbox::City>().buildings.at(1);
    townHall.state = BuildingState::Upgrading;
    townHall.workEnd = sandbox::Server::now() + 3'600;
    help.snedBuildingHelp(1);
    awaitReplies();
    ASSERT_EQ(help.getVecData(kSelf).size(), 1U);

    CMSG_NOTIFY_BE_LEAGUE_HELP helped;
    helped.helperName = "Cedric";
    // The notice finds the own request by its job, so the job is copied from the list. The size
    // asserted above keeps index 0 valid.
    helped.job = help.getVecData(kSelf)[0].job;
    helped.helpsReceived = 4;
    push(helped);
    EXPECT_EQ(help.getVecData(kSelf)[0].helpsReceived, 4);

    advance(3s);
    // No own request has this type, yet the player is still told who helped and with what.
    helped.job.type = EHelpType::Healing;
    push(helped);
    EXPECT_TRUE(shows("Cedric helped you heal"));
    EXPECT_FALSE(help.canISendHelp(EHelpType::Building, 0, 0, 0));
}

TEST_F(LeagueHelp, OneFlagIsAddedAndSeveralReplaceThem)
{
    CMSG_SYNC_LEAGUE_HELP_FLAG flags;
    // The sample has two flags. One flag in a message is added (3), an empty message changes
    // nothing (3), and two flags replace what is held (2).
    flags.flags = {{EHelpType::Healing, 1, 2}};
    push(flags);
    EXPECT_EQ(help.getHelpFlags().size(), 3U);
    push(CMSG_SYNC_LEAGUE_HELP_FLAG{});
    EXPECT_EQ(help.getHelpFlags().size(), 3U);
    flags.flags = {{EHelpType::Healing, 1, 2}, {EHelpType::Research, 0, 9}};
    push(flags);
    EXPECT_EQ(help.getHelpFlags().size(), 2U);

    // Leaving empties them with the rest.
    LeagueDataManager::getInstance()->doExit();
    EXPECT_EQ(help.getHelpFlags().size(), 0U);
    EXPECT_EQ(help.getCountUnDeal(), 0);
}

} // namespace

TEST_F(LeagueHelp, AStudyAndAHealingAreAskedForAsTheirOwnKindsOfRequest)
{
    // Help is asked for jobs that run: a study, and the healing of some of the wounded.
    sandbox::Research& research = player().state<sandbox::Research>();
    research.currentId = 201;
    research.end = sandbox::Server::now() + 3'600;
    // The healing goes through the client, so its reply has to arrive before help is asked for it.
    CFairyManager::singleton()->sendNormalCured({{static_cast<int>(AttributeNumber::ReserveSoldiers), 10}});
    awaitReplies();
    help.sendScieceHelp();
    help.sendHealFair();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_SCIENCE_HELP_REQUEST>(), 1U);
    EXPECT_EQ(server.count<CMSG_CURE_FAIRY_HELP_REQUEST>(), 1U);
    std::vector<EHelpType> kinds;
    for (const SLeagueHelpInfo& own : help.getVecData(kSelf))
        kinds.push_back(own.job.type);
    EXPECT_EQ(kinds, (std::vector<EHelpType>{EHelpType::Research, EHelpType::Healing}));
}

TEST_F(LeagueHelp, ANewRequestIsOneMoreRowInTheOpenListAndTheOldestLeaveBeyondTheLimit)
{
    // The list is opened before the message comes, since the test is about rows added to a shown
    // list, not about one built afresh.
    CLeagueHelpUI::showUI(false);
    settle();
    auto& rows = control<engine::ListView>("m_pListView_1");
    const int before = rows.getItemCount();
    ASSERT_GT(before, 0) << "the sample's requests";
    // Marked, since a new row may take the place in memory of one that left.
    rows.getItem<engine::Node>(0)->setName("first");

    CMSG_SYNC_LEAGUE_HELP arrived;
    arrived.requests = {request(kCedric, 301, 1)};
    push(arrived);
    ASSERT_EQ(rows.getItemCount(), before + 1);
    EXPECT_EQ(rows.getItem<engine::Node>(0)->getName(), "first") << "the rows shown stay as they are";
    EXPECT_TRUE(dynamic_cast<CLeagueHelpUICell*>(rows.getItem<engine::Node>(before))->isMyData(arrived.requests[0]))
        << "another member's request comes last, as a new list would have it";

    CMSG_SYNC_OWNER_LEAGUE_HELP own;
    push(own);
    // The sample's two and target 301 make 3. The loop then adds kMostRequests requests with
    // targets of their own, one message apiece, so those 3 are pushed out from the front.
    const size_t others = help.getVecData(kCedric).size();
    for (uint16_t target = 400; target < 400 + LeagueHelpDataManager::kMostRequests; ++target) {
        arrived.requests = {request(kCedric, target, 1)};
        push(arrived);
    }
    EXPECT_EQ(help.getVecData(kCedric).size(), LeagueHelpDataManager::kMostRequests);
    EXPECT_EQ(rows.getItemCount(), static_cast<int>(LeagueHelpDataManager::kMostRequests));
    EXPECT_TRUE(
        dynamic_cast<CLeagueHelpUICell*>(rows.getItem<engine::Node>(0))->isMyData(help.getVecData(kCedric).front()))
        << "the " << others << " requests held before have left, the oldest first";
}
