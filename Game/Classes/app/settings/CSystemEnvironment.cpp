/*
 * Keeps the device's settings, runs keyed work on the main thread and maintains the network-error
 * log. Much of the state lives elsewhere: the languages in TextConfigManager, the sound in
 * AudioManager and the borrowed keys with other classes. Reading the file therefore pushes values
 * out, and saving collects them again. Call init before anything saves: it supplies the getter,
 * without which the borrowed keys are written empty.
 */
#include "app/settings/CSystemEnvironment.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "Engine/platform/Device.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scheduler.h"
#include "app/audio/AudioManager.h"
#include "app/host/DeviceID.h"
#include "base/OperatorSettings.h"
#include "base/Saturate.h"
#include "base/Tinyxml_loader.h"
#include "config/settings/CClientGameInitConfig.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"

#include <tinyxml.h>

#include <ctime>

using engine::FileSystem;

namespace {

using Language = E_LANGUAGE_TYPE;

// The file holds volumes as whole numbers: 0.5 is written as 50 and read back as 0.5.
constexpr float kVolumeScale = 100;
// Values that other classes own but this file stores; reading and saving both walk this list.
constexpr const char* kBorrowedKeys[] = {"ServerID", "AutoRecruit", "GoogleStarShow"};

/// By ISO 639 code, as the host reports them.
constexpr std::pair<std::string_view, Language> kLanguages[] = {
    {"fr", Language::French},     {"it", Language::Italian},    {"de", Language::German},
    {"es", Language::Spanish},    {"nl", Language::Dutch},      {"ru", Language::Russian},
    {"ko", Language::Korean},     {"ja", Language::Japanese},   {"hu", Language::Hungarian},
    {"pt", Language::Portuguese}, {"ar", Language::Arabic},     {"nb", Language::Norwegian},
    {"pl", Language::Polish},     {"tr", Language::Turkish},    {"uk", Language::Ukrainian},
    {"ro", Language::Romanian},   {"bg", Language::Bulgarian},  {"cs", Language::Czech},
    {"da", Language::Danish},     {"el", Language::Greek},      {"fi", Language::Finnish},
    {"sk", Language::Slovak},     {"sv", Language::Swedish},    {"vi", Language::Vietnamese},
    {"th", Language::Thai},       {"ca", Language::Catalan},    {"iw", Language::Hebrew},
    {"id", Language::Indonesian}, {"in", Language::Indonesian}, {"ms", Language::Malay},
    {"fa", Language::Persian},
};

std::string settingsPath()
{
    return FileSystem::instance().writableDir() + "user.tmp";
}

// A load through here passes a setter that does nothing, so the owners of the borrowed keys keep
// their present values. The path is given as a function, so the writable folder is not asked for
// during static initialization.
const engine::ContentLoaders::Registration deviceSettings({
    .name = "the device's settings",
    .file = settingsPath,
    .load = [] { CSystemEnvironment::singleton()->openLacolFile([](const std::string&, const std::string&) {}); },
});

// Keeps a missing attribute apart from a stored 0, so that callers can leave the present setting
// alone.
std::optional<int> intAttribute(const TiXmlElement& element, const char* name)
{
    const char* const text = element.Attribute(name);
    return text != nullptr ? std::optional(SSString::toInteger(text)) : std::nullopt;
}

void readAudioSettings(const TiXmlElement& settings)
{
    AudioManager* const audio = AudioManager::singleton();
    // The file stores the switches inverted: 1 silences, 0 plays.
    if (const auto off = intAttribute(settings, "CloseSound"))
        audio->SetPlayBackgroundAudio(*off < 1);
    if (const auto off = intAttribute(settings, "CloseEffectSound"))
        audio->SetPlayEffectAudion(*off < 1);
    if (const auto volume = intAttribute(settings, "EffectVolume"))
        audio->setEffectsVolume(static_cast<float>(*volume) / kVolumeScale);
    if (const auto volume = intAttribute(settings, "MusicVolume"))
        audio->setBackgroundMusicVolume(static_cast<float>(*volume) / kVolumeScale);
}

void writeAudioSettings(TiXmlElement& settings)
{
    AudioManager* const audio = AudioManager::singleton();
    settings.SetAttribute("CloseSound", audio->isMusicOn() ? 0 : 1);
    settings.SetAttribute("CloseEffectSound", audio->isEffectOn() ? 0 : 1);
    settings.SetAttribute("EffectVolume", saturate(audio->getEffectsVolume() * kVolumeScale));
    settings.SetAttribute("MusicVolume", saturate(audio->getBackgroundMusicVolume() * kVolumeScale));
}

std::string logTimeStamp()
{
    const auto now = static_cast<time_t>(engine::Clock::calendarSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // strftime returns the number of characters written, which becomes the length of the string.
    return {text, std::strftime(text, sizeof text, "time:%Y_%m_%d_%H_%M_%S", &local)};
}

} // namespace

int Version_StrToInt(const char* version)
{
    std::vector<int> parts;
    SSString(version).splitTo(parts, '.');
    // Missing parts count as 0 and those after the third are dropped.
    parts.resize(3);
    // Pads a part to three decimal places. "1.2.3" gives 1,200,300; "1.10.3" and "1.1.3" both give
    // 1,100,300, since 10 and 1 both become 100.
    const auto threePlaces = [](int64_t part) { return part <= 9 ? part * 100 : part <= 99 ? part * 10 : part; };
    return static_cast<int>(int64_t{parts[0]} * 1'000'000 + threePlaces(parts[1]) * 1000 + threePlaces(parts[2]));
}

CSystemEnvironment* CSystemEnvironment::singleton()
{
    // Never deleted, so work posted by postCallOnce can hold the pointer until the process ends.
    static auto* const environment = new CSystemEnvironment;
    return environment;
}

void CSystemEnvironment::init(const ValueSetter& setter, ValueGetter getter)
{
    m_getValue = std::move(getter);
    openLacolFile(setter);
    // Must precede the test below, which falls back on this language when the file gave no choice.
    TextConfigManager::singleton()->deviceLanguage = getlocalLanguageFormSystem();
    if (getCurLanguage() == Language::NotChosen)
        setCurLanguage(getLocalLanguage());
    // Comes last, so it covers a language from the file as well as a detected one.
    checkLanguage();
}

bool CSystemEnvironment::openLacolFile(const ValueSetter& setter)
{
    const auto document = Tinyxml_loader::loadOwnFile(settingsPath());
    if (!document || document->Error() || document->RootElement() == nullptr)
        return false;
    const TiXmlElement& settings = *document->RootElement();

    // Unlike the sound and particle settings, a missing language is not left alone: it becomes the
    // enum's value 0.
    setCurLanguage(static_cast<Language>(intAttribute(settings, "Language").value_or(0)));
    readAudioSettings(settings);
    if (const auto enabled = intAttribute(settings, "ParticleEnabled"))
        switchParticleSyetem(*enabled > 0);
    for (const char* const key : kBorrowedKeys) {
        if (const char* const value = settings.Attribute(key); value != nullptr && setter)
            setter(key, value);
    }
    // QueryFloatAttribute leaves its target untouched when the attribute is absent. Without this
    // reset, a file that has no zoom would keep the previous one.
    m_mapZoom = kNoZoom;
    settings.QueryFloatAttribute("RurerevMapZoom", &m_mapZoom);
    return true;
}

void CSystemEnvironment::saveLocalFile() const
{
    // The document is built from nothing, so a setting that is not written here is lost from the
    // file.
    const auto document = Tinyxml_loader::newDocument("List");
    TiXmlElement& settings = *document->RootElement();
    settings.SetAttribute("Language", static_cast<int>(getCurLanguage()));
    writeAudioSettings(settings);
    settings.SetAttribute("ParticleEnabled", m_particlesEnabled ? 1 : 0);
    for (const char* const key : kBorrowedKeys)
        settings.SetAttribute(key, m_getValue ? m_getValue(key).c_str() : "");
    // Left out when there is no zoom, so that the next read ends at kNoZoom again.
    if (m_mapZoom > 0)
        settings.SetDoubleAttribute("RurerevMapZoom", m_mapZoom);
    Tinyxml_loader::save(*document, settingsPath());
}

Language CSystemEnvironment::getCurLanguage() const
{
    return TextConfigManager::singleton()->chosenLanguage;
}

void CSystemEnvironment::setCurLanguage(Language language)
{
    TextConfigManager::singleton()->chosenLanguage = language;
}

Language CSystemEnvironment::getLocalLanguage() const
{
    return TextConfigManager::singleton()->deviceLanguage;
}

Language CSystemEnvironment::getlocalLanguageFormSystem() const
{
    if (CUrlConfig::singleton()->isGameVersonInChina())
        return Language::SimplifiedChinese;
    const std::string code = engine::Device::getLocale().language;
    // The language code alone does not tell the two scripts apart, so the country decides: "CN"
    // gives Simplified, any other answer Traditional.
    if (code == "zh")
        return SSString(DeviceID::getCountry()) == "CN" ? Language::SimplifiedChinese : Language::TraditionalChinese;
    for (const auto& [knownCode, language] : kLanguages) {
        if (code == knownCode)
            return language;
    }
    // Reached by "en" too, which has no row in the table.
    return Language::English;
}

void CSystemEnvironment::checkLanguage()
{
    // A language needs both a row in the configuration and its text file; lacking either, it gives
    // way to English.
    const LanguageData* const row = CLanguageConfig::singleton()->getLanguageInfo(getCurLanguage());
    if (row != nullptr && holdsTextsOf(*row))
        return;
    engine::log("CSystemEnvironment: error");
    setCurLanguage(Language::English);
}

bool CSystemEnvironment::holdsTextsOf(const LanguageData& language)
{
    return FileSystem::instance().exists(TextConfigManager::getTextFilePath() + language.flag + ".xml");
}

bool CSystemEnvironment::isEnglishVerson() const
{
    return getCurLanguage() == Language::NotChosen || getCurLanguage() == Language::English;
}

void CSystemEnvironment::switchParticleSyetem(bool enabled)
{
    m_particlesEnabled = enabled;
    engine::ParticleSystem::setParticlesEnabled(enabled);
}

void CSystemEnvironment::setRurerevMapZoom(float zoom)
{
    m_mapZoom = zoom;
    saveLocalFile();
}

const std::string& CSystemEnvironment::getDeviceID()
{
    // An empty answer is not kept as final: the next call asks again.
    if (m_deviceId.empty())
        m_deviceId = SSString(DeviceID::getDeviceID()).AsStdString();
    return m_deviceId;
}

// Changes memory only: the settings file stays as it is until the next save, and the sound and
// particle settings keep their values.
void CSystemEnvironment::forgetDevice()
{
    DeviceID::forgetAnswers();
    m_deviceId.clear();
    m_isPad.reset();
    m_mapZoom = kNoZoom;
    setCurLanguage(Language::NotChosen);
}

bool CSystemEnvironment::isPadDevice() const
{
    if (!m_isPad) {
        const engine::Size frame = engine::Director::instance().getFrameSize();
        // Width over height, so a squarer portrait screen scores higher: 768 by 1024 gives 0.75,
        // 540 by 960 gives 0.5625. The result is kept until forgetDevice.
        m_isPad = frame.width / frame.height >= CClientGameInitConfig::singleton()->padRatio;
    }
    return *m_isPad;
}

void CSystemEnvironment::postCallOnce(std::function<void(float)> work, const std::string& key)
{
    // The guard lives only as long as this if statement, so the lock is free again before the
    // scheduler is called.
    if (const std::lock_guard guard(m_postLock); !m_pendingKeys.insert(key).second)
        return;
    engine::Scheduler::instance().performOnMainThread([this, key, work = std::move(work)] {
        {
            const std::lock_guard guard(m_postLock);
            // The key goes before the work runs, so the work may post itself again under the same
            // key. The inner block has released the lock by then; holding it would deadlock such a
            // post, as std::mutex is not recursive.
            m_pendingKeys.erase(key);
        }
        work(engine::Director::instance().getDeltaTime());
    });
}

void CSystemEnvironment::saveNetError(const char* ip, int port, int error, int type, int step) const
{
    const SSString line = SSString("ip:{1}, port:{2}, error:{3}, type:{4} ,step:{5}")
                              .format(engine::loggable(ip != nullptr ? ip : ""), port, error, type, step);
    const std::string path = getNetLogPath();
    // Rewrites the whole file with the new line on top. The old text is read while the arguments
    // are evaluated, before the write replaces it; 9 old lines and the new one make 10.
    FileSystem::write(path, line.AsStdString() + ", " + logTimeStamp() + "\r\n" +
                                getFileContext(path.c_str(), kNetLogLines - 1));
}

std::string CSystemEnvironment::getNetLogPath() const
{
    return OperatorSettings::singleton().externalStorageDir() + "sdcard/rurerev.txt";
}

std::string CSystemEnvironment::getFileContext(const char* path, int lines)
{
    const std::string text = path != nullptr ? FileSystem::readFile(path).value_or("") : "";
    size_t end = 0;
    for (; lines > 0 && end < text.size(); --lines)
        end = std::min(text.find('\n', end), text.size()) + 1;
    return text.substr(0, end);
}
