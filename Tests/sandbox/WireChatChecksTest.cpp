#include "Engine/core/Clock.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/sandbox/SandboxWire.h"
#include "Tests/support/SampleIds.h"
#include "net/messages/chat.h"
#include "net/messages/mail.h"

#include <optional>

namespace sandbox {
namespace {

constexpr int64_t kAldric = 1'001;
constexpr int64_t kStranger = 1'002;
constexpr int64_t kRecruit = 1'003;

class WireChatChecks : public SandboxWire {
protected:
    /// Sends a line as the game does and waits for the server's answer to it: true when it is taken, false when it
    /// is refused with the chat's error message.
    std::optional<bool> taken(WireClient& client, ChatChannel channel, uint64_t receiver = 0,
                              const std::string& content = "a line")
    {
        CMSG_CHAT_SEND line;
        line.sendKey = ++m_key;
        line.channel = channel;
        line.receiverId = receiver;
        line.content = content;
        line.language = 1;
        client.send(line);
        for (int round = 0; round < WireClient::kPatience; ++round) {
            client.drain(1);
            for (const auto& confirmed : client.takenOf<CMSG_CHAT_SEND_RETURN>())
                if (confirmed.sendKey == m_key)
                    return true;
            for (const auto& refused : client.takenOf<CMSG_CHAT_ERROR>())
                if (refused.sendKey == m_key)
                    return false;
        }
        ADD_FAILURE() << "line " << m_key << " got no answer";
        return std::nullopt;
    }

    /// The size of the chat that all players share, as the store keeps it.
    size_t keptChatBytes()
    {
        for (const auto& [row, body] : keptRows()) {
            if (row.second.ends_with("::ChatRoom"))
                return body.size();
        }
        ADD_FAILURE() << "no chat is kept";
        return 0;
    }

    uint32_t m_key = 0;
};

TEST_F(WireChatChecks, TheWorldTakesLinesAsOftenAsTheGameSendsThem)
{
    const auto player = logIn(kAldric);
    EXPECT_EQ(taken(*player, ChatChannel::World), true);
    struct Step {
        int64_t millis;
        bool taken;
        const char* after;
    };
    // Each step is counted from the line before it; a refused line leaves the pace where it was.
    const Step steps[] = {
        {4'500, true, "4.5 s after the last line"}, {4'000, true, "the game's own four seconds after the last"},
        {2'000, false, "2 s after the last"},       {2'500, true, "4.5 s after the last line taken"},
        {5'000, true, "5 s after the last"},
    };
    for (const Step& step : steps) {
        engine::Clock::advanceMillis(step.millis);
        EXPECT_EQ(taken(*player, ChatChannel::World), step.taken) << step.after;
    }
}

TEST_F(WireChatChecks, APersonalLineToNoAccountIsRefusedAndMakesNone)
{
    {
        const auto away = logIn(kRecruit);
    }
    // The account that last logged in before a restart is one still, though it is not online.
    server.restart();
    const auto writer = logIn(kAldric);
    const auto stranger = logIn(kStranger);
    const size_t chatBefore = keptChatBytes();

    const uint64_t noAccounts[] = {4'242'424, 1'000'000'000'000'000'001, (uint64_t{1} << 63) + 5};
    for (const uint64_t receiver : noAccounts) {
        engine::Clock::advanceMillis(4'000);
        EXPECT_EQ(taken(*writer, ChatChannel::Personal, receiver), false) << "a line to " << receiver;
        EXPECT_FALSE(server.hasAccount(static_cast<int64_t>(receiver))) << receiver << " became an account";
    }
    EXPECT_EQ(keptChatBytes(), chatBefore) << "the chat kept a conversation with no one";
    for (const auto& [row, body] : keptRows()) {
        for (const uint64_t receiver : noAccounts)
            EXPECT_NE(row.first, static_cast<int64_t>(receiver)) << "a state was kept for " << row.second;
    }

    stranger->forget();
    for (const uint64_t receiver : {static_cast<uint64_t>(kStranger), static_cast<uint64_t>(kRecruit), sample::kMira}) {
        engine::Clock::advanceMillis(4'000);
        EXPECT_EQ(taken(*writer, ChatChannel::Personal, receiver, "hello there"), true) << "a line to " << receiver;
    }
    const auto heard = stranger->await<CMSG_CHAT_HISTORY>();
    ASSERT_TRUE(heard && heard->messages.size() == 1) << "the account online hears the line";
    EXPECT_EQ(heard->messages.front().strContent, "hello there");

    // A mail shared with a player goes the same way.
    const uint64_t mailId = server.player(kAldric).state<MailBox>().mails.begin()->first;
    const auto shareWith = [&](uint64_t receiver) {
        CMSG_MAILBOX_MAIL_OPERATION operation;
        operation.ids = {mailId};
        operation.operation = MailOperationType::Share;
        operation.text = R"({"channel":3,"player_id":)" + std::to_string(receiver) + "}";
        writer->forget();
        writer->send(operation);
        writer->drain();
        return !writer->takenOf<CMSG_CHAT_HISTORY>().empty();
    };
    EXPECT_FALSE(shareWith(noAccounts[0])) << "a mail shared with no account";
    EXPECT_FALSE(server.hasAccount(static_cast<int64_t>(noAccounts[0])));
    EXPECT_TRUE(shareWith(kStranger));
}

} // namespace
} // namespace sandbox
