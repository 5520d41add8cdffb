/*
 * Parses bracket mark-up in one pass into a flat list of styled elements, which `setString` hands
 * to the rich text base class. The parser changes the widget's own style by reference, so a tag
 * affects the elements made after it, while the opacity lives in the parser and starts at 255 for
 * each string. Plain text gathers in a pending buffer that is flushed before a tag is applied.
 * Sizes and offsets are clamped, and names of pictures and fonts are checked before use.
 */
#include "UI/framework/text/BBRichText.h"

#include "config/text/TextInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

using namespace engine;

namespace {

using Words = std::span<const std::string_view>;

constexpr float kDefaultFontSize = 20;
/// Chat messages are mark-up too, so a tag must not be able to ask for glyphs of any size.
constexpr float kMaxFontSize = 256;
constexpr float kMaxOutlineSize = 32;
constexpr float kMaxShadowOffset = 256;
constexpr size_t kRgbDigits = 6;

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {{"white", kWhite}, {"black", kBlack},   {"red", kRed},  {"green", kGreen},
                                       {"blue", kBlue},   {"yellow", kYellow}, {"gray", kGray}};

/// A missing or bad digit counts as 0.
int hexDigit(std::string_view digits, size_t index)
{
    const char digit = index < digits.size() ? digits[index] : '0';
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return digit >= 'A' && digit <= 'F' ? digit - 'A' + 10 : 0;
}

uint8_t hexByte(std::string_view digits, size_t index)
{
    // For "ff8000", index 2 reads "80" and gives 8 * 16 + 0 = 128.
    return static_cast<uint8_t>(hexDigit(digits, index) * 16 + hexDigit(digits, index + 1));
}

float toNumber(std::string_view text, float minimum, float maximum)
{
    // `strtof` needs a terminated string, which a view does not promise, hence the copy. Text
    // without a number reads as 0 and "inf" ends at the maximum; NaN is caught apart, since
    // `clamp` cannot order it.
    const float number = std::strtof(std::string(text).c_str(), nullptr);
    return std::isnan(number) ? 0 : std::clamp(number, minimum, maximum);
}

uint8_t toOpacity(std::string_view text)
{
    return static_cast<uint8_t>(std::strtol(std::string(text).c_str(), nullptr, 10));
}

/// Another player's text may name a picture or a font, but only among the game's own files.
bool isAssetName(std::string_view path)
{
    // "icon/gold.png" passes; "/icon/gold.png" and "../gold.png" do not.
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

std::vector<std::string_view> splitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (size_t begin = text.find_first_not_of(' '); begin != std::string_view::npos;) {
        const size_t end = text.find(' ', begin);
        // For the last word `end` is `npos`, so `substr` takes the rest and the next search finds
        // nothing, which ends the loop. The words are views into `text` and live only as long as
        // its characters.
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(' ', end);
    }
    return words;
}

/// Calls `take(key, value)` for each argument that has an "="; the others are ignored.
template <class Take>
void forEachSetting(Words arguments, const Take& take)
{
    for (const std::string_view argument : arguments) {
        const size_t equals = argument.find('=');
        if (equals != std::string_view::npos)
            take(argument.substr(0, equals), argument.substr(equals + 1));
    }
}

/// One pass over a mark-up text. Its tags change `style` for good.
class MarkupParser {
public:
    explicit MarkupParser(RichTextStyle& style) : m_style(style) {}

    std::vector<RichElement> parse(std::string_view markup)
    {
        for (size_t at = 0; at < markup.size(); ++at) {
            if (markup.substr(at).starts_with("[[")) {
                // One bracket is kept and both are passed, the second by the loop's own step:
                // "a[[b" shows as "a[b".
                m_pending += markup[at++];
            } else if (markup[at] == '[') {
                // The text before a tag belongs to the style before it, so it becomes an element
                // first.
                flushText(false);
                // Without a closing bracket the rest of the string is taken as the tag, and the
                // loop ends after it.
                const size_t end = std::min(markup.find(']', at), markup.size());
                applyTag(splitWords(markup.substr(at + 1, end - at - 1)));
                at = end;
            } else if (markup[at] == '\n') {
                flushText(true);
            } else {
                m_pending += markup[at];
            }
        }
        flushText(false);
        // The list is moved out, so a parser serves one call; `setString` makes a new one each
        // time.
        return std::move(m_elements);
    }

private:
    RichElement& addElement()
    {
        RichElement& element = m_elements.emplace_back();
        // The tag is the element's index in the list, starting at 0.
        element.tag = static_cast<int>(m_elements.size()) - 1;
        element.style = m_style;
        return element;
    }

    void flushText(bool endsLine)
    {
        // Adjacent tags leave nothing pending, so no empty element comes between them.
        if (m_pending.empty())
            return;
        RichElement& element = addElement();
        // Written to the element's copy and not to `m_style`, so that the opacity does not reach
        // the next string.
        element.style.color.a = m_opacity;
        element.text = std::exchange(m_pending, {});
        element.endsLine = endsLine;
    }

    void applyTag(Words words)
    {
        // "[]" and "[ ]" hold no words and change nothing.
        if (words.empty())
            return;
        const std::string_view name = words.front();
        const Words arguments = words.subspan(1);

        if (name == "image")
            addImage(arguments);
        else if (name == "ol" || name == "outline")
            setOutline(arguments);
        else if (name == "sd" || name == "shadow")
            setShadow(arguments);
        else if (name == "ul" || name == "underline")
            setUnderline(arguments.empty() ? "yes" : arguments.front());
        else if (!arguments.empty())
            applyValueTag(name, arguments.front());
    }

    void applyValueTag(std::string_view name, std::string_view value)
    {
        // A font name that fails the check matches none of the later branches either, so the
        // current font stays.
        if (name == "font" && isAssetName(value))
            m_style.fontName = value;
        else if (name == "size")
            m_style.fontSize = toNumber(value, 0, kMaxFontSize);
        else if (name == "color")
            BBRichText::parseColor(value, m_style.color);
        else if (name == "opa")
            m_opacity = toOpacity(value);
    }

    void addImage(Words arguments)
    {
        std::string_view path;
        // A picture starts from plain white at full opacity, not from the colour and opacity of
        // the text around it.
        Color color = kWhite;
        uint8_t opacity = 255;
        forEachSetting(arguments, [&](std::string_view key, std::string_view value) {
            if (key == "path")
                path = value;
            else if (key == "opa")
                opacity = toOpacity(value);
            else if (key == "color")
                BBRichText::parseColor(value, color);
        });
        // Without an accepted path no element is added, so the other settings have no effect.
        if (!isAssetName(path))
            return;
        RichElement& element = addElement();
        element.picture = path;
        // The opacity is put in last, so "opa" counts whether it stands before or after "color".
        element.style.color = color.withAlpha(opacity);
    }

    void setOutline(Words arguments)
    {
        // A lone argument counts only as a bare size, as in "[ol 2]". Among several, each needs a
        // key.
        if (arguments.size() == 1) {
            if (arguments.front().find('=') == std::string_view::npos)
                m_style.outlineSize = toNumber(arguments.front(), 0, kMaxOutlineSize);
            return;
        }
        forEachSetting(arguments, [&](std::string_view key, std::string_view value) {
            if (key == "size")
                m_style.outlineSize = toNumber(value, 0, kMaxOutlineSize);
            else if (key == "color")
                BBRichText::parseColorWithAlpha(value, m_style.outlineColor);
        });
    }

    void setShadow(Words arguments)
    {
        // A setting that is left out keeps its value: "[sd x=2]" moves the shadow sideways and
        // leaves y and the colour alone.
        forEachSetting(arguments, [&](std::string_view key, std::string_view value) {
            if (key == "x")
                m_style.shadowOffset.x = toNumber(value, -kMaxShadowOffset, kMaxShadowOffset);
            else if (key == "y")
                m_style.shadowOffset.y = toNumber(value, -kMaxShadowOffset, kMaxShadowOffset);
            else if (key == "color")
                BBRichText::parseColorWithAlpha(value, m_style.shadowColor);
        });
    }

    void setUnderline(std::string_view flag)
    {
        // A bare "[ul]" arrives here as "yes". An unknown word leaves the underline as it was.
        if (flag == "none" || flag == "0" || flag == "no" || flag == "false")
            m_style.underline = false;
        else if (flag == "yes" || flag == "1" || flag == "true")
            m_style.underline = true;
    }

    RichTextStyle& m_style;
    std::vector<RichElement> m_elements;
    std::string m_pending;
    uint8_t m_opacity = 255;
};

} // namespace

BBRichText::BBRichText()
{
    setAnchorPoint(kAnchorBottomLeft);
    m_style.fontName = "Helvetica";
    m_style.fontSize = kDefaultFontSize;
}

void BBRichText::setString(std::string_view markup)
{
    setElements(MarkupParser(m_style).parse(markup));
}

bool BBRichText::parseColor(std::string_view text, Color& color)
{
    // Parsing into a local keeps `color` untouched on failure and drops given alpha digits:
    // "ff000080" becomes opaque red.
    Color parsed;
    if (!parseColorWithAlpha(text, parsed))
        return false;
    color = parsed.withAlpha(255);
    return true;
}

bool BBRichText::parseColorWithAlpha(std::string_view text, Color& color)
{
    // Names must match exactly, in lower case. "Red" matches none and is then too short for hex
    // digits, so it fails.
    for (const NamedColor& named : kNamedColors) {
        if (text == named.name) {
            color = named.color;
            return true;
        }
    }

    std::string_view digits = text;
    if (text.starts_with("0x") || text.starts_with("0X"))
        digits.remove_prefix(2);
    else if (text.starts_with('#'))
        digits.remove_prefix(1);
    if (digits.size() < kRgbDigits)
        return false;

    color = {hexByte(digits, 0), hexByte(digits, 2), hexByte(digits, 4)};
    // A single extra digit is the high half of the alpha, as the missing one counts as 0:
    // "ff00008" gives 8 * 16 = 128.
    if (digits.size() > kRgbDigits)
        color.a = hexByte(digits, kRgbDigits);
    return true;
}

void BBRichText::copyFrom(const Node& source)
{
    RichText::copyFrom(source);
    // The copy's next `setString` starts in the style that the source had reached. The cast
    // requires `source` to be a `BBRichText`.
    m_style = static_cast<const BBRichText&>(source).m_style;
}

void applyTextStyle(BBRichText& widget, const TextInfo& style, const SSString& text)
{
    // The style has to be set before `setString`, which parses with it as the starting style. What
    // the entry leaves out stays as the widget has it.
    if (style.fontSize > 0.001f)
        widget.setFontSize(style.fontSize);
    if (!style.fontFile.empty())
        widget.setFontName(style.fontFile.view());
    if (style.hasColor)
        widget.setFontColor(style.color);
    widget.setString(text.view());
}

std::string BBRichText::escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        escaped += c;
        // Only the opening bracket needs doubling, as a closing one outside a tag is plain text:
        // "a[b]" becomes "a[[b]".
        if (c == '[')
            escaped += '[';
    }
    return escaped;
}
