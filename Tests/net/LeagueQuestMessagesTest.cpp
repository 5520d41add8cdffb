#include "Tests/support/Bytes.h"
#include "net/messages/leagueContribution.h"
#include "net/messages/leagueQuest.h"
#include "net/messages/leagueTech.h"

#include <gtest/gtest.h>

// Frames written by hand: the quest lists with their string and 16-bit counts, the rank value behind its unread
// field, the members' 24-byte standings, and the contribution records that a short frame cuts.
TEST(LeagueQuestMessages, ListsAndOddWidthsReadAtTheirOwnOffsets)
{
    const auto offered = CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO::fromFrame(
        frameOf(972, "09000000 10270000 03000000 0200 04000000 0000 01000000 02000000 0200 4265 03000000").data());
    EXPECT_EQ(offered.endTime, 10'000);
    EXPECT_EQ(offered.version, 3);
    ASSERT_EQ(offered.quests.size(), 2U);
    EXPECT_EQ(offered.quests[0].questId, 4);
    EXPECT_EQ(offered.quests[1].takerName, "Be");
    EXPECT_EQ(offered.quests[1].takerKind, 3);

    const auto rewards = CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO::fromFrame(
        frameOf(974, "00000000 02000000 0100 64000000 00000000 0100 e9030000 02000000 0000 0100 01000000 02000000 0000")
            .data());
    EXPECT_EQ(rewards.version, 2);
    ASSERT_EQ(rewards.lists[0].size(), 1U);
    EXPECT_EQ(rewards.lists[0][0].from, 100);
    ASSERT_EQ(rewards.lists[0][0].items.size(), 1U);
    EXPECT_EQ(rewards.lists[0][0].items[0].first, 1'001);
    EXPECT_EQ(rewards.lists[0][0].items[0].second, 2);
    EXPECT_TRUE(rewards.lists[1].empty());
    ASSERT_EQ(rewards.lists[2].size(), 1U);
    EXPECT_EQ(rewards.lists[2][0].to, 2);

    const auto state = CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO::fromFrame(
        frameOf(970, "4001000000000000 01000000 0000000000000000 05000000 02000000 0700000000000000 e8030000 03000000")
            .data());
    EXPECT_EQ(state.points, 320U);
    EXPECT_EQ(state.allowedTries, 5U);
    EXPECT_EQ(state.questId, 2);
    EXPECT_EQ(state.progress, 7);
    EXPECT_EQ(state.targetIndex, 3);

    const auto rank = CMSG_RESPONSE_LEAGUE_QUEST_RANK_VALUE::fromFrame(frameOf(982, "ffffffff 04000000").data());
    EXPECT_EQ(rank.rank, 4U);

    const auto standings = CMSG_RESPONSE_LEAGUE_MEMBER_QUEST_INFO::fromFrame(
        frameOf(985, "00000000 0100 8a13000000000000 05000000 bc02000000000000 06000000").data());
    ASSERT_EQ(standings.members.size(), 1U);
    EXPECT_EQ(standings.members[0].playerId, 5'002U);
    EXPECT_EQ(standings.members[0].questId, 5);
    EXPECT_EQ(standings.members[0].points, 700U);
    EXPECT_EQ(standings.members[0].count, 6U);

    CMSG_GEN_LEAGUE_QUEST take;
    take.position = 2;
    EXPECT_EQ(hexOf(take.toFrame()), "0800d20302000000");
    CMSG_COMPLETE_LEAGUE_QUEST finish;
    finish.forGold = true;
    EXPECT_EQ(hexOf(finish.toFrame()), "0500d30301");
    EXPECT_EQ(hexOf(CMSG_GIVEUP_LEAGUE_QUEST{}.toFrame()), "0800d40300000000");
    CMSG_DO_LEAGUE_DONATE_CRIT donate;
    donate.kind = ELeagueDonateType::E_LEAGUE_DONATE_THREE;
    EXPECT_EQ(hexOf(donate.toFrame()), "0500f40102");

    // Two records announced and the frame ends within the second: its id is read, the rest is zero.
    const auto contributions = CMSG_LEAGUE_CONTRIBUTE_INFO_RETURN::fromFrame(
        frameOf(673, "0200 e903000000000000 0100000000000000 0200000000000000 0300000000000000 fcffffffffffffff "
                     "8a13000000000000")
            .data());
    ASSERT_EQ(contributions.members.size(), 2U);
    EXPECT_EQ(contributions.members[0].playerId, 1'001U);
    EXPECT_EQ(contributions.members[0].resourceAll, 2);
    EXPECT_EQ(contributions.members[0].resourceWeek, -4);
    EXPECT_EQ(contributions.members[1].playerId, 5'002U);
    EXPECT_EQ(contributions.members[1].warfareAll, 0);
    EXPECT_EQ(hexOf(CMSG_LEAGUE_CONTRIBUTE_INFO_REQUEST{}.toFrame()), "0400a002");
}
