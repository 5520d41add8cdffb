/*
 * Runs WebView against a web server made of a map from address to HTML, following a page from
 * request to labels on screen. The fixture replaces the HTTP client's transport, records the
 * addresses asked for and waits for loads to finish. Tests find words in the page's paints, turn
 * their page coordinates into screen points and tap or drag there. A point must be worked out
 * again after scrolling, since it holds only for the current offset.
 */
#include "Engine/widgets/WebView.h"
#include "Engine/platform/HttpClient.h"
#include "Engine/render/ColorLayer.h"
#include "Engine/render/Label.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/HtmlPage.h"
#include "Tests/engine/widgets/WidgetFixture.h"
#include "Tests/support/scene/Pictures.h"

#include <map>
#include <mutex>

using namespace engine;

namespace {

constexpr Rect kView{100, 200, 400, 300};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

/// A web view over the middle of the screen, and a web server of a few pages.
class WebViews : public WidgetFixture {
protected:
    explicit WebViews(Graphics graphics = Graphics::OnlyForShots) : WidgetFixture(graphics)
    {
        web = put<WebView>(scene(), kView);
        // The lock, shared with serve and asked, lets the transport run on another thread than the
        // test. An unknown address still gets a body along with its 404, since the view is to show
        // it.
        HttpClient::instance().setTransport([this](const HttpRequest& request) {
            const std::lock_guard lock(m_mutex);
            m_asked.push_back(request.url);
            const auto found = m_pages.find(request.url);
            HttpResponse response;
            response.status = found == m_pages.end() ? 404 : 200;
            response.body = found == m_pages.end() ? "<p>No such page</p>" : found->second;
            return response;
        });
    }
    // The transport holds this fixture and the client outlives it, so it is taken out before the
    // fixture goes.
    ~WebViews() override { HttpClient::instance().setTransport({}); }

    void serve(const std::string& url, const std::string& html)
    {
        const std::lock_guard lock(m_mutex);
        m_pages[url] = html;
    }
    std::vector<std::string> asked()
    {
        const std::lock_guard lock(m_mutex);
        return m_asked;
    }
    void open(const std::string& url)
    {
        web->loadUrl(url);
        // A failed ASSERT here leaves only open, not the test that called it, which goes on to its
        // own checks.
        ASSERT_TRUE(stepUntil([this] { return !web->isLoading(); }));
        // Loading may be over while the client still has work; it is let finish, and two frames
        // then take in the results.
        HttpClient::instance().waitUntilIdle();
        step(2);
    }

    /// The label that shows a word of the page.
    Label* label(const std::string& text) const
    {
        for (const auto& child : web->getInnerContainer()->getChildren()) {
            if (auto* found = dynamic_cast<Label*>(child.get()); found && found->getString() == text)
                return found;
        }
        return nullptr;
    }
    /// Where a point of the page is on screen, as the view is scrolled now.
    Vec2 onScreen(Vec2 pagePoint) const
    {
        const Node* container = web->getInnerContainer();
        // Page y runs down from the top and node y runs up from the foot, hence the flip: in
        // contents 1500 high, page y 20 is node y 1480.
        return container->convertToWorldSpace({pagePoint.x, container->getContentSize().height - pagePoint.y});
    }
    // Matches a picture's address as well as a word, and takes the first match. Throws rather than
    // returning null, so a missing word fails the test with its name. Needs a loaded page, because
    // getPage is null after about:blank.
    const PagePaint& paintOf(const std::string& text) const
    {
        for (const PagePaint& paint : web->getPage()->paints()) {
            if (paint.text == text)
                return paint;
        }
        throw std::runtime_error("the page does not draw " + text);
    }

    WebView* web = nullptr;

private:
    std::mutex m_mutex;
    std::map<std::string, std::string> m_pages;
    std::vector<std::string> m_asked;
};

// Reading pixels back needs real drawing in every run, not only when shots are taken.
struct WebViewPixels : WebViews {
    WebViewPixels() : WebViews(Graphics::Always) {}
};

TEST_F(WebViewPixels, DrawsTheBoxTheTextAndThePictureWhereThePagePutsThem)
{
    putStripes("web/green.png", {40, 40}, {kGreen});
    web->loadHtml(R"(<body style="margin:0;background:#ffffff">
        <div style="margin:10px 0 0 20px;width:100px;height:50px;background:#ff0000"></div>
        <p style="margin:0 0 0 200px;font-size:40px;color:#000000">Hello</p>
        <img src="web/green.png" width="40" height="40" style="margin-left:300px">
        </body>)");
    step();

    // The box: its corner lies 20 across and 10 down from the view's top left.
    EXPECT_TRUE(isNear(pixelAt({kView.minX() + 25, kView.maxY() - 15}), kRed));
    // The box covers 20 to 120 across and 10 to 60 down. This point and the one before lie 5
    // inside opposite corners; the next two lie 5 outside its left and right sides.
    EXPECT_TRUE(isNear(pixelAt({kView.minX() + 115, kView.maxY() - 55}), kRed));
    EXPECT_TRUE(isNear(pixelAt({kView.minX() + 15, kView.maxY() - 15}), kWhite));
    EXPECT_TRUE(isNear(pixelAt({kView.minX() + 125, kView.maxY() - 35}), kWhite));

    const PagePaint& picture = paintOf("web/green.png");
    EXPECT_EQ(picture.rect.minX(), 300);
    EXPECT_TRUE(isNear(pixelAt(onScreen(picture.rect.center())), kGreen));
    // 4 points left of the picture and halfway down it, where the white background must show.
    EXPECT_TRUE(isNear(pixelAt(onScreen(picture.rect.origin + Vec2(-4, 20))), kWhite));

    const PagePaint& hello = paintOf("Hello");
    EXPECT_EQ(hello.rect.minX(), 200);
    // The box's top margin of 10 and its height of 50.
    EXPECT_EQ(hello.rect.minY(), 60);
    Label* text = label("Hello");
    ASSERT_TRUE(text);
    // A node's box starts at its lower left, so its height is added to reach the upper left
    // corner, where page rects start.
    EXPECT_TRUE(isNear(text->getWorldBoundingBox().origin + Vec2(0, text->getWorldBoundingBox().size.height),
                       onScreen(hello.rect.origin), 1));
    int inked = 0;
    // Samples every second point along the middle of the word and counts the dark ones, as black
    // letters on white must leave some.
    for (float x = hello.rect.minX(); x < hello.rect.maxX(); x += 2)
        inked += pixelAt(onScreen({x, hello.rect.center().y})).r < 128;
    EXPECT_GT(inked, 3);
    shot("web-view-page");
}

TEST_F(WebViews, FetchesAPageAndFollowsATappedLinkAfterItsCheck)
{
    serve("http://host/one", R"(<p><a href="two">Onward</a> <a href="market://details?id=9">Store</a></p>)");
    serve("http://host/two", "<h1>Second</h1>");
    std::vector<std::string> checked;
    // Returning false refuses an address: the page stays and nothing is requested.
    web->setLoadCheck([&](WebView*, const std::string& url) {
        checked.push_back(url);
        return !url.starts_with("market:");
    });
    open("http://host/one");
    ASSERT_TRUE(label("Onward"));

    tapAt(onScreen(paintOf("Store").rect.center()));
    step(2);
    EXPECT_EQ(web->getUrl(), "http://host/one");
    EXPECT_TRUE(label("Onward"));

    tapAt(onScreen(paintOf("Onward").rect.center()));
    ASSERT_TRUE(stepUntil([this] { return label("Second") != nullptr; }));
    EXPECT_EQ(web->getUrl(), "http://host/two");
    EXPECT_FALSE(label("Onward"));
    // The check sees addresses given to loadUrl as well as tapped links, and the refused one too.
    EXPECT_THAT(checked, testing::ElementsAre("http://host/one", "market://details?id=9", "http://host/two"));
    // The refused address never reached the server.
    EXPECT_THAT(asked(), testing::ElementsAre("http://host/one", "http://host/two"));
}

TEST_F(WebViews, ScrollsALongPageAndTapsWhatIsUnderTheFingerThen)
{
    serve("http://host/long", R"(<body style="margin:0"><p>Top</p><div style="height:1200px"></div>
        <p><a href="/end">Deep link</a></p><div style="height:40px"></div></body>)");
    serve("http://host/end", "<p>The end</p>");
    open("http://host/long");
    const float bottomOfView = kView.minY();
    EXPECT_LT(onScreen(paintOf("Deep").rect.center()).y, bottomOfView);

    // Six drags of 200 scroll by at most 1200, and each rests before lifting, so nothing glides.
    dragSlowly({300, 250}, {300, 450});
    dragSlowly({300, 250}, {300, 450});
    dragSlowly({300, 250}, {300, 450});
    dragSlowly({300, 250}, {300, 450});
    dragSlowly({300, 250}, {300, 450});
    dragSlowly({300, 250}, {300, 450});
    advance(1s);
    // Worked out only now, as the link has moved with the contents; the check below makes sure the
    // tap lands inside the view.
    const Vec2 deep = onScreen(paintOf("Deep").rect.center());
    ASSERT_TRUE(kView.contains(deep)) << deep.y;
    tapAt(deep);
    ASSERT_TRUE(stepUntil([this] { return label("end") != nullptr; }));
    EXPECT_EQ(web->getUrl(), "http://host/end");
    // A new page starts at its top.
    EXPECT_TRUE(kView.contains(onScreen(paintOf("The").rect.center())));
}

TEST_F(WebViews, ALinkToAPlaceOnThePageScrollsThereWithoutLoading)
{
    serve("http://host/faq", R"(<body style="margin:0"><p><a href="#last">To the last</a></p>
        <div style="height:2000px"></div><h2 id="last">Last question</h2></body>)");
    open("http://host/faq");
    // Finds the link's word, since the heading is spelled "Last" and the match is exact.
    tapAt(onScreen(paintOf("last").rect.center()));
    step(2);
    EXPECT_TRUE(kView.contains(onScreen(paintOf("question").rect.center())));
    // One request in all, and the address stays without the fragment.
    EXPECT_THAT(asked(), testing::ElementsAre("http://host/faq"));
    EXPECT_EQ(web->getUrl(), "http://host/faq");
}

TEST_F(WebViews, ShowsWhatARefusingServerSaysAndDropsAnEarlierPageThatComesLate)
{
    open("http://host/missing");
    // The body that came with the 404 is shown as a page.
    EXPECT_TRUE(label("No"));

    serve("http://host/a", "<p>Alpha</p>");
    serve("http://host/b", "<p>Beta</p>");
    web->loadUrl("http://host/a");
    // Starts while the first load may be under way. Whichever answer comes first, only the later
    // address may be shown.
    web->loadUrl("http://host/b");
    ASSERT_TRUE(stepUntil([this] { return !web->isLoading(); }));
    // Gives a late answer some frames in which it could wrongly replace the page.
    step(3);
    EXPECT_TRUE(label("Beta"));
    EXPECT_FALSE(label("Alpha"));

    // Clears the view without a load: no page remains, and paintOf must not be called after this.
    web->loadUrl("about:blank");
    step();
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->getPage(), nullptr);
    EXPECT_FALSE(label("Beta"));
}

} // namespace
