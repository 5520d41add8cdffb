#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// One row of the sound list.
struct AudioInfo {
    uint16_t id = 0;
    /// For an effect, the least milliseconds between two plays; for music, its length in seconds.
    uint16_t timeGap = 0;
    bool loop = false;
    std::vector<std::string> fileNames;
};

/// Plays music and effects by their ids in the sound list, and holds the player's two on/off switches.
class AudioManager {
public:
    /// Results of `PlayEffect` that are no handle.
    static constexpr int kNotPlayed = -1;
    static constexpr int kHeldBack = 0;

    static AudioManager* singleton();
    static void destroyInstance();

    /// Reads the sound list; rows that are known already stay as they are.
    bool Init();

    /// Plays one of the sound's files, picked at random, and gives its handle.
    int PlayEffect(uint16_t id, bool loop = false);
    /// Plays a file even while effects are off.
    int PlayEffect(const char* path, bool loop = false);
    void StopEffect(unsigned handle);
    void StopAllEffectAudio();

    /// Gives the sound's time gap, or 0 if nothing was started. Never picks the same file twice running.
    int PlayBackground(uint16_t id, bool loop = true);
    /// The music last asked for, even while music is off; 0 for none.
    uint16_t getCurrentMusicId() const { return m_currentMusicId; }
    void PauseBackgroundMusic();
    void ResumeBackground();
    void StopAllBackgroundAudio();

    bool isMusicOn() const { return m_musicOn; }
    /// Switching on restarts, looping, the music that was last asked for.
    void SetPlayBackgroundAudio(bool on);
    bool isEffectOn() const { return m_effectsOn; }
    void SetPlayEffectAudion(bool on);

    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

    void unloadAllAudio();

private:
    AudioManager() = default;
    ~AudioManager();

    const AudioInfo* findSound(uint16_t id) const;
    bool passesTimeGap(const AudioInfo& sound);
    size_t pickMusicFile(size_t fileCount);

    static AudioManager* m_pThis;

    std::map<uint16_t, AudioInfo> m_sounds;
    std::map<uint16_t, int64_t> m_lastEffectMillis;
    std::string m_basePath;
    std::optional<size_t> m_lastMusicPick;
    uint16_t m_currentMusicId = 0;
    bool m_musicOn = true;
    bool m_effectsOn = true;
};
