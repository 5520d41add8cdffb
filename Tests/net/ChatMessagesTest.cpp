/*
 * Checks the chat and league board messages byte by byte, so that a change in field order or width
 * shows up. Requests are filled in and compared with whole frames written in hex; replies go the
 * other way, from hex through fromFrame into fields. A frame starts with its total length and its
 * message number, two bytes each, low byte first, and strings and lists carry a two-byte count.
 * Frames that end too early are read as well.
 */
#include "Tests/support/Bytes.h"
#include "net/messages/chat.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatMessages, RequestsAreLaidOutByHand)
{
    CMSG_CHAT_SEND send;
    send.receiverServerId = 1;
    send.sendKey = 2;
    send.channel = ChatChannel::Personal;
    send.receiverId = 3;
    send.content = "hi";
    send.language = 4;
    // 1d00 is 29 bytes, header included, and 6f02 is message 623. The text "hi" takes its count
    // 0200 and two bytes, so the empty message below is 27 long.
    EXPECT_EQ(send.toFrame(), bytesOf("1d00 6f02 0100 02000000 03 0300000000000000 0200 6869 04000000 0000"));
    EXPECT_EQ(CMSG_CHAT_SEND{}.toFrame().size(), 27U);

    CMSG_CHAT_CONTACT_OPERATION unblock;
    unblock.operation = CMSG_CHAT_CONTACT_OPERATION::Operation::Unblock;
    unblock.playerIds = {9};
    EXPECT_EQ(unblock.toFrame(), bytesOf("0f00 6e02 01 0100 0900000000000000"));

    CMSG_LEAGUE_BOARD_LEAVE_WORD post;
    post.sendKey = 5;
    post.leagueId = 6;
    post.language = 1;
    EXPECT_EQ(post.toFrame(), bytesOf("1800 aa02 0000 05000000 0600000000000000 0000 01000000"));

    CMSG_LEAGUE_BOARD_REQUEST board;
    board.leagueId = 6;
    board.referenceId = 7;
    board.mode = LeagueDataRequestType::Older;
    EXPECT_EQ(board.toFrame(), bytesOf("1500 a802 0600000000000000 0700000000000000 03"));

    CMSG_CHAT_DEL_INVALID_MSG invalid;
    invalid.messageId = 1;
    invalid.leagueId = 2;
    EXPECT_EQ(invalid.toFrame(), bytesOf("1400 7502 0100000000000000 0200000000000000"));
}

TEST(ChatMessages, TheConfirmationsAndTheRefusalAreFixedRecords)
{
    const auto confirmed =
        CMSG_CHAT_SEND_RETURN::fromFrame(frameOf(624, "0900000000000000 0a00000000000000 03000000").data());
    EXPECT_EQ(confirmed.messageId, 9U);
    EXPECT_EQ(confirmed.sendTime, 10);
    EXPECT_EQ(confirmed.sendKey, 3U);

    const auto refused = CMSG_CHAT_ERROR::fromFrame(frameOf(627, "07 05000000").data());
    EXPECT_EQ(refused.sendKey, 5U) << "the key is unaligned, after the result";
    // The frame says 8 bytes, which leaves three of the key's four. The key reads as 0, not as the
    // 5 that those three bytes would give.
    EXPECT_EQ(CMSG_CHAT_ERROR::fromFrame(bytesOf("0800 7302 07 050000").data()).sendKey, 0U);
}

TEST(ChatMessages, ACutBatchEndsWithTheFrameAndACutMessageHasNoChannel)
{
    // One complete message; its last fields are an empty string or zero count after the head 07
    // and a 00.
    const std::string whole = "0100 0200000000000000 0300000000000000 0000000000000000 02 0100 61 "
                              "0500000000000000 01000000 04 0000000000000000 0100 6e 0000 07 00 0000";
    // The count promises three messages. After the whole one, four bytes remain: 0100 is the
    // second's server, and 0400 is only part of its eight-byte id. Nothing is left for a third, so
    // the count alone must not size the list.
    const auto batch = CMSG_CHAT_HISTORY::fromFrame(frameOf(621, "0300 " + whole + " 0100 0400").data());
    ASSERT_EQ(batch.messages.size(), 2U) << "the third is past the frame's end";
    const ChatHistory& first = batch.messages[0];
    EXPECT_EQ(first.un64Id, 2U);
    EXPECT_EQ(first.eChannel, ChatChannel::League);
    EXPECT_EQ(first.strContent, "a");
    EXPECT_EQ(first.tSendTime, 5);
    EXPECT_EQ(first.eHistoryType, 4);
    EXPECT_EQ(first.strName, "n");
    EXPECT_EQ(first.cHead, 7);
    EXPECT_EQ(batch.messages[1].sFromServerId, 1);
    EXPECT_EQ(batch.messages[1].eChannel, ChatChannel::None) << "cut before its channel";
    EXPECT_FALSE(batch.offerToLanguage);

    const auto empty = CMSG_CHAT_HISTORY::fromFrame(frameOf(621, "0000").data());
    EXPECT_TRUE(empty.messages.empty());
}

TEST(ChatMessages, ABoardPostTravelsWithoutServerChannelKindAndMail)
{
    // Against a chat message, the post has no leading server number, no channel byte before the
    // text, and neither the kind byte nor the eight bytes after it.
    const std::string post = "0200000000000000 0300000000000000 0400000000000000 0100 70 0500000000000000 01000000 "
                             "0100 6e 0000 02 01 0000";
    const auto page = CMSG_LEAGUE_BOARD_RETURN::fromFrame(frameOf(681, "0100 " + post).data());
    ASSERT_EQ(page.posts.size(), 1U);
    const ChatHistory& entry = page.posts[0];
    EXPECT_EQ(entry.un64Id, 2U);
    EXPECT_EQ(entry.un64SenderId, 3U);
    EXPECT_EQ(entry.strContent, "p");
    EXPECT_EQ(entry.strName, "n");
    EXPECT_EQ(entry.cHead, 2);
    EXPECT_EQ(entry.cVipLevel, 1);
    EXPECT_EQ(entry.eChannel, ChatChannel::World) << "a default message's channel";
    // Writing the page back must give the same bytes, which holds reader and writer to one layout.
    EXPECT_EQ(CMSG_LEAGUE_BOARD_RETURN{page}.toFrame(), frameOf(681, "0100 " + post));
}

} // namespace
