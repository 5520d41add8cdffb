#pragma once

#include "Engine/widgets/RichText.h"

#include <string>
#include <string_view>

class SSString;
struct TextInfo;

/// Rich text filled from one string with bracket mark-up:
///
///     Gain [color yellow][size 30]500[image path=icon/gold.png]
///
/// The tags are `font`, `size`, `color`, `opa`, `image`, `ol` or `outline`, `sd` or `shadow`, and `ul` or `underline`;
/// "[[" is a bracket. There are no closing tags. Except for the opacity, a style holds until it is changed, also
/// through later calls of `setString`. A line feed ends a line only after some text.
class BBRichText : public engine::RichText {
public:
    BBRichText();

    /// Anchored at its bottom left and as large as its contents.
    static BBRichText* create() { return engine::create<BBRichText>(); }

    /// These set the style that the next `setString` starts in.
    void setFontName(std::string_view name) { m_style.fontName = name; }
    void setFontColor(engine::Color color) { m_style.color = color.withAlpha(255); }
    void setFontSize(float size) { m_style.fontSize = size; }

    void setString(std::string_view markup);

    /// A text that shows as it stands: every bracket doubled, so that what a player wrote cannot style the text or
    /// name a picture.
    static std::string escape(std::string_view text);

    /// Reads a colour name, or six hex digits bare or after "#" or "0x". On failure `color` is left alone.
    static bool parseColor(std::string_view text, engine::Color& color);
    /// The same, but two more digits give the alpha.
    static bool parseColorWithAlpha(std::string_view text, engine::Color& color);

protected:
    Node* createBlank() const override { return create(); }
    void copyFrom(const Node& source) override;

private:
    engine::RichTextStyle m_style;
};

/// Takes the font, size and colour that a text-table entry gives; see `TextInfo::applyTo`.
void applyTextStyle(BBRichText& widget, const TextInfo& style, const SSString& text);
