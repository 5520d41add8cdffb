/*
 * Feeds the chat manager server messages without a server and checks the lists, contacts, blocks,
 * league logs and translations it keeps. Each message is packed into a frame and dispatched
 * through MessageSubject, so that decoding is covered too. Sends stay unconfirmed until a test
 * delivers the answer itself. The translation tests also give the HTTP client a transport that
 * returns a chosen body, and take it off afterwards.
 */
#include "data/chat/ChatManager.h"
#include "Engine/platform/HttpClient.h"
#include "Tests/support/game/UiTest.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/JsonDocument.h"
#include "config/settings/CGlobalConfig.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManagerParts.h"
#include "data/league/LeagueDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/chat.h"
#include "net/messages/leagueLatest.h"

#include <gmock/gmock.h>

#include <mutex>

namespace {

using testing::ElementsAre;

struct Chat : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        ChatDBUtil* const store = ChatDBUtil::singleton();
        store->openDB("chat.db");
        store->createTable("chat0");
        store->createUnReadTable("chatunread0");
        store->createTranslateTable("chattranslate0");
    }

    template <class Message>
    static void receive(const Message& message)
    {
        // dispatch() gets a bare pointer without a length, so the frame is kept in a local that
        // lives until the call returns.
        const std::string frame = message.toFrame();
        MessageSubject::singleton()->dispatch(frame.data());
    }
    static ChatHistory message(ChatChannel channel, uint64_t id, uint64_t sender = 7)
    {
        ChatHistory history;
        history.eChannel = channel;
        history.un64Id = id;
        history.un64SenderId = sender;
        history.strContent = "m" + std::to_string(id);
        return history;
    }
    static void batch(std::vector<ChatHistory> messages, bool offerToLanguage = false)
    {
        CMSG_CHAT_HISTORY history;
        history.messages = std::move(messages);
        history.offerToLanguage = offerToLanguage;
        receive(history);
    }
    static std::vector<uint64_t> ids(const ChatManager::History& list)
    {
        std::vector<uint64_t> result;
        for (const ChatHistory& entry : list)
            result.push_back(entry.un64Id);
        return result;
    }

    ChatManager& chat = *ChatManager::getInstance();
};

TEST_F(Chat, ABatchListedNewestFirstKeepsItsOrderAndOlderMessagesAreDropped)
{
    batch({message(ChatChannel::World, 30), message(ChatChannel::World, 20), message(ChatChannel::World, 10)});
    // 25 is not in the list, yet it is dropped: the newest id there is 30, and a later batch
    // brings in only greater ones.
    batch({message(ChatChannel::World, 25)});
    EXPECT_THAT(ids(chat.getHistoryByChannel(ChatChannel::World)), ElementsAre(30, 20, 10));
    EXPECT_THAT(ids(chat.getHistoryForMainUI()), ElementsAre(30, 20)) << "a player without a league";
    EXPECT_EQ(&chat.getHistoryByChannel(ChatChannel::LeagueBoard), &chat.getHistoryByChannel(ChatChannel::World));
}

TEST_F(Chat, ALeagueGroupMessageComesInOnce)
{
    batch({message(ChatChannel::LeagueGroup, 5)});
    batch({message(ChatChannel::LeagueGroup, 5)});
    batch({message(ChatChannel::LeagueGroup, 4)});
    EXPECT_THAT(ids(chat.getGroupHistory()), ElementsAre(5));
}

TEST_F(Chat, WorldMessagesInTheOwnLanguageAlsoFillItsList)
{
    ChatHistory own = message(ChatChannel::World, 1);
    own.unLanguage = static_cast<uint32_t>(CSystemEnvironment::singleton()->getCurLanguage());
    batch({own}, false);
    EXPECT_TRUE(chat.getHistoryByChannel(ChatChannel::OwnLanguage).empty());
    // A new id is needed, since the world list has already taken in 1 and would drop it as old.
    own.un64Id = 2;
    batch({own}, true);
    EXPECT_THAT(ids(chat.getHistoryByChannel(ChatChannel::OwnLanguage)), ElementsAre(2));

    batch({message(ChatChannel::OwnLanguage, 3)});
    EXPECT_EQ(chat.getHistoryByChannel(ChatChannel::OwnLanguage).front().eChannel, ChatChannel::World);
}

TEST_F(Chat, TheWorldListKeepsItsLimit)
{
    std::vector<ChatHistory> many;
    // Ids 60 down to 1 come in; with 50 kept, the ten oldest go and 11 is the last left.
    for (uint64_t id = 60; id >= 1; --id)
        many.push_back(message(ChatChannel::World, id));
    batch(many);
    EXPECT_EQ(chat.getHistoryByChannel(ChatChannel::World).size(), 50U);
    EXPECT_EQ(chat.getHistoryByChannel(ChatChannel::World).back().un64Id, 11U);
}

// Each new sender begins a conversation: no more are kept than the contacts a player keeps, the newest kept.
TEST_F(Chat, ConversationsWithNewSendersKeepTheContactsCount)
{
    const size_t most = static_cast<size_t>(CGlobalConfig::singleton()->Chat.contactMaxCount);
    ASSERT_GT(most, 1U);
    // Twenty batches of 100 bring 2,000 senders; the contacts limit has to be below that for the
    // checks to hold. Ids climb from batch to batch and fall within one: 100 to 1, then 200 to
    // 101. Sender and send time rise with the id, so that the newest is the same by each measure.
    for (uint64_t batchAt = 0; batchAt < 20; ++batchAt) {
        std::vector<ChatHistory> senders;
        for (uint64_t i = 100; i >= 1; --i) {
            const uint64_t id = batchAt * 100 + i;
            ChatHistory personal = message(ChatChannel::Personal, id, 1'000'000 + id);
            personal.tSendTime = static_cast<int64_t>(1'700'000'000 + id);
            senders.push_back(personal);
        }
        batch(senders);
    }
    EXPECT_EQ(chat.getHistoryByPlayerId(1'000'001), nullptr) << "the first sender's conversation went";
    ASSERT_NE(chat.getHistoryByPlayerId(1'002'000), nullptr) << "the newest stays";
    EXPECT_LE(chat.getHistoryByChannel(ChatChannel::Personal).size(), most);
    size_t kept = 0;
    for (uint64_t id = 1; id <= 2'000; ++id)
        kept += chat.getHistoryByPlayerId(1'000'000 + id) != nullptr ? 1 : 0;
    EXPECT_EQ(kept, most);
}

TEST_F(Chat, EachSendWaitsForItsOwnConfirmation)
{
    // Keys are counted from 1 and only accepted sends take one: "one" has 1, "two" has 2, "three"
    // has 3, and "too soon" has none.
    EXPECT_TRUE(chat.sendChatMessageWithChatCD(ChatChannel::World, "one"));
    advance(3s);
    EXPECT_FALSE(chat.sendChatMessageWithChatCD(ChatChannel::World, "too soon"));
    advance(1s);
    EXPECT_TRUE(chat.sendChatMessageWithChatCD(ChatChannel::World, "two"));
    EXPECT_TRUE(chat.sendChatMessage(ChatChannel::World, "three"));

    CMSG_CHAT_SEND_RETURN confirmed;
    confirmed.sendKey = 2;
    confirmed.messageId = 900;
    confirmed.sendTime = 1234;
    receive(confirmed);
    // A sent message enters the history when its confirmation comes, with the server's time;
    // confirming 2 leaves 1 and 3 out.
    ASSERT_EQ(chat.getHistoryByChannel(ChatChannel::World).size(), 1U);
    EXPECT_EQ(chat.getHistoryByChannel(ChatChannel::World).front().strContent, "two");
    EXPECT_EQ(chat.getHistoryByChannel(ChatChannel::World).front().tSendTime, 1234);

    CMSG_CHAT_ERROR refused;
    refused.sendKey = 1;
    receive(refused);
    chat.testDelToCatchInfoAll();
    EXPECT_EQ(chat.getHistoryByChannel(ChatChannel::World).size(), 1U) << "key 3 is unconfirmed: id 0 is not newer";
}

TEST_F(Chat, ABlockedPlayerIsHeardNoMore)
{
    batch({message(ChatChannel::World, 1, 7), message(ChatChannel::Personal, 2, 7), message(ChatChannel::World, 3, 8)});
    EXPECT_NE(chat.getContactInfo(7), nullptr);
    // Blocking removes the player's messages and contact at once, while the block itself counts
    // only when the server's list names the player. After that a second addBlock() returns false.
    EXPECT_TRUE(chat.addBlock(7, "Mira"));
    EXPECT_THAT(ids(chat.getHistoryByChannel(ChatChannel::World)), ElementsAre(3));
    EXPECT_EQ(chat.getContactInfo(7), nullptr);
    EXPECT_FALSE(chat.isPlayerInBlock(7)) << "the server's list brings the entry";

    CMSG_CHAT_BLOCK list;
    list.blocks.push_back({.playerId = 7, .name = "Mira", .leagueName = "", .head = 1, .power = 0, .leagueFlag = 0});
    receive(list);
    EXPECT_FALSE(chat.addBlock(7, "Mira"));
    // 9 is above the newest id, 3, so it is the block that keeps this message out and not its age.
    batch({message(ChatChannel::World, 9, 7)});
    EXPECT_THAT(ids(chat.getHistoryByChannel(ChatChannel::World)), ElementsAre(3));
}

TEST_F(Chat, ATranslationRequestCannotBeCutByTheFormItTravelsIn)
{
    const std::string body = chat::translationBody(42, "a&b+c%d \"q\"", "fr");
    // The texts field is the last one: no & after it means that the text opened no further field.
    // As + and % are absent too and the parsed JSON still gives the text back, those characters
    // travel as JSON escapes and not in percent form.
    EXPECT_EQ(body.find('&', body.find("texts=")), std::string::npos);
    EXPECT_EQ(body.find('+'), std::string::npos);
    EXPECT_EQ(body.find('%'), std::string::npos);
    const base::JsonDocument texts(body.substr(body.find("texts=") + 6));
    ASSERT_TRUE(texts.isParsed());
    EXPECT_EQ(texts.root().element(0).getString("42"), "a&b+c%d \"q\"");
}

TEST_F(Chat, LeavingTheLeagueLeavesNoLeagueChat)
{
    batch({message(ChatChannel::World, 3), message(ChatChannel::World, 2), message(ChatChannel::World, 1)});
    batch({message(ChatChannel::League, 10)});
    batch({message(ChatChannel::LeagueGroup, 11)});
    CMSG_LEAGUE_LATEST_RETURN log;
    log.entries = {{.id = 1, .extra = 0, .time = 0, .type = LeagueLatestType::PlainText, .content = "a"},
                   {.id = 2, .extra = 0, .time = 0, .type = LeagueLatestType::QuestDone, .content = "{}"}};
    receive(log);
    EXPECT_THAT(chat.getLeagueScroll(), testing::SizeIs(1));
    EXPECT_THAT(chat.getLeagueQuestScroll(), testing::SizeIs(1));

    LeagueDataManager::getInstance()->dispatchEvent(LeagueDataManager::eEvent::Left);
    EXPECT_TRUE(chat.getHistoryByChannel(ChatChannel::League).empty());
    EXPECT_TRUE(chat.getGroupHistory().empty());
    EXPECT_TRUE(chat.getLeagueScroll().empty());
    EXPECT_TRUE(chat.getLeagueQuestScroll().empty());
    EXPECT_THAT(ids(chat.getHistoryForMainUI()), ElementsAre(3, 2));
}

TEST_F(Chat, TheLeagueLogDropsKindsItHasNoWordsForAsTheyArrive)
{
    CMSG_LEAGUE_LATEST_RETURN log;
    uint64_t id = 0;
    // The kinds sit on both sides of the borders: 16 stays and 17 goes, 100 goes and 101 stays,
    // 119 stays and 120 goes. Braces can make a value that the enumeration has no name for.
    for (const uint32_t kind : {0U, 16U, 17U, 100U, 101U, 117U, 118U, 119U, 120U, 255U})
        log.entries.push_back({.id = ++id, .extra = 0, .time = 0, .type = LeagueLatestType{kind}, .content = "{}"});
    receive(log);
    std::vector<uint32_t> kept;
    for (const auto* scroll : {&chat.getLeagueScroll(), &chat.getLeagueQuestScroll()})
        for (const auto& [entryId, entry] : *scroll)
            kept.push_back(static_cast<uint32_t>(entry.type));
    EXPECT_THAT(kept, ElementsAre(0, 16, 101, 117, 118, 119));
}

struct Translation : Chat {
    void SetUp() override
    {
        Chat::SetUp();
        engine::HttpClient::instance().setTransport([this](const engine::HttpRequest&) {
            // The transport may run on another thread than the test, so the reply is shared under
            // the mutex.
            const std::lock_guard lock(m_mutex);
            engine::HttpResponse response;
            response.status = 200;
            response.body = m_reply;
            return response;
        });
    }
    void TearDown() override { engine::HttpClient::instance().setTransport({}); }

    bool translate(uint64_t id, const std::string& reply, std::string& out)
    {
        {
            // The lock ends with this block, before the request starts, because the transport
            // takes the same mutex.
            const std::lock_guard lock(m_mutex);
            m_reply = reply;
        }
        const bool stored = chat.getTranlateString(id, 0, "hello", out);
        engine::HttpClient::instance().waitUntilIdle();
        step(2);
        return stored;
    }

private:
    std::mutex m_mutex;
    std::string m_reply;
};

TEST_F(Translation, AReplyOfAnyShapeStoresOnlyAWholeTranslation)
{
    std::string out;
    // The status is 200 for each, so the body alone decides. Two translations for one request are
    // refused, and an error refuses even a whole one. The id stays the same throughout, so a
    // failed try has to leave it open to be asked again.
    for (const char* reply : {"", "nonsense", "[]", R"({"error":{"message":"busy"}})", R"({"data":{}})",
                              R"({"data":{"a":{"t":"x"},"b":{"t":"y"}}})", R"({"data":[1]})", R"({"data":{"a":7}})",
                              R"({"error":"x","data":{"a":{"t":"x"}}})"}) {
        EXPECT_FALSE(translate(1, reply, out)) << reply;
        EXPECT_FALSE(chat.isTranslated(1)) << reply;
    }
    // A null error counts as none, and the entry's name does not matter: the text is stored under
    // the id asked for.
    EXPECT_FALSE(translate(1, R"({"error":null,"data":{"ignored":{"t":"bonjour"}}})", out));
    EXPECT_TRUE(chat.isTranslated(1));
    out.clear();
    EXPECT_TRUE(translate(1, "", out));
    EXPECT_EQ(out, "bonjour");
}

} // namespace
