/*
 * Two logged-in players exercise mail sharing over the wire: one shares a mail into a chat
 * channel, the other asks for it by message, sharer, channel and mail id. The fixture picks two
 * mails from the sharer's box, one to share and one that stays unshared as a control. The tests
 * take the message id from the sharer's own chat reply and put it into the reader's requests. A
 * result of 0 means the mail was handed over, and other values are refusals.
 */
#include "Sandbox/server/features/Mail.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/chat.h"
#include "net/messages/mail.h"

namespace sandbox {
namespace {

constexpr int64_t kSharer = 1'001;
constexpr int64_t kReader = 1'002;

struct WireSharedMail : SandboxWire {
    void SetUp() override
    {
        SandboxWire::SetUp();
        sharer = logIn(kSharer);
        reader = logIn(kReader);
        const auto& mails = server.player(kSharer).state<MailBox>().mails;
        // A fatal failure here keeps the test body from running, and it guards the two iterator
        // reads below, which need two entries.
        ASSERT_GE(mails.size(), 2U);
        sharedId = mails.begin()->first;
        otherId = std::next(mails.begin())->first;
    }

    /// The sharer shares his first mail on a channel; the message as the reader, who hears it, receives it.
    ChatHistory share(ChatChannel channel)
    {
        CMSG_MAILBOX_MAIL_OPERATION operation;
        operation.ids = {sharedId};
        operation.operation = MailOperationType::Share;
        // The channel travels as its enum number inside a small JSON object.
        operation.text = R"({"channel":)" + std::to_string(static_cast<int>(channel)) + "}";
        sharer->send(operation);
        const auto own = sharer->await<CMSG_CHAT_HISTORY>();
        // ASSERT needs a void function, so a missing reply is recorded here and an empty
        // ChatHistory is returned below.
        EXPECT_TRUE(own && own->messages.size() == 1) << "the sharer sees his share";
        return own ? own->messages.front() : ChatHistory{};
    }

    /// What the reader is answered when he asks for a mail as shared in a chat message.
    CMSG_CHAT_READ_SHARE_MAIL_RESULT read(uint64_t messageId, uint64_t sharerId, ChatChannel channel, uint64_t mailId)
    {
        CMSG_CHAT_READ_SHARE_MAIL request;
        request.chatMessageId = messageId;
        request.sharerId = sharerId;
        request.serverId = 1;
        request.channel = channel;
        request.mailId = mailId;
        reader->send(request);
        const auto answer = reader->await<CMSG_CHAT_READ_SHARE_MAIL_RESULT>();
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(CMSG_CHAT_READ_SHARE_MAIL_RESULT{});
    }

    std::unique_ptr<WireClient> sharer;
    std::unique_ptr<WireClient> reader;
    uint64_t sharedId = 0;
    uint64_t otherId = 0;
};

TEST_F(WireSharedMail, NoMailIsReadByItsIdAlone)
{
    // Mail ids are one sequence for the server: every id near the sharer's is somebody's mail.
    for (uint64_t id = sharedId - 5; id < sharedId + 100; ++id) {
        const auto answer = read(1, kSharer, ChatChannel::World, id);
        EXPECT_NE(answer.result, 0) << "mail " << id << " was read without being shared";
        EXPECT_TRUE(answer.title.empty());
    }
    expectProgressSurvivesARestart();
    EXPECT_TRUE(server.player(kSharer).state<MailBox>().mails.contains(otherId));
}

TEST_F(WireSharedMail, OnlyTheMailSharedInThatMessageByThatSharerIsAnswered)
{
    const ChatHistory posted = share(ChatChannel::World);
    const auto heard = reader->await<CMSG_CHAT_HISTORY>();
    ASSERT_TRUE(heard) << "the world hears the share";
    EXPECT_EQ(heard->messages.front().un64Id, posted.un64Id);
    EXPECT_EQ(posted.un64SenderId, static_cast<uint64_t>(kSharer));

    // The matching request must succeed first, so that each refusal below can be put down to the
    // one field it changes.
    const auto found = read(posted.un64Id, kSharer, ChatChannel::World, sharedId);
    EXPECT_EQ(found.result, 0);
    EXPECT_EQ(found.id, sharedId);
    EXPECT_EQ(found.title, server.player(kSharer).state<MailBox>().mails.at(sharedId).title);

    const struct {
        uint64_t messageId;
        int64_t sharerId;
        ChatChannel channel;
        uint64_t mailId;
        const char* what;
    } refused[] = {
        {posted.un64Id, kSharer, ChatChannel::World, otherId, "another mail of the sharer's"},
        {posted.un64Id, kReader, ChatChannel::World, sharedId, "another sharer"},
        {posted.un64Id, kSharer, ChatChannel::League, sharedId, "another channel"},
        {posted.un64Id + 1, kSharer, ChatChannel::World, sharedId, "another message"},
    };
    // The description is printed on failure, as the rows share one assertion.
    for (const auto& request : refused)
        EXPECT_EQ(
            read(request.messageId, static_cast<uint64_t>(request.sharerId), request.channel, request.mailId).result, 1)
            << request.what;
}

TEST_F(WireSharedMail, AMailSharedWithTheLeagueIsReadOnlyByItsMembers)
{
    const ChatHistory posted = share(ChatChannel::League);
    // All four fields match the post, so only the reader's lack of membership is left to refuse
    // him.
    EXPECT_EQ(read(posted.un64Id, kSharer, ChatChannel::League, sharedId).result, 1) << "the reader is in no league";
}

} // namespace
} // namespace sandbox
