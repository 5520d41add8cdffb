#include "Tests/sandbox/SandboxWire.h"

namespace sandbox {
namespace {

using WireHeroFiles = SandboxWire;

constexpr int kAccepted = 200;
/// The sample hero that every account starts with.
constexpr int kHero = 1001;
/// The longest text that one kept field holds: what one frame's body holds, less the text's length.
constexpr size_t kLongestFile = 65'535 - 4 - 2;

std::string nameOf(int64_t account, int hero)
{
    return "hero_info_" + std::to_string(account) + "_" + std::to_string(hero);
}

TEST_F(WireHeroFiles, AHeroFileIsStoredOnlyByItsOwnPlayerAndWhatCannotBeKeptIsRefusedAtOnce)
{
    const auto owner = logIn(1001);
    const auto other = logIn(1002);
    // As the game uploads: the game's id, the uploader's own access key, and the file under its name.
    const auto upload = [&](int64_t account, int hero, const std::string& key, const std::string& contents) {
        const auto reply = webPostParts(
            "/push.php",
            {{"g_id", "1", ""}, {"signed_key", key, ""}, {"video", contents, nameOf(account, hero) + ".gz"}});
        return reply ? reply->status : -1;
    };
    const auto fetch = [&](int64_t account) {
        const auto reply = webGet("/battle/" + nameOf(account, kHero));
        return reply ? std::pair(reply->status, reply->body) : std::pair(-1, std::string());
    };
    const std::string own = R"({"id":1001,"level":12})";
    ASSERT_EQ(upload(1001, kHero, keyOf(1001), own), kAccepted);
    EXPECT_EQ(upload(1002, kHero, keyOf(1002), R"({"id":1001,"level":3})"), kAccepted);

    const struct {
        const char* what;
        int64_t account;
        int hero;
        std::string key;
    } forgeries[] = {
        {"no key", 1001, kHero, ""},
        {"a guessed key", 1001, kHero, "attacker-guess"},
        {"another player's own key", 1001, kHero, keyOf(1002)},
        {"an account never made", 777, kHero, keyOf(777)},
        {"a hero the player does not have", 1001, 9'999, keyOf(1001)},
    };
    for (const auto& forgery : forgeries)
        EXPECT_NE(upload(forgery.account, forgery.hero, forgery.key, R"({"id":1,"level":99})"), kAccepted)
            << forgery.what;
    // The key counts only in the body: one in the address would stand in every log that keeps addresses.
    const auto keyInAddress =
        webPostParts("/push.php?signed_key=" + keyOf(1001),
                     {{"g_id", "1", ""}, {"video", R"({"id":1001,"level":99})", nameOf(1001, kHero) + ".gz"}});
    ASSERT_TRUE(keyInAddress);
    EXPECT_EQ(keyInAddress->status, 403);
    // A flood under made-up names keeps nothing.
    const auto keptBytes = [&] {
        size_t bytes = 0;
        for (const auto& [row, body] : keptRows())
            bytes += body.size();
        return bytes;
    };
    const size_t before = keptBytes();
    for (int n = 0; n < 200; ++n)
        EXPECT_NE(upload(100'000 + n, kHero, "made-up", std::string(1'000, 'x')), kAccepted);
    EXPECT_EQ(keptBytes(), before);

    // The longest file that can be kept is kept; a longer one is refused, and the last one kept stays.
    const std::string longest = R"({"id":1001,"pad":")" + std::string(kLongestFile - 20, 'p') + R"("})";
    ASSERT_EQ(longest.size(), kLongestFile);
    EXPECT_EQ(upload(1001, kHero, keyOf(1001), longest), kAccepted);
    EXPECT_NE(upload(1001, kHero, keyOf(1001), longest + " "), kAccepted);
    EXPECT_NE(upload(1001, kHero, keyOf(1001), std::string(65'536, ' ')), kAccepted);

    expectProgressSurvivesARestart();
    EXPECT_EQ(fetch(1001), std::pair(kAccepted, longest));
    EXPECT_EQ(fetch(1002), std::pair(kAccepted, std::string(R"({"id":1001,"level":3})")))
        << "one player's file costs another his own";
    EXPECT_EQ(fetch(777).first, 404);
}

} // namespace
} // namespace sandbox
