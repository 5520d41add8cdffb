#include "Engine/core/MissingResources.h"
#include "Tests/support/game/Journey.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "net/messages/league.h"
#include "net/messages/rank.h"

// A league screen asks the server for a list or a card and hears the answer while it is open. The player may close
// it first: the answer then comes to nobody, which is no fault of the game's.
TEST_F(Journey, AnswersToALeagueScreenThatWasClosedMeanwhileAreDroppedQuietly)
{
    enterCity();
    ASSERT_FALSE(isOpen<LeagueJoinSearchUI>());
    player().send(CMSG_RESP_LEAGUE_INFO_LIST{});
    player().send(CMSG_RESP_LEAGUE_INVITE_LIST{});
    player().send(CMSG_SYNC_OTHER_LEAGUE_INFO{});
    player().send(CMSG_LEAGUE_SET_COLOR_RETURN{});
    player().send(CMSG_RANK_INFO_RETURN{});
    awaitReplies();
    settle();
    EXPECT_THAT(engine::MissingResources::take(), testing::IsEmpty());
}
