#pragma once

#include "config/Table.h"
#include "config/enums/LanguageType.h"

#include <map>
#include <string>
#include <unordered_map>

struct LanguageData {
    E_LANGUAGE_TYPE key = E_LANGUAGE_TYPE::NotChosen;
    /// Stands in the names of the language's files, and is the text id of its display name.
    std::string name;
    std::string flag;
    std::string icon;
    std::string big_icon;
};

/// The languages that the game ships in.
class CLanguageConfig : public Table<CLanguageConfig> {
public:
    CLanguageConfig() { Initialize(); }

    /// The default row for `NotChosen`; null for a language that is not shipped.
    const LanguageData* getLanguageInfo(E_LANGUAGE_TYPE language) const;
    const LanguageData* getLanguageInfo(const std::string& flag) const;
    /// Every row but the default one.
    const std::map<E_LANGUAGE_TYPE, LanguageData>& getAllData() const { return m_languages; }

    /// The code by which the translation service knows a language, shipped or not.
    static bool getLangueString(E_LANGUAGE_TYPE language, std::string& out);

private:
    void Initialize();

    std::map<E_LANGUAGE_TYPE, LanguageData> m_languages;
    LanguageData m_default;
    std::unordered_map<std::string, E_LANGUAGE_TYPE> m_keysByFlag;
};
