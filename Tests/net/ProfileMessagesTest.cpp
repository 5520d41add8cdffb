/*
 * Fixes the byte layout of the rename and statistics messages. The request is written and compared
 * as hex, while the replies are read from hand-made frames and compared member by member. Values
 * are chosen to expose a wrong width, sign or position, since the fields follow each other without
 * gaps and one misread width shifts all that come after it.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/player.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileMessages, TheRenameRequestPutsThePaymentBeforeTheItemAndTheName)
{
    CMSG_CHANGE_NAME_REQUEST request;
    request.payment = CMSG_CHANGE_NAME_REQUEST::Payment::Item;
    request.itemId = 3001;
    request.name = "Zoë";
    // The length 0f00 is 15: four of header, one for the payment, four for the item, two for the
    // name's size and four for its bytes. The size counts bytes, not characters, so "Zoë" has 4.
    EXPECT_EQ(hexOf(request.toFrame()), "0f003a00"
                                        "02"
                                        "b90b0000"
                                        "0400"
                                        "5a6fc3ab");
}

TEST(ProfileMessages, TheRenameReplyIsWholeOnlyWithItsResultByte)
{
    const auto refused = CMSG_CHANGE_NAME_RETURN::fromFrame(frameOf(59, "0300 416263 03").data());
    EXPECT_EQ(refused.name, "Abc");
    EXPECT_EQ(refused.result, CMSG_CHANGE_NAME_RETURN::Taken);
    EXPECT_TRUE(refused.isWhole());
    EXPECT_EQ(CMSG_CHANGE_NAME_RETURN::fromFrame(frameOf(59, "0000 ff").data()).result, -1) << "signed";

    const auto cut = CMSG_CHANGE_NAME_RETURN::fromFrame(frameOf(59, "0300 416263").data());
    // A frame that ends before the result byte looks the same as one that says Done, so `isWhole`
    // has to be asked before the result is believed.
    EXPECT_EQ(cut.result, CMSG_CHANGE_NAME_RETURN::Done) << "the default, which must not count as success";
    EXPECT_FALSE(cut.isWhole());
}

TEST(ProfileMessages, TheOwnStatisticsAreFortySixNumbersInRowOrder)
{
    std::string body;
    for (int number = 0; number < 46; ++number) {
        // Only the third, seventh and last numbers differ from zero, so a number read from the
        // wrong place shows. The last has four different bytes, which also fixes the byte order:
        // 04030201 reads as 0x01020304.
        const char* value = number == 2    ? "c0300000"
                            : number == 6  ? "ffffffff"
                            : number == 45 ? "04030201"
                                           : "00000000";
        body += value;
    }
    const auto detail = CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE::fromFrame(frameOf(461, body).data());
    EXPECT_TRUE(detail.isWhole());
    EXPECT_EQ(detail.statistics[2], 12'480);
    EXPECT_EQ(detail.statistics[6], -1);
    EXPECT_EQ(detail.statistics[45], 0x01020304);
}

TEST(ProfileMessages, AnotherLordsDetailReadsItsNarrowFieldsInPlace)
{
    // The portrait is a single byte, so the 18 numbers after it start at an odd offset. Read as
    // four bytes, it would swallow the start of the first number and shift everything behind it.
    std::string body = "4b1f000000000000" // player 8011
                       "0300 4976 6f"     // "Ivo"
                       "591b000000000000" // league 7001
                       "0200 4f4b"        // "OK"
                       "02000000"         // server 2
                       "05";              // portrait 5
    for (int number = 0; number < 18; ++number)
        body += number == 0 ? "0c000000" : number == 16 ? "03000000" : "00000000";
    body += "fe"                // language, signed
            "40e2010000000000"  // league figure 123,456
            "02000000"          // VIP 2
            "2a00000000000000"; // trophies 42
    const auto reply = CMSG_SYN_OTHER_EXTRA_ATTRIBUTE::fromFrame(frameOf(463, body).data());
    // Stops here on a cut frame, because members that were not reached keep their defaults and the
    // checks below would only repeat that one failure.
    ASSERT_TRUE(reply.isWhole());
    const OtherAttr& other = reply.player;
    EXPECT_EQ(other.playerId, 8'011);
    EXPECT_EQ(other.name, "Ivo");
    EXPECT_EQ(other.leagueId, 7'001);
    EXPECT_EQ(other.leagueName, "OK");
    EXPECT_EQ(other.serverId, 2);
    EXPECT_EQ(other.headId, 5);
    EXPECT_EQ(other.details[0], 12);
    EXPECT_EQ(other.details[16], 3);
    // The byte fe is -2 only when it is read as signed; unsigned it would be 254.
    EXPECT_EQ(other.languageId, -2);
    EXPECT_EQ(other.leagueFigure, 123'456);
    EXPECT_EQ(other.vipLevel, 2);
    EXPECT_EQ(other.trophies, 42);
}

} // namespace
