/*
 * Turns a page of HTML into child nodes of the scrolled container. loadUrl, once its page arrives,
 * and loadHtml lead to show, which builds an HtmlPage, draws it, scrolls to the top and then
 * fetches the pictures; a picture that arrives brings another redraw, which rebuilds all the
 * nodes. m_generation ties answers to the load that asked for them, and m_pictures gives sizes to
 * the layout and textures to the drawing. Page positions run down from the top and node positions
 * up from the bottom, so heights are flipped between the two.
 */
#include "Engine/widgets/WebView.h"

#include "Engine/core/Log.h"
#include "Engine/platform/HttpClient.h"
#include "Engine/render/ColorLayer.h"
#include "Engine/render/Font.h"
#include "Engine/render/Image.h"
#include "Engine/render/Label.h"
#include "Engine/render/PictureHeader.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/Texture.h"
#include "Engine/render/TextureCache.h"
#include "Engine/widgets/HtmlPage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr Color kPageColor{238, 234, 226};
constexpr double kConnectTimeoutSeconds = 10;
constexpr double kReadTimeoutSeconds = 20;
/// Scalable pictures are drawn this many times finer than their size in points, to stay sharp when zoomed.
constexpr float kPictureDensity = 2;

bool isWebAddress(const std::string& url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string withoutFragment(const std::string& url)
{
    return url.substr(0, url.find('#'));
}

/// Decodes a picture that arrived over the network: PNG, JPEG or SVG.
Ref<Texture> decodePicture(const std::string& bytes, Size& size)
{
    const std::optional<PictureHeader> header = readPictureHeader(bytes);
    if (!header)
        return nullptr;
    // Stays in points whatever the texture's size: an SVG of 24 by 24 is drawn at 48 by 48 but
    // laid out as 24 by 24. It is set even if the decoding below fails.
    size = header->size;
    Image image = header->scalable ? Image::rasterize(bytes, static_cast<int>(std::ceil(size.width * kPictureDensity)),
                                                      static_cast<int>(std::ceil(size.height * kPictureDensity)))
                                   : Image::decode(bytes);
    if (image.empty())
        return nullptr;
    return Texture::fromImage(std::move(image));
}

} // namespace

WebView::WebView(Size size) : ScrollPanel(size, ScrollDirection::Vertical)
{
    setBackgroundColor(kPageColor);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

// Defined here, where HtmlPage is a complete type, as the unique_ptr needs that to delete the
// page.
WebView::~WebView() = default;

void WebView::loadUrl(const std::string& url)
{
    // A copy, because the check may call setLoadCheck and so replace the function while it runs.
    const LoadCheck check = m_loadCheck;
    if (check && !check(this, url))
        return;
    // A jump within the page leaves m_generation alone, so pictures still on their way are
    // accepted.
    if (scrollToFragment(url))
        return;
    m_url = url;
    // From here on, answers to earlier requests no longer match and are dropped, even when the new
    // address fetches nothing.
    const unsigned generation = ++m_generation;
    m_page.reset();
    m_pictures.clear();
    redraw();
    m_loading = isWebAddress(url);
    if (!m_loading)
        return;
    HttpRequest request;
    request.url = url;
    request.connectTimeoutSeconds = kConnectTimeoutSeconds;
    request.readTimeoutSeconds = kReadTimeoutSeconds;
    HttpClient::instance().send(std::move(request),
                                [self = WeakRef<WebView>(this), generation](const HttpResponse& response) {
                                    if (WebView* view = self.get(); view && view->m_generation == generation)
                                        view->onPageArrived(response);
                                });
}

void WebView::loadHtml(const std::string& html, const std::string& baseUrl)
{
    // A page still being fetched must not replace this one later. As its answer will be dropped,
    // loading ends here.
    ++m_generation;
    m_loading = false;
    show(html, baseUrl);
}

void WebView::onPageArrived(const HttpResponse& response)
{
    m_loading = false;
    if (!response.succeeded())
        log("web view: a page did not arrive (status %d%s%s)", response.status, response.error.empty() ? "" : ", ",
            response.error.c_str());
    // A server that refuses a page often says why on a page of its own.
    if (response.succeeded() || !response.body.empty())
        show(response.body, m_url);
}

void WebView::show(const std::string& html, const std::string& baseUrl)
{
    m_pictures.clear();
    // Gives the layout an empty size for a picture not yet known. Capturing the view is enough, as
    // the view owns the page.
    m_page = std::make_unique<HtmlPage>(html, baseUrl, [this](const std::string& address) {
        const auto found = m_pictures.find(address);
        return found == m_pictures.end() ? Size() : found->second.size;
    });
    redraw();
    // redraw keeps the scroll position, so a new page has to be moved to its top afterwards.
    jumpToTop();
    fetchPictures();
}

void WebView::fetchPictures()
{
    if (!m_page)
        return;
    bool arrivedAtOnce = false;
    for (const std::string& address : m_page->pictures()) {
        if (m_pictures.contains(address))
            continue;
        // The entry is made before the request goes out, so a page asks for each address once,
        // even if it fails.
        Picture& picture = m_pictures[address];
        if (!isWebAddress(address)) {
            // An address that is no web address names one of the game's own pictures.
            picture.arrived = true;
            picture.texture = TextureCache::instance().tryLoad(address);
            picture.size = picture.texture ? picture.texture->size() : Size();
            arrivedAtOnce = true;
            continue;
        }
        HttpRequest request;
        request.url = address;
        request.connectTimeoutSeconds = kConnectTimeoutSeconds;
        request.readTimeoutSeconds = kReadTimeoutSeconds;
        HttpClient::instance().send(std::move(request), [self = WeakRef<WebView>(this), generation = m_generation,
                                                         address](const HttpResponse& response) {
            if (WebView* view = self.get(); view && view->m_generation == generation)
                view->onPictureArrived(address, response);
        });
    }
    if (arrivedAtOnce)
        redraw();
}

void WebView::onPictureArrived(const std::string& address, const HttpResponse& response)
{
    const auto found = m_pictures.find(address);
    if (found == m_pictures.end())
        return;
    Picture& picture = found->second;
    // A failed picture counts as arrived too; having no texture, it is passed over by redraw.
    picture.arrived = true;
    if (response.succeeded())
        picture.texture = decodePicture(response.body, picture.size);
    // A picture without a size of its own in the page moves what follows it.
    redraw();
}

void WebView::onSizeChanged()
{
    ScrollPanel::onSizeChanged();
    if (m_page)
        redraw();
}

void WebView::redraw()
{
    Node* container = getInnerContainer();
    container->removeAllChildren();
    const Size view = getContentSize();
    if (!m_page) {
        setInnerContainerSize(view);
        return;
    }
    const Vec2 offset = getContentOffset();
    // How far down the page the view's top is, read before the container changes size;
    // scrollToPlace does the reverse. With a container of 1000, a view of 300 and an offset of
    // -500 it is 200. If the page grows to 1200, the offset becomes 300 - 1200 + 200 = -700.
    const float fromTop = getContainerSize().height + offset.y - view.height;
    m_page->layOut(view.width, view.height);
    const Size page = m_page->size();
    setInnerContainerSize(page);
    const float height = getContainerSize().height;
    for (const PagePaint& paint : m_page->paints()) {
        // In a container 1000 high, a box from 100 to 150 down the page has its bottom edge at
        // 850.
        const Vec2 bottomLeft(paint.rect.minX(), height - paint.rect.maxY());
        switch (paint.kind) {
        case PagePaint::Kind::Box: {
            auto* box = container->add<ColorLayer>(paint.color, paint.rect.size);
            box->setAnchorPoint({0, 0});
            box->setPosition(bottomLeft);
            break;
        }
        case PagePaint::Kind::Text: {
            Label* label = create<Label>(paint.text, paint.bold ? kBoldFont : kRegularFont, paint.fontSize);
            if (!label)
                break;
            label->setTextColor(paint.color);
            label->setUnderline(paint.underline);
            label->setStrikethrough(paint.strikethrough);
            label->setAnchorPoint({0, 1});
            label->setPosition({paint.rect.minX(), height - paint.rect.minY()});
            container->addChild(label);
            break;
        }
        case PagePaint::Kind::Picture: {
            const auto found = m_pictures.find(paint.text);
            if (found == m_pictures.end() || !found->second.texture)
                break;
            Texture* texture = found->second.texture.get();
            Sprite* sprite = create<Sprite>(texture);
            if (!sprite)
                break;
            const Size own = sprite->getContentSize();
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition(bottomLeft);
            // Fits the sprite to the room laid out: 48 wide in a place of 24 gives a scale of 0.5.
            // The test keeps an empty sprite from dividing by zero.
            if (own.width > 0 && own.height > 0)
                sprite->setScale(paint.rect.size.width / own.width, paint.rect.size.height / own.height);
            container->addChild(sprite);
            break;
        }
        }
    }
    // A page laid out again stays where the player had scrolled it.
    scrollToPlace(std::max(0.0f, fromTop));
}

void WebView::scrollToPlace(float pageY)
{
    const float view = getContentSize().height;
    const float height = getContainerSize().height;
    setInnerContainerPosition({getContentOffset().x, view - height + pageY});
}

// True means the address was dealt with on the shown page, even if the page has no such place.
// With "a.html#one" in m_url, both "#two" and "a.html#two" scroll, while "b.html#two" and plain
// "a.html" return false and are loaded.
bool WebView::scrollToFragment(const std::string& url)
{
    const size_t mark = url.find('#');
    if (!m_page || mark == std::string::npos)
        return false;
    const std::string stem = url.substr(0, mark);
    if (!stem.empty() && stem != withoutFragment(m_url))
        return false;
    if (const std::optional<float> top = m_page->topOf(url.substr(mark + 1)))
        scrollToPlace(*top);
    return true;
}

void WebView::onTapped(const Touch& touch)
{
    if (!m_page)
        return;
    const Vec2 local = getInnerContainer()->convertToNodeSpace(touch.location);
    // The link is held as a string of its own, so it outlives the page, which loadUrl may drop.
    const std::string link = m_page->tap({local.x, getContainerSize().height - local.y});
    if (!link.empty())
        loadUrl(link);
}

// There is no copyFrom here, so a clone does not take over the address, the page or the load
// check.
Node* WebView::createBlank() const
{
    return create<WebView>();
}

} // namespace engine
