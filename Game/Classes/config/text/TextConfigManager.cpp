/*
 * Fills one table of texts by id from XML files and answers look-ups from it. Construction
 * registers the table as the text source for formatting and loads the login texts. initFromFile
 * turns a language and a file kind into paths, empties the table when the language differs, and
 * hands the paths to loadConfigFile, which parses the rows and then refreshes the time units.
 * Look-ups pass through tryGetConfig, and getConfig adds a shared fallback entry for a miss. The
 * placeholder handlers edit a string in place and are found by their token.
 */
#include "config/text/TextConfigManager.h"

#include "Engine/core/MissingResources.h"
#include "base/Formatting.h"
#include "base/Logging.h"
#include "config/HexColor.h"
#include "config/TableReader.h"
#include "config/text/CLanguageConfig.h"

#include <cstring>

namespace {

constexpr const char* kFontFolder = "resource/ui/font/";
constexpr const char* kDefaultFont = "resource/ui/font/DroidSansFallback.ttf";
constexpr const char* kEmojiTextFile = "resource/xml/emoji.xml";
constexpr const char* kTipsGroupType = "lh";

/// The character that a backslash followed by `code` stands for; 0 when that is no escape.
char escapedCharacter(char code)
{
    switch (code) {
    case '\\':
        return '\\';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return 0;
    }
}

// Turns the two characters backslash and n into one line break, and so on for the other escapes.
// An unknown escape such as "\q" stays as written, and so does a backslash at the very end, where
// text[1] is the terminating zero.
SSString unescape(const char* text)
{
    if (!text || !std::strchr(text, '\\')) {
        return SSString(text);
    }
    std::string plain;
    for (; *text; ++text) {
        if (const char escaped = *text == '\\' ? escapedCharacter(text[1]) : 0) {
            plain += escaped;
            ++text;
        } else {
            plain += *text;
        }
    }
    return SSString(plain);
}

// Leaves `out` untouched and returns false when the attribute is missing or empty, so callers set
// their default first.
bool readColor(TableRow row, const char* name, engine::Color& out)
{
    const char* text = row.attribute(name);
    if (!text || !*text) {
        return false;
    }
    // The copy avoids a false overflow warning of GCC 12.
    const engine::Color color = parseHexColor(text);
    out = color;
    return true;
}

void readFlag(TableRow row, const char* name, bool& out)
{
    if (row.has(name)) {
        out = row.integer(name) > 0;
    }
}

/// A repeated id keeps the shadow, underline and strike-through that the later entry leaves out.
void readEntry(TableRow row, const SSString& defaultFont, TextInfo& info)
{
    info.text = unescape(row.attribute("t"));
    info.one = row.has("one") ? unescape(row.attribute("one")) : SSString();
    info.countArgument = row.get("count", 1);
    info.scale = row.get("s", -1.0F);
    info.fontFile = row.has("f") ? SSString(kFontFolder + row.text("f")) : defaultFont;
    // White must be set again before the read: a repeated id reuses its old entry, and readColor
    // would otherwise leave the earlier colour in place.
    info.color = {255, 255, 255, 255};
    info.hasColor = readColor(row, "c", info.color);
    info.fontSize = row.get("fs", 0.0F);
    info.outlineSize = row.get("o", -1.0F);
    info.outlineColor = {0, 0, 0, 255};
    readColor(row, "oc", info.outlineColor);
    readFlag(row, "unline", info.underline);
    readFlag(row, "strike", info.strikethrough);
    row.read("sx", info.shadowOffsetX);
    row.read("sy", info.shadowOffsetY);
    readColor(row, "sc", info.shadowColor);
}

} // namespace

TextConfigManager::TextConfigManager()
{
    // The lambda captures nothing and finds the table through singleton() when a text is asked
    // for.
    setFormattingTextSource([](const std::string& id) { return singleton()->getText(id); });
    initialize();
}

void TextConfigManager::initialize()
{
    if (!m_entries.empty()) {
        return;
    }
    // The fallback's style is set once here; getConfig later changes just its text. A scale of -1
    // leaves the widget's own scale alone, as for rows without "s".
    m_fallback.color = {255, 0, 0, 255};
    m_fallback.hasColor = true;
    m_fallback.scale = -1;
    initFromFile(eConfigFileType::Login, chosenLanguage);
    onSeverTidRegister();
}

const char* TextConfigManager::getLocaleConfigPath(eConfigFileType kind)
{
    switch (kind) {
    case eConfigFileType::Login:
        return "resource/local/text/text_login_";
    case eConfigFileType::Main:
        return "resource/local/text/text_";
    }
    return "";
}

void TextConfigManager::initFromFile(eConfigFileType kind, E_LANGUAGE_TYPE language)
{
    if (language == E_LANGUAGE_TYPE::NotChosen) {
        language = chosenLanguage;
    }
    const std::string prefix = getLocaleConfigPath(kind);
    const LanguageData* languageInfo = CLanguageConfig::singleton()->getLanguageInfo(language);
    // This check must stay ahead of the language switch below, or an unknown language would empty
    // the table with nothing to put in its place.
    if (prefix.empty() || !languageInfo) {
        return;
    }

    // The loaded flags are cleared together with the entries, so that both kinds can be read again
    // in the new language.
    if (language != m_loadedLanguage) {
        m_loadedLanguage = language;
        m_loadedKinds = {};
        m_entries.clear();
        m_tips.clear();
    }
    bool& loaded = m_loadedKinds[static_cast<size_t>(kind)];
    if (loaded) {
        return;
    }
    // Marked before the files are read, so a missing file is not tried again until another
    // language has been loaded.
    loaded = true;
    // A language that lacks a table of its own shows the English one rather than bare text ids, under the texts it
    // has of its own.
    const LanguageData* english = CLanguageConfig::singleton()->getLanguageInfo(E_LANGUAGE_TYPE::English);
    if (!loadConfigFile(prefix + languageInfo->name + ".xml") && english && english != languageInfo) {
        loadConfigFile(prefix + english->name + ".xml", true);
    }
    // Read after the language's files and without `keepLoaded`, so an emoji entry wins over a text
    // with the same id.
    loadConfigFile(kEmojiTextFile);
}

bool TextConfigManager::loadConfigFile(const std::string& path, bool keepLoaded)
{
    const TableFile file(path);
    if (!file.root()) {
        return false;
    }
    const SSString defaultFont(kDefaultFont);
    for (const TableRow group : file.rows()) {
        const bool holdsTips = group.text("Type") == kTipsGroupType;
        for (const TableRow row : group.children()) {
            std::string id = row.text("Id");
            if (id.empty()) {
                continue;
            }
            const auto [entry, added] = m_entries.try_emplace(std::move(id));
            // With `keepLoaded` a skipped row also adds no tip. For example, when the main table
            // is missing, the login texts already held survive the English main table.
            if (!added && keepLoaded) {
                continue;
            }
            TextInfo& info = entry->second;
            readEntry(row, defaultFont, info);
            if (holdsTips) {
                // The tips list holds copies, so an id repeated in a tips group appears in it
                // twice, and later changes to the entry do not reach the earlier copy.
                m_tips.push_back(info);
            }
        }
    }
    // Comes after the loop because the unit texts are copies and would miss a row that overrides
    // them.
    refreshTimeUnits();
    return true;
}

void TextConfigManager::refreshTimeUnits()
{
    const auto unitText = [this](const char* id) {
        const TextInfo* info = tryGetConfig(id);
        // A missing unit shows its id, without going through getConfig and its fallback entry.
        return info ? info->text : SSString(id);
    };
    dayUnitText = unitText("ui_time_1");
    hourUnitText = unitText("ui_time_2");
    minuteUnitText = unitText("ui_time_3");
    secondUnitText = unitText("ui_time_4");
}

const TextInfo* TextConfigManager::tryGetConfig(std::string_view id) const
{
    const TextInfo* info = findRow(m_entries, id);
    if (!info) {
        // The length is passed along because a string_view need not end in a zero.
        LOG_WARNING("warning: tid \"%.*s\" is lost.", static_cast<int>(id.size()), id.data());
    }
    return info;
}

const TextInfo& TextConfigManager::getConfig(std::string_view id) const
{
    if (const TextInfo* info = tryGetConfig(id)) {
        return *info;
    }
    // An empty id is not reported as missing, but it still gets the fallback entry.
    if (!id.empty()) {
        engine::MissingResources::report("text", id);
    }
    m_fallback.text = SSString(id);
    return m_fallback;
}

SSString TextConfigManager::getAttrText(AttributeNumber attribute) const
{
    return getText("ui_resource_" + std::to_string(static_cast<int>(attribute)));
}

// Currency 3 is looked up as "i_a_3". The pointer leads into the table, so it must not be kept
// across a language change.
const SSString* TextConfigManager::getCurrencyText(int currency) const
{
    const TextInfo* info = tryGetConfig("i_a_" + std::to_string(currency));
    return info ? &info->text : nullptr;
}

void TextConfigManager::onSeverTidRegister()
{
    m_placeholderHandlers["{item}"] = replaceItem;
    m_placeholderHandlers["{num}"] = replaceNum;
    // This handler needs `this` because it reads the currency's name from the table; the other two
    // are static. Running the registration again simply replaces the handlers.
    m_placeholderHandlers["{resource}"] = [this](std::string& text, const std::string& value) {
        replaceResource(text, value);
    };
}

const TextConfigManager::PlaceholderHandler* TextConfigManager::getPlaceholderHandler(const std::string& token) const
{
    return findRow(m_placeholderHandlers, token);
}

void TextConfigManager::replaceItem(std::string&, const std::string&)
{
    // The token is known but left standing: item names are filled in by the screens that show them.
}

void TextConfigManager::replaceNum(std::string& text, const std::string& value)
{
    format(text, "{num}", value);
}

// The value is a currency number in text form: "3" puts the text of "i_a_3" in place of the token.
// When that text does not exist, the token stays.
void TextConfigManager::replaceResource(std::string& text, const std::string& value) const
{
    if (const SSString* name = getCurrencyText(SSString(value).toInteger())) {
        format(text, "{resource}", name->c_str());
    }
}

void TextConfigManager::format(std::string& text, const std::string& token, const std::string& value)
{
    const size_t position = text.find(token);
    if (position != std::string::npos) {
        text.replace(position, token.size(), value);
    }
}

void TextConfigManager::findFormat(const std::string& text, char open, char close, std::vector<std::string>& out)
{
    std::string run;
    for (const char character : text) {
        // Taken before the character is appended, so that with equal marks the first one opens a
        // run and does not close it at once: "#a#" with '#' twice gives "#a#". With '{' and '}',
        // "{a{b}" is one run, and a run still open at the end is dropped.
        const bool inRun = !run.empty();
        if (inRun || character == open) {
            run += character;
        }
        if (character == close && (inRun || open != close)) {
            out.push_back(run);
            run.clear();
        }
    }
}
