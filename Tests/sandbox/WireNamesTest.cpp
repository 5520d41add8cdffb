#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/player.h"

namespace sandbox {
namespace {

using Result = CMSG_CHANGE_NAME_RETURN::Result;

class WireNames : public SandboxWire {
protected:
    /// The result of a rename paid with gold; none when the server answered nothing.
    static std::optional<int> rename(WireClient& client, const std::string& name)
    {
        CMSG_CHANGE_NAME_REQUEST request;
        request.payment = CMSG_CHANGE_NAME_REQUEST::Payment::Gold;
        request.name = name;
        client.send(request);
        const auto reply = client.await<CMSG_CHANGE_NAME_RETURN>(30);
        return reply ? std::optional<int>(reply->result) : std::nullopt;
    }

    std::string nameOf(int64_t account) { return server.player(account).state<Lord>().name; }
};

TEST_F(WireNames, ANameIsRefusedWhenAnotherBearsItInAnyCaseOrWhenItCannotStandAsItIs)
{
    const auto aldric = logIn(1001);
    const auto other = logIn(482'913'377);
    const auto renamer = logIn(1002);
    const std::string before = nameOf(1002);
    const int64_t gold = attribute(server.player(1002), AttributeNumber::Gold);

    const struct {
        const char* what;
        std::string name;
        int result;
    } kCases[] = {
        {"another player's", "Aldric", Result::Taken},
        {"another player's in other letters", "aLDRIC", Result::Taken},
        {"another player's first name", "lord 482913377", Result::Taken},
        {"the first name of an account to come", "Lord 77", Result::Taken},
        {"a lord's of the sample world", "OSRIC", Result::Taken},
        {"another kingdom's king's", "wendeline", Result::Taken},
        {"with a NUL byte", std::string("Ali\0ce", 6), Result::Illicit},
        {"invalid UTF-8", "Bad\xC3(", Result::Illicit},
        {"an overlong slash", "a\xC0\xAF/", Result::Illicit},
        {"a surrogate", "ab\xED\xA0\x80", Result::Illicit},
        {"a right-to-left override", std::string("\xE2\x80\xAE") + "cirdlA", Result::Illicit},
        {"a zero-width space", "Ald\xE2\x80\x8Bric", Result::Illicit},
        {"a line break", "Ald\nric", Result::Illicit},
        {"three spaces", "   ", Result::Illicit},
        {"a space at the end", "Brannoc ", Result::Illicit},
        {"two spaces in a row", "Bran  noc", Result::Illicit},
        {"a space of another kind", "Bran\xC2\xA0noc", Result::Illicit},
    };
    for (const auto& each : kCases)
        EXPECT_EQ(rename(*renamer, each.name), each.result) << each.what;
    EXPECT_EQ(nameOf(1002), before);
    EXPECT_EQ(attribute(server.player(1002), AttributeNumber::Gold), gold) << "a refused rename costs nothing";

    // A name that no one bears is his; then it is taken for everyone else, whatever its case, also beyond ASCII.
    EXPECT_EQ(rename(*renamer, "Brannoc"), Result::Done);
    EXPECT_EQ(rename(*renamer, "Ærin Brannoc"), Result::Done);
    EXPECT_EQ(rename(*aldric, "æRIN BRANNOC"), Result::Taken);
    EXPECT_EQ(rename(*other, "ÆRIN brannoc"), Result::Taken);
    // The name that he gave up is free again, and he may change the case of his own.
    EXPECT_EQ(rename(*other, "brannoc"), Result::Done);
    EXPECT_EQ(rename(*renamer, "ærin brannoc"), Result::Done);

    expectProgressSurvivesARestart();
    EXPECT_EQ(nameOf(1002), "ærin brannoc");
    EXPECT_EQ(nameOf(482'913'377), "brannoc");
    EXPECT_EQ(nameOf(1001), "Aldric");
    const auto again = connect();
    ASSERT_TRUE(again->logIn(1001, keyOf(1001)));
    EXPECT_EQ(rename(*again, "ÆRIN BRANNOC"), Result::Taken) << "the names last across a restart";
}

TEST_F(WireNames, AccountsWhoseNumbersEndAlikeStartWithNamesOfTheirOwn)
{
    logIn(5);
    logIn(1'000'000'005);
    logIn(2'000'000'005);
    EXPECT_EQ(nameOf(5), "Lord 5");
    EXPECT_NE(nameOf(1'000'000'005), nameOf(5));
    EXPECT_NE(nameOf(2'000'000'005), nameOf(5));
    EXPECT_NE(nameOf(2'000'000'005), nameOf(1'000'000'005));
}

} // namespace
} // namespace sandbox
