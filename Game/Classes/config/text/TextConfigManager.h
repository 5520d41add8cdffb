#pragma once

#include "config/Table.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/LanguageType.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextInfo.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Every text that the player sees, by text id, in the current language. Unlike other tables it is
/// emptied when the language changes: keep a text id or a copy, not a reference to an entry.
///
/// The operations on widgets need "UI/framework/TextStyling.h".
class TextConfigManager : public Table<TextConfigManager> {
public:
    enum class eConfigFileType { Login = 0, Main = 1 };

    TextConfigManager();

    /// Loads the login texts of the chosen language, unless the table holds entries already.
    void initialize();
    /// Reads one kind of file, once per language. Another language replaces all texts; one that is
    /// not in the language list changes nothing.
    void initFromFile(eConfigFileType kind, E_LANGUAGE_TYPE language);
    /// Adds a file's entries to the table.
    /// False when the file is missing or unreadable. With `keepLoaded` a text already held keeps its entry.
    bool loadConfigFile(const std::string& path, bool keepLoaded = false);

    static const char* getTextFilePath() { return getLocaleConfigPath(eConfigFileType::Main); }
    /// What stands before the language's name in the path of a file kind.
    static const char* getLocaleConfigPath(eConfigFileType kind);

    /// A missing id gives the id itself in red, in one entry that the next miss overwrites.
    const TextInfo& getConfig(std::string_view id) const;
    /// For ids that need not exist: null, and no missing resource is recorded.
    const TextInfo* tryGetConfig(std::string_view id) const;
    SSString getText(const std::string& id) const { return getConfig(id).text; }
    /// The name of a resource.
    SSString getAttrText(AttributeNumber attribute) const;
    const SSString* getCurrencyText(int currency) const;
    const std::vector<TextInfo>& getTipsConfigList() const { return m_tips; }

    /// Shows a text in its style, with "{1}", "{2}" ... filled from the arguments.
    template <class Widget, class... Args>
    bool getAndSetToUI(const std::string& id, Widget* widget, const Args&... args) const
    {
        const TextInfo& info = getConfig(id);
        info.applyTo(widget, info.filled(args...));
        return true;
    }

    template <class Widget>
    void putSecondTidStringIntoFirstTid(const std::string& firstId, const std::string& secondId, Widget* widget) const
    {
        getAndSetToUI(firstId, widget, getText(secondId));
    }

    /// Layouts hold text ids: replaces the widget's string by the filled text of that id.
    template <class Widget, class... Args>
    void initLabelWithFormat(Widget* widget, const Args&... args) const
    {
        if (widget) {
            getAndSetToUI(getLabelString(widget), widget, args...);
        }
    }

    /// The same with nothing to fill. It also takes a plain node, and ignores one that shows no text.
    template <class Widget>
    void initLabel(Widget* widget) const
    {
        if constexpr (
            requires { widget->getString(); } || requires { widget->getTitleText(); }) {
            initLabelWithFormat(widget);
        } else if (widget) {
            initLabelOfNode(*this, *widget);
        }
    }

    template <class Widget>
    static std::string getLabelString(Widget* widget)
    {
        if constexpr (requires { widget->getTitleText(); }) {
            return widget ? widget->getTitleText() : std::string();
        } else {
            return widget ? widget->getString() : std::string();
        }
    }

    /// Edits a text from the server, given the value of one of its named placeholders.
    using PlaceholderHandler = std::function<void(std::string& text, const std::string& value)>;

    void onSeverTidRegister();
    /// The handler of a token such as "{num}", or null.
    const PlaceholderHandler* getPlaceholderHandler(const std::string& token) const;
    static void replaceItem(std::string& text, const std::string& value);
    static void replaceNum(std::string& text, const std::string& value);
    void replaceResource(std::string& text, const std::string& value) const;
    /// Replaces the first occurrence of `token`.
    static void format(std::string& text, const std::string& token, const std::string& value);
    /// Appends each run from `open` to the next `close`, both included; a stray `close` gives an empty run.
    static void findFormat(const std::string& text, char open, char close, std::vector<std::string>& out);

    E_LANGUAGE_TYPE getLoadedLanguage() const { return m_loadedLanguage; }

    /// The application keeps the player's choice and the device's own language here.
    E_LANGUAGE_TYPE chosenLanguage = E_LANGUAGE_TYPE::NotChosen;
    E_LANGUAGE_TYPE deviceLanguage = E_LANGUAGE_TYPE::NotChosen;

    /// What time formatting puts after its numbers; refreshed with every file.
    SSString dayUnitText;
    SSString hourUnitText;
    SSString minuteUnitText;
    SSString secondUnitText;

private:
    void refreshTimeUnits();

    /// Looked up by any view of an id, so that a look-up builds no string.
    struct IdHash {
        using is_transparent = void;
        size_t operator()(std::string_view id) const { return std::hash<std::string_view>()(id); }
    };
    std::unordered_map<std::string, TextInfo, IdHash, std::equal_to<>> m_entries;
    std::vector<TextInfo> m_tips;
    std::unordered_map<std::string, PlaceholderHandler> m_placeholderHandlers;
    std::array<bool, 2> m_loadedKinds{};
    E_LANGUAGE_TYPE m_loadedLanguage = E_LANGUAGE_TYPE::NotChosen;
    mutable TextInfo m_fallback;
};
