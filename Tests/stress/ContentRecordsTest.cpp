#include "Engine/io/FileSystem.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/StressJourney.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/stage/VideoBattleManager.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

/// The battle records that the content holds, each played in the game as the stress journeys play one, as a battle
/// file the game ships, with the results that their videos show counted.
class ContentRecords : public StressJourney {
public:
    void SetUp() override
    {
        StressJourney::SetUp();
        enterCity();
        awaitReplies();
        video().onRegisterTutorialEvent(this, playback::kShowResult, [this](const Core::DancerID&, Core::DataStream&) {
            ++results;
            return false;
        });
    }

    void TearDown() override
    {
        video().exitPlay();
        video().onUnregisterTutorialEvent(this, playback::kShowResult);
        StressJourney::TearDown();
    }

    static VideoBattleManager& video() { return *VideoBattleManager::singleton(); }

    /// Steps frames until the video has shown `count` results and its worker has ended, or twenty minutes of the
    /// game's clock have passed, twice what the longest record plays at the first speed: a lost event never ends.
    bool playedToTheEnd(int count)
    {
        return stepUntil([&] { return results >= count && !video().isWorkerRunning(); }, std::chrono::minutes(20));
    }

    int results = 0;
};

} // namespace

// Every record plays its video to its result: a record added to the content, such as the one put here beside the
// rest, is played without being named.
TEST_F(ContentRecords, EveryRecordOfTheContentPlaysItsVideoToItsResult)
{
    const std::string planted = "0-planted";
    TestFiles::putAsset("battles/" + planted + ".json",
                        engine::FileSystem::instance().read("battles/duel.json").value_or(""));
    std::vector<std::string> played;
    for (const std::string& name : TestFiles::sampleRecords()) {
        SCOPED_TRACE(name);
        const int before = results;
        ASSERT_TRUE(playAVideo(name)) << "no scene";
        EXPECT_TRUE(playedToTheEnd(before + 1)) << "the video hangs";
        EXPECT_EQ(results, before + 1);
        video().exitPlay();
        step(2);
        recover();
        played.push_back(name);
    }
    EXPECT_THAT(played, testing::Contains(planted));
    EXPECT_GE(played.size(), 6U);
}
