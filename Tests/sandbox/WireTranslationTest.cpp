#include "Tests/sandbox/SandboxWire.h"
#include "base/JsonDocument.h"

namespace sandbox {
namespace {

using WireTranslation = SandboxWire;

constexpr const char* kReplacement = "\xEF\xBF\xBD";

/// The body the game posts for one message: not URL-encoded, the texts as a compact JSON array.
std::string requestFor(const std::string& text)
{
    return "gameId=1&target=en&texts=[{\"5\":\"" + text + "\"}]\n";
}

TEST_F(WireTranslation, TextThatIsNotUtf8ComesBackReplacedInValidJson)
{
    const std::string r = kReplacement;
    struct Case {
        const char* what;
        std::string sent;
        std::string translated;
    };
    const Case cases[] = {
        {"valid text, a dragon and an accent", "caf\xC3\xA9 \xF0\x9F\x90\x89", "caf\xC3\xA9 \xF0\x9F\x90\x89"},
        {"a lone continuation byte", "a\x80z", "a" + r + "z"},
        {"a character cut short", "a\xE2\x82z", "a" + r + "z"},
        {"an overlong slash", "a\xC0\xAFz", "a" + r + r + "z"},
        {"a surrogate", "a\xED\xA0\x80z", "a" + r + r + r + "z"},
        {"past the last code point", "a\xF4\x90\x80\x80z", "a" + r + r + r + r + "z"},
        {"a byte that starts nothing", "a\xFFz", "a" + r + "z"},
    };
    for (const Case& c : cases) {
        const auto reply = webPost("/api/translate.php", requestFor(c.sent));
        ASSERT_TRUE(reply) << c.what;
        const base::JsonDocument json(reply->body);
        ASSERT_TRUE(json.isParsed()) << c.what << ": " << reply->body;
        EXPECT_TRUE(json.root().member("error").isNull()) << c.what;
        EXPECT_EQ(json.root().member("data").member("5").getString("t"), "en: " + c.translated) << c.what;
    }
}

} // namespace
} // namespace sandbox
