#pragma once

#include "config/enums/LanguageType.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>

struct LanguageData;

/// "1.2.3" as a number that compares with others. Parts weigh like decimal fractions, so 1.10 equals 1.1 and is
/// less than 1.9; published server lists rely on that.
int Version_StrToInt(const char* version);

/// What belongs to the device rather than to a player: its settings file, its language and the network-error log.
class CSystemEnvironment {
public:
    /// These reach the settings that other classes hold: "ServerID", "AutoRecruit" and "GoogleStarShow".
    using ValueSetter = std::function<void(const std::string& key, const std::string& value)>;
    using ValueGetter = std::function<std::string(const std::string& key)>;

    static CSystemEnvironment* singleton();

    /// Reads the settings file and settles on a language.
    void init(const ValueSetter& setter, ValueGetter getter);
    /// False, with nothing changed, when the file is missing or broken.
    bool openLacolFile(const ValueSetter& setter);
    void saveLocalFile() const;

    E_LANGUAGE_TYPE getCurLanguage() const;
    void setCurLanguage(E_LANGUAGE_TYPE language);
    /// The device's own language, as detected at launch.
    E_LANGUAGE_TYPE getLocalLanguage() const;
    E_LANGUAGE_TYPE getlocalLanguageFormSystem() const;
    /// Falls back to English when the current language has no text table.
    void checkLanguage();
    /// Whether the content holds the game's text table of the language, so that choosing it changes the texts.
    static bool holdsTextsOf(const LanguageData& language);
    bool isEnglishVerson() const;

    void switchParticleSyetem(bool enabled);
    bool isOpenParticleSyetem() const { return m_particlesEnabled; }
    /// Negative when none is saved.
    float getRurerevMapZoom() const { return m_mapZoom; }
    /// Saves the settings file at once.
    void setRurerevMapZoom(float zoom);

    const std::string& getDeviceID();
    bool isPadDevice() const;
    /// The id and the shape of the device are asked for again, and what its settings file gave (the language, the
    /// world map's zoom) goes until a file is read, as for a host that stands for another device.
    void forgetDevice();
    /// Whether this build asks the player to type an account id.
    bool isLoginVerson() const { return false; }
    /// The login server that is dialled when there is no server list.
    const char* getLoginSrvIP() const { return ""; }
    uint16_t getLoginSrvPort() const { return kDefaultLoginPort; }
    static constexpr uint16_t kDefaultLoginPort = 5999;

    /// Runs `work` on the main thread in the next frame, unless work of that key is pending already.
    /// Any thread may call this.
    void postCallOnce(std::function<void(float)> work, const std::string& key);

    /// Adds a line to the top of the network-error log, which keeps the latest kNetLogLines.
    void saveNetError(const char* ip, int port, int error, int type, int step) const;
    std::string getNetLogPath() const;
    /// A file's first lines with their line ends; empty when it cannot be read.
    static std::string getFileContext(const char* path, int lines);
    static constexpr int kNetLogLines = 10;

private:
    static constexpr float kNoZoom = -1;

    ValueGetter m_getValue;
    std::string m_deviceId;
    bool m_particlesEnabled = false;
    float m_mapZoom = kNoZoom;
    mutable std::optional<bool> m_isPad;

    std::mutex m_postLock;
    std::set<std::string> m_pendingKeys;
};
