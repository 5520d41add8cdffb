/*
 * Tests the list of the player's marches, which holds one row for each queue that is out. March
 * notices, gatherings and rallies come in as separate messages, and OwnMarchManager merges them by
 * queue id into rows. The first tests call the manager's handlers directly and make the rows
 * themselves. A later one sends frames through the message hub and counts how often the manager
 * makes its rows anew. Times depend on SSTimer, so the rally tests set the server time before they
 * work out any end times.
 */
#include "Tests/support/game/UiTest.h"
#include "base/SSTimer.h"
#include "config/enums/MarchType.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/march/OwnMarchManager.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

namespace {

// The text is copied into a std::string, so the comparison does not depend on the type that the
// text manager returns.
std::string textFor(const char* id)
{
    return TextConfigManager::singleton()->getText(id).c_str();
}

/// The player's own marches, fed as the server feeds them, without a map.
struct OwnMarches : UiTest {
    OwnMarchManager& marches = *OwnMarchManager::singleton();

    // The march starts from the message's default position, and at a speed of 1000 it covers one
    // tile a second: a toX of 40 gives a row with 40 seconds.
    void notice(uint64_t marchId, uint16_t queueId, uint8_t type, uint16_t toX = 10)
    {
        CMSG_NOTIFY_OWNER_MARCH message;
        message.marchId = marchId;
        message.queueId = queueId;
        message.marchType = type;
        message.speed = 1000;
        message.toX = toX;
        marches.onNotifyOwnerMarch(message);
    }
    // Half of the time is left, 50 of 100 seconds, so the row starts at 50 percent.
    void gather(uint16_t queueId, uint16_t x, uint16_t y)
    {
        CMSG_NOTIFY_COLLECT_INFO message;
        message.queueId = queueId;
        message.totalTime = 100;
        message.remainTime = 50;
        message.x = x;
        message.y = y;
        marches.onNotifyCollectInfo(message);
    }
    // For tests in which no rally runs out: makeRows() returns false when it finds one that has
    // ended, and that fails the test here.
    OwnMarchManager::Rows rows()
    {
        OwnMarchManager::Rows made;
        EXPECT_TRUE(marches.makeRows(1, made));
        return made;
    }
};

} // namespace

TEST_F(OwnMarches, EachQueueOutHasOneRowAndANoticeThatGivesWayToAnotherRowGoes)
{
    gather(1, 20, 30);
    notice(10, 1, 2); // the first notice of a queue that gathers goes with the gathering's row
    notice(11, 1, 1); // gives way to the gathering's row
    notice(12, 1, 2); // does not, and has no row of its own
    notice(20, 3, 101, 40);
    const OwnMarchManager::Rows made = rows();
    ASSERT_EQ(made.size(), 2U);

    const MarchRow& gathering = made.at(1);
    EXPECT_EQ(gathering.kind, MarchRow::Kind::Gathering);
    EXPECT_EQ(gathering.seconds, 50);
    EXPECT_FLOAT_EQ(gathering.fromPercent, 50);
    EXPECT_EQ(std::tie(gathering.serverId, gathering.x, gathering.y), std::make_tuple(1, 20, 30));
    EXPECT_EQ(marches.gatheringAt(20, 30), &marches.gatherings().at(1));

    const MarchRow& home = made.at(3);
    EXPECT_EQ(home.kind, MarchRow::Kind::Marching);
    EXPECT_EQ(home.marchId, 20U);
    EXPECT_EQ(home.name, textFor("map_march_purpose_2"));
    EXPECT_EQ(home.seconds, 40);

    std::vector<uint64_t> left;
    for (const auto& [id, kept] : marches.notices())
        left.push_back(id);
    // Notices 10 and 11 are gone and 12 stays, although the row of queue 1 shows the gathering and
    // not the notice.
    EXPECT_EQ(left, (std::vector<uint64_t>{12, 20}));
    EXPECT_EQ(marches.noticeOfQueue(3), marches.notice(20));

    CMSG_NOTIFY_STOP_COLLECT stop;
    stop.queueId = 1;
    marches.onNotifyStopCollect(stop);
    EXPECT_EQ(rows().at(1).marchId, 12U) << "the notice that stayed has the queue's row now";
}

TEST_F(OwnMarches, AMarchsEndTakesItsNoticeOnlyWhenItCameHomeOrItsArrivalEndsIt)
{
    const struct {
        // The columns are the march type, whether the march came home, and whether its notice
        // should go. Type 2 is listed twice: its arrival keeps the notice, and its return takes it
        // away.
        uint8_t type, returned;
        bool ends;
    } cases[] = {{4, 0, true}, {12, 0, true}, {0, 0, true}, {14, 0, true}, {2, 0, false}, {13, 0, false}, {2, 1, true}};
    uint64_t marchId = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << "/" << int{c.returned});
        notice(marchId, 1, c.type);
        CMSG_NOTIFY_MARCH_END end;
        end.marchId = marchId;
        end.marchType = c.type;
        end.returned = c.returned;
        EXPECT_EQ(marches.onNotifyMarchEnd(end), c.ends);
        EXPECT_EQ(marches.notice(marchId) == nullptr, c.ends);
        // Some cases leave their notice behind, so each one uses a new march id.
        ++marchId;
    }
}

TEST_F(OwnMarches, ARallyRowEndsWithItsGatheringAndAnEndedRallyHasTheRowsMadeAgain)
{
    SSTimer::initServerTime(1'000'000);
    // End times are built from the time read back, so they agree with the clock that the manager
    // uses.
    const uint32_t now = SSTimer::getServerTime();
    CMSG_SYNC_OWNER_BUILDUP sync;
    sync.rallies.resize(2);
    sync.rallies[0] = {.rallyId = 7, .leader = 1, .queueId = 4, .endTime = now + 90, .targetX = 15, .targetY = 16};
    // This rally ends 2 seconds from now and is over after the 3 seconds by which the clock moves
    // on below.
    sync.rallies[1] = {.rallyId = 8, .queueId = 5, .endTime = now + 2};
    marches.onSyncBuildup(sync);
    ASSERT_EQ(marches.rallies().size(), 2U);

    OwnMarchManager::Rows made = rows();
    const MarchRow& rally = made.at(4);
    EXPECT_EQ(rally.kind, MarchRow::Kind::Rally);
    EXPECT_EQ(std::tie(rally.rallyId, rally.leader, rally.x, rally.y), std::make_tuple(7U, true, 15, 16));
    EXPECT_EQ(rally.endsIn, 90);
    EXPECT_EQ(rally.seconds, 90);

    advance(std::chrono::seconds(3));
    // The reference rally points into made and must not be used after this.
    made.clear();
    // The call that finds an ended rally drops it and returns false, which asks the caller to make
    // the rows again. The next call then succeeds with the one rally left.
    EXPECT_FALSE(marches.makeRows(1, made)) << "the second rally ended meanwhile";
    EXPECT_EQ(marches.rallies().size(), 1U);
    EXPECT_EQ(rows().size(), 1U);
}

TEST_F(OwnMarches, TheManagerHearsItsOwnNewsAndMakesTheRowsAgainAfterEach)
{
    // No world map asks for them: the messages go to the hub as the server's do.
    const auto receive = [](const auto& message) {
        const std::string frame = message.toFrame();
        MessageSubject::singleton()->dispatch(frame.data());
    };
    int made = 0;
    const CallbackOwner watcher;
    // The callback runs once after the rows were made again, so the counter shows which messages
    // cause that.
    marches.bindRowsChanged(&watcher, [&made] { ++made; });

    CMSG_NOTIFY_OWNER_MARCH notice;
    notice.marchId = 20;
    notice.queueId = 3;
    notice.marchType = static_cast<uint8_t>(EMarchType::AttackCity);
    notice.speed = 1000;
    notice.toX = 40;
    receive(notice);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(marches.rows().at(3).marchId, 20U);

    CMSG_NOTIFY_COLLECT_INFO gathering;
    gathering.queueId = 1;
    gathering.totalTime = 100;
    gathering.remainTime = 50;
    receive(gathering);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(marches.rows().at(1).kind, MarchRow::Kind::Gathering);

    CMSG_NOTIFY_STOP_COLLECT stop;
    stop.queueId = 1;
    receive(stop);
    EXPECT_EQ(made, 3);
    EXPECT_FALSE(marches.rows().contains(1));

    CMSG_SYNC_OWNER_BUILDUP rallies;
    // Even an empty list of rallies has the rows made again, since it replaces whatever was listed
    // before.
    receive(rallies);
    EXPECT_EQ(made, 4);

    CMSG_NOTIFY_MARCH_END end;
    end.marchId = 20;
    end.marchType = notice.marchType;
    end.returned = 0;
    receive(end);
    EXPECT_EQ(made, 4) << "an attack's arrival keeps its notice, and the rows stand";
    // The same march ends a second time, now as come home. This takes the notice, and with the
    // gathering already stopped no row is left.
    end.returned = 1;
    receive(end);
    EXPECT_EQ(made, 5);
    EXPECT_TRUE(marches.rows().empty());

    // The defences are the league's manager's too: the rows wait for it to have taken them in.
    receive(CMSG_SYNC_DEFEND_INFO{});
    // Nothing has happened yet right after the message; the rows follow in a later step.
    EXPECT_EQ(made, 5);
    EXPECT_TRUE(stepUntil([&made] { return made == 6; }));
}

TEST(OwnMarchGathering, ATimeLeftPastTheRangeOfSignedSecondsCountsAsOver)
{
    ResourceCollectInfo gathering;
    gathering.receiveSecond = static_cast<uint32_t>(SSTimer::getTimeCountSEC() - 4);
    // As a signed number this is negative, yet taking off the 4 seconds passed in 32 bits would
    // wrap to 2147483645 and look like a very long time left. The range therefore has to be
    // checked before the subtraction.
    gathering.remainTime = 0x8000'0001;
    EXPECT_EQ(gathering.remainingNow(), 0);
    gathering.remainTime = 10;
    EXPECT_EQ(gathering.remainingNow(), 6);
}

TEST_F(OwnMarches, TheRalliesStillGatheringAreKeptUpToTheQueuesAPlayerCanHaveOut)
{
    const size_t most = CGlobalConfig::singleton()->getMostQueuesOut();
    SSTimer::initServerTime(1'000'000);
    const uint32_t now = SSTimer::getServerTime();
    CMSG_SYNC_OWNER_BUILDUP sync;
    // With a most of 5, for example, nine rallies are sent: 1 and 2 have ended, 3 to 7 are kept,
    // and 8 and 9 are over the limit. If the limit came before the ended ones were dropped, only
    // three would be left.
    sync.rallies.resize(most + 4);
    for (size_t i = 0; i < sync.rallies.size(); ++i) {
        // The first two have ended: the rallies kept are the live ones that follow.
        sync.rallies[i] = {
            .rallyId = i + 1, .queueId = static_cast<uint16_t>(i + 1), .endTime = i < 2 ? now : now + 60};
    }
    marches.onSyncBuildup(sync);
    ASSERT_EQ(marches.rallies().size(), most);
    EXPECT_EQ(marches.rallies().front().rallyId, 3U);
    EXPECT_EQ(marches.rallies().back().rallyId, most + 2);
    sync.rallies.resize(1);
    // The entry that remains is one of the two that had ended, so it needs a new end time to be
    // kept.
    sync.rallies[0].endTime = now + 60;
    marches.onSyncBuildup(sync);
    EXPECT_EQ(marches.rallies().size(), 1U) << "a new list replaces the old";
}
