/*
 * Runs the audio engine first on SDL's dummy driver and then on a driver that does not exist,
 * checking playback state and reports.
 */
#include "Engine/audio/AudioEngine.h"
#include "Engine/core/MissingResources.h"
#include "Tests/support/TestFiles.h"

#include <SDL.h>
#include <gmock/gmock.h>

using namespace engine;

namespace {

AudioEngine& audioOn(const char* driver)
{
    // Override priority makes this win over a driver named in the environment; it is set before
    // output is enabled.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    AudioEngine::instance().setOutputEnabled(true);
    return AudioEngine::instance();
}

TEST(AudioEngineTest, PlaysAndStopsOnADeviceAndReportsBadFiles)
{
    AudioEngine& audio = audioOn("dummy");
    audio.playMusic("sound/city.wav", true);
    const auto first = audio.playEffect("sound/chime.wav", true);
    const auto second = audio.playEffect("sound/chime.wav", true);
    // Both effects play the same file, so stopping one must go by its id.
    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));

    TestFiles::putAsset("resource/broken.wav", "RIFF");
    audio.playEffect("broken.wav", false);
    audio.playMusic("absent.wav", false);
    EXPECT_THAT(MissingResources::take(), testing::UnorderedElementsAre("sound: broken.wav", "sound: absent.wav"));

    audio.shutDown();
    // Playing after a shutdown has to bring the engine back up; the second shutdown leaves no
    // device open for the next test's driver.
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("sound/chime.wav", true)));
    audio.shutDown();
}

TEST(AudioEngineTest, CarriesOnSilentlyWithoutADevice)
{
    AudioEngine& audio = audioOn("no-such-driver");
    audio.playMusic("sound/city.wav", true);
    EXPECT_NE(audio.playEffect("sound/chime.wav", false), AudioEngine::kNoEffect);
    EXPECT_EQ(audio.getCurrentMusic(), "sound/city.wav");
    EXPECT_FALSE(audio.hasDevice());
}

} // namespace
