#pragma once

#include "Engine/render/Label.h"
#include "Engine/widgets/Widget.h"

namespace engine {

/// A label as a widget. Its size follows the text, or the text area on each side where that is above 0.
/// With a fixed area it is the other way round: the text is aligned, wrapped, shrunk or cut inside the widget's size.
class Text : public Widget {
public:
    explicit Text(const std::string& text = {}, float fontSize = Label::kDefaultFontSize);

    void setString(std::string_view text);
    const std::string& getString() const { return m_label->getString(); }

    /// A font file, or the name of a system font.
    void setFontName(std::string_view name);
    const std::string& getFontName() const { return m_label->getFontFile(); }
    void setFontSize(float size);
    float getFontSize() const { return m_label->getFontSize(); }
    /// A text has one colour: this and `setColor` replace each other.
    void setTextColor(Color color) { setColor(color); }
    Color getTextColor() const { return getColor(); }
    void enableOutline(Color color, float thickness) { m_label->enableOutline(color, thickness); }
    void disableOutline() { m_label->disableOutline(); }
    void enableShadow(Color color, Vec2 offset) { m_label->enableShadow(color, offset); }
    void disableShadow() { m_label->disableShadow(); }
    void setUnderline(bool underline) { m_label->setUnderline(underline); }
    void setStrikethrough(bool strikethrough) { m_label->setStrikethrough(strikethrough); }
    void setLineSpacing(float spacing);

    /// A width above 0 wraps the text; a side of 0 follows the text. Ends the fixed area.
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return m_label->getArea(); }
    /// Makes the text area follow the widget's size.
    void setFixedArea(bool fixed);
    bool isFixedArea() const { return m_fixedArea; }
    void setAlignment(TextAlign horizontal, TextVAlign vertical);
    void setHorizontalAlignment(TextAlign align) { setAlignment(align, m_label->getVerticalAlignment()); }
    void setVerticalAlignment(TextVAlign align) { setAlignment(m_label->getHorizontalAlignment(), align); }
    /// Off keeps each line whole however narrow the area is.
    void setWrap(bool wrap);
    /// Whether a text too large for its area spills over, is cut, or shrinks to fit.
    void setOverflow(TextOverflow overflow);
    TextOverflow getOverflow() const { return m_label->getOverflow(); }

    /// The text area, with each free side measured from the text.
    Size getRenderedSize() const { return m_label->getContentSize(); }
    /// The extent of the characters alone.
    Size getTextSize() const { return m_label->getTextSize(); }
    int getLineCount() const { return static_cast<int>(m_label->getLines().size()); }

    /// Read from it freely; change what affects the size through the widget.
    Label* getRenderer() override { return m_label; }

protected:
    /// Brings size and placement up to date after the label was changed.
    void onLabelChanged();
    void onSizeChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void placeLabel();

    Label* m_label;
    bool m_fixedArea = false;
};

/// A text in a bitmap font.
class BitmapText : public Text {
public:
    explicit BitmapText(const std::string& text = {}, const std::string& fontFile = {});

    /// A ".fnt" file; the text takes the font's own size.
    void setFontFile(const std::string& file);

protected:
    Node* createBlank() const override;
};

/// A text whose characters are equal cells of one picture, such as a strip of digits.
class AtlasText : public Text {
public:
    void setCharacterMap(const std::string& picture, Size cell, char32_t firstCharacter);

protected:
    Node* createBlank() const override;
};

/// Gives a label a font file or, if there is no such file, the system font of that name.
void setFontByName(Label& label, std::string_view name);

} // namespace engine
