#include "Tests/sandbox/SandboxWire.h"
#include "base/JsonDocument.h"

namespace sandbox {
namespace {

using WireTranslation = SandboxWire;

/// The body the game posts for one message: not URL-encoded, the texts as a compact JSON array.
std::string requestFor(const std::string& text)
{
    return "gameId=1&target=en&texts=[{\"5\":\"" + text + "\"}]\n";
}

// A text to translate is a player's text, held to the rule for every one: what is not UTF-8 is refused before the
// service sees it, and what is comes back in valid JSON.
TEST_F(WireTranslation, ATextThatIsNotUtf8IsRefusedAndAValidOneComesBackInValidJson)
{
    const auto reply = webPost("/api/translate.php", requestFor("caf\xC3\xA9 \xF0\x9F\x90\x89"));
    ASSERT_TRUE(reply);
    const base::JsonDocument json(reply->body);
    ASSERT_TRUE(json.isParsed()) << reply->body;
    EXPECT_TRUE(json.root().member("error").isNull());
    EXPECT_EQ(json.root().member("data").member("5").getString("t"), "en: caf\xC3\xA9 \xF0\x9F\x90\x89");

    const struct {
        const char* what;
        std::string sent;
    } kBroken[] = {
        {"a lone continuation byte", "a\x80z"},
        {"a character cut short", "a\xE2\x82z"},
        {"an overlong slash", "a\xC0\xAFz"},
        {"a surrogate", "a\xED\xA0\x80z"},
        {"past the last code point", "a\xF4\x90\x80\x80z"},
        {"a byte that starts nothing", "a\xFFz"},
    };
    for (const auto& each : kBroken) {
        const auto refused = webPost("/api/translate.php", requestFor(each.sent));
        ASSERT_TRUE(refused) << each.what;
        EXPECT_EQ(refused->status, 400) << each.what;
        const base::JsonDocument body(refused->body);
        ASSERT_TRUE(body.isParsed()) << each.what << ": " << refused->body;
        EXPECT_NE(body.root().member("error").getString("message").find("not valid UTF-8"), std::string::npos)
            << each.what;
    }
}

} // namespace
} // namespace sandbox
