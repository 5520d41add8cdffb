#pragma once

#include "Engine/core/Color.h"
#include "base/SSString.h"

/// A text of the text table with its display style.
struct TextInfo {
    SSString text;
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
};
