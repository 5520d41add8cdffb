#include "map/world/ServerMigration.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/Journey.h"
#include "app/windows/CLoadingManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/messages/map.h"
#include "net/messages/session.h"

// Accepting the loss of what is over the limit no longer skips the leader and march checks.
TEST(ServerMigration, EveryCheckRunsBeforeTheRequest)
{
    const struct {
        bool overLimit;
        bool accepted;
        bool leader;
        int marchesOut;
        MigrationStep step;
    } cases[] = {
        {false, false, false, 0, MigrationStep::Send},          {true, false, false, 0, MigrationStep::AskOverLimit},
        {true, false, true, 2, MigrationStep::AskOverLimit},    {true, true, false, 0, MigrationStep::Send},
        {true, true, true, 0, MigrationStep::LeaderMustStay},   {true, true, false, 1, MigrationStep::MarchesOut},
        {false, false, true, 0, MigrationStep::LeaderMustStay}, {false, false, false, 3, MigrationStep::MarchesOut},
    };
    for (const auto& [overLimit, accepted, leader, marches, step] : cases)
        EXPECT_EQ(nextMigrationStep(overLimit, accepted, leader, marches), step)
            << overLimit << accepted << leader << marches;
}

namespace {

struct Migration : Journey {};

} // namespace

// Over the limit the player is asked first; confirming sends the migration and waits for the answer, which the
// sandbox gives as a refusal, so that the wait ends and the castle stays.
TEST_F(Migration, OverTheLimitAsksThenSendsAndWaitsForTheAnswer)
{
    enterCity();
    sandbox::setAttribute(player(), AttributeNumber::Wood, 200'000);
    awaitReplies();
    ASSERT_TRUE(exceedsMigrationLimits());
    onServerMigrationConfirmed(eMessageBoxEvent::No);
    EXPECT_FALSE(isShown("m_pButtonConfirm"));

    onServerMigrationConfirmed(eMessageBoxEvent::Confirm);
    settle();
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    shot("migration-over-limit");
    tap("m_pButtonConfirm");
    ASSERT_EQ(server.count<CMSG_MOVE_CASTLE>(), 1u);
    const CMSG_MOVE_CASTLE sent = server.last<CMSG_MOVE_CASTLE>();
    EXPECT_EQ(sent.migrate, 1);
    EXPECT_EQ(sent.id, 0u);
    EXPECT_EQ(sent.x, 0);
    EXPECT_EQ(sent.y, 0);
    awaitReplies();
    EXPECT_FALSE(CLoadingManager::singleton()->isGlobalMsgType(CMSG_PLAYER_MIGRATE_RESULT::kId));
    const sandbox::CastleTile& castle = player().state<sandbox::CastleTile>();
    EXPECT_EQ(castle.x, sandbox::CastleTile{}.x);
}

TEST_F(Migration, ALeaderIsToldToHandOverAndNothingIsSent)
{
    server.state<sandbox::SampleLeague>().info.leaderId = static_cast<uint64_t>(player().accountId());
    enterCity();
    ASSERT_NE(LeagueDataManager::singleton()->getLeagueId(), 0u);
    ASSERT_FALSE(exceedsMigrationLimits());
    onServerMigrationConfirmed(eMessageBoxEvent::Confirm);
    settle();
    EXPECT_TRUE(shows(text("system_box_text_14")));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_MOVE_CASTLE>(), 0u);
}

// Without a migration pass the offer is only a tip; with one it asks, and its confirm goes through the checks.
TEST_F(Migration, TheOfferAsksOnlyAPlayerWhoHoldsAPass)
{
    enterCity();
    RurerevMap::onServerMigrate();
    settle();
    EXPECT_TRUE(shows(text("move_server_note_7")));
    EXPECT_FALSE(isShown("m_pButtonConfirm"));

    sandbox::giveItem(player(), 411, 1);
    awaitReplies();
    RurerevMap::onServerMigrate();
    settle();
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    EXPECT_TRUE(shows(text("move_server_note_6")));
    shot("migration-offer");
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_MOVE_CASTLE>(), 1u);
    EXPECT_EQ(server.last<CMSG_MOVE_CASTLE>().migrate, 1);
}
