/*
 * Covers the banner of scrolling notices and the help pages of the main screen. The banner shows
 * one notice at a time and queues the others; marqueeSeconds gives the time of one crossing, and
 * the test uses it to know when to look. The help overview stays open behind a topic's page, which
 * a tap on the topic's picture opens.
 */
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "UI/city/main/CMarqueeUI.h"
#include "UI/city/main/MainHelpExpedition.h"
#include "UI/city/main/MainHelpTerritory.h"
#include "UI/city/main/MainHelpUI.h"

namespace {

using MarqueeTest = UiTest;
using MainHelpTest = UiTest;

TEST(MarqueeTiming, CrossesOneStripWidthEverySixSeconds)
{
    // A text travels the strip plus its own width at one strip in 6 s: (600 + 300) / 600 * 6 = 9.
    // An empty text still needs 6 s, and a text twice as wide as its strip needs 18.
    EXPECT_FLOAT_EQ(marqueeSeconds(600, 300), 9);
    EXPECT_FLOAT_EQ(marqueeSeconds(600, 0), 6);
    EXPECT_FLOAT_EQ(marqueeSeconds(700, 1400), 18);
}

TEST_F(MarqueeTest, NoticesScrollByOneAfterAnotherAndTheBannerThenCloses)
{
    CMarqueeUI::showUI(true, {.notices = {{.value = 1, .text = "The dragon has woken in the north."},
                                          {.value = 2, .text = "A second notice waits for the first."}}});
    CMarqueeUI& banner = *CMarqueeUI::_getDialog();
    EXPECT_EQ(banner.currentValue(), 1);
    EXPECT_EQ(banner.waitingCount(), 1U);
    // Another show while the banner scrolls queues behind what it holds, and one without notices changes nothing.
    CMarqueeUI::showUI(true, {.notices = {{.value = 3, .text = "And a third."}}});
    CMarqueeUI::showUI(true, {});
    EXPECT_EQ(banner.currentValue(), 1);
    EXPECT_EQ(banner.waitingCount(), 2U);

    const auto& text = control<engine::Text>("m_pTextContents");
    const float strip = control("m_pLayerText").getContentSize().width;
    const float width = text.getContentSize().width;
    EXPECT_TRUE(shows("The dragon has woken in the north."));
    // The position runs from the strip's width down to minus the text's width. With a strip of 600
    // and a text of 300 that is from 600 to -300 in 9 s, so halfway, after 4.5 s, the text is at
    // 150. The tolerance of 20 at the midpoint allows for time passing in whole steps.
    EXPECT_NEAR(text.getPositionX(), strip, 1);
    advance(Seconds(marqueeSeconds(strip, width) / 2));
    EXPECT_NEAR(text.getPositionX(), strip - (strip + width) / 2, 20);
    shot("scrolling-notice");

    // A notice pushed meanwhile joins the queue and does not interrupt.
    advance(Seconds(marqueeSeconds(strip, width) / 2 + 0.1));
    EXPECT_EQ(banner.currentValue(), 2);
    EXPECT_TRUE(shows("A second notice waits for the first."));
    // This outlasts the rest of the second notice and the third one; with nothing left in the
    // queue the banner closes by itself.
    advance(60s);
    EXPECT_FALSE(isOpen<CMarqueeUI>());
}

TEST_F(MainHelpTest, TheOverviewLeadsToAPageOnEachTopic)
{
    MainHelpUI::showUI(false);
    settle();
    EXPECT_TRUE(shows(text("main_help_territory")));
    const auto& detail = control<engine::Text>("m_pTextTerritoryDetail");
    EXPECT_GT(detail.getContentSize().height, 40);
    shot("main-help");

    tap("m_pImgTerritory");
    settle();
    ASSERT_TRUE(isOpen<MainHelpTerritory>());
    EXPECT_TRUE(shows(text("main_help_territory_1")));
    shot("main-help-territory");
    // The page is closed and given a second to go, so that the next tap works on the overview
    // again.
    MainHelpTerritory::closeUI();
    advance(1s);

    tap("m_pImgExpedition");
    settle();
    ASSERT_TRUE(isOpen<MainHelpExpedition>());
    EXPECT_TRUE(shows(text("main_help_expedition_rule_3")));
    shot("main-help-expedition");
}

} // namespace
