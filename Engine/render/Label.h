#pragma once

#include "Engine/render/Drawable.h"
#include "Engine/render/Font.h"
#include "Engine/render/TextLayout.h"

#include <vector>

namespace engine {

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Center, Bottom };

/// How much of the spare room an alignment leaves to the left of the text.
constexpr float shareBefore(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

/// How much of it an alignment leaves under the text.
constexpr float shareBelow(TextVAlign align)
{
    return align == TextVAlign::Bottom ? 0 : align == TextVAlign::Center ? 0.5f : 1;
}

/// What a label does with a text larger than its area.
enum class TextOverflow : uint8_t { Visible, Clip, Shrink };

/// UTF-8 text in a TrueType, bitmap or character-map font, anchored at its centre.
/// Its content size is the area where one is set, and the text's own size otherwise.
class Label : public Drawable {
public:
    static constexpr float kDefaultFontSize = 24;

    Label();

    /// For `create<Label>(...)`, which gives null when the font file is missing or malformed.
    /// A size of 0 is the default one, or a bitmap font's own.
    bool init(const std::string& text, const std::string& fontFile = kRegularFont, float fontSize = 0);

    /// Changes nothing when the text is the same, and keeps the room of the last text.
    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }

    /// A TrueType or ".fnt" file; false, keeping the font, when it cannot be loaded. A bitmap font sets its own size.
    bool setFontFile(const std::string& file);
    const std::string& getFontFile() const;
    /// For names that need not be files: "regular" and "bold" choose those faces, any other name keeps the face.
    void setSystemFontName(std::string_view name);
    /// Characters from equal cells of a picture.
    bool setCharacterMap(const std::string& picture, Size cell, char32_t firstCharacter);
    /// Null only when even the regular font is missing.
    Font* getFont() const;
    bool isBitmapFont() const { return m_style.font && m_style.font->nativeSize() > 0; }
    void setFontSize(float size);
    float getFontSize() const { return m_style.fontSize; }

    /// The node's colour multiplies this one, and the outline's and the shadow's.
    void setTextColor(Color color);
    Color getTextColor() const { return m_style.color; }
    /// Outline and shadow do not change the measured size. Bitmap fonts have no outline.
    void enableOutline(Color color, float thickness);
    /// Leaves the base outline, if there is one.
    void disableOutline() { enableOutline(m_style.baseOutlineColor, m_style.baseOutline); }
    /// An outline that belongs to the label's place on screen, such as a button's face, whatever text it shows.
    void setBaseOutline(Color color, float thickness);
    float getOutlineSize() const { return m_style.outline; }
    Color getOutlineColor() const { return m_style.outlineColor; }
    void enableShadow(Color color, Vec2 offset);
    void disableShadow() { enableShadow(m_style.shadowColor, {}); }
    Vec2 getShadowOffset() const { return m_style.shadowOffset; }
    Color getShadowColor() const { return m_style.shadowColor; }
    void setUnderline(bool underline);
    bool isUnderline() const { return m_style.underline; }
    void setStrikethrough(bool strikethrough);
    bool isStrikethrough() const { return m_style.strikethrough; }

    /// A width above 0 wraps the text; a side of 0 follows the text.
    void setArea(Size area);
    Size getArea() const { return m_style.area; }
    /// Off keeps each line whole however narrow the area is.
    void setWrap(bool wrap);
    void setOverflow(TextOverflow overflow);
    TextOverflow getOverflow() const { return m_style.overflow; }
    void setAlignment(TextAlign horizontal, TextVAlign vertical);
    TextAlign getHorizontalAlignment() const { return m_style.align; }
    TextVAlign getVerticalAlignment() const { return m_style.verticalAlign; }
    void setLineSpacing(float spacing);

    /// The size of the text as it is shown, whatever the area.
    Size getTextSize() const { return m_textSize; }
    /// Where the characters stand in the node's own space, as aligned in its area and cut by it.
    Rect getLettersBox() const;
    /// The font size after shrinking.
    float getRenderedFontSize() const { return m_renderedSize; }
    const std::vector<TextLine>& getLines() const { return m_lines; }
    /// Where the baseline of a line starts, in the node's space.
    Vec2 getLineOrigin(size_t line) const;

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    struct Style {
        Font* font = nullptr;
        float fontSize = kDefaultFontSize;
        Color color;
        float outline = 0;
        Color outlineColor{0, 0, 0, 255};
        float baseOutline = 0;
        Color baseOutlineColor{0, 0, 0, 255};
        Vec2 shadowOffset;
        Color shadowColor{0, 0, 0, 128};
        bool underline = false;
        bool strikethrough = false;
        Size area;
        bool wrap = true;
        TextOverflow overflow = TextOverflow::Visible;
        TextAlign align = TextAlign::Left;
        TextVAlign verticalAlign = TextVAlign::Top;
        float lineSpacing = 0;
    };

    /// Consecutive quads that show one texture or atlas page.
    struct Run {
        Texture* texture = nullptr;
        unsigned page = 0;
        std::vector<Quad> quads;
    };

    bool useFont(Font* font);
    void measure();
    void measureAt(Font& font, float size);
    bool overflows() const;
    void rebuildRuns(int detailLevel);
    void appendGlyphs(int detailLevel, float outline, Vec2 offset, Color color);
    void appendRules(float heightInEms);
    void append(const Glyph& glyph, Vec2 pen, Color color);

    std::string m_text;
    Style m_style;
    std::vector<TextLine> m_lines;
    Size m_textSize;
    float m_renderedSize = kDefaultFontSize;
    /// The runs of the last drawing come first; those past them are kept empty for the next.
    std::vector<Run> m_runs;
    size_t m_runsInUse = 0;
    /// The atlas epoch and detail level that the runs were made for; epoch 0 when they are out of date.
    unsigned m_runsEpoch = 0;
    int m_runsLevel = 0;
};

} // namespace engine
