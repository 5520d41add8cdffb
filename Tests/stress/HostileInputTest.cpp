#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/shop/gift/CGiftBuySuccess.h"
#include "UI/shop/gift/GiftPackRules.h"
#include "net/messages/giftPack.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// Hostile input that once cost the game memory by the gigabyte and froze its frames for seconds, replayed with the
/// game's peak memory and its longest frame watched and printed.
class HostileInput : public StressJourney {};

/// Nested this deep, a file overflowed the stack of the parser at every start.
std::string deepXml()
{
    constexpr int kLevels = 200'000;
    std::string text;
    text.reserve(kLevels * 7);
    for (int level = 0; level < kLevels; ++level)
        text += "<a>";
    for (int level = 0; level < kLevels; ++level)
        text += "</a>";
    return text;
}

/// As deep, behind a lead byte of UTF-8 that stands just before the quote ending a value: a guard that read ahead of
/// the parser took the quote as the end, the parser as part of the character, and the rest nested in the parse.
std::string deepBehindALeadByte(char lead)
{
    std::string text = std::string(R"(<Step func="Delay" time="0" v=")") + lead + R"("  x="><a>)";
    for (int level = 0; level < 300'000; ++level)
        text += "<a>";
    return text;
}

} // namespace

TEST_F(HostileInput, GiftResultsThatAnnounceTensOfThousandsOfLines)
{
    engine::setLogSink([](std::string_view) {});
    enterCity();
    advance(2s);
    startWatching();

    // 26 bytes that announce 65,535 reward lines, three times, as the hostile server sent them.
    const std::string head = bytesOf("01000000 f4010000 64000000 14000000 e9030000");
    for (int time = 0; time < 3; ++time)
        server.pushFrame(sandbox::makeFrame(CMSG_CHARGE_INFO::kId, head + bytesOf("ffff")));
    awaitReplies();
    advance(1s);
    expectWithinBounds("three tiny gift results");
    ASSERT_TRUE(isOpen<CGiftBuySuccess>());
    EXPECT_TRUE(CGiftBuySuccess::_getDialog()->getData().info.rewards.empty());
    while (isOpen<CGiftBuySuccess>()) {
        CGiftBuySuccess::closeUI();
        step(2);
    }

    // As many whole lines as the largest frame holds, each an item.
    startWatching();
    std::string full = head + bytesOf("ffff");
    while (full.size() + 12 + 2 <= 65'535 - 4)
        full += bytesOf("02000000 89130000 01000000");
    server.pushFrame(sandbox::makeFrame(CMSG_CHARGE_INFO::kId, full));
    awaitReplies();
    advance(1s);
    expectWithinBounds("a full frame of gift lines");
    ASSERT_TRUE(isOpen<CGiftBuySuccess>());
    EXPECT_EQ(control<engine::ListView>("m_pListViewAll").getItems().size(), kMostRewardLines);
}

TEST_F(HostileInput, DeeplyNestedFilesOfTheGameAreKeptAsideAndTheGameStarts)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const std::string writable = engine::FileSystem::instance().writableDir();
    // The settings and the shaders' state are read at the launch, the player's own files when the account logs in.
    const std::vector<std::string> atLaunch = {"user.tmp", "shader.xml"};
    const std::vector<std::string> atLogin = {"user_" + host.accountId + ".tmp", host.accountId + "_gitf_pack.tmp"};
    const std::vector<std::string> launchTexts = {deepXml(), deepBehindALeadByte('\xf0')};
    for (size_t file = 0; file < atLaunch.size(); ++file)
        ASSERT_TRUE(engine::FileSystem::write(writable + atLaunch[file], launchTexts[file]));
    enterCity();
    for (size_t file = 0; file < atLaunch.size(); ++file)
        EXPECT_TRUE(engine::FileSystem::readFile(writable + atLaunch[file] + ".damaged") == launchTexts[file])
            << atLaunch[file];

    advance(2s);
    startWatching();
    const std::vector<std::string> loginTexts = {deepBehindALeadByte('\xe2'), deepBehindALeadByte('\xf0')};
    for (size_t file = 0; file < atLogin.size(); ++file)
        ASSERT_TRUE(engine::FileSystem::write(writable + atLogin[file], loginTexts[file]));
    lines.clear();
    restart();
    advance(2s);
    expectWithinBounds("deeply nested files of the account");
    for (const std::string& name : atLogin)
        EXPECT_TRUE(std::filesystem::exists(writable + name + ".damaged")) << name;
    for (const std::string& name : atLogin) {
        const auto named = std::ranges::count_if(lines, [&](const std::string& line) {
            return line.find(writable + name + " is damaged (") != std::string::npos;
        });
        EXPECT_EQ(named, 1) << name << ": one line each";
    }
    engine::setLogSink({});
}
