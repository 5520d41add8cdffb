/*
 * Lays out an HTML page with litehtml and records the result as a flat list of paints for the
 * caller to draw. The constructor parses the text, during which litehtml calls back into Container
 * to create fonts and report the title and picture addresses. layOut must follow before there is
 * anything to draw: it renders at a width and replays the document through the draw callbacks,
 * each of which appends to the paint list. A tap is passed on as a mouse click, gives back the
 * address of a link if one was hit, and rebuilds the paints if styles changed.
 */
#include "Engine/widgets/HtmlPage.h"

#include "Engine/render/Font.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

/// The styles that every page starts from, before its own.
constexpr const char* kBaseStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, form, hr, center, address,
header, footer, section, article, nav, main, aside, figure, figcaption { display: block; }
head, style, script, title, meta, link { display: none; }
br { display: block; }
li { display: list-item; }
img { display: inline-block; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 2px; vertical-align: middle; }
th { font-weight: bold; text-align: center; }
body { margin: 8px; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1em 0; font-weight: bold; }
p, ul, ol, dl, blockquote { margin: 1em 0; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
dd { margin-left: 40px; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
u { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
center { text-align: center; }
pre { white-space: pre; }
hr { border-top: 1px solid #808080; margin: 0.5em 0; }
a { color: #0000ee; text-decoration: underline; }
)";

constexpr int kDefaultFontSize = 24;
/// A CSS point is 4/3 of a pixel.
constexpr float kPixelsPerPoint = 96.0f / 72.0f;
/// Fonts are asked for with weights from 100 to 900; 600 and above is bold.
constexpr int kBoldWeight = 600;

Color colorOf(const litehtml::web_color& color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

Rect rectOf(const litehtml::position& position)
{
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(position.width),
            static_cast<float>(position.height)};
}

bool isBlank(const char* text)
{
    // Empty text counts as blank. The cast matters because bytes of UTF-8 text can be negative as
    // char, which isspace does not accept.
    for (; *text; ++text) {
        if (!std::isspace(static_cast<unsigned char>(*text)))
            return false;
    }
    return true;
}

PagePaint boxPaint(Rect rect, Color color)
{
    PagePaint paint;
    paint.rect = rect;
    paint.color = color;
    return paint;
}

// The font handles given to litehtml are addresses of these. A handle of 0 means that no font
// could be loaded.
struct Face {
    Font* font = nullptr;
    float size = 0;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;
};

} // namespace

class HtmlPage::Container : public litehtml::document_container {
public:
    Container(std::string baseAddress, PictureSize pictureSize)
        : m_base(std::move(baseAddress)), m_pictureSize(std::move(pictureSize))
    {
        m_context.load_master_stylesheet(kBaseStyles);
    }

    // The document calls delete_font while it is destroyed. By default m_faces would go first,
    // being declared later, so the document is released while the container is still whole.
    ~Container() { m_document.reset(); }
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    void parse(std::string_view html)
    {
        // A string_view need not end in a zero, which litehtml's parser relies on, hence the copy.
        const std::string text(html);
        m_document = litehtml::document::createFromUTF8(text.c_str(), this, &m_context);
    }

    void layOut(float width, float minHeight)
    {
        // Width is rounded down so that the page fits the space offered, and height up so that it
        // covers it: 320.7 by 480.2 becomes 320 by 481. Negative values become 0. Both are stored
        // before rendering because get_client_rect answers with them.
        m_width = std::max(0, static_cast<int>(std::floor(width)));
        m_minHeight = std::max(0, static_cast<int>(std::ceil(minHeight)));
        if (m_document)
            m_document->render(m_width);
        collectPaints();
    }

    void collectPaints()
    {
        // Without this the paints of an earlier layout would stay in the list beside the new ones.
        m_paints.clear();
        if (!m_document)
            return;
        const Size page = size();
        // The clip covers the whole page, so parts that are scrolled out of view are recorded too.
        // The callbacks run in drawing order, so later paints belong on top of earlier ones.
        const litehtml::position clip(0, 0, static_cast<int>(page.width), static_cast<int>(page.height));
        m_document->draw(0, 0, 0, &clip);
    }

    Size size() const
    {
        // Content that cannot shrink may be wider than the width asked for: a 500 pixel picture in
        // a 320 pixel layout makes the page 500 wide. Short content is filled up to the minimum
        // height.
        const int width = m_document ? std::max(m_width, m_document->width()) : m_width;
        const int height = m_document ? std::max(m_minHeight, m_document->height()) : m_minHeight;
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    // Plays a press, a release and a leave at one point in page coordinates. An empty result means
    // that no link was hit.
    std::string tap(Vec2 point)
    {
        if (!m_document)
            return {};
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        litehtml::position::vector changed;
        m_clicked.clear();
        bool restyled = m_document->on_lbutton_down(x, y, x, y, changed);
        // The call stands before the "|| restyled" here and below, since the other order would
        // skip it once a change had been seen.
        restyled = m_document->on_lbutton_up(x, y, x, y, changed) || restyled;
        // Leaving takes the hover style off again, as there is no pointer that stays over the link
        // after a tap.
        restyled = m_document->on_mouse_leave(changed) || restyled;
        if (restyled)
            collectPaints();
        // on_anchor_click has filled this during the release. The exchange also empties it for the
        // next tap.
        return std::exchange(m_clicked, {});
    }

    // The position comes from the latest layout, so it is meaningful only after layOut and changes
    // with the width.
    std::optional<float> topOf(const std::string& id) const
    {
        if (!m_document || !m_document->root() || id.empty())
            return std::nullopt;
        // The id goes into a selector: one that is not a plain name could select something else.
        const bool plain = std::ranges::all_of(
            id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
        if (!plain)
            return std::nullopt;
        const litehtml::element::ptr element = m_document->root()->select_one("#" + id);
        if (!element)
            return std::nullopt;
        return static_cast<float>(element->get_placement().y);
    }

    std::string resolve(const std::string& reference) const { return resolveFrom(m_base, reference); }

    static std::string resolveFrom(const std::string& base, const std::string& reference)
    {
        // Without a base there is nothing to resolve against, so the reference is passed through
        // unchanged.
        if (base.empty())
            return reference;
        return litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string();
    }

    std::string resolve(const char* reference, const char* base) const
    {
        // The base that litehtml hands over can itself be relative, so it is first resolved
        // against the page's. A null or empty one means the page's own base.
        const std::string from = base && *base ? resolveFrom(m_base, base) : m_base;
        return resolveFrom(from, reference ? reference : "");
    }

    litehtml::uint_ptr create_font(const char* /*faceName*/, int size, int weight, litehtml::font_style /*italic*/,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override
    {
        auto face = std::make_unique<Face>();
        // Text is set in one of two fonts, chosen by weight alone; the family name and italics are
        // ignored. The flag keeps the weight asked for even if the regular font has to stand in
        // for a missing bold one.
        face->bold = weight >= kBoldWeight;
        face->font = Font::load(face->bold ? kBoldFont : kRegularFont);
        if (!face->font)
            face->font = Font::load(kRegularFont);
        if (!face->font)
            return 0;
        face->size = static_cast<float>(size);
        face->underline = (decoration & litehtml::font_decoration_underline) != 0;
        face->strikethrough = (decoration & litehtml::font_decoration_linethrough) != 0;
        if (metrics) {
            metrics->height = static_cast<int>(std::ceil(face->font->lineHeight(face->size)));
            metrics->ascent = static_cast<int>(std::round(face->font->ascent(face->size)));
            // Taking the descent as the remainder makes the two parts add up to the height despite
            // the rounding: a line height of 27.3 and an ascent of 21.6 give 28, 22 and 6.
            metrics->descent = metrics->height - metrics->ascent;
            metrics->x_height = size / 2;
            // Spaces need drawing only where a line runs under or through them; draw_text drops
            // other blank text for the same reason.
            metrics->draw_spaces = face->underline || face->strikethrough;
        }
        m_faces.push_back(std::move(face));
        return reinterpret_cast<litehtml::uint_ptr>(m_faces.back().get());
    }

    void delete_font(litehtml::uint_ptr handle) override
    {
        std::erase_if(
            m_faces, [handle](const auto& face) { return reinterpret_cast<litehtml::uint_ptr>(face.get()) == handle; });
    }

    int text_width(const char* text, litehtml::uint_ptr handle) override
    {
        const Face* face = faceOf(handle);
        // Rounding up keeps text from being given less room than it needs. An unknown font takes
        // no room.
        return face ? static_cast<int>(std::ceil(face->font->textWidth(text, face->size))) : 0;
    }

    void draw_text(litehtml::uint_ptr /*hdc*/, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& position) override
    {
        const Face* face = faceOf(handle);
        if (!face || (isBlank(text) && !face->underline && !face->strikethrough))
            return;
        PagePaint paint{PagePaint::Kind::Text, rectOf(position), colorOf(color), text};
        paint.fontSize = face->size;
        paint.bold = face->bold;
        paint.underline = face->underline;
        paint.strikethrough = face->strikethrough;
        m_paints.push_back(std::move(paint));
    }

    // 12 points become 16 pixels, and 10 points become 13.
    int pt_to_px(int points) const override { return static_cast<int>(std::round(points * kPixelsPerPoint)); }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr /*hdc*/, const litehtml::list_marker& marker) override
    {
        if (!marker.image.empty()) {
            addPicture(resolve(marker.image.c_str(), marker.baseurl), rectOf(marker.pos));
            return;
        }
        switch (marker.marker_type) {
        case litehtml::list_style_type_none:
            return;
        // These three shapes are all recorded as a filled rectangle of the marker's size.
        case litehtml::list_style_type_circle:
        case litehtml::list_style_type_disc:
        case litehtml::list_style_type_square:
            m_paints.push_back(boxPaint(rectOf(marker.pos), colorOf(marker.color)));
            return;
        default: {
            // Numbered markers are written out here, in the item's own font, ending where the item's text begins.
            const Face* face = faceOf(marker.font);
            if (!face)
                return;
            const std::string number = std::to_string(marker.index) + ".";
            const float width = std::ceil(face->font->textWidth(number, face->size));
            const float height = std::ceil(face->font->lineHeight(face->size));
            const Rect box = rectOf(marker.pos);
            // The right edge is kept and the box grows to the left. A marker box ending at x 30
            // with a number 18 wide starts at 12; with its centre at y 50 and a line height of 28
            // it starts at 36.
            PagePaint paint{PagePaint::Kind::Text,
                            {box.maxX() - width, box.center().y - height / 2, width, height},
                            colorOf(marker.color),
                            number};
            paint.fontSize = face->size;
            paint.bold = face->bold;
            m_paints.push_back(std::move(paint));
        }
        }
    }

    void load_image(const char* source, const char* base, bool /*redrawOnReady*/) override
    {
        const std::string address = resolve(source, base);
        // Each address is listed once, in the order of first mention, however often the page shows
        // the picture.
        if (!address.empty() && std::ranges::find(m_pictures, address) == m_pictures.end())
            m_pictures.push_back(address);
    }

    void get_image_size(const char* source, const char* base, litehtml::size& size) override
    {
        // Without a callback the size is zero. A picture that gets no size from its styles either
        // then has an empty rectangle, which addPicture drops.
        const Size known = m_pictureSize ? m_pictureSize(resolve(source, base)) : Size();
        size.width = static_cast<int>(std::round(known.width));
        size.height = static_cast<int>(std::round(known.height));
    }

    // litehtml sends the pictures of img elements through this call as well. The colour is
    // recorded before the picture so that it lies beneath.
    void draw_background(litehtml::uint_ptr /*hdc*/, const litehtml::background_paint& background) override
    {
        // The root's background is the whole page's, however short the page is.
        const Size page = size();
        const Rect area = background.is_root ? Rect(0, 0, page.width, page.height) : rectOf(background.clip_box);
        if (background.color.alpha > 0)
            m_paints.push_back(boxPaint(area, colorOf(background.color)));
        if (!background.image.empty()) {
            const Rect place(static_cast<float>(background.position_x), static_cast<float>(background.position_y),
                             static_cast<float>(background.image_size.width),
                             static_cast<float>(background.image_size.height));
            addPicture(resolve(background.image.c_str(), background.baseurl.c_str()), place);
        }
    }

    void draw_borders(litehtml::uint_ptr /*hdc*/, const litehtml::borders& borders, const litehtml::position& where,
                      bool /*root*/) override
    {
        const Rect box = rectOf(where);
        // The comparison relies on the order of litehtml's enum, where none and hidden come first.
        // Every later style, dotted and dashed included, is drawn as a solid strip.
        const auto side = [this](const litehtml::border& border, Rect rect) {
            if (border.width > 0 && border.style > litehtml::border_style_hidden && border.color.alpha > 0)
                m_paints.push_back(boxPaint(rect, colorOf(border.color)));
        };
        const auto top = static_cast<float>(borders.top.width);
        const auto bottom = static_cast<float>(borders.bottom.width);
        const auto left = static_cast<float>(borders.left.width);
        const auto right = static_cast<float>(borders.right.width);
        // The strips lie inside the box and share its corners. A box from x 10 to 110 with a right
        // border of 2 gets a strip from 108 to 110.
        side(borders.top, {box.minX(), box.minY(), box.size.width, top});
        side(borders.bottom, {box.minX(), box.maxY() - bottom, box.size.width, bottom});
        side(borders.left, {box.minX(), box.minY(), left, box.size.height});
        side(borders.right, {box.maxX() - right, box.minY(), right, box.size.height});
    }

    void set_caption(const char* caption) override { m_title = caption ? caption : ""; }
    void set_base_url(const char* base) override
    {
        // The new base may be relative to the one given to the constructor. It applies to
        // addresses resolved from here on.
        if (base && *base)
            m_base = resolve(base);
    }
    void link(const std::shared_ptr<litehtml::document>& /*document*/,
              const litehtml::element::ptr& /*element*/) override
    {}
    void on_anchor_click(const char* address, const litehtml::element::ptr& /*element*/) override
    {
        // The address is only noted here; tap returns it once the click is over.
        if (address && *address)
            m_clicked = resolve(address);
    }
    void set_cursor(const char* /*cursor*/) override {}

    void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override
    {
        // Capitalizing raises the first letter after a space and the very first one, so "new game"
        // becomes "New Game". Each byte is handled alone, and in the C locale the bytes of letters
        // beyond ASCII stay as they are.
        bool wordStart = true;
        for (char& c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (transform == litehtml::text_transform_uppercase ||
                (transform == litehtml::text_transform_capitalize && wordStart))
                c = static_cast<char>(std::toupper(byte));
            else if (transform == litehtml::text_transform_lowercase)
                c = static_cast<char>(std::tolower(byte));
            wordStart = std::isspace(byte) != 0;
        }
    }

    /// Style sheets of their own files are not fetched: pages bring their styles with them.
    void import_css(litehtml::tstring& /*text*/, const litehtml::tstring& /*address*/,
                    litehtml::tstring& /*base*/) override
    {}
    void set_clip(const litehtml::position& /*where*/, const litehtml::border_radiuses& /*radii*/, bool /*validX*/,
                  bool /*validY*/) override
    {}
    void del_clip() override {}

    void get_client_rect(litehtml::position& client) const override { client = {0, 0, m_width, m_minHeight}; }

    std::shared_ptr<litehtml::element> create_element(const char* /*tag*/, const litehtml::string_map& /*attributes*/,
                                                      const std::shared_ptr<litehtml::document>& /*document*/) override
    {
        // Null tells litehtml to make its own element for the tag.
        return nullptr;
    }

    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = m_width;
        media.height = media.device_height = m_minHeight;
        media.color = 8;
        media.resolution = 96;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override
    {
        language = "en";
        culture.clear();
    }

    std::vector<PagePaint> m_paints;
    std::vector<std::string> m_pictures;
    std::string m_title;

private:
    const Face* faceOf(litehtml::uint_ptr handle) const
    {
        const auto* face = reinterpret_cast<const Face*>(handle);
        return face && face->font ? face : nullptr;
    }

    void addPicture(std::string address, Rect place)
    {
        // White is the neutral tint, as pictures bring their own colours.
        if (!address.empty() && !place.isEmpty())
            m_paints.push_back({PagePaint::Kind::Picture, place, kWhite, std::move(address)});
    }

    // The document refers to this context, so the context has to outlive it.
    litehtml::context m_context;
    litehtml::document::ptr m_document;
    // Held by pointer because litehtml keeps their addresses as handles, which must stay valid
    // while the vector grows.
    std::vector<std::unique_ptr<Face>> m_faces;
    std::string m_base;
    PictureSize m_pictureSize;
    std::string m_clicked;
    int m_width = 0;
    int m_minHeight = 0;
};

// Title and picture addresses are known once this returns, while the paint list stays empty until
// layOut. The caller can therefore start fetching pictures before the first layout.
HtmlPage::HtmlPage(std::string_view html, std::string baseAddress, PictureSize pictureSize)
    : m_container(std::make_unique<Container>(std::move(baseAddress), std::move(pictureSize)))
{
    m_container->parse(html);
}

// Defined here because destroying the pointer needs the full Container type, which exists only in
// this file.
HtmlPage::~HtmlPage() = default;

void HtmlPage::layOut(float width, float minHeight)
{
    m_container->layOut(width, minHeight);
}

Size HtmlPage::size() const
{
    return m_container->size();
}

// The reference stays valid as long as the page, but layOut and a tap that restyles something
// replace what it shows.
const std::vector<PagePaint>& HtmlPage::paints() const
{
    return m_container->m_paints;
}

const std::vector<std::string>& HtmlPage::pictures() const
{
    return m_container->m_pictures;
}

const std::string& HtmlPage::title() const
{
    return m_container->m_title;
}

std::string HtmlPage::tap(Vec2 point)
{
    return m_container->tap(point);
}

std::optional<float> HtmlPage::topOf(const std::string& id) const
{
    return m_container->topOf(id);
}

std::string HtmlPage::resolve(const std::string& reference) const
{
    return m_container->resolve(reference);
}

} // namespace engine
