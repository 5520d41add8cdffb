/*
 * Sets styled texts and pictures in lines, as labels and picture nodes. `layOut` throws away the
 * old nodes and builds new ones: a `Typesetter` shares the elements out among lines, `extentOf`
 * measures them, and each piece is then placed on its line's baseline and added as an internal
 * child. The setters for content, width, alignment and spacing, and a resize, all end in this full
 * rebuild, so changes are best made before the elements are set.
 */
#include "Engine/widgets/RichText.h"

#include "Engine/widgets/Text.h"
#include "Engine/widgets/WidgetPicture.h"

#include <algorithm>

namespace engine {

namespace {

/// A label or a picture on a line.
struct Piece {
    // Keeps the node alive until `layOut` adds it to the widget.
    Ref<Node> node;
    float x = 0;
    /// From its top to the baseline.
    float ascent = 0;
};

struct Line {
    std::vector<Piece> pieces;
    /// Where the next piece would start; `width` leaves out the spaces at the end.
    float pen = 0;
    float width = 0;
    // The largest ascent and descent of the pieces, so mixed font sizes can share a baseline.
    float ascent = 0;
    float descent = 0;

    float height() const { return ascent + descent; }
};

Ref<Label> makeLabel(const RichTextStyle& style)
{
    Ref<Label> label = makeRef<Label>();
    setFontByName(*label, style.fontName);
    label->setFontSize(style.fontSize);
    // The alpha goes to the label's opacity instead, so it is not applied twice.
    label->setTextColor(style.color.withAlpha(255));
    label->setOpacity(style.color.a);
    label->enableOutline(style.outlineColor, style.outlineSize);
    label->enableShadow(style.shadowColor, style.shadowOffset);
    label->setUnderline(style.underline);
    return label;
}

/// Turns elements into nodes and shares them out among lines.
class Typesetter {
public:
    /// A width of 0 never wraps.
    explicit Typesetter(float maxWidth) : m_maxWidth(maxWidth) {}

    void add(const RichElement& element)
    {
        // Made for a picture as well, since its font gives the line height and baseline. Without a
        // font the element shows nothing, but it can still end the line.
        const Ref<Label> model = makeLabel(element.style);
        if (Font* font = model->getFont()) {
            if (element.picture.empty())
                addText(element, *font, model);
            else
                addPicture(element, *font);
        }
        if (element.endsLine)
            endLine();
    }

    const std::vector<Line>& lines() const { return m_lines; }

private:
    bool wraps() const { return m_maxWidth > 0; }
    float roomLeft() const { return m_maxWidth - (m_lineOpen ? m_lines.back().pen : 0); }
    // Only closes the line; the next piece opens a new one. A break at the very end therefore adds
    // no empty line.
    void endLine() { m_lineOpen = false; }

    /// `label` shows the first line; later lines get labels of their own.
    void addText(const RichElement& element, Font& font, Ref<Label> label)
    {
        const std::string_view text = element.text;
        const float size = element.style.fontSize;
        for (size_t begin = 0; begin < text.size();) {
            // A width of 0 asks for no wrapping, so a full line passes at least 1.
            const TextLine part = breakLine(text, begin, font, size, wraps() ? std::max(roomLeft(), 1.0f) : 0);
            const bool fitsBadly = part.splitsWord || (wraps() && part.width > roomLeft());
            // A part that splits a word or is too wide is tried again on a fresh line. There it is
            // taken as it is, as otherwise a word wider than the whole line would be retried for
            // ever.
            if (m_lineOpen && fitsBadly) {
                endLine();
                // Spaces at the break are dropped, so the new line does not begin with them; if
                // nothing else is left, the loop ends.
                begin = std::min(text.find_first_not_of(' ', begin), text.size());
                continue;
            }

            // The last part leaves its line open for the next element and keeps its trailing
            // spaces, so "Hello " followed by "world" stays apart. Other parts stop at the break.
            const bool isLast = part.next >= text.size() && text.back() != '\n';
            const std::string_view shown = text.substr(begin, (isLast ? text.size() : part.end) - begin);
            if (!label)
                label = makeLabel(element.style);
            label->setString(std::string(shown));
            // For a text of nothing but spaces the search gives `npos`, and adding 1 wraps it to
            // 0.
            const size_t inked = shown.find_last_not_of(' ') + 1;
            place(label, font.textWidth(shown, size), font.textWidth(shown.substr(0, inked), size), font, size);
            // The label now belongs to the placed piece, so the next line must make its own.
            label.reset();

            if (!isLast)
                endLine();
            begin = part.next;
        }
    }

    void addPicture(const RichElement& element, const Font& font)
    {
        const Ref<WidgetPicture> picture = makeRef<WidgetPicture>();
        // The height is a divisor below, so a picture without one is skipped like one that fails
        // to load.
        if (!picture->load(element.picture) || picture->getPictureSize().height <= 0)
            return;

        const float height = font.lineHeight(element.style.fontSize);
        const Size size = picture->getPictureSize() * (height / picture->getPictureSize().height);
        picture->setContentSize(size);
        picture->setColor(element.style.color);
        picture->setOpacity(element.style.color.a);
        // A picture wider than a whole line is still placed, alone at the start of a new one.
        if (wraps() && size.width > roomLeft())
            endLine();
        place(picture, size.width, size.width, font, element.style.fontSize);
    }

    void place(Node* node, float advance, float inkedWidth, const Font& font, float fontSize)
    {
        if (!m_lineOpen)
            m_lines.emplace_back();
        m_lineOpen = true;

        Line& line = m_lines.back();
        const float ascent = font.ascent(fontSize);
        line.pieces.push_back({node, line.pen, ascent});
        // Spaces count once something visible follows them. With the pen at 40, a piece that
        // advances 30 with 25 inked gives a width of 65 and a pen of 70.
        if (inkedWidth > 0)
            line.width = line.pen + inkedWidth;
        line.pen += advance;
        line.ascent = std::max(line.ascent, ascent);
        line.descent = std::max(line.descent, font.lineHeight(fontSize) - ascent);
    }

    float m_maxWidth;
    std::vector<Line> m_lines;
    bool m_lineOpen = false;
};

Size extentOf(const std::vector<Line>& lines, float spacing)
{
    // Spacing lies only between lines, so one is taken off: two lines of 20 with spacing 4 give -4
    // + 24 + 24 = 44.
    Size extent(0, lines.empty() ? 0 : -spacing);
    for (const Line& line : lines) {
        extent.width = std::max(extent.width, line.width);
        extent.height += line.height() + spacing;
    }
    return extent;
}

} // namespace

void RichText::setElements(std::vector<RichElement> elements)
{
    m_elements = std::move(elements);
    noteShownChange();
    layOut();
}

std::string RichText::getPlainText() const
{
    std::string text;
    for (const RichElement& element : m_elements) {
        text += element.text;
        if (element.endsLine)
            text += '\n';
    }
    return text;
}

void RichText::setSizeFollowsContent(bool follows)
{
    m_followsContent = follows;
    layOut();
}

void RichText::setMaxWidth(float width)
{
    m_maxWidth = width;
    layOut();
}

void RichText::setAlignment(TextAlign horizontal, TextVAlign vertical)
{
    m_align = horizontal;
    m_verticalAlign = vertical;
    layOut();
}

void RichText::setLineSpacing(float spacing)
{
    m_lineSpacing = spacing;
    layOut();
}

void RichText::layOut()
{
    while (!getInternalChildren().empty())
        removeInternalChild(getInternalChildren().back());

    Typesetter typesetter(m_followsContent ? m_maxWidth : getContentSize().width);
    for (const RichElement& element : m_elements)
        typesetter.add(element);
    m_lineCount = static_cast<int>(typesetter.lines().size());
    m_renderedSize = extentOf(typesetter.lines(), m_lineSpacing);
    if (m_followsContent) // NOLINTNEXTLINE(bugprone-parent-virtual-call): the widget's setter would lay out again
        Node::setContentSize(m_renderedSize);

    const Size box = getContentSize();
    // The y axis points up, so this is the top edge of the first line. In a box 100 high, a text
    // of 60 with half the spare room below starts at 60 + 20 = 80.
    float top = m_renderedSize.height + (box.height - m_renderedSize.height) * shareBelow(m_verticalAlign);
    for (const Line& line : typesetter.lines()) {
        const float left = (box.width - line.width) * shareBefore(m_align);
        for (const Piece& piece : line.pieces) {
            piece.node->setAnchorPoint(kAnchorTopLeft);
            // Lowers a piece by what its ascent lacks: with a line ascent of 20 and its own of 15,
            // its top goes 5 lower and the baselines meet.
            piece.node->setPosition(left + piece.x, top - line.ascent + piece.ascent);
            addInternalChild(piece.node);
        }
        top -= line.height() + m_lineSpacing;
    }
}

void RichText::onSizeChanged()
{
    // A size set from outside serves as the new wrapping width; the layout then shrinks or grows
    // the box to the content.
    if (m_followsContent)
        m_maxWidth = getContentSize().width;
    layOut();
}

Node* RichText::createBlank() const
{
    return create<RichText>();
}

void RichText::copyFrom(const Node& source)
{
    const auto& text = static_cast<const RichText&>(source);
    // Copied before the base class, whose copying may resize the widget and so run
    // `onSizeChanged`, which reads this flag. The maximum width comes after it, as that call can
    // overwrite it.
    m_followsContent = text.m_followsContent;
    Widget::copyFrom(source);
    m_maxWidth = text.m_maxWidth;
    m_lineSpacing = text.m_lineSpacing;
    m_align = text.m_align;
    m_verticalAlign = text.m_verticalAlign;
    // Last, so that the final layout sees all the copied settings.
    setElements(text.m_elements);
}

} // namespace engine
