#include "Engine/core/Clock.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/chat.h"

#include <optional>

namespace sandbox {
namespace {

constexpr int64_t kAldric = 1'001;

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

} // namespace
} // namespace sandbox
