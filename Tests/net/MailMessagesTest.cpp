#include "Tests/support/Bytes.h"
#include "net/messages/mail.h"

#include <gtest/gtest.h>

namespace {

TEST(MailMessages, RequestsAreLaidOutByHand)
{
    CMSG_MAILBOX_MAIL_REQUEST request;
    request.ids = {5, 0x0102030405060708};
    EXPECT_EQ(request.toFrame(), bytesOf("1600 7301 0200 0500000000000000 0807060504030201"));

    CMSG_MAILBOX_MAIL_OPERATION share;
    share.ids = {9};
    share.operation = MailOperationType::Share;
    share.text = "{}";
    EXPECT_EQ(share.toFrame(), bytesOf("1600 7501 0100 0900000000000000 04000000 0200 7b7d"));

    CMSG_MAILBOX_MAIL_OPERATION many;
    many.ids.assign(20, 1);
    many.operation = MailOperationType::Read;
    EXPECT_EQ(many.toFrame().size(), 172U);

    CMSG_BATTLE_DETAIL_REPORT_REQUEST report;
    report.name = "ab";
    report.fileType = BattleReportFileType::Video;
    EXPECT_EQ(report.toFrame(), bytesOf("0900 7601 0200 6162 02"));

    CMSG_CHAT_READ_SHARE_MAIL view;
    view.chatMessageId = 1;
    view.sharerId = 2;
    view.serverId = 3;
    view.channel = ChatChannel::League;
    view.mailId = 4;
    EXPECT_EQ(view.toFrame(), bytesOf("2100 7102 0100000000000000 0200000000000000 03000000 02 0400000000000000"));

    CMSG_QUERY_LEAGUE_EXPEDITION_MAIL record;
    record.recordId = 7;
    EXPECT_EQ(record.toFrame(), bytesOf("0c00 c201 0700000000000000"));
}

TEST(MailMessages, AnIdListEndsWithTheFrame)
{
    const auto list = CMSG_MAILBOX_MAIL_IDS::fromFrame(bytesOf("0600 7201 0200").data());
    EXPECT_TRUE(list.mails.empty());

    const auto two = CMSG_MAILBOX_MAIL_IDS::fromFrame(
        frameOf(370, "0200 0100000000000000 03000000 0200000000000000 05000000").data());
    EXPECT_EQ(two.mails, (std::vector<MailIdFlag>{{1, 3}, {2, 5}}));
}

TEST(MailMessages, AMailRecordReadsItsAttachmentsBeforeItsTime)
{
    // id 1, sender 2 "s", receiver 3, type 22, flag 1, title "t", content "c", one attachment, time 9.
    const std::string record = "0100000000000000 0200000000000000 0100 73 0300000000000000 16000000 01000000 "
                               "0100 74 0100 63 01 02000000 65000000 03000000 0900000000000000";
    const auto mails = CMSG_MAILBOX_MAIL::fromFrame(frameOf(372, "03 " + record).data());
    ASSERT_EQ(mails.mails.size(), 1U) << "none past the frame's end";
    const MailInfo& first = mails.mails[0];
    EXPECT_EQ(first.id, 1U);
    EXPECT_EQ(first.senderName, "s");
    EXPECT_EQ(first.type, MailType::BattleReport);
    EXPECT_EQ(first.accessory, (std::vector<MailAccessory>{{.kind = 2, .id = 101, .count = 3}}));
    EXPECT_EQ(first.time, 9U);

    const auto none = CMSG_MAILBOX_MAIL::fromFrame(frameOf(372, "00").data());
    EXPECT_TRUE(none.mails.empty());
}

TEST(MailMessages, AMissingSharedMailCarriesOnlyItsResultAndType)
{
    const auto gone = CMSG_CHAT_READ_SHARE_MAIL_RESULT::fromFrame(frameOf(626, "01 16 0500000000000000").data());
    EXPECT_EQ(gone.result, 1);
    EXPECT_EQ(gone.type, MailType::BattleReport);
    EXPECT_EQ(gone.id, 0U);

    const auto found = CMSG_CHAT_READ_SHARE_MAIL_RESULT::fromFrame(
        frameOf(626, "00 16 0500000000000000 0100 74 0100 63 0800000000000000").data());
    EXPECT_EQ(found.id, 5U);
    EXPECT_EQ(found.title, "t");
    EXPECT_EQ(found.content, "c");
    EXPECT_EQ(found.time, 8U);
}

TEST(MailMessages, TheDetailAnswerReadsResultAndKindAfterItsTexts)
{
    const auto answer = CMSG_BATTLE_DETAIL_REPORT::fromFrame(frameOf(375, "0100 61 0200 0102 01 02").data());
    EXPECT_EQ(answer.name, "a");
    EXPECT_EQ(answer.content, bytesOf("0102"));
    EXPECT_EQ(answer.result, CMSG_BATTLE_DETAIL_REPORT::Result::NotReady);
    EXPECT_EQ(answer.fileType, BattleReportFileType::Video);
}

} // namespace
