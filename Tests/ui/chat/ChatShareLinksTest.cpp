#include "Engine/widgets/RichText.h"
#include "Engine/widgets/WebView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/framework/UIManager.h"
#include "app/screens/CWebUI.h"
#include "base/OperatorSettings.h"
#include "config/settings/CUrlConfig.h"
#include "data/chat/ChatPreview.h"
#include "data/chat/ChatShareReader.h"
#include "net/messages/ChatHistory.h"

namespace {

using ChatShareLinks = UiTest;

constexpr const char* kHelp = "http://localhost:8080/pages/en/help";

ChatCell_Global* placedShare(const std::string& extension)
{
    ChatHistory shown;
    shown.un64Id = 600;
    shown.un64SenderId = 90'001;
    shown.eChannel = ChatChannel::World;
    shown.strName = "Mira";
    shown.strExtend = extension;
    ChatCell_Global* const row = ChatCell_Global::create(shown);
    row->initData(shown);
    row->setPosition(20, 600);
    UIManager::singleton()->getEffectLayer()->addChild(row);
    return row;
}

std::string bubble(ChatCell_Global* row)
{
    const auto* const rich = dynamic_cast<engine::RichText*>(row->getRootNode()->getChildByTag(-944890226));
    return rich ? rich->getPlainText() : "(no bubble)";
}

/// The address that the open page dialog's web view was given.
std::string pageAddress()
{
    for (const auto& child : UiTest::control<engine::Node>("m_pLayerWeb").getChildren()) {
        if (const auto* const web = dynamic_cast<const engine::WebView*>(child.get()))
            return web->getUrl();
    }
    return "(no web view)";
}

} // namespace

TEST_F(ChatShareLinks, OnlyLinksToTheHelpPagesOwnSchemeAndHostCarryTheAccessKey)
{
    OperatorSettings::singleton().set("help_address", kHelp);
    struct Case {
        const char* url;
        bool keyed;
    };
    const Case cases[] = {
        {"http://localhost:8080/pages/en/help?faq=3", true},
        {"HTTP://LocalHost:8080/pages/fr/help", true},
        {"https://localhost:8080/pages/en/help", false},
        {"http://localhost:8081/pages/en/help", false},
        {"http://localhost:8080@elsewhere.example/help", false},
        {"http://elsewhere.example/?http://localhost:8080", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        const std::string link = chat::helpPageLink(c.url, "1001", "KEY");
        EXPECT_EQ(link, c.keyed ? std::string(c.url) + "&g_id=1001&signed_key=KEY" : std::string(c.url)) << c.url;
    }

    OperatorSettings::singleton().set("help_address", "");
    EXPECT_EQ(chat::helpAddress(), CUrlConfig::singleton()->getHelpUrl()) << "by default the url table's";
    EXPECT_FALSE(chat::webOrigin("javascript:alert(1)"));
    EXPECT_FALSE(chat::webOrigin("market://details"));
    EXPECT_EQ(chat::webOrigin("https://Example.org:443/a")->host, "example.org:443");
}

TEST_F(ChatShareLinks, AHelpShareOpensOnlyAWebAddressAndOnlyAHelpPageGetsTheKey)
{
    OperatorSettings::singleton().set("help_address", kHelp);
    ChatCell_Global* const elsewhere = placedShare(R"({"type":20,"url":"http://elsewhere.example/page?x=1"})");
    ASSERT_TRUE(elsewhere->hasClickAction());
    tap(elsewhere->findController<engine::Widget>("m_pImageArrow"));
    settle();
    ASSERT_TRUE(isOpen<CWebUI>());
    EXPECT_EQ(pageAddress(), "http://elsewhere.example/page?x=1") << "no key for another host";
    CWebUI::closeUI();
    settle();

    ChatCell_Global* const help = placedShare(R"({"type":16,"url":"http://localhost:8080/pages/en/help?faq=1"})");
    tap(help->findController<engine::Widget>("m_pImageArrow"));
    settle();
    ASSERT_TRUE(isOpen<CWebUI>());
    EXPECT_TRUE(pageAddress().starts_with("http://localhost:8080/pages/en/help?faq=1&g_id=")) << "a help page";
    CWebUI::closeUI();
    settle();

    ChatCell_Global* const local = placedShare(R"({"type":16,"url":"file:///data/data/game/shared_prefs.xml"})");
    ASSERT_TRUE(local->hasClickAction()) << "the row is still a link";
    tap(local->findController<engine::Widget>("m_pImageArrow"));
    settle();
    EXPECT_FALSE(isOpen<CWebUI>()) << "a chat opens web pages only";
}

TEST_F(ChatShareLinks, NamesInsideAShareAreShownAsWritten)
{
    // A league name that would load a picture, change the font or fill a placeholder again.
    ChatCell_Global* const row =
        placedShare(R"({"type":2,"leagueId":7,"name":"[image path=../../x.png]{1}{2}[size 90]"})");
    const std::string shown = bubble(row);
    EXPECT_NE(shown.find("[image path=../../x.png]{1}{2}[size 90]"), std::string::npos) << shown;

    std::string plain;
    engine::Color colour;
    int type = 0;
    ChatHistory preview;
    preview.strExtend = R"({"type":2,"leagueId":7,"name":"[b]Crows"})";
    getRealString(preview, plain, colour, type);
    EXPECT_NE(plain.find("[b]Crows"), std::string::npos) << plain;
    EXPECT_EQ(type, 2);
}
