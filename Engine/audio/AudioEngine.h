#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Plays one piece of music and any number of effects. Without a sound device, or until output is enabled, it is
/// silent but behaves the same. Paths are asset paths; volumes run from 0 to 1.
class AudioEngine {
public:
    using EffectId = unsigned;
    static constexpr EffectId kNoEffect = 0;

    struct Playback {
        std::string path;
        bool loop = false;
        bool isMusic = false;
    };

    static AudioEngine& instance();

    /// The device is opened by the first sound after this.
    void setOutputEnabled(bool enabled);
    bool hasDevice() const;
    /// Tells `observer` of every sound that is started.
    void setObserver(std::function<void(const Playback&)> observer) { m_observer = std::move(observer); }

    void playMusic(const std::string& path, bool loop);
    void stopMusic(bool releaseData);
    void pauseMusic();
    void resumeMusic();
    /// The path of the music that was started and not stopped since, or empty.
    const std::string& getCurrentMusic() const { return m_currentMusic; }
    bool isMusicPaused() const { return m_musicPaused; }
    float getMusicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);

    /// `kNoEffect` if the file is missing. `pan` runs from -1 (left) to 1.
    EffectId playEffect(const std::string& path, bool loop, float pan = 0, float gain = 1);
    /// Always false without a device.
    bool isEffectPlaying(EffectId effect) const;
    void stopEffect(EffectId effect);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    /// Stops everything, frees the loaded sounds and closes the device. The volumes stay, and it may be used again.
    void shutDown();

private:
    class Mixer;

    AudioEngine();
    ~AudioEngine();

    /// False, with a report, if the file is missing.
    bool prepare(const Playback& playback);

    std::unique_ptr<Mixer> m_mixer;
    std::function<void(const Playback&)> m_observer;
    std::string m_currentMusic;
    EffectId m_lastEffect = kNoEffect;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    bool m_outputEnabled = false;
    bool m_musicPaused = false;
};

} // namespace engine
