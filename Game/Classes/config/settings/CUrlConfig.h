#pragma once

#include "config/Table.h"
#include "config/enums/LanguageType.h"

#include <string>
#include <unordered_map>

class TableRow;

/// The game's web addresses and its identity at the account service, which differ by language.
class CUrlConfig : public Table<CUrlConfig> {
public:
    struct GameInfo {
        int area = 0;
        int gameId = 0;
        std::string gameIdText;
        std::string version;
        /// Goes to the host's account service and nowhere else: never log or show it.
        std::string secretKey;
    };

    /// Reads the version file only; the addresses wait for `init`, when the language is known.
    CUrlConfig() { loadVersonConfig(); }

    void init();
    /// Reads the chosen language's file. What that file leaves out keeps its value.
    void loadConfig();
    /// Reads the game id of the device's language.
    void loadLocalLanguageConfig();
    /// Reloads when the chosen language has changed.
    void checkAndLoadFile();

    const GameInfo& getGameInfo() const { return m_gameInfo; }
    /// Holds the game id text only.
    const GameInfo& getLocalGameInfo() const { return m_localGameInfo; }
    /// The account service's data-centre type.
    int getJovidcType() const { return m_jovidcType; }
    bool isGameVersonInChina() const;

    const std::string& getPrivacyPolicyUrl() const { return m_privacyPolicyUrl; }
    const std::string& getForumUrl() const { return m_forumUrl; }
    /// Live-chat support.
    const std::string& getLcUrl() const { return m_lcUrl; }
    const std::string& getTermsServiceUrl() const { return m_termsServiceUrl; }
    /// Where replays and other players' hero data are downloaded from.
    const std::string& getBattleFileUrl() const { return m_battleFileUrl; }
    const std::string& getFaceBookUrl() const { return m_faceBookUrl; }
    const std::string& getPaySupportUrl() const { return m_paySupportUrl; }
    /// The player-feedback page.
    const std::string& getCouplebackUrl() const { return m_couplebackUrl; }
    const std::string& getAnnounceUrl() const { return m_announceUrl; }
    const std::string& getActivityUrl() const { return m_activityUrl; }
    const std::string& getUpdateUrl() const { return m_updateUrl; }
    const std::string& getMaintenanceUrl() const { return m_maintenanceUrl; }
    const std::string& getProductUrl() const { return m_productUrl; }
    const std::string& getHelpUrl() const { return m_helpUrl; }
    const std::string& getBillboardUrl() const { return m_billboardUrl; }
    /// Null for an unknown name.
    const char* getTaskUrl(const char* name) const;
    /// The base address of the client statistics service.
    static std::string getLoginCollect();

    // The server configuration supplies these two; a null text is ignored.
    void setUpdateVersonUrl(const char* url);
    const std::string& getUpdateVersonUrl() const { return m_updateVersonUrl; }
    void setTranslationUrl(const char* url);
    const std::string& getTranslationUrl() const { return m_translationUrl; }

private:
    void loadVersonConfig();
    void readSettings(TableRow row);
    void readAddresses(TableRow row);

    GameInfo m_gameInfo;
    GameInfo m_localGameInfo;
    std::string m_privacyPolicyUrl;
    std::string m_forumUrl;
    std::string m_lcUrl;
    std::string m_termsServiceUrl;
    std::string m_battleFileUrl;
    std::string m_faceBookUrl;
    std::string m_paySupportUrl;
    std::string m_couplebackUrl;
    std::string m_announceUrl;
    std::string m_activityUrl;
    std::string m_updateUrl;
    std::string m_maintenanceUrl;
    std::string m_productUrl;
    std::string m_helpUrl;
    std::string m_billboardUrl;
    std::string m_updateVersonUrl;
    std::string m_translationUrl;
    std::unordered_map<std::string, std::string> m_taskLinks;
    E_LANGUAGE_TYPE m_loadedLanguage = E_LANGUAGE_TYPE::NotChosen;
    int m_jovidcType = 0;
};
