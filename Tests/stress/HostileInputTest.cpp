#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/shop/gift/CGiftBuySuccess.h"
#include "UI/shop/gift/GiftPackRules.h"
#include "net/messages/giftPack.h"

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
    const std::string deep = deepXml();
    // The settings and the shaders' state are read at the launch, the player's own files when the account logs in.
    const std::vector<std::string> atLaunch = {"user.tmp", "shader.xml"};
    const std::vector<std::string> atLogin = {"user_" + host.accountId + ".tmp", host.accountId + "_gitf_pack.tmp"};
    for (const std::string& name : atLaunch)
        ASSERT_TRUE(engine::FileSystem::write(writable + name, deep));
    enterCity();
    for (const std::string& name : atLaunch)
        EXPECT_TRUE(engine::FileSystem::instance().read(writable + name + ".damaged") == deep) << name;

    advance(2s);
    startWatching();
    for (const std::string& name : atLogin)
        ASSERT_TRUE(engine::FileSystem::write(writable + name, deep));
    lines.clear();
    restart();
    advance(2s);
    expectWithinBounds("deeply nested files of the account");
    for (const std::string& name : atLogin)
        EXPECT_TRUE(std::filesystem::exists(writable + name + ".damaged")) << name;
    size_t damaged = 0;
    for (const std::string& line : lines)
        damaged += line.find("is damaged (elements nested deeper than") != std::string::npos;
    EXPECT_EQ(damaged, atLogin.size()) << "one line each";
    engine::setLogSink({});
}
