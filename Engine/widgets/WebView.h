#pragma once

#include "Engine/widgets/ScrollPanel.h"

#include <map>
#include <memory>

namespace engine {

class HtmlPage;
class Texture;
struct HttpResponse;

/// A browser inside the game: it fetches a page over HTTP, lays it out, and draws its boxes, texts and pictures as
/// nodes of its own. The page scrolls up and down; a tap on a link loads the link's address, after the load check.
/// The address is never drawn or logged, since it may hold an access key.
class WebView : public ScrollPanel {
public:
    /// Answers whether the address may be loaded. It is asked before every load, a link's included.
    using LoadCheck = std::function<bool(WebView* sender, const std::string& url)>;

    explicit WebView(Size size = {});
    ~WebView() override;

    void setLoadCheck(LoadCheck check) { m_loadCheck = std::move(check); }
    /// Fetches and shows the page at an "http" or "https" address. Another address, or an empty one, shows an empty
    /// page. An address that only names a place on the page shown scrolls there.
    void loadUrl(const std::string& url);
    /// Shows a page that is at hand. Its links and pictures are taken relative to `baseUrl`; without one, a picture
    /// is one of the game's own.
    void loadHtml(const std::string& html, const std::string& baseUrl = {});
    /// The last address that passed the check.
    const std::string& getUrl() const { return m_url; }
    /// Until the page has arrived, or failed to.
    bool isLoading() const { return m_loading; }
    /// The page shown, or null.
    const HtmlPage* getPage() const { return m_page.get(); }

protected:
    void onSizeChanged() override;
    void onTapped(const Touch& touch) override;
    Node* createBlank() const override;

private:
    struct Picture {
        Ref<Texture> texture;
        Size size;
        bool arrived = false;
    };

    void onPageArrived(const HttpResponse& response);
    void onPictureArrived(const std::string& address, const HttpResponse& response);
    void show(const std::string& html, const std::string& baseUrl);
    void fetchPictures();
    void redraw();
    void scrollToPlace(float pageY);
    bool scrollToFragment(const std::string& url);

    LoadCheck m_loadCheck;
    std::string m_url;
    std::unique_ptr<HtmlPage> m_page;
    /// The page's pictures by address, also those still on their way.
    std::map<std::string, Picture> m_pictures;
    /// Counts page loads, so that an answer to an earlier one is dropped.
    unsigned m_generation = 0;
    bool m_loading = false;
};

} // namespace engine
