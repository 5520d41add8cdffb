#pragma once

#include "Engine/core/Color.h"
#include "base/SSString.h"
#include "config/text/SSStringForUI.h"

#include <concepts>
#include <string_view>
#include <vector>

/// A text of the text table with its display style.
struct TextInfo {
    SSString text;
    /// The text for a count of one ("{1} day" beside "{1} days"); empty where the text has no count.
    SSString one;
    /// Which argument, from 1, holds the count that picks `one`.
    int countArgument = 1;
    /// Empty keeps the widget's font.
    SSString fontFile;
    /// Zero or less keeps the widget's scale.
    float scale = 0;
    engine::Color color{255, 255, 255, 255};
    bool hasColor = false;
    /// Zero keeps the widget's size.
    float fontSize = 0;
    /// A multiple of the font size; zero or less for no outline.
    float outlineSize = 0;
    engine::Color outlineColor{0, 0, 0, 255};
    /// Multiples of the font size.
    float shadowOffsetX = 0;
    float shadowOffsetY = 0;
    engine::Color shadowColor{0, 0, 0, 128};
    bool underline = false;
    bool strikethrough = false;

    /// The form of the text for these arguments: `one` where the counting argument is 1 and the entry has a form
    /// for one, else `text`. For code that fills the form its own way; `filled` is the usual way.
    template <class... Args>
    const SSString& formFor(const Args&... args) const
    {
        if constexpr (sizeof...(Args) > 0) {
            if (!one.empty()) {
                int index = 0;
                bool countIsOne = false;
                ((countIsOne = countIsOne || (++index == countArgument && isOne(args))), ...);
                if (countIsOne) {
                    return one;
                }
            }
        }
        return text;
    }

    const SSString& formFor(const std::vector<SSString>& arguments) const
    {
        const auto count = static_cast<size_t>(countArgument - 1);
        const bool countIsOne = !one.empty() && count < arguments.size() && arguments[count] == "1";
        return countIsOne ? one : text;
    }

    /// The text with "{1}", "{2}" ... filled from the arguments, in its form for one where the count is one.
    template <class... Args>
    SSString filled(const Args&... args) const
    {
        return SSStringForUI(formFor(args...)).format(args...);
    }

    /// The same with the arguments in a list.
    SSString filled(const std::vector<SSString>& arguments) const { return formFor(arguments).format(arguments); }

    /// Gives a widget this style and the text; a null widget is ignored. The tables know no widgets:
    /// the caller includes "UI/framework/TextStyling.h", which has the rules for each kind.
    template <class Widget>
    void applyTo(Widget* widget, const SSString& shownText) const
    {
        if (widget) {
            applyTextStyle(*widget, *this, shownText);
        }
    }

    template <class Widget>
    void applyTo(Widget* widget) const
    {
        applyTo(widget, text);
    }

private:
    template <class Count>
    static bool isOne(const Count& count)
    {
        if constexpr (std::integral<Count> || std::floating_point<Count>) {
            return count == 1;
        } else {
            return SSStringForUI::fromVariant(count).text() == "1";
        }
    }
};
