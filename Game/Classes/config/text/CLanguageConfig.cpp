/*
 * Loads the shipped languages, keeps the default row apart from them and finds a row by language
 * or by flag. The translation service's codes stand in a fixed array instead, so they need no
 * loaded table.
 */
#include "config/text/CLanguageConfig.h"

#include "config/TableReader.h"

#include <iterator>

namespace {

/// Indexed by language number.
constexpr const char* kTranslationCodes[] = {
    "en", "en", "zh-CN", "zh-TW", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu", "pt", "ar", "no", "pl",
    "tr", "uk", "ro",    "bg",    "cs", "da", "el", "fi", "sk", "sv", "vi", "th", "ca", "iw", "id", "ms", "fa",
};
// Ties the number of codes to the last language, Persian. The order is not checked, so each code
// has to stand at its language's number.
static_assert(std::size(kTranslationCodes) == static_cast<size_t>(E_LANGUAGE_TYPE::Persian) + 1);

} // namespace

void CLanguageConfig::Initialize()
{
    const TableFile file("resource/local/language.xml");
    for (const TableRow row : file.rows()) {
        const LanguageData language{
            .key = row.get<E_LANGUAGE_TYPE>("key"),
            .name = row.text("name"),
            .flag = row.text("flag"),
            .icon = row.text("icon"),
            .big_icon = row.text("big_icon"),
        };
        // The default row's flag is stored too, so a search by that flag ends at m_default.
        m_keysByFlag[language.flag] = language.key;
        if (language.key == E_LANGUAGE_TYPE::NotChosen) {
            m_default = language;
        } else {
            m_languages.try_emplace(language.key, language);
        }
    }
}

const LanguageData* CLanguageConfig::getLanguageInfo(E_LANGUAGE_TYPE language) const
{
    return language == E_LANGUAGE_TYPE::NotChosen ? &m_default : findRow(m_languages, language);
}

const LanguageData* CLanguageConfig::getLanguageInfo(const std::string& flag) const
{
    const E_LANGUAGE_TYPE* key = findRow(m_keysByFlag, flag);
    return key ? getLanguageInfo(*key) : nullptr;
}

bool CLanguageConfig::getLangueString(E_LANGUAGE_TYPE language, std::string& out)
{
    const auto index = static_cast<size_t>(language);
    // The cast turns a negative number into a huge index, so one test covers both ends; on failure
    // out stays as it was.
    if (index >= std::size(kTranslationCodes)) {
        return false;
    }
    out = kTranslationCodes[index];
    return true;
}
