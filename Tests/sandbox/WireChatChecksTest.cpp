#include "Engine/core/Clock.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/sandbox/SandboxWire.h"
#include "Tests/support/SampleIds.h"
#include "base/JsonDocument.h"
#include "net/messages/chat.h"
#include "net/messages/league.h"
#include "net/messages/mail.h"

#include <optional>
#include <set>

namespace sandbox {
namespace {

constexpr int64_t kAldric = 1'001;
constexpr int64_t kStranger = 1'002;
constexpr int64_t kRecruit = 1'003;
constexpr uint64_t kOtherLeague = 7'002;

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
        const std::optional<bool> answer = sendChatLine(client, line);
        if (!answer)
            ADD_FAILURE() << "line " << m_key << " got no answer";
        return answer;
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

/// The sample league, in whose channel a member asked for Osric, who is in no league, to be let in.
class WireLeagueMessageRemoval : public WireChatChecks {
protected:
    void SetUp() override
    {
        WireChatChecks::SetUp();
        aldric = logIn(kAldric);
        const auto recruit = logInToTheSampleLeague(kRecruit);
        for (const ChatHistory& line : leagueLines(*aldric)) {
            if (shareType(line) == kJoinRequest)
                joinRequest = line;
            else if (line.un64SenderId == sample::kBrenna && line.strExtend.empty())
                plainLine = line;
            else if (line.un64SenderId == sample::kCedric && !line.strExtend.empty())
                otherShare = line;
        }
        ASSERT_NE(joinRequest.un64Id, 0U);
        ASSERT_NE(plainLine.un64Id, 0U);
        ASSERT_NE(otherShare.un64Id, 0U);
        const base::JsonDocument share(joinRequest.strExtend);
        applicant = share.root().getUInt64("player_id");
        ASSERT_FALSE(members().contains(applicant));
    }

    static constexpr int kJoinRequest = 15;

    static int shareType(const ChatHistory& line)
    {
        const base::JsonDocument share(line.strExtend);
        return line.strExtend.empty() ? 0 : share.root().getInt("type");
    }

    /// The league channel's lines in the batches of a login.
    static std::vector<ChatHistory> leagueLines(const WireClient& client)
    {
        std::vector<ChatHistory> lines;
        for (const auto& batch : client.takenOf<CMSG_CHAT_HISTORY>())
            for (const ChatHistory& line : batch.messages)
                if (line.eChannel == ChatChannel::League)
                    lines.push_back(line);
        return lines;
    }

    /// The ids of the league channel's lines as the recruit finds them when he logs in now.
    std::set<uint64_t> leagueLineIds()
    {
        const auto observer = logIn(kRecruit);
        std::set<uint64_t> ids;
        for (const ChatHistory& line : leagueLines(*observer))
            ids.insert(line.un64Id);
        return ids;
    }

    void remove(WireClient& client, uint64_t messageId, uint64_t leagueId = kSampleLeagueId)
    {
        CMSG_CHAT_DEL_INVALID_MSG request;
        request.messageId = messageId;
        request.leagueId = leagueId;
        client.send(request);
        client.drain();
    }

    std::map<uint64_t, SLeagueMemberSynInfo>& members() { return server.state<SampleLeague>().members; }

    std::unique_ptr<WireClient> aldric;
    ChatHistory joinRequest;
    ChatHistory plainLine;
    ChatHistory otherShare;
    uint64_t applicant = 0;
};

TEST_F(WireLeagueMessageRemoval, AMemberRemovesARequestToJoinOnceItIsNoLongerOpenAndNoOtherLine)
{
    // Aldric's own line.
    CMSG_CHAT_SEND line;
    line.sendKey = 1;
    line.channel = ChatChannel::League;
    line.content = "my own words";
    line.language = 1;
    aldric->send(line);
    const auto own = aldric->await<CMSG_CHAT_SEND_RETURN>();
    ASSERT_TRUE(own);

    // While the player asks to be let in, his request stays.
    members()[applicant] = sampleMember(applicant, kLeagueRankApplicant);
    remove(*aldric, joinRequest.un64Id);
    const std::set<uint64_t> all = leagueLineIds();
    ASSERT_TRUE(all.contains(joinRequest.un64Id)) << "an open request to join was removed";
    ASSERT_TRUE(all.contains(own->messageId));

    // He is let in: his request is no longer open, but only a member of the league removes it from its channel.
    members()[applicant].rank = kLeagueRank1;
    const auto stranger = logIn(kStranger);
    remove(*stranger, joinRequest.un64Id);
    remove(*aldric, joinRequest.un64Id, kOtherLeague);
    // No other line goes: not another member's, not a share of another kind, not the member's own.
    for (const uint64_t id : {plainLine.un64Id, otherShare.un64Id, own->messageId})
        remove(*aldric, id);
    EXPECT_EQ(leagueLineIds(), all);

    // A member of the lowest rank removes it as well as any.
    remove(*logIn(kRecruit), joinRequest.un64Id);
    std::set<uint64_t> left = all;
    left.erase(joinRequest.un64Id);
    EXPECT_EQ(leagueLineIds(), left);

    expectProgressSurvivesARestart();
    EXPECT_EQ(leagueLineIds(), left) << "the league's channel after a restart";
}

TEST_F(WireLeagueMessageRemoval, ARequestToJoinOfAPlayerInNoLeagueAtAllIsRemoved)
{
    remove(*logIn(kRecruit), joinRequest.un64Id);
    EXPECT_FALSE(leagueLineIds().contains(joinRequest.un64Id));
}

} // namespace
} // namespace sandbox
