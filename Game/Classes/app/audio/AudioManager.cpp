/*
 * Loads the sound list into a table by id and plays effects and music from it through the audio
 * engine. An effect passes the on switch, its time gap and a random choice of file before the
 * engine gets a path. Music remembers the id last asked for, even while switched off, so that
 * switching it on can start it. The engine holds the volumes and the playing sounds; this object
 * holds the switches, the table and the times of past effects.
 */
#include "app/audio/AudioManager.h"

#include "Engine/audio/AudioEngine.h"
#include "Engine/core/Clock.h"
#include "Engine/io/ContentLoaders.h"
#include "base/RunSingletons.h"
#include "base/SSString.h"
#include "base/Tinyxml_loader.h"

#include <tinyxml.h>

#include <cstdlib>

namespace {

constexpr const char* kSoundListPath = "resource/sound/sound.xml";
const engine::ContentLoaders::Registration soundList({
    .name = "the sound list",
    .file = [] { return std::string(kSoundListPath); },
    .load = [] { AudioManager::singleton()->Init(); },
});

engine::AudioEngine& audio()
{
    return engine::AudioEngine::instance();
}

int intAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text ? SSString::toInteger(text) : 0;
}

AudioInfo readSound(const TiXmlElement& element)
{
    AudioInfo sound;
    sound.id = static_cast<uint16_t>(intAttribute(element, "Id"));
    sound.timeGap = static_cast<uint16_t>(intAttribute(element, "TimeGap"));
    sound.loop = intAttribute(element, "Loop") > 0;
    if (const char* names = element.Attribute("Name"))
        SSString::splitTo(names, sound.fileNames, ';');
    // A trailing ';' would otherwise add an empty name that the random choice could pick.
    std::erase(sound.fileNames, "");
    return sound;
}

// The count must be above 0, or the remainder divides by zero; the callers test for an empty list
// first.
size_t randomIndex(size_t count)
{
    return static_cast<size_t>(lrand48()) % count;
}

} // namespace

AudioManager* AudioManager::m_pThis = nullptr;

AudioManager* AudioManager::singleton()
{
    if (!m_pThis) {
        m_pThis = new AudioManager();
        runSingletons::add(&destroyInstance);
    }
    return m_pThis;
}

void AudioManager::destroyInstance()
{
    // The pointer is null before the destructor runs, and a later singleton() builds a new object.
    delete std::exchange(m_pThis, nullptr);
}

AudioManager::~AudioManager()
{
    unloadAllAudio();
}

bool AudioManager::Init()
{
    const auto document = Tinyxml_loader::LoadTiXmlCodument(kSoundListPath, true);
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    // Without a readable list, the sounds and the base path stay as they were.
    if (!root)
        return false;

    if (const char* path = root->Attribute("Path"))
        m_basePath = path;
    for (const TiXmlElement* row = root->FirstChildElement(); row; row = row->NextSiblingElement()) {
        if (!row->Attribute("Id"))
            continue;
        const AudioInfo sound = readSound(*row);
        // The first row with an id wins: a later duplicate, or a second run of Init, does not
        // replace it.
        m_sounds.try_emplace(sound.id, sound);
    }
    return true;
}

const AudioInfo* AudioManager::findSound(uint16_t id) const
{
    const auto found = m_sounds.find(id);
    return found == m_sounds.end() ? nullptr : &found->second;
}

bool AudioManager::passesTimeGap(const AudioInfo& sound)
{
    if (sound.timeGap == 0)
        return true;
    const int64_t now = engine::Clock::monotonicMillis();
    const auto [last, isFirst] = m_lastEffectMillis.try_emplace(sound.id, now);
    // A refused effect leaves the stored time alone, so the gap counts from the last one let
    // through. With a gap of 500, a play at 1,000 refuses one at 1,300 and allows one at 1,500.
    if (!isFirst && now - last->second < sound.timeGap)
        return false;
    last->second = now;
    return true;
}

int AudioManager::PlayEffect(uint16_t id, bool loop)
{
    const AudioInfo* sound = m_effectsOn ? findSound(id) : nullptr;
    if (!sound)
        return kNotPlayed;
    // Has its own result, so a caller can tell an effect held back by its gap from one that is
    // off, unknown or without files.
    if (!passesTimeGap(*sound))
        return kHeldBack;
    if (sound->fileNames.empty())
        return kNotPlayed;
    const std::string& file = sound->fileNames[randomIndex(sound->fileNames.size())];
    return PlayEffect((m_basePath + file).c_str(), loop || sound->loop);
}

int AudioManager::PlayEffect(const char* path, bool loop)
{
    return path ? static_cast<int>(audio().playEffect(path, loop)) : kNotPlayed;
}

void AudioManager::StopEffect(unsigned handle)
{
    audio().stopEffect(handle);
}

void AudioManager::StopAllEffectAudio()
{
    audio().stopAllEffects();
}

size_t AudioManager::pickMusicFile(size_t fileCount)
{
    if (fileCount == 1)
        return 0;
    // Seeds the generator that effects also draw from, with the microseconds within the current
    // second.
    srand48(engine::Clock::calendarMicros() % 1'000'000);
    size_t pick = randomIndex(fileCount);
    // Avoids the same index twice running by moving to the next and wrapping: with 3 files, a
    // repeated 2 becomes 0. The last pick is shared by all music ids, not kept for each.
    if (pick == m_lastMusicPick)
        pick = (pick + 1) % fileCount;
    m_lastMusicPick = pick;
    return pick;
}

int AudioManager::PlayBackground(uint16_t id, bool loop)
{
    StopAllBackgroundAudio();
    // Stored before the switch is tested, so music asked for while off starts once
    // SetPlayBackgroundAudio turns it on.
    m_currentMusicId = id;
    const AudioInfo* sound = m_musicOn ? findSound(id) : nullptr;
    if (!sound || sound->fileNames.empty())
        return 0;
    audio().playMusic(m_basePath + sound->fileNames[pickMusicFile(sound->fileNames.size())], loop);
    // For music the gap holds nothing back; it is handed to the caller, and 0 is returned when
    // nothing was started.
    return sound->timeGap;
}

void AudioManager::PauseBackgroundMusic()
{
    audio().pauseMusic();
}

void AudioManager::ResumeBackground()
{
    audio().resumeMusic();
}

void AudioManager::StopAllBackgroundAudio()
{
    audio().stopMusic(true);
}

void AudioManager::SetPlayBackgroundAudio(bool on)
{
    m_musicOn = on;
    // An id of 0 means that no music has been asked for.
    if (m_currentMusicId == 0)
        return;
    if (on)
        PlayBackground(m_currentMusicId, true);
    else
        audio().stopMusic(false);
}

void AudioManager::SetPlayEffectAudion(bool on)
{
    m_effectsOn = on;
    // Stops what is sounding now, since the switch itself only holds back later effects played by
    // id.
    if (!on)
        StopAllEffectAudio();
}

float AudioManager::getBackgroundMusicVolume() const
{
    return audio().getMusicVolume();
}

void AudioManager::setBackgroundMusicVolume(float volume)
{
    audio().setMusicVolume(volume);
}

float AudioManager::getEffectsVolume() const
{
    return audio().getEffectsVolume();
}

void AudioManager::setEffectsVolume(float volume)
{
    audio().setEffectsVolume(volume);
}

void AudioManager::unloadAllAudio()
{
    // Shuts down the engine itself, not only this object's sounds; the destructor comes through
    // here too.
    audio().shutDown();
}
