/*
 * Fills the addresses and identity values from a version file, read on construction, and from a
 * language file, read by `init` and again by `checkAndLoadFile` once the chosen language differs
 * from the loaded one. Both reads write into the same members, so an address that a new file lacks
 * stays at its earlier value, while the task links are replaced as a whole. The device's language
 * supplies a game id alone, kept apart from the chosen language's.
 */
#include "config/settings/CUrlConfig.h"

#include "base/OperatorSettings.h"
#include "config/TableReader.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

constexpr const char* VERSON_PATH = "resource/local/verson.xml";
constexpr int kMainlandChinaArea = 1;

std::string urlFilePath(const LanguageData& language)
{
    return "resource/local/url_android/url_" + language.name + ".xml";
}

} // namespace

void CUrlConfig::init()
{
    loadConfig();
    loadLocalLanguageConfig();
}

void CUrlConfig::loadVersonConfig()
{
    const TableFile file(VERSON_PATH);
    file.root().read("version", m_gameInfo.version);
    m_gameInfo.area = file.root().integer("Area");
}

void CUrlConfig::loadConfig()
{
    // Recorded before the early returns, so a language without an entry or a readable file is not
    // tried again by `checkAndLoadFile` until the choice changes.
    m_loadedLanguage = TextConfigManager::singleton()->chosenLanguage;
    const LanguageData* language = CLanguageConfig::singleton()->getLanguageInfo(m_loadedLanguage);
    if (!language) {
        return;
    }
    const TableFile file(urlFilePath(*language));
    const TableRow root = file.root();
    if (!root) {
        return;
    }
    readSettings(root.child("setting"));
    readAddresses(root.child("url"));
    // Cleared only once the file has a root, so a failed load keeps the earlier links. Without the
    // clearing, names that the new file lacks would still lead to the previous language's pages.
    m_taskLinks.clear();
    for (const auto& [name, link] : root.child("quest").attributes()) {
        m_taskLinks[name] = link;
    }
}

void CUrlConfig::readSettings(TableRow row)
{
    // The number is touched only when the text was read, so the two forms of the id change
    // together.
    if (row.read("GameID", m_gameInfo.gameIdText)) {
        m_gameInfo.gameId = row.integer("GameID");
    }
    row.read("SecretKey", m_gameInfo.secretKey);
    if (row.has("JOVIDC")) {
        m_jovidcType = row.integer("JOVIDC");
    }
}

void CUrlConfig::readAddresses(TableRow row)
{
    row.read("PrivacyPolicyUrl", m_privacyPolicyUrl);
    row.read("ForumUrl", m_forumUrl);
    row.read("LcUrl", m_lcUrl);
    row.read("TermsServiceUrl", m_termsServiceUrl);
    row.read("BattleFilePull", m_battleFileUrl);
    row.read("FackBookUrl", m_faceBookUrl);
    row.read("PayLivechatSupport", m_paySupportUrl);
    row.read("CouplebackUrl", m_couplebackUrl);
    row.read("AnnounceUrl", m_announceUrl);
    row.read("ActivityUrl", m_activityUrl);
    row.read("UpdateUrl", m_updateUrl);
    row.read("MaintainUrl", m_maintenanceUrl);
    row.read("ProductUrlUrl", m_productUrl);
    row.read("HelpUrl", m_helpUrl);
    row.read("BillboardUrl", m_billboardUrl);
}

void CUrlConfig::loadLocalLanguageConfig()
{
    const E_LANGUAGE_TYPE deviceLanguage = TextConfigManager::singleton()->deviceLanguage;
    if (const LanguageData* language = CLanguageConfig::singleton()->getLanguageInfo(deviceLanguage)) {
        const TableFile file(urlFilePath(*language));
        file.root().child("setting").read("GameID", m_localGameInfo.gameIdText);
    }
}

void CUrlConfig::checkAndLoadFile()
{
    if (TextConfigManager::singleton()->chosenLanguage != m_loadedLanguage) {
        loadConfig();
    }
}

bool CUrlConfig::isGameVersonInChina() const
{
    return m_gameInfo.area == kMainlandChinaArea;
}

// The pointer leads into the stored link, so it must not be kept across a `loadConfig`, which
// clears the map.
const char* CUrlConfig::getTaskUrl(const char* name) const
{
    const std::string* link = name ? findRow(m_taskLinks, name) : nullptr;
    return link ? link->c_str() : nullptr;
}

std::string CUrlConfig::getLoginCollect()
{
    return OperatorSettings::singleton().get("statistics_url");
}

void CUrlConfig::setUpdateVersonUrl(const char* url)
{
    // A std::string cannot be assigned from a null pointer; null leaves the earlier address in
    // place.
    if (url) {
        m_updateVersonUrl = url;
    }
}

void CUrlConfig::setTranslationUrl(const char* url)
{
    if (url) {
        m_translationUrl = url;
    }
}
