/*
 * Checks the messages for managing a league's members: applications, ranks, offices, kicks and
 * player cards. Requests are filled in first and then compared in one table of frames and expected
 * hex. Replies are read from hex bodies, and the checks cover the fields that arrive as well as
 * those that a shorter record leaves at 0.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/leagueMembers.h"

#include <gtest/gtest.h>

TEST(LeagueMemberMessages, OutgoingFramesHaveTheirOwnWidths)
{
    CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX several;
    several.serial = 1;
    several.accept = 1;
    several.playerIds = {0x0102, 3, 4};
    CMSG_HANDLE_APPLY_ENTER_LEAGUE one;
    // The acceptance flag is not set here, so the single reply ends in 00; it follows the player
    // id, whereas the reply to several has it before the ids.
    one.playerId = 0x0102;
    CMSG_CHANGE_LEAGUE_LEADER leader;
    leader.playerId = 0x0102;
    CMSG_KICK_MEMBER kick;
    kick.playerId = 7;
    CMSG_CHANGE_MEMBER_POWER_NEW rank;
    rank.rank = 8;
    rank.playerId = 0x0203;
    // The rank travels as 32 bits before the two 64-bit player ids: 4 + 4 + 8 + 8 = 24 = 0x18
    // bytes.
    rank.displacedId = 9;
    CMSG_QUERY_OTHER_LEAGUE_MEMBER other;
    // A value above 32 bits shows that the id is not narrowed: the low word 2 goes first, then the
    // high word 1.
    other.leagueId = (uint64_t{1} << 32) + 2;
    CMSG_REQUEST_PLAYER_INFO card;
    card.playerId = 0x0102;
    // The word 01000000 after the server id comes from a field this test does not set.
    card.serverId = 5;

    const struct {
        std::string frame;
        const char* expected;
    } cases[] = {
        // Three applicants make 11 + 3 * 8 bytes.
        {several.toFrame(), "2300 d701 01000000 01 0300 0201000000000000 0300000000000000 0400000000000000"},
        {one.toFrame(), "0d00 da00 0201000000000000 00"},
        {leader.toFrame(), "0c00 a301 0201000000000000"},
        {kick.toFrame(), "0c00 a401 0700000000000000"},
        {rank.toFrame(), "1800 b501 08000000 0302000000000000 0900000000000000"},
        {other.toFrame(), "0c00 a701 0200000001000000"},
        {CMSG_REQUEST_OFFICIAL_COOLDOWN{}.toFrame(), "0400 5c02"},
        {card.toFrame(), "1400 4203 0201000000000000 05000000 01000000"},
    };
    // Both sides are turned into the same hex form, so the spacing in the table does not matter,
    // and a failure prints the row it belongs to.
    for (const auto& [frame, expected] : cases)
        EXPECT_EQ(hexOf(frame), hexOf(bytesOf(expected))) << expected;
}

TEST(LeagueMemberMessages, RepliesReadAtTheirOwnOffsets)
{
    // Another league's member record is shorter than the own league's: no castle, no office.
    const auto others = CMSG_SYNC_OTHER_LEAGUE_MEMBER::fromFrame(
        frameOf(424, "09 0200 02 0200 6162 20 0000 "
                     "0100 0500000000000000 0200 4d6f 1000000000000000 03 07 20000000 64000000")
            .data());
    EXPECT_EQ(others.flag, 9);
    ASSERT_EQ(others.titles.size(), 2U);
    EXPECT_EQ(others.titles[0].rankIndex, 2);
    EXPECT_EQ(others.titles[0].title, "ab");
    // The second title has length 0, so rank 0x20 = 32 is followed directly by the member count.
    EXPECT_EQ(others.titles[1].rankIndex, 32);
    ASSERT_EQ(others.members.size(), 1U);
    const SLeagueMemberSynInfo& mo = others.members[0].member;
    EXPECT_EQ(mo.playerId, 5U);
    EXPECT_EQ(mo.name, "Mo");
    EXPECT_EQ(mo.power, 16);
    EXPECT_EQ(mo.head, 3);
    EXPECT_EQ(mo.level, 7);
    EXPECT_EQ(mo.rank, 32U);
    EXPECT_EQ(mo.offlineSince, 100U);
    // This record type also has fields that the frame does not carry; they must stay 0 instead of
    // taking bytes from what follows.
    EXPECT_EQ(mo.x, 0);
    EXPECT_EQ(mo.placeId, 0U);

    const auto coolDowns = CMSG_RESPONSE_OFFICIAL_COOLDOWN::fromFrame(
        frameOf(605, "0200 01000000 02000000 5a000000 03000000 04000000 00000000").data());
    ASSERT_EQ(coolDowns.coolDowns.size(), 2U);
    EXPECT_EQ(coolDowns.coolDowns[0].dominionId, 1U);
    EXPECT_EQ(coolDowns.coolDowns[0].placeId, 2U);
    // A record is three words, here 1, 2 and 0x5a = 90.
    EXPECT_EQ(coolDowns.coolDowns[0].remaining, 90U);
    EXPECT_EQ(coolDowns.coolDowns[1].placeId, 4U);

    const auto card = CMSG_RESPONSE_PLAYER_INFO::fromFrame(
        frameOf(835, "0900000000000000 01000000 02000000 0100 78 03000000 02 00 05 00").data());
    EXPECT_EQ(card.playerId, 9U);
    EXPECT_EQ(card.text, "x");
    EXPECT_EQ(card.language, 2);
    // Single bytes follow one another here, so the level 5 is found only if the byte between it
    // and the language is skipped.
    EXPECT_EQ(card.vipLevel, 5);

    // A short card keeps what it lacks at zero.
    const auto cut = CMSG_RESPONSE_PLAYER_INFO::fromFrame(frameOf(835, "0900000000000000 01000000").data());
    EXPECT_EQ(cut.playerId, 9U);
    EXPECT_EQ(cut.vipLevel, 0);

    EXPECT_EQ(CMSG_HANDLE_APPLY_ENTER_LEAGUE_REPLY_EX::fromFrame(frameOf(472, "07000000").data()).result, 7U);
}
