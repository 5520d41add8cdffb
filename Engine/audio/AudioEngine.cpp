/*
 * Plays sounds through SDL_mixer and keeps the state callers can ask for. `AudioEngine` holds the
 * volumes, the effect numbers and the current music, and updates them with or without a device;
 * `Mixer` exists only while the device is open and owns the loaded sounds. Both play methods go
 * through `prepare` first, which checks the file, opens the device when needed and tells the
 * observer.
 */
#include "Engine/audio/AudioEngine.h"

#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::string_view kAskedBy = "the audio engine";

constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;
constexpr int kBufferSamples = 1024;

// The clamp also matters for SDL_mixer, which takes a negative volume as a question and changes
// nothing.
int toMixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// The stream does not copy `bytes`, which must stay unchanged for as long as it is read.
SDL_RWops* streamOf(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

/// The open sound device and what is loaded for it.
class AudioEngine::Mixer {
public:
    static std::unique_ptr<Mixer> open()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        // `m_voices` has one entry for each of these channels, so both must use the same count.
        Mix_AllocateChannels(kChannels);
        return std::make_unique<Mixer>();
    }

    ~Mixer()
    {
        // Everything must be freed before the device closes, and the members would be destroyed
        // only after this body.
        Mix_HaltChannel(kAllChannels);
        m_effects.clear();
        releaseMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop)
    {
        if (path != m_musicPath) {
            // The old music still reads from `m_musicBytes`, so it goes before they are replaced.
            releaseMusic();
            m_musicPath = path;
            m_musicBytes = FileSystem::instance().read(path, kAskedBy).value_or("");
            m_music.reset(Mix_LoadMUS_RW(streamOf(m_musicBytes), SDL_TRUE));
        }
        if (m_music)
            Mix_PlayMusic(m_music.get(), loop ? kLoopForever : 1);
        else
            MissingResources::report("sound", path);
    }

    void releaseMusic()
    {
        m_music.reset();
        m_musicBytes.clear();
        m_musicPath.clear();
    }

    void playEffect(EffectId id, const Playback& playback, float pan, float gain, float volume)
    {
        Mix_Chunk* samples = loadEffect(playback.path);
        const int channel = Mix_GroupAvailable(kAllChannels);
        // With all channels busy the effect is dropped; its number is still handed out but counts
        // as over.
        if (!samples || channel < 0)
            return;
        m_voices[channel] = {id, gain};
        const auto side = [](float share) { return static_cast<Uint8>(std::clamp(share, 0.0f, 1.0f) * 255); };
        // The nearer side keeps full loudness: a pan of 0.5 gives 127 on the left and, after the
        // clamp, 255 on the right.
        Mix_SetPanning(channel, side(1 - pan), side(1 + pan));
        Mix_Volume(channel, toMixerVolume(gain * volume));
        // Here 0 repeats means once, while `Mix_PlayMusic` counts the plays and takes 1.
        Mix_PlayChannel(channel, samples, playback.loop ? kLoopForever : 0);
    }

    /// Negative if the effect is over.
    int channelOf(EffectId id) const
    {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A voice keeps its number after its sound ends, so the channel must be playing too. A
            // paused one still counts.
            if (m_voices[channel].id == id && Mix_Playing(channel))
                return channel;
        }
        return -1;
    }

    void setEffectsVolume(float volume)
    {
        for (int channel = 0; channel < kChannels; ++channel)
            Mix_Volume(channel, toMixerVolume(m_voices[channel].gain * volume));
    }

private:
    struct Voice {
        EffectId id = kNoEffect;
        float gain = 1;
    };
    struct Free {
        void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    Mix_Chunk* loadEffect(const std::string& path)
    {
        auto [entry, isNew] = m_effects.try_emplace(path);
        // A failed load leaves an empty entry, so the file is not read again. The bytes may go
        // after this statement, because effects are decoded in full here, unlike music.
        if (isNew)
            entry->second.reset(
                Mix_LoadWAV_RW(streamOf(FileSystem::instance().read(path, kAskedBy).value_or("")), SDL_TRUE));
        if (!entry->second)
            MissingResources::report("sound", path);
        return entry->second.get();
    }

    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_effects;
    std::array<Voice, kChannels> m_voices;
    std::string m_musicPath;
    /// Music is decoded from these while it plays.
    std::string m_musicBytes;
    std::unique_ptr<Mix_Music, Free> m_music;
};

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() = default;

AudioEngine& AudioEngine::instance()
{
    static auto* audio = new AudioEngine();
    return *audio;
}

void AudioEngine::setOutputEnabled(bool enabled)
{
    m_outputEnabled = enabled;
    if (!enabled)
        m_mixer.reset();
}

bool AudioEngine::hasDevice() const
{
    return m_mixer != nullptr;
}

bool AudioEngine::prepare(const Playback& playback)
{
    if (!FileSystem::instance().exists(playback.path, kAskedBy)) {
        MissingResources::report("sound", playback.path);
        return false;
    }
    if (m_outputEnabled && !m_mixer) {
        m_mixer = Mixer::open();
        // After a failure output stays off, so that not every sound tries the device again;
        // `setOutputEnabled(true)` allows another attempt.
        m_outputEnabled = hasDevice();
        if (!m_mixer)
            log("playing without sound: %s", SDL_GetError());
    }
    if (m_observer)
        m_observer(playback);
    return true;
}

void AudioEngine::playMusic(const std::string& path, bool loop)
{
    // The data is kept, so starting the same piece again needs no loading.
    stopMusic(false);
    if (!prepare({path, loop, true}))
        return;
    m_currentMusic = path;
    // `prepare` may just have opened the device, which does not know the volume yet.
    setMusicVolume(m_musicVolume);
    if (m_mixer)
        m_mixer->playMusic(path, loop);
}

void AudioEngine::stopMusic(bool releaseData)
{
    m_currentMusic.clear();
    m_musicPaused = false;
    if (!m_mixer)
        return;
    Mix_HaltMusic();
    if (releaseData)
        m_mixer->releaseMusic();
}

void AudioEngine::pauseMusic()
{
    m_musicPaused = true;
    if (m_mixer)
        Mix_PauseMusic();
}

void AudioEngine::resumeMusic()
{
    m_musicPaused = false;
    if (m_mixer)
        Mix_ResumeMusic();
}

void AudioEngine::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_mixer)
        Mix_VolumeMusic(toMixerVolume(m_musicVolume));
}

AudioEngine::EffectId AudioEngine::playEffect(const std::string& path, bool loop, float pan, float gain)
{
    const Playback playback{path, loop, false};
    if (!prepare(playback))
        return kNoEffect;
    ++m_lastEffect;
    if (m_mixer)
        m_mixer->playEffect(m_lastEffect, playback, pan, gain, m_effectsVolume);
    return m_lastEffect;
}

bool AudioEngine::isEffectPlaying(EffectId effect) const
{
    return m_mixer && m_mixer->channelOf(effect) >= 0;
}

void AudioEngine::stopEffect(EffectId effect)
{
    // An effect that is over gives -1, which must not reach `Mix_HaltChannel`: it would stop every
    // channel.
    if (const int channel = m_mixer ? m_mixer->channelOf(effect) : -1; channel >= 0)
        Mix_HaltChannel(channel);
}

void AudioEngine::stopAllEffects()
{
    if (m_mixer)
        Mix_HaltChannel(kAllChannels);
}

void AudioEngine::pauseAllEffects()
{
    if (m_mixer)
        Mix_Pause(kAllChannels);
}

void AudioEngine::resumeAllEffects()
{
    if (m_mixer)
        Mix_Resume(kAllChannels);
}

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_mixer)
        m_mixer->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::shutDown()
{
    // `m_outputEnabled` is left as it is, so if output was on, the next sound opens the device
    // again.
    stopMusic(true);
    m_mixer.reset();
}

} // namespace engine
