/*
 * Checks chat blocking, mails opened from chat and from a league record, the removal of a league
 * message, and the mail badge, by calling the managers and then comparing the sample server's
 * records with the game's own state. Sample data on the server side is reached through player(),
 * which shares its state with the running game's session. Replies have to be awaited before a
 * manager is read. A second fixture takes the player out of the league before entering the city,
 * to see which channels still hold messages.
 */
#include "Sandbox/server/features/Chat.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "base/JsonDocument.h"
#include "data/chat/ChatManager.h"
#include "data/mail/CMailManager.h"
#include "net/messages/chat.h"
#include "net/messages/mail.h"

using namespace sample;

namespace {

constexpr uint64_t kRecordWithMail = 1;

/// Blocking in chat and the mails that chat and the league's records open, through the chat and mail managers as
/// those screens reach them.
struct ChatAndMail : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }

    static ChatManager& chat() { return *ChatManager::getInstance(); }
    static CMailManager& mail() { return *CMailManager::singleton(); }
};

} // namespace

TEST_F(ChatAndMail, APlayerIsBlockedAndUnblocked)
{
    ASSERT_TRUE(chat().addBlock(kMira, "Mira"));
    awaitReplies();
    EXPECT_TRUE(chat().isPlayerInBlock(kMira));

    chat().deleteBlock(kMira);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAT_CONTACT_OPERATION>().operation, CMSG_CHAT_CONTACT_OPERATION::Operation::Unblock);
    EXPECT_FALSE(chat().isPlayerInBlock(kMira));
}

TEST_F(ChatAndMail, AMailSharedInChatOpensAndAGoneOneSaysSo)
{
    const auto& own = player().state<sandbox::MailBox>().mails;
    ASSERT_FALSE(own.empty());
    // The server keeps its mails in a map from id to mail, so the first entry gives the id to ask
    // for and, below, the mail to share.
    const uint64_t mailId = own.begin()->first;

    CMail(own.begin()->second).share(ChatChannel::World, 0, 0);
    awaitReplies();
    // The history has its newest message at the front, so right after the share this is the shared
    // message. It is copied because later replies may change the history.
    const ChatHistory posted = chat().getHistoryByChannel(ChatChannel::World).front();
    ASSERT_EQ(posted.un64SenderId, 1'001U) << "the share is posted as the player's own message";

    // A shared mail is asked for by the chat message that carries it as well as by its own id,
    // which is why the second request below, with the same message and another mail id, finds
    // nothing.
    mail().requestViewMail(posted.un64Id, 1'001, 1, ChatChannel::World, mailId);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAT_READ_SHARE_MAIL>().mailId, mailId);
    EXPECT_EQ(mail().getViewMail()->getData().id, mailId);

    // A mail that the message does not share is not found by its id.
    mail().requestViewMail(posted.un64Id, 1'001, 1, ChatChannel::World, 777'777);
    awaitReplies();
    EXPECT_TRUE(shows(text("msg_mail_battledetail_delete")));
}

TEST_F(ChatAndMail, ALeagueRecordOpensItsBattleMail)
{
    mail().requestViewMailByRecord(kRecordWithMail);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_QUERY_LEAGUE_EXPEDITION_MAIL>().recordId, kRecordWithMail);
    EXPECT_EQ(mail().getViewMail()->getData().type, MailType::BattleReport);
}

TEST_F(ChatAndMail, ALeagueMessageDeletedHereIsDroppedOnTheServerToo)
{
    advance(2s);
    awaitReplies();
    // The game removes a request to join that is no longer open, as the sample's is: it names Osric, who is in no
    // league.
    const auto& league = chat().getHistoryByChannel(ChatChannel::League);
    const auto request = std::ranges::find_if(league, [](const ChatHistory& message) {
        const base::JsonDocument share(message.strExtend);
        return !message.strExtend.empty() && share.root().getInt("type") == 15;
    });
    ASSERT_NE(request, league.end()) << "the league holds a request to join";
    // Both ids and the size are copied out before the deletion: the iterator and the league
    // reference look into the manager's own history, which deleteLeague changes.
    const uint64_t messageId = request->un64Id;
    const uint64_t sender = request->un64SenderId;
    const size_t held = league.size();
    // Shows that the server did hold the message for this player. Without this check the last
    // expectation would also pass for a message the server had never known.
    ASSERT_TRUE(sandbox::messageHeardBy(player(), ChatChannel::League, messageId, sender));

    chat().deleteLeague(messageId);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHAT_DEL_INVALID_MSG>().messageId, messageId);
    EXPECT_EQ(chat().getHistoryByChannel(ChatChannel::League).size(), held - 1);
    EXPECT_FALSE(sandbox::messageHeardBy(player(), ChatChannel::League, messageId, sender)) << "the server keeps it";
}

TEST_F(ChatAndMail, AMailThatArrivesDuringPlayRaisesTheMailBadgeAtOnce)
{
    // The sample mail of the login comes in three fetches; the count stands once they are in.
    advance(3s);
    awaitReplies();
    // Taken after the login's mails are in, otherwise a late fetch would raise the count and be
    // mistaken for the two reports added below.
    const int before = mail().getUnreadCount();
    ASSERT_GT(before, 0);
    ASSERT_EQ(textOf("m_pTextCircle_0"), std::to_string(before));
    MailInfo report;
    report.type = MailType::MonsterReport;
    report.title = "The wolves are beaten";
    report.content = R"({"type":8,"bWin":true,"nExp":60,"defend_side":{"name":"2"},"drop":[]})";
    report.time = static_cast<uint64_t>(sandbox::Server::now());
    sandbox::addMail(player(), report);
    // The same report goes in twice and has to count as two mails: with 12 unread before, the
    // manager and the badge must both show 14.
    sandbox::addMail(player(), report);
    awaitReplies();
    advance(2s);
    // Takes in the replies to whatever the game asked for during the two seconds, before the count
    // and the badge are read.
    awaitReplies();
    EXPECT_EQ(mail().getUnreadCount(), before + 2);
    EXPECT_EQ(textOf("m_pTextCircle_0"), std::to_string(before + 2));
}

namespace {

/// A player who has not joined the sample league.
struct ChatOutsideALeague : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Must come after the base set-up, which makes the player's server available, and before
        // enterCity, so that the player is already outside the league when the chat arrives.
        player().server().state<sandbox::SampleLeague>().members.erase(kSelf);
        enterCity();
    }
};

} // namespace

TEST_F(ChatOutsideALeague, ALeaguesTalkReachesOnlyItsMembers)
{
    advance(2s);
    awaitReplies();
    ChatManager& chat = *ChatManager::getInstance();
    // Proves that chat did arrive; an empty league history would mean little if no channel had
    // been filled.
    EXPECT_FALSE(chat.getHistoryByChannel(ChatChannel::World).empty()) << "the world still speaks to the player";
    EXPECT_TRUE(chat.getHistoryByChannel(ChatChannel::League).empty());
}
