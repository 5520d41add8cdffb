/*
 * Plays sounds by id from a small sound list and checks which files reach the audio engine. The
 * fixture puts the list in place, has AudioManager read it, and then observes the engine, so that
 * the played sounds are noted in order, effects and music alike. Time is virtual, which makes the
 * gaps between effects exact.
 */
#include "app/audio/AudioManager.h"
#include "Engine/audio/AudioEngine.h"
#include "Engine/core/Clock.h"
#include "Tests/support/TestFiles.h"

#include <gmock/gmock.h>

using engine::AudioEngine;
using engine::Clock;
using testing::ElementsAre;

namespace {

class AudioManagerTest : public testing::Test {
protected:
    // The ids of the list below: 4 has an entry without a name, and 5 has no entry at all.
    enum Sound : uint16_t { Click = 1, Rain, Theme, Nameless, Unknown };

    AudioManagerTest()
    {
        Clock::useVirtual();
        // Id 1 is given twice, and the first entry, click.wav, is the one that plays. A semicolon
        // separates the files that one id can choose from. The list must be there before Init()
        // reads it.
        TestFiles::putAsset("resource/sound/sound.xml", R"(<Sounds Path="sound/">
            <A Id="1" Name="click.wav" TimeGap="500"/>
            <B Id="1" Name="hit.wav"/>
            <C Id="2" Name="whoosh.wav" Loop="1"/>
            <D Id="3" Name="city.wav;world.wav" TimeGap="90"/>
            <E Id="4"/>
        </Sounds>)");
        EXPECT_TRUE(audio.Init());
        AudioEngine::instance().setObserver([this](const AudioEngine::Playback& sound) {
            played.push_back(sound.path + (sound.loop ? " looping" : ""));
        });
    }

    /// The game of a later test in the same process reads the sample sound list afresh, with both switches on, and
    /// plays to nobody's list.
    ~AudioManagerTest() override
    {
        AudioEngine::instance().setObserver(nullptr);
        AudioManager::destroyInstance();
    }

    AudioManager& audio = *AudioManager::singleton();
    std::vector<std::string> played;
};

TEST_F(AudioManagerTest, AnEffectIsHeldBackForItsTimeGap)
{
    EXPECT_GT(audio.PlayEffect(Click), 0);
    // The gap of 500 ms runs from the last play: at 499 the effect gives 0, at 500 it plays again.
    // Rain has no gap and plays twice at the same moment. Its looping comes from the list, that of
    // the second click from the argument.
    Clock::advanceMillis(499);
    EXPECT_EQ(audio.PlayEffect(Click), 0);
    Clock::advanceMillis(1);
    EXPECT_GT(audio.PlayEffect(Click, true), 0);
    audio.PlayEffect(Rain);
    audio.PlayEffect(Rain);
    EXPECT_THAT(played, ElementsAre("sound/click.wav", "sound/click.wav looping", "sound/whoosh.wav looping",
                                    "sound/whoosh.wav looping"));
}

TEST_F(AudioManagerTest, OnlyAPathPlaysWhileEffectsAreOff)
{
    EXPECT_EQ(audio.PlayEffect(Nameless), -1);
    EXPECT_EQ(audio.PlayEffect(Unknown), -1);
    audio.SetPlayEffectAudion(false);
    // Switched off gives -1, as an id with nothing to play does, while an effect held back by its
    // gap gives 0.
    EXPECT_EQ(audio.PlayEffect(Click), -1);
    audio.PlayEffect("sound/hit.wav");
    EXPECT_THAT(played, ElementsAre("sound/hit.wav"));
}

TEST_F(AudioManagerTest, MusicNeverRepeatsAFileAndWaitsForItsSwitch)
{
    // 90 is the TimeGap of the entry. With two files, no repeat means that they alternate; a free
    // random choice would pass these six plays only once in 32.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(audio.PlayBackground(Theme, false), 90);
    EXPECT_EQ(std::adjacent_find(played.begin(), played.end()), played.end());

    audio.SetPlayBackgroundAudio(false);
    // A request made while music is off is remembered: switching on starts click.wav without a new
    // call.
    EXPECT_EQ(audio.PlayBackground(Click, false), 0);
    EXPECT_EQ(AudioEngine::instance().getCurrentMusic(), "");
    audio.SetPlayBackgroundAudio(true);
    EXPECT_EQ(played.back(), "sound/click.wav looping");
}

} // namespace
