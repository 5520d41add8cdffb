#include "Engine/core/MissingResources.h"
#include "Tests/support/game/LevelSweepShapes.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/chat/ChatMainUI.h"
#include "net/MessageSubject.h"

#include <cstdio>
#include <string>
#include <tuple>

namespace {

/// Each shape of each message sends this many frames here; its benchmark sends ten times as many in the optimised
/// build, which holds the level there (`Benchmarks/stress/HostileListsBench.cpp`).
const int kFrames = levelSweepFramesAShape();
/// By this frame a store that keeps what the game's rules allow has taken most of what it will hold: from here on it
/// may grow by no more than kMostGrowthMegabytes.
const int kSettledFrame = kFrames / 10;
constexpr double kMostGrowthMegabytes = 16;
/// Above every id that the tables and the sample player use.
constexpr uint64_t kFirstId = 3'000'000'000;
/// A frame may close a screen, or end the session: the screens are opened again, as often as this a shape.
constexpr int kMostReopenings = 4;

/// What is open over the city while the frames come: nothing, or every screen that shows what the server fills (the
/// world map, the league's screen, the event list and page, the chat, the league's, territories' and realms' screens
/// that hear messages of their own).
enum class Screens { None, Showing };

class LevelSweep : public StressJourney, public testing::WithParamInterface<std::tuple<std::string, Screens>> {
public:
    bool openShowingScreens()
    {
        if (!showingScreensOpen()) {
            recover();
            if (!openEventMapAndLeague())
                return false;
            openListeningScreens();
            openChatBoards();
            settle();
        }
        return showingScreensOpen();
    }
    static bool showingScreensOpen() { return eventMapAndLeagueOpen() && isOpen<ChatMainUI>(); }
};

} // namespace

// Every message that the game handles, in every shape its field list gives, fills what it fills to a level: the
// messages come from the headers and the handlers that the game has registered, so that a new message, field or
// handler is swept without a row of its own.
TEST_P(LevelSweep, FramesOfNeverRepeatingIdsLeaveTheGamesStoresLevel)
{
    const auto& [group, screens] = GetParam();
    enterCityQuietly();
    const bool showing = screens == Screens::Showing;
    if (showing) {
        ASSERT_TRUE(openShowingScreens());
    }
    const std::vector<const SweptMessage*> sent = handledMessagesOf(group, MessageSubject::singleton()->handledIds());
    startWatching();
    size_t shapes = 0;
    // Numbers never sent before across every shape: a later shape's ids are newer than an earlier one's.
    uint64_t next = kFirstId;
    for (const SweptMessage* message : sent) {
        for (const LevelSweepShape& shape : message->shapes()) {
            // Printed first, so that it stands above what a sanitizer says.
            std::printf("%s\n", shape.name.c_str());
            std::fflush(stdout);
            ++shapes;
            int reopenings = 0;
            const uint64_t first = next;
            sandbox::Frame last;
            double settled = 0;
            for (int frame = 1; frame <= kFrames; ++frame) {
                if (showing && !showingScreensOpen() && reopenings < kMostReopenings) {
                    ++reopenings;
                    openShowingScreens();
                }
                last = shape.frame(next);
                ASSERT_FALSE(last.empty()) << shape.name << " (" << message->id << ") makes no frame to send";
                server.pushFrame(last);
                step();
                if (frame == kSettledFrame) {
                    awaitReplies();
                    settled = heapMegabytes();
                }
            }
            awaitReplies();
            const double grown = heapMegabytes() - settled;
            std::printf("%s: %d frames of %zu bytes, %llu numbers never sent before; the heap grew %.1f MB after frame "
                        "%d\n",
                        shape.name.c_str(), kFrames, last.size(), static_cast<unsigned long long>(next - first), grown,
                        kSettledFrame);
            EXPECT_LT(grown, kMostGrowthMegabytes) << shape.name;
            if (shape.check)
                shape.check(last);
            recover();
        }
    }
    std::printf("%s: %zu messages in %zu shapes\n", group.c_str(), sent.size(), shapes);
    expectMemoryWithinBounds(group.c_str());
    // Made-up ids name pictures and texts that do not exist.
    engine::MissingResources::take();
}

INSTANTIATE_TEST_SUITE_P(Groups, LevelSweep,
                         testing::Combine(testing::ValuesIn(levelSweepGroups()),
                                          testing::Values(Screens::None, Screens::Showing)),
                         [](const auto& info) {
                             return std::get<0>(info.param) +
                                    (std::get<1>(info.param) == Screens::None ? "" : "_WithTheScreensShowingThem");
                         });
