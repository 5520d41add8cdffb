/*
 * Breaks a UTF-8 string into lines, measures it and turns its letters into coloured quads grouped
 * by texture. Setters that can change the size call measure() at once, which refills m_lines,
 * m_textSize and m_renderedSize and sets the content size. Setters that change looks or alignment
 * just put m_runsEpoch to 0, and the next visible draw() has rebuildRuns() make the quads anew.
 * Until then the quads are reused, as long as the atlas epoch and the detail level are those they
 * were made for.
 */
#include "Engine/render/Label.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Shrinking goes on while the size is above this, so the last step may land below it: 6.5 becomes
// 5.5.
constexpr float kSmallestShrunkSize = 6;
constexpr float kShrinkStep = 1;

/// Heights above the baseline and the thickness of rules, in ems.
constexpr float kUnderlineHeight = -0.12f;
constexpr float kStrikethroughHeight = 0.3f;
constexpr float kRuleThickness = 0.06f;

/// Measured sizes are whole units, which keeps what is laid out beside a text on whole pixels.
float roundedUp(float length)
{
    // Without this, a length of 20.003 that is really 20 would be measured as 21.
    constexpr float kRoundingNoise = 0.005f;
    return std::max(std::ceil(length - kRoundingNoise), 0.0f);
}

// Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1, the share of spare room
// to the left of the text or above it.
template <class Alignment>
float shareOfSlack(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label::Label()
{
    setAnchorPoint(kAnchorCenter);
}

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize)
{
    // The font comes first because a bitmap font sets its own size, which a size given here then
    // replaces. The text comes last, so that it is laid out once.
    if (!setFontFile(fontFile))
        return false;
    if (fontSize > 0)
        setFontSize(fontSize);
    setString(text);
    return true;
}

void Label::setString(std::string_view text)
{
    if (text == m_text)
        return;
    noteShownChange();
    m_text.assign(text);
    measure();
}

bool Label::setFontFile(const std::string& file)
{
    return useFont(Font::load(file));
}

const std::string& Label::getFontFile() const
{
    // Static because the caller gets a reference, which must outlive this call.
    static const std::string regular = kRegularFont;
    return m_style.font ? m_style.font->file() : regular;
}

void Label::setSystemFontName(std::string_view name)
{
    // A bitmap font gives way to the regular face for any name but "bold"; with another font an
    // unknown name changes nothing.
    if (name == "bold")
        setFontFile(kBoldFont);
    else if (name == "regular" || isBitmapFont())
        setFontFile(kRegularFont);
}

bool Label::setCharacterMap(const std::string& picture, Size cell, char32_t firstCharacter)
{
    return useFont(Font::loadCharacterMap(picture, cell, firstCharacter));
}

Font* Label::getFont() const
{
    return m_style.font ? m_style.font : Font::load(kRegularFont);
}

bool Label::useFont(Font* font)
{
    if (font && font != m_style.font) {
        m_style.font = font;
        // Asked after the new font is stored, since isBitmapFont() looks at m_style.font. A change
        // back to a TrueType font keeps the size that the bitmap font set.
        if (isBitmapFont())
            m_style.fontSize = font->nativeSize();
        measure();
    }
    return font != nullptr;
}

void Label::setFontSize(float size)
{
    // The exchange stores the new size and gives the old one, so an unchanged size costs no new
    // layout.
    if (std::exchange(m_style.fontSize, size) != size)
        measure();
}

void Label::setTextColor(Color color)
{
    m_style.color = color;
    // Colours are written into the corners of the quads, so these must be made again, while the
    // measured size still holds.
    m_runsEpoch = 0;
}

void Label::enableOutline(Color color, float thickness)
{
    m_style.outlineColor = color;
    m_style.outline = std::max(thickness, 0.0f);
    m_runsEpoch = 0;
}

void Label::setBaseOutline(Color color, float thickness)
{
    // Kept apart from the current outline so that disableOutline() can return to it.
    m_style.baseOutlineColor = color;
    m_style.baseOutline = thickness;
    enableOutline(color, thickness);
}

void Label::enableShadow(Color color, Vec2 offset)
{
    m_style.shadowColor = color;
    // An offset of zero means no shadow; rebuildRuns() tests for it.
    m_style.shadowOffset = offset;
    m_runsEpoch = 0;
}

void Label::setUnderline(bool underline)
{
    m_style.underline = underline;
    m_runsEpoch = 0;
}

void Label::setStrikethrough(bool strikethrough)
{
    m_style.strikethrough = strikethrough;
    m_runsEpoch = 0;
}

void Label::setArea(Size area)
{
    if (std::exchange(m_style.area, area) != area)
        measure();
}

void Label::setWrap(bool wrap)
{
    if (std::exchange(m_style.wrap, wrap) != wrap)
        measure();
}

void Label::setOverflow(TextOverflow overflow)
{
    if (std::exchange(m_style.overflow, overflow) != overflow)
        measure();
}

void Label::setAlignment(TextAlign horizontal, TextVAlign vertical)
{
    m_style.align = horizontal;
    m_style.verticalAlign = vertical;
    m_runsEpoch = 0;
}

void Label::setLineSpacing(float spacing)
{
    if (std::exchange(m_style.lineSpacing, spacing) != spacing)
        measure();
}

Vec2 Label::getLineOrigin(size_t line) const
{
    const Font* font = getFont();
    if (!font)
        return {};
    const Size size = getContentSize();
    const float lineHeight = roundedUp(font->lineHeight(m_renderedSize));
    // An empty text, or a line past the last, has no width, so x is the point that the alignment
    // starts from.
    const float width = line < m_lines.size() ? m_lines[line].width : 0;
    // An empty text is placed as if it had one line, although its measured size is zero.
    const float slackY = size.height - (m_lines.empty() ? lineHeight : m_textSize.height);
    const float top = size.height - slackY * shareOfSlack(m_style.verticalAlign);
    const float drop = static_cast<float>(line) * (lineHeight + m_style.lineSpacing);
    return {std::round((size.width - width) * shareOfSlack(m_style.align)),
            std::round(top - drop - font->ascent(m_renderedSize))};
}

void Label::measure()
{
    m_runsEpoch = 0;
    m_lines.clear();
    m_textSize = {};
    m_renderedSize = m_style.fontSize;

    // Also stores the regular font when none was chosen. Lines are filled only after this, so code
    // that has found lines may use m_style.font without a test for null.
    if (!m_text.empty() && (m_style.font = getFont())) {
        measureAt(*m_style.font, m_style.fontSize);
        // A shrinking text also shrinks rather than cut a word in two, as a word wider than the area would be.
        const auto splitsWord = [this] {
            return std::ranges::any_of(m_lines, [](const TextLine& line) { return line.splitsWord; });
        };
        while (m_style.overflow == TextOverflow::Shrink && m_renderedSize > kSmallestShrunkSize &&
               (overflows() || splitsWord()))
            measureAt(*m_style.font, m_renderedSize - kShrinkStep);
    }

    const Size area = m_style.area;
    // Replaces any size given through setContentSize(), which therefore lasts until the next
    // measuring.
    setContentSize({area.width > 0 ? area.width : m_textSize.width, area.height > 0 ? area.height : m_textSize.height});
}

void Label::measureAt(Font& font, float size)
{
    m_renderedSize = size;
    breakLines(m_text, font, size, m_style.wrap ? m_style.area.width : 0, m_lines);
    float width = 0;
    for (const TextLine& line : m_lines)
        width = std::max(width, line.width);
    const auto count = static_cast<float>(m_lines.size());
    m_textSize = {roundedUp(width), count * roundedUp(font.lineHeight(size)) + (count - 1) * m_style.lineSpacing};
}

bool Label::overflows() const
{
    const Size area = m_style.area;
    // The area is rounded like the text, or a text exactly as wide as an area of 99.6 would count
    // as 100 and overflow. A side of 0 sets no limit.
    return (area.width > 0 && m_textSize.width > roundedUp(area.width)) ||
           (area.height > 0 && m_textSize.height > roundedUp(area.height));
}

Rect Label::getLettersBox() const
{
    if (m_lines.empty())
        return {};
    const Size size = getContentSize();
    // The vertical share is that above the text, and the box starts at its bottom, hence the
    // complement: text 20 high at the top of content 60 high starts at 40.
    const Rect letters({(size.width - m_textSize.width) * shareOfSlack(m_style.align),
                        (size.height - m_textSize.height) * (1 - shareOfSlack(m_style.verticalAlign))},
                       m_textSize);
    const bool clips = m_style.overflow == TextOverflow::Clip && overflows();
    return clips ? letters.intersected({{}, size}) : letters;
}

void Label::setContentSize(Size size)
{
    Drawable::setContentSize(size);
    // Line origins depend on the content size, so the quads are out of date even when the text is
    // not.
    m_runsEpoch = 0;
}

void Label::draw(Renderer& renderer, const Mat4& transform)
{
    if (m_lines.empty() || getDisplayedOpacity() == 0)
        return;

    // The text may stand out of the content on any side, and glyphs out of the text.
    const Size size = getContentSize();
    // Content 100 wide with text 150 wide at size 24 gives a reach of 74, so the range tested runs
    // from -74 to 174.
    const Size reach(std::max(m_textSize.width - size.width, 0.0f) + m_renderedSize,
                     std::max(m_textSize.height - size.height, 0.0f) + m_renderedSize);
    if (!renderer.isVisible({-reach.toVec2(), size + reach * 2}, transform))
        return;

    const int level = DetailLevel::forPixelsPerPoint(renderer.pixelsPerUnit(transform));
    // The quads hold places in atlas pages, which count only for the epoch they were taken in.
    if (m_runsEpoch != Atlas::instance().epoch() || m_runsLevel != level)
        rebuildRuns(level);

    const bool clips = m_style.overflow == TextOverflow::Clip && overflows();
    if (clips)
        renderer.pushClip({{}, size}, transform);
    Material paint = material();
    for (size_t index = 0; index < m_runsInUse; ++index) {
        const Run& run = m_runs[index];
        if (run.texture) {
            paint.texture = run.texture;
            // A font with pictures of its own size is scaled: size 48 from a native 32 gives 1.5.
            paint.stretch = m_renderedSize / m_style.font->nativeSize();
            renderer.drawQuads(paint, run.quads, transform, getDisplayedColor());
        } else {
            renderer.drawQuads(paint, TexturePlace{run.page}, run.quads, transform, getDisplayedColor());
        }
    }
    if (clips)
        renderer.popClip();
}

void Label::rebuildRuns(int detailLevel)
{
    // The runs are emptied rather than dropped, so that a text drawn again at another detail level, as one that
    // grows and shrinks on a loop is, fills the room of its last drawing and takes none from the heap.
    for (Run& run : m_runs)
        run.quads.clear();
    m_runsInUse = 0;
    // Noted before any glyph is fetched, so if fetching them moves the epoch on, the next draw()
    // sees the difference and rebuilds.
    m_runsEpoch = Atlas::instance().epoch();
    m_runsLevel = detailLevel;

    // Later quads cover earlier ones, so the order is shadow, outline, letters, rules. Each pass
    // covers the whole text, which keeps one letter's outline from covering its neighbour.
    if (m_style.shadowOffset != Vec2()) {
        if (m_style.outline > 0)
            appendGlyphs(detailLevel, m_style.outline, m_style.shadowOffset, m_style.shadowColor);
        appendGlyphs(detailLevel, 0, m_style.shadowOffset, m_style.shadowColor);
    }
    if (m_style.outline > 0)
        appendGlyphs(detailLevel, m_style.outline, {}, m_style.outlineColor);
    appendGlyphs(detailLevel, 0, {}, m_style.color);
    if (m_style.underline)
        appendRules(kUnderlineHeight);
    if (m_style.strikethrough)
        appendRules(kStrikethroughHeight);
}

void Label::appendGlyphs(int detailLevel, float outline, Vec2 offset, Color color)
{
    Font& font = *m_style.font;
    for (size_t line = 0; line < m_lines.size(); ++line) {
        Vec2 pen = getLineOrigin(line) + offset;
        char32_t previous = 0;
        for (size_t at = m_lines[line].begin; at < m_lines[line].end;) {
            // Moves `at` past the bytes of the character, which is why the loop has no step of its
            // own.
            const char32_t character = nextCharacter(m_text, at);
            pen.x += font.kerning(previous, character, m_renderedSize);
            const Glyph glyph = font.glyph(character, m_renderedSize, outline, detailLevel);
            // A picture in its own colours shows once, on top: it casts no shadow.
            if (!glyph.inColour || offset == Vec2())
                append(glyph, pen, color);
            pen.x += font.advance(character, m_renderedSize);
            previous = character;
        }
    }
}

void Label::appendRules(float heightInEms)
{
    // At size 24 the thickness is 1.44, rounded to 1, and an underline's bottom is -2.88 - 0.5,
    // rounded to -3. The minimum of 1 keeps rules visible in small text.
    const float thickness = std::max(std::round(kRuleThickness * m_renderedSize), 1.0f);
    const float bottom = std::round(heightInEms * m_renderedSize - thickness / 2);
    for (size_t line = 0; line < m_lines.size(); ++line) {
        const Glyph rule{Rect(0, bottom, m_lines[line].width, thickness), nullptr, Atlas::instance().white()};
        append(rule, getLineOrigin(line), m_style.color);
    }
}

void Label::append(const Glyph& glyph, Vec2 pen, Color color)
{
    // A glyph without area needs no quad; appendGlyphs() still advances the pen.
    if (glyph.area.isEmpty())
        return;
    const TexturePlace& place = glyph.place;
    // Only the last run is compared, because joining an earlier one would change what covers what.
    // Glyphs on pages 1, 1, 2, 1 make three runs.
    if (m_runsInUse == 0 || m_runs[m_runsInUse - 1].texture != glyph.texture ||
        m_runs[m_runsInUse - 1].page != place.texture) {
        if (m_runsInUse == m_runs.size())
            m_runs.emplace_back();
        Run& run = m_runs[m_runsInUse++];
        run.texture = glyph.texture;
        run.page = place.texture;
    }

    Quad quad = Quad::covering({pen + glyph.area.origin, glyph.area.size}, {place.left, place.top},
                               {place.left + place.width, place.top + place.height});
    // White leaves a picture's own colours as they are, while the alpha still fades it.
    for (Vertex* corner : quad.corners())
        corner->color = glyph.inColour ? Color{255, 255, 255, color.a} : color;
    m_runs[m_runsInUse - 1].quads.push_back(quad);
}

Node* Label::createBlank() const
{
    return create<Label>();
}

void Label::copyFrom(const Node& source)
{
    Drawable::copyFrom(source);
    const auto& label = static_cast<const Label&>(source);
    m_text = label.m_text;
    m_style = label.m_style;
    // The layout is copied with the style it was made from, so no measuring is needed; the quads
    // are left for the copy's first drawing.
    m_lines = label.m_lines;
    m_textSize = label.m_textSize;
    m_renderedSize = label.m_renderedSize;
    m_runsEpoch = 0;
}

} // namespace engine
