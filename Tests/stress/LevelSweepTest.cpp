#include "Engine/core/MissingResources.h"
#include "Tests/support/game/StoreFillingMessages.h"
#include "Tests/support/game/StressJourney.h"

#include <cstdio>
#include <string>
#include <tuple>

namespace {

/// Each run sends this many frames of a message.
constexpr int kFrames = 3'000;
/// By this frame a store that keeps what the game's rules allow has taken what it will hold: from here on it may grow
/// by no more than kMostGrowthMegabytes.
constexpr int kSettledFrame = 300;
constexpr double kMostGrowthMegabytes = 16;
/// Above every id that the tables and the sample player use.
constexpr uint64_t kFirstId = 3'000'000'000;

enum class Screens { None, EventMapAndLeague };

class LevelSweep : public StressJourney, public testing::WithParamInterface<std::tuple<size_t, Screens>> {
public:
    void SetUp() override
    {
        StressJourney::SetUp();
        enterCityQuietly();
    }
};

} // namespace

TEST_P(LevelSweep, FramesOfNeverRepeatingIdsLeaveTheGamesStoresLevel)
{
    const auto& [index, screens] = GetParam();
    const StoreFillingMessage& sent = storeFillingMessages()[index];
    if (screens == Screens::EventMapAndLeague) {
        ASSERT_TRUE(openEventMapAndLeague());
    }
    startWatching();
    uint64_t next = kFirstId;
    sandbox::Frame last;
    double settled = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        last = sent.frame(next);
        ASSERT_FALSE(last.empty()) << sent.name << " does not fit a frame";
        server.pushFrame(last);
        step();
        if (frame == kSettledFrame) {
            awaitReplies();
            settled = heapMegabytes();
        }
    }
    awaitReplies();
    const double grown = heapMegabytes() - settled;
    std::printf("%s: %d frames of %zu bytes, %llu ids of 4 and 8 bytes; the heap grew %.1f MB after frame %d\n",
                sent.name.c_str(), kFrames, last.size(), static_cast<unsigned long long>(next - kFirstId), grown,
                kSettledFrame);
    EXPECT_LT(grown, kMostGrowthMegabytes) << sent.name;
    expectMemoryWithinBounds(sent.name.c_str());
    if (sent.check)
        sent.check(last);
    // Made-up ids name pictures and texts that do not exist.
    engine::MissingResources::take();
}

INSTANTIATE_TEST_SUITE_P(Messages, LevelSweep,
                         testing::Combine(testing::Range(size_t{0}, storeFillingMessages().size()),
                                          testing::Values(Screens::None, Screens::EventMapAndLeague)),
                         [](const auto& info) {
                             return storeFillingMessages()[std::get<0>(info.param)].name +
                                    (std::get<1>(info.param) == Screens::None ? "" : "_WithEventMapAndLeague");
                         });
