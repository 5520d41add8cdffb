#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/Refuse.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/chat.h"
#include "net/messages/league.h"
#include "net/messages/player.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace sandbox {
namespace {

constexpr int64_t kAldric = 1'001;
constexpr int64_t kListener = 1'002;

/// Texts that no request may carry, whatever kind of text it is.
const struct {
    const char* what;
    std::string text;
} kBroken[] = {
    {"a NUL", std::string("a\0b", 3)},
    {"a terminal's colour and bell", "\x1B[31mred\x07"},
    {"bytes that are no UTF-8", "\xFF\xFE\xFD"},
    {"an overlong slash", "a\xC0\xAF"},
    {"half of a surrogate pair", "a\xED\xA0\x80"},
    {"a right-to-left override", "\xE2\x80\xAE"
                                 "abc"},
    {"a right-to-left isolate and its end", "\xE2\x81\xA7"
                                            "abc\xE2\x81\xA9"},
    {"a joiner that joins nothing", "a\xE2\x80\x8D"},
    {"a byte order mark", "\xEF\xBB\xBF"
                          "abc"},
};

class WireTextRule : public SandboxWire {
protected:
    /// Sends a world chat line as the game does: true when the server takes it, false when it turns it down.
    std::optional<bool> say(WireClient& client, const std::string& content)
    {
        CMSG_CHAT_SEND line;
        line.sendKey = ++m_key;
        line.channel = ChatChannel::World;
        line.content = content;
        line.language = 1;
        return sendChatLine(client, line);
    }

    /// The lines of others that the client has heard since it last forgot.
    static std::vector<std::string> heard(WireClient& client)
    {
        client.drain(5);
        std::vector<std::string> lines;
        for (const auto& batch : client.takenOf<CMSG_CHAT_HISTORY>())
            for (const auto& line : batch.messages)
                lines.push_back(line.strContent);
        client.forget();
        return lines;
    }

    uint32_t m_key = 0;
};

// The sweep goes through every request that the server answers whose fields hold a text, as its field list shows
// them, and sends each text broken in each way: each is refused before its handler sees it.
TEST_F(WireTextRule, EveryRequestThatCarriesAPlayersTextRefusesOneThatBreaksTheRule)
{
    const auto player = logIn(kAldric);
    const auto& probes = server.textProbes();
    for (const uint16_t id : {CMSG_CHAT_SEND::kId, CMSG_CHANGE_NAME_REQUEST::kId, CMSG_CREATE_LEAGUE::kId,
                              CMSG_MODIFY_LEAGUE_STRING_VALUE::kId, CMSG_LEAGUE_BOARD_LEAVE_WORD::kId})
        EXPECT_TRUE(probes.contains(id)) << "request " << id << " carries a text";
    for (const auto& [id, probe] : probes) {
        for (int index = 0; index < probe.texts; ++index) {
            for (const auto& each : kBroken) {
                const std::string frame = probe.frame(index, each.text);
                ASSERT_FALSE(frame.empty()) << "request " << id;
                const int before = server.textsRefused();
                player->sendBytes(frame);
                for (int round = 0; round < 50 && server.textsRefused() == before; ++round)
                    player->drain(1);
                EXPECT_EQ(server.textsRefused(), before + 1)
                    << "request " << id << ", text " << index << ": " << each.what;
            }
        }
    }
    // A line break is refused where a line is one line, as in a rename.
    const int before = server.textsRefused();
    CMSG_CHANGE_NAME_REQUEST rename;
    rename.name = "Ald\nric";
    player->send(rename);
    ASSERT_TRUE(player->await<CMSG_CHANGE_NAME_RETURN>());
    EXPECT_EQ(server.textsRefused(), before + 1);
}

// A line that another player would read other than as it was written, or that forges a second line under another's
// name, is turned down and reaches no one; lines of any script and emoji sequences reach him as written.
TEST_F(WireTextRule, AChatLineReachesOthersOnlyAsOneLineThatShowsWhatItSays)
{
    const auto speaker = logIn(kAldric);
    const auto listener = logIn(kListener);
    heard(*listener);
    const struct {
        const char* what;
        std::string line;
    } kForged[] = {
        {"a second line under another's name", "one\n[Aldric]: two"},
        {"a carriage return", "one\r[Aldric]: two"},
        {"a line separator", "one\xE2\x80\xA8two"},
    };
    for (const auto& each : kBroken) {
        EXPECT_EQ(say(*speaker, each.text), false) << each.what;
        EXPECT_TRUE(heard(*listener).empty()) << each.what;
    }
    for (const auto& each : kForged) {
        EXPECT_EQ(say(*speaker, each.line), false) << each.what;
        EXPECT_TRUE(heard(*listener).empty()) << each.what;
    }

    const std::string kFair[] = {
        "a family: \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
        "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xAE\xD9\x88\xD8\xA7\xD9\x87\xD9\x85", // Persian, a non-joiner
        "\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7",                     // Devanagari, a joiner
        "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7"
        "\xF3\xA0\x81\xBF", // a flag spelt in tags
        "  spaced  as written ",
    };
    for (const std::string& line : kFair) {
        engine::Clock::advanceMillis(5'000);
        EXPECT_EQ(say(*speaker, line), true) << line;
        EXPECT_EQ(heard(*listener), std::vector<std::string>{line});
    }
}

/// A text as it goes in an address or a form, every byte but letters and digits escaped.
std::string percentEncoded(const std::string& text)
{
    static const char* const kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kDigits[byte >> 4];
            encoded += kDigits[byte & 0xF];
        }
    }
    return encoded;
}

// The same sweep over every path that the web services answer, as the server registered them: each text goes in the
// address, a form, a part and a part's file name, and JSON carries the broken ones escaped; each is refused before a
// handler sees it, where a text that keeps to the rule is not.
TEST_F(WireTextRule, EveryWebRouteRefusesATextThatBreaksTheRuleInEveryPlaceARequestCarriesOne)
{
    logIn(kAldric);
    const std::vector<std::string> prefixes = server.http().prefixes();
    for (const char* route : {"/push.php", "/api/translate.php", "/store/paid", "/battle/"})
        EXPECT_TRUE(std::ranges::find(prefixes, route) != prefixes.end()) << route << " takes a text";
    const auto refused = [](const std::optional<WebReply>& reply) {
        return reply && reply->status == 400 && reply->body.find("invisible character") != std::string::npos;
    };
    const struct {
        const char* what;
        std::string json;
    } kEscaped[] = {
        {"a right-to-left override", R"([{"1":"\u202Eabc"}])"},
        {"a NUL in a key", R"({"a\u0000b":"c"})"},
        {"a terminal's colour", R"(["\u001B[31mred"])"},
        {"a line break in a line", R"({"t":"one\n[Aldric]: two"})"},
    };
    for (const std::string& prefix : prefixes) {
        SCOPED_TRACE(prefix);
        for (const auto& each : kBroken) {
            SCOPED_TRACE(each.what);
            EXPECT_TRUE(refused(webGet(prefix + "?text=" + percentEncoded(each.text)))) << "in the address";
            EXPECT_TRUE(refused(webGet(prefix + percentEncoded(each.text)))) << "in the path";
            EXPECT_TRUE(refused(webPost(prefix, "text=" + percentEncoded(each.text)))) << "in a form";
            EXPECT_TRUE(refused(webPostParts(prefix, {{"text", each.text, ""}}))) << "in a part";
            EXPECT_TRUE(refused(webPostParts(prefix, {{"video", "{}", each.text + ".gz"}}))) << "as a file's name";
        }
        for (const auto& each : kEscaped) {
            SCOPED_TRACE(each.what);
            EXPECT_TRUE(refused(webPost(prefix, "texts=" + percentEncoded(each.json)))) << "in a form's JSON";
            EXPECT_TRUE(refused(webPostParts(prefix, {{"video", each.json, "hero_info_1001_101.gz"}})))
                << "in a file's JSON";
        }
        // What keeps to the rule reaches the handler, line breaks and all where a text may have them.
        EXPECT_FALSE(refused(webGet(prefix + "?text=" + percentEncoded("Hold the line"))));
        EXPECT_FALSE(refused(webPost(prefix, "texts=" + percentEncoded(R"([{"1":"Hold the line"}])"))));
        EXPECT_FALSE(refused(webPostParts(prefix, {{"video", "{\"name\":\"Aldric\"}\n", "hero_info_1001_101.gz"}})));
    }
}

// A client that sends broken texts of every length costs the log one count of its refusals, told once a second, not a
// line for each length.
TEST_F(WireTextRule, BrokenTextsOfEveryLengthAreOneCountOfRefusals)
{
    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    const auto player = logIn(kAldric);
    const auto& chat = server.textProbes().at(CMSG_CHAT_SEND::kId);
    constexpr int kTries = 40;
    for (int length = 1; length <= kTries; ++length) {
        const int before = server.textsRefused();
        player->sendBytes(chat.frame(0, std::string(static_cast<size_t>(length), 'a') + "\x1B"));
        for (int round = 0; round < 50 && server.textsRefused() == before; ++round)
            player->drain(1);
        ASSERT_EQ(server.textsRefused(), before + 1) << "a broken text of " << length << " bytes";
    }
    tellTallies(true);
    engine::setLogSink({});
    int told = 0;
    int said = 0;
    for (const std::string& line : lines) {
        if (line.find("holds a text that") == line.npos)
            continue;
        ++said;
        const size_t times = line.rfind(" (");
        told += line.ends_with(" times)") ? std::atoi(line.c_str() + times + 2) : 1;
    }
    EXPECT_EQ(told, kTries) << testing::PrintToString(lines);
    EXPECT_LE(said, 3) << testing::PrintToString(lines);
}
} // namespace
} // namespace sandbox
