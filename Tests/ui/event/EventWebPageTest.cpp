/*
 * Opens the event web page dialog on a fake HTTP transport and checks which links load in place
 * and which go to the host. The transport answers each request itself and records its address,
 * while the scripted host records what it was asked to open. Comparing both records shows where
 * each tapped link ended up.
 */
#include "Engine/platform/HttpClient.h"
#include "Engine/render/Label.h"
#include "Engine/widgets/HtmlPage.h"
#include "Engine/widgets/WebView.h"
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/game/UiTest.h"
#include "UI/event/ActivityMobileDetailCell.h"

#include <gmock/gmock.h>

#include <mutex>

using testing::ElementsAre;

namespace {

constexpr const char* kPage = "http://events.test/hunt";

class EventWebPage : public UiTest {
public:
    EventWebPage()
    {
        engine::HttpClient::instance().setTransport([this](const engine::HttpRequest& request) {
            // The transport may be called from another thread than the test's, so the list of
            // addresses is guarded here and in asked().
            const std::lock_guard lock(m_mutex);
            m_asked.push_back(request.url);
            engine::HttpResponse response;
            response.status = 200;
            response.body = request.url == kPage
                                ? R"(<p><a href="market://details?id=7">Store</a> <a href="rules">Rules</a>
                                     <a href="/go?next=market:x">Next</a></p>)"
                                : "<p>The rules of the hunt</p>";
            return response;
        });
    }
    // The transport holds this, so it is taken away before the mutex and the list are destroyed.
    ~EventWebPage() override { engine::HttpClient::instance().setTransport({}); }

    static engine::WebView& webView()
    {
        // Relies on the web view being the last child of the panel; the cast to a reference throws
        // if another kind of node stands there.
        return dynamic_cast<engine::WebView&>(*control("m_pPanelAll").getChildren().back());
    }
    [[nodiscard]] bool pageShown()
    {
        const bool shown = stepUntil([] { return !webView().isLoading() && webView().getPage(); });
        // Lets requests still under way finish, so that asked() is complete, and then gives the
        // page two frames before words are tapped.
        engine::HttpClient::instance().waitUntilIdle();
        step(2);
        return shown;
    }
    void tapWord(const std::string& text)
    {
        for (const auto& child : webView().getInnerContainer()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && label->getString() == text) {
                tapAt(label->getWorldBoundingBox().center());
                step(2);
                // Leaves the loop at once, because the tap may load another page and replace the
                // children being walked.
                return;
            }
        }
        ADD_FAILURE() << "no word " << text;
    }
    std::vector<std::string> asked()
    {
        const std::lock_guard lock(m_mutex);
        return m_asked;
    }

    ScriptedHost host;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_asked;
};

TEST_F(EventWebPage, ShowsThePageAndSendsStoreLinksToTheHostInstead)
{
    ActivityMobileDetailCell::showUI(false, {.url = kPage});
    ASSERT_TRUE(pageShown());
    EXPECT_EQ(textOf("m_pTextTitle"), text("event_web_title"));
    settle();
    shot("event-web-page");

    tapWord("Store");
    tapWord("Next");
    // The second link is an ordinary address that merely contains "market:" in its query. It goes
    // to the host too, resolved against the page's address first.
    EXPECT_THAT(host.argumentsOf("openUrl"),
                ElementsAre("market://details?id=7", "http://events.test/go?next=market:x"));
    EXPECT_EQ(webView().getUrl(), kPage);

    // Shown again while open, it keeps its page.
    ActivityMobileDetailCell::showUI(false, {.url = "http://events.test/other"});
    step(2);
    tapWord("Rules");
    ASSERT_TRUE(pageShown());
    EXPECT_EQ(webView().getUrl(), "http://events.test/rules");
    // The address ending in "other" is absent, which proves that the second showUI requested
    // nothing. The relative link "rules" was resolved against the first page.
    EXPECT_THAT(asked(), ElementsAre(kPage, "http://events.test/rules"));

    pressBack();
    step(10);
    EXPECT_FALSE(isOpen<ActivityMobileDetailCell>());
}

} // namespace
