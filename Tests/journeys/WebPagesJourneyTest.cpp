/*
 * Opens web pages inside the game, from the city's notice board and after login, and checks what
 * is drawn rather than the page's source. The web view turns a page into child nodes, labels for
 * words and sprites for pictures, and the helpers search those. They are static so that
 * EventsPage, which derives from Journey and logs in its own way, can borrow them.
 */
#include "Engine/render/Label.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/WebView.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "app/screens/CActiveWebUI.h"
#include "app/screens/CWebUI.h"
#include "app/windows/CPopWindowManager.h"
#include "data/player/PlayerUser.h"

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;

struct WebPages : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        advance(3s);
    }

    static engine::WebView& webView()
    {
        // Takes the last child of the layer as the web view. The cast to a reference throws when
        // that child is something else, so a wrong node ends the test at once.
        return dynamic_cast<engine::WebView&>(*control("m_pLayerWeb").getChildren().back());
    }
    /// The label that draws a word of the page shown.
    static engine::Label* word(const std::string& text)
    {
        // Compares a label's whole text, and the page is drawn word by word: "Notice" and "board"
        // are looked up separately, and punctuation belongs to the word, as in "Builders'".
        for (const auto& child : webView().getInnerContainer()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && label->getString() == text)
                return label;
        }
        return nullptr;
    }
    static int pictures()
    {
        int count = 0;
        for (const auto& child : webView().getInnerContainer()->getChildren())
            count += dynamic_cast<engine::Sprite*>(child.get()) != nullptr;
        return count;
    }
    static bool onScreen(const engine::Node* node)
    {
        // Only the centre has to lie within the web view, so a word cut at the edge can still
        // count. A null node gives false, which lets callers pass the result of word() unchecked.
        const engine::Rect view = webView().getWorldBoundingBox();
        return node && view.contains(node->getWorldBoundingBox().center());
    }
    /// Scrolls the city until the notice board stands in the middle of the screen.
    void showNoticeBoard()
    {
        engine::ScrollView& city = *CMainCityUI::_getDialog()->getScrollView();
        const engine::Vec2 board = control("m_pBtnBulletin").getWorldBoundingBox().center();
        // Adds the distance the board still has to travel: from (900, 500) to (384, 683) the
        // offset changes by (-516, +183).
        city.setContentOffset(city.getContentOffset() + (engine::Vec2(384, 683) - board));
        step();
    }
    [[nodiscard]] bool pageShown() { return pageShown(*this); }
    [[nodiscard]] static bool pageShown(Journey& journey)
    {
        // One picture is enough here, as others may arrive later; a test that needs them all waits
        // for the count itself.
        return journey.stepUntil([] { return !webView().isLoading() && webView().getPage() && pictures() > 0; });
    }
};

TEST_F(WebPages, TheNoticeBoardOpensItsPageAndALinkOnItLeadsOn)
{
    showNoticeBoard();
    tap("m_pBtnBulletin");
    ASSERT_TRUE(isOpen<CWebUI>());
    ASSERT_TRUE(pageShown());
    // Only the end is compared, so the address the pages are served from does not matter.
    EXPECT_THAT(webView().getUrl(), EndsWith("/pages/en/bulletin"));
    EXPECT_FALSE(isShown("m_pTextSystem_webtitle"));
    EXPECT_FALSE(showsPicture("ui/theme/title_ribbon.png")) << "no empty ribbon over a page without a title";
    for (const char* text : {"Notice", "board", "Builders'", "Week"})
        EXPECT_TRUE(onScreen(word(text))) << text;
    step(2);
    shot("notice-board");

    engine::Label* link = word("events");
    ASSERT_TRUE(onScreen(link));
    EXPECT_TRUE(link->isUnderline());
    tap(link);
    // The address is awaited first, because the old page is still loaded and would satisfy
    // pageShown() straight away.
    ASSERT_TRUE(stepUntil([] { return webView().getUrl().ends_with("/pages/en/events"); }));
    ASSERT_TRUE(pageShown());
    EXPECT_TRUE(onScreen(word("Great")));
    EXPECT_FALSE(word("heralds."));
    // The page's own picture and one beside each event's name.
    EXPECT_TRUE(stepUntil([] { return pictures() == 4; })) << pictures();
    step(2);
    shot("events-page");

    pressBack();
    step(10);
    EXPECT_FALSE(isOpen<CWebUI>());
}

/// Logs in with the events page among the windows that greet the player.
struct EventsPage : Journey {
    void startGame() override
    {
        Journey::startGame();
        setSwitches("<VideoOfferShowFlag>0</VideoOfferShowFlag><EventShowFlag>1</EventShowFlag>");
    }
};

TEST_F(EventsPage, GreetsThePlayerAfterLoginWithTheEventsPageOfTheirAccessKey)
{
    logIn();
    // The windows before it close one by one.
    for (int window = 0; window < static_cast<int>(E_POP_WINDOW::EventsPage) && !isOpen<CActiveWebUI>(); ++window) {
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        step();
    }
    ASSERT_TRUE(isOpen<CActiveWebUI>());
    ASSERT_TRUE(WebPages::pageShown(*this));
    const std::string key = GetMainPlayer()->getAccessKey();
    // With an empty key the address check below would pass without proving that a key was sent.
    ASSERT_FALSE(key.empty());
    EXPECT_THAT(WebPages::webView().getUrl(), EndsWith("/pages/en/events?key=" + key));
    EXPECT_TRUE(WebPages::onScreen(WebPages::word("Great")));
    settle();
    step(2);
    shot("events-after-login");
    tap("m_pBtnClose");
    step(10);
    EXPECT_FALSE(isOpen<CActiveWebUI>());
}

} // namespace
