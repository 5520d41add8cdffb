/*
 * Plays whole chat sessions against the sandbox server and checks what the chat manager, the mail
 * manager, the local store and the server hold afterwards. A test acts through the chat manager or
 * pushes a message as the server would, then calls awaitReplies() before it looks at the answers.
 * An account switch reloads the game and logs in again, which shows what outlives a session and
 * what must not.
 */
#include "Engine/core/Clock.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "app/logic/CGameLogic.h"
#include "base/SSTimer.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManager.h"
#include "data/mail/CMailManager.h"
#include "net/messages/chat.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace sample;

namespace {

using namespace std::string_literals;

struct ChatJourney : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        // The mailbox fetches the bodies some frames after the list of ids, which may come late among the pushes.
        advance(1s);
        awaitReplies();
    }

    // The account id is set first, so that the reload and the login both run under it. Given the
    // id already in use, it is a plain restart of the same player's session.
    void switchAccount(const char* accountId)
    {
        host.accountId = accountId;
        CGameLogic::singleton()->reloadGame();
        logIn();
        awaitReplies();
    }

    // Bound once per test and used on after reloadGame(), so the manager has to stay the same
    // object through a reload.
    ChatManager& chat = *ChatManager::getInstance();
};

TEST_F(ChatJourney, TheSampleChatArrivesAtLogin)
{
    const ChatManager::History& world = chat.getHistoryByChannel(ChatChannel::World);
    ASSERT_EQ(world.size(), 21U);
    EXPECT_GT(world.front().un64Id, world.back().un64Id);
    EXPECT_EQ(chat.getHistoryByChannel(ChatChannel::League).size(), 12U);
    ASSERT_NE(chat.getContactInfo(kMira), nullptr);
    EXPECT_EQ(chat.getContactInfoUnread(kMira), 1);
    EXPECT_EQ(chat.getHistoryByChannel(ChatChannel::Personal).size(), 1U);
    // The sample mail comes in three fetches.
    advance(2s);
    awaitReplies();
    // The expected count comes from the server's own mailbox, so it holds however many sample
    // mails there are. One is added for Mira's unread conversation, which the mail manager counts
    // with the mail.
    const auto& box = player().state<sandbox::MailBox>().mails;
    const auto unread = std::count_if(box.begin(), box.end(),
                                      [](const auto& entry) { return !isMailFlag(entry.second, MailFlagType::Read); });
    EXPECT_EQ(CMailManager::singleton()->getUnreadCount(), static_cast<int>(unread) + 1)
        << "the unread mail and the unread conversation";
}

TEST_F(ChatJourney, APersonalConversationIsReadBackAtTheNextLogin)
{
    // The server refuses a control such as NUL in any text a player sends: the rest is what a store must keep as it is.
    const std::string awkward = "it's \"fine\"'); drop table chat1001; -- 🐉 end";
    chat.sendMessageToPlayer(kMira, awkward, "");
    // A stranger whom the server will not mention again.
    CMSG_CHAT_HISTORY stranger;
    ChatHistory message;
    message.un64Id = 99'999;
    message.un64SenderId = 555;
    message.un64ReceiverId = 1001;
    message.eChannel = ChatChannel::Personal;
    message.strContent = awkward;
    message.strName = "Stranger";
    message.tSendTime = SSTimer::getServerTime();
    stranger.messages = {message};
    push(stranger);
    awaitReplies();
    ASSERT_EQ(chat.getHistoryByPlayerId(kMira)->size(), 2U);

    switchAccount("1001");
    const ChatManager::History* const conversation = chat.getHistoryByPlayerId(555);
    ASSERT_NE(conversation, nullptr);
    ASSERT_EQ(conversation->size(), 1U);
    EXPECT_EQ(conversation->front(), message);
    ASSERT_NE(chat.getContactInfo(555), nullptr);
    EXPECT_EQ(chat.getContactInfo(555)->name, "Stranger");
    // Mira's answer may have come since.
    const ChatManager::History& withMira = *chat.getHistoryByPlayerId(kMira);
    EXPECT_TRUE(std::ranges::any_of(withMira, [&](const ChatHistory& kept) { return kept.strContent == awkward; }));
}

TEST_F(ChatJourney, StoredConversationsAgeOutAtLogin)
{
    const int64_t keep = 30 * 86'400;
    const int64_t now = engine::Clock::calendarSeconds();
    ChatHistory kept;
    kept.un64Id = 50;
    kept.un64SenderId = 600;
    kept.eChannel = ChatChannel::Personal;
    // Thirty days are 2,592,000 seconds. This message is 2,591,995 seconds old and stays, the
    // other is 2,592,005 and goes. The login has to come within five seconds by the clock, or the
    // first would age out as well.
    kept.tSendTime = now - keep + 5;
    ChatHistory old = kept;
    old.un64Id = 51;
    old.un64SenderId = 601;
    old.tSendTime = now - keep - 5;
    // Written straight to the store, so the manager learns of them only when the login loads it.
    ChatDBUtil::singleton()->insertData(600, kept);
    ChatDBUtil::singleton()->insertData(601, old);

    switchAccount("1001");
    EXPECT_NE(chat.getHistoryByPlayerId(600), nullptr);
    EXPECT_EQ(chat.getHistoryByPlayerId(601), nullptr);
    EXPECT_EQ(chat.getContactInfo(601), nullptr);
    switchAccount("1001");
    EXPECT_EQ(chat.getHistoryByPlayerId(601), nullptr) << "gone from the store too";
}

TEST_F(ChatJourney, AnotherAccountInheritsNoBlocksOrContacts)
{
    CMSG_CHAT_BLOCK blocks;
    blocks.blocks.push_back(
        {.playerId = 90'002, .name = "Osric", .leagueName = "", .head = 3, .power = 0, .leagueFlag = 0});
    push(blocks);
    ASSERT_TRUE(chat.isPlayerInBlock(90'002));
    chat.setPersonalId(kMira);

    switchAccount("1002");
    EXPECT_FALSE(chat.isPlayerInBlock(90'002));
    EXPECT_EQ(chat.getLastPersonInfo(), nullptr);
    EXPECT_EQ(chat.getHistoryByChannel(ChatChannel::World).size(), 21U) << "the world's chat is everyone's";
}

TEST_F(ChatJourney, AMessageIsTranslatedOnceByTheService)
{
    // A copy, as the list may take in new messages while the replies are awaited.
    const ChatHistory first = chat.getHistoryByChannel(ChatChannel::World).front();
    std::string translation;
    // False means that the translation is not there yet and has been asked for; it arrives with a
    // later reply.
    EXPECT_FALSE(chat.getTranlateString(first.un64Id, first.unLanguage, first.strContent, translation));
    awaitReplies();
    advance(1s);
    ASSERT_TRUE(chat.isTranslated(first.un64Id));
    // Counted just before the second call, which must answer from what is kept and send nothing.
    const size_t requests = server.http().received().size();
    EXPECT_TRUE(chat.getTranlateString(first.un64Id, first.unLanguage, first.strContent, translation));
    EXPECT_THAT(translation, testing::EndsWith(first.strContent));
    EXPECT_EQ(server.http().received().size(), requests);
}

TEST_F(ChatJourney, ASentMessageIsConfirmedAndHeardByOthers)
{
    ASSERT_TRUE(chat.sendChatMessageWithChatCD(ChatChannel::World, "hello, realm"));
    awaitReplies();
    const ChatHistory& newest = chat.getHistoryByChannel(ChatChannel::World).front();
    EXPECT_EQ(newest.strContent, "hello, realm");
    EXPECT_NE(newest.un64Id, 0U);
    EXPECT_EQ(server.last<CMSG_CHAT_SEND>().content, "hello, realm");
}

TEST_F(ChatJourney, BoardRequestsArePaced)
{
    server.forgetReceived();
    // With the calls at seconds 0, 0, 5 and 11, the first two go out, the third is dropped for
    // coming five seconds after the last, and the fourth goes out again: All, Older, Older.
    chat.requestLeagueBoardAll(7);
    chat.requestLeagueBoardOld(7);
    advance(5s);
    chat.requestLeagueBoardOld(7);
    advance(6s);
    chat.requestLeagueBoardOld(7);
    awaitReplies();
    std::vector<LeagueDataRequestType> modes;
    for (const auto& request : server.all<CMSG_LEAGUE_BOARD_REQUEST>())
        modes.push_back(request.mode);
    EXPECT_THAT(modes, testing::ElementsAre(LeagueDataRequestType::All, LeagueDataRequestType::Older,
                                            LeagueDataRequestType::Older))
        << "the same second passes, five seconds later does not";
    EXPECT_TRUE(chat.getLeagueBoard().empty()) << "no board dialog is open";

    ASSERT_TRUE(chat.sendChatMessageWithChatCD(ChatChannel::World, "first"));
    advance(3s);
    EXPECT_FALSE(chat.sendLeagueBoard(7, "post")) << "the board shares the chat's pace";
    // Four seconds after the chat message the post goes out, so the refused try one second ago did
    // not start the wait anew.
    advance(1s);
    EXPECT_TRUE(chat.sendLeagueBoard(7, "post"));
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_LEAGUE_BOARD_LEAVE_WORD>().content, "post");
}

} // namespace
