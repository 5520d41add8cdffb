/*
 * Checks HtmlPage through its list of paints: a test builds a page from HTML and a base address,
 * lays it out at a chosen width, then reads where boxes, words and pictures landed. findText and
 * ofKind pick paints from that list by word or by kind. Rects are in page coordinates, measured
 * from the top left with y growing downwards, so a larger minY lies further down the page. Paints
 * describe the latest layOut, so tests that lay out twice look their words up again.
 */
#include "Engine/widgets/HtmlPage.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};

// The whole text of a Text paint must match, and words are painted singly, so a phrase finds
// nothing. Of equal words the first painted is returned; null means the word is not drawn.
const PagePaint* findText(const HtmlPage& page, const std::string& text)
{
    const auto& paints = page.paints();
    const auto found = std::ranges::find_if(
        paints, [&](const PagePaint& paint) { return paint.kind == PagePaint::Kind::Text && paint.text == text; });
    return found == paints.end() ? nullptr : &*found;
}

// Keeps the order of painting, which lets a test name the background as the first box.
std::vector<const PagePaint*> ofKind(const HtmlPage& page, PagePaint::Kind kind)
{
    std::vector<const PagePaint*> found;
    for (const PagePaint& paint : page.paints()) {
        if (paint.kind == kind)
            found.push_back(&paint);
    }
    return found;
}

TEST(HtmlPage, PutsABoxATextAndAPictureWhereThePageFlowsThem)
{
    HtmlPage page(R"(<html><body style="margin:0">
        <div style="background:#ff0000;width:100px;height:50px"></div>
        <p style="margin:0;font-size:20px;color:#102030">Hello <b>there</b></p>
        <img src="ring.png" width="40" height="30">
        </body></html>)",
                  "http://host/pages/en/bulletin");
    page.layOut(300);

    const auto boxes = ofKind(page, PagePaint::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->rect, Rect(0, 0, 100, 50));
    EXPECT_EQ(boxes[0]->color, kRed);

    const PagePaint* hello = findText(page, "Hello");
    const PagePaint* there = findText(page, "there");
    ASSERT_TRUE(hello && there);
    // The paragraph has no margin, so it starts right under the box, which is 50 high.
    EXPECT_EQ(hello->rect.origin, Vec2(0, 50));
    EXPECT_FLOAT_EQ(hello->fontSize, 20);
    EXPECT_EQ(hello->color, Color(16, 32, 48));
    EXPECT_FALSE(hello->bold);
    EXPECT_TRUE(there->bold);
    EXPECT_EQ(there->rect.minY(), hello->rect.minY());
    EXPECT_GT(there->rect.minX(), hello->rect.maxX());

    const auto pictures = ofKind(page, PagePaint::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    // A relative address replaces the last segment of the base: "bulletin" gives way to
    // "ring.png".
    EXPECT_EQ(pictures[0]->text, "http://host/pages/en/ring.png");
    EXPECT_EQ(pictures[0]->rect.size, Size(40, 30));
    EXPECT_EQ(pictures[0]->rect.minX(), 0);
    EXPECT_GE(pictures[0]->rect.minY(), hello->rect.maxY());
    EXPECT_THAT(page.pictures(), testing::ElementsAre("http://host/pages/en/ring.png"));
}

TEST(HtmlPage, WrapsWordsWithinTheWidthAndGrowsDownwards)
{
    HtmlPage page("<body style='margin:0'><p style='margin:0'>one two three four five six seven eight nine ten "
                  "eleven twelve</p></body>",
                  "");
    page.layOut(200);
    std::vector<float> lines;
    for (const PagePaint* text : ofKind(page, PagePaint::Kind::Text)) {
        EXPECT_LE(text->rect.maxX(), 200) << text->text;
        // Words on one line share exactly the same top, so the distinct tops count the lines.
        if (std::ranges::find(lines, text->rect.minY()) == lines.end())
            lines.push_back(text->rect.minY());
    }
    EXPECT_GE(lines.size(), 3u);
    EXPECT_GE(page.size().height, lines.back());

    // The same page is laid out anew at the new width: all twelve words now fit on one line.
    page.layOut(2000);
    EXPECT_EQ(findText(page, "twelve")->rect.minY(), findText(page, "one")->rect.minY());
}

TEST(HtmlPage, APictureOfNoStatedSizeTakesItsOwnOnceKnown)
{
    // Captured by reference below, so a size assigned later is what the next layOut is told. An
    // empty size means not known yet.
    Size known;
    HtmlPage page("<body style='margin:0'><img src='/p/flag.svg'><p style='margin:0'>after</p></body>",
                  "http://host/pages/en/help",
                  [&](const std::string& address) { return address == "http://host/p/flag.svg" ? known : Size(); });
    page.layOut(400);
    // With neither a stated nor a known size the picture gets no paint at all.
    EXPECT_TRUE(ofKind(page, PagePaint::Kind::Picture).empty());
    const float before = findText(page, "after")->rect.minY();
    known = {64, 48};
    page.layOut(400);
    const auto pictures = ofKind(page, PagePaint::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->rect, Rect(0, 0, 64, 48));
    EXPECT_GE(findText(page, "after")->rect.minY(), 48);
    EXPECT_GT(findText(page, "after")->rect.minY(), before);
}

TEST(HtmlPage, ATapOnALinkGivesItsWholeAddressAndElsewhereNothing)
{
    HtmlPage page(R"(<body style="margin:0"><p style="margin:0"><a href="help">Help</a> and
        <a href="market://details?id=7">store</a> <a href="#rules">rules</a></p>
        <div style="height:900px"></div><h2 id="rules">Rules</h2></body>)",
                  "http://host/pages/en/bulletin?key=k");
    page.layOut(600);
    const PagePaint* help = findText(page, "Help");
    const PagePaint* store = findText(page, "store");
    ASSERT_TRUE(help && store);
    EXPECT_TRUE(help->underline);
    // The base's query goes together with its last segment, whereas the bare fragment below keeps
    // both path and query.
    EXPECT_EQ(page.tap(help->rect.center()), "http://host/pages/en/help");
    EXPECT_EQ(page.tap(store->rect.center()), "market://details?id=7");
    EXPECT_EQ(page.tap(findText(page, "rules")->rect.center()), "http://host/pages/en/bulletin?key=k#rules");
    // A point within the empty 900 high box, clear of the links.
    EXPECT_EQ(page.tap({500, 400}), "");

    ASSERT_TRUE(page.topOf("rules").has_value());
    EXPECT_GE(*page.topOf("rules"), 900);
    EXPECT_FALSE(page.topOf("nothing").has_value());
    // Valid as a CSS selector that would match elements here, but topOf takes it as a plain id,
    // which no element has.
    EXPECT_FALSE(page.topOf("a, h2").has_value());
}

TEST(HtmlPage, TheRootBackgroundFillsAShortPageAndBordersAndMarkersAreBoxes)
{
    HtmlPage page(R"(<html style="background:#ff0000"><head><title>Notice board</title></head>
        <body style="margin:0"><div style="border:2px solid #00ff00;width:50px;height:20px"></div>
        <ul><li>first</li></ul><ol><li>alpha</li><li>beta</li></ol></body></html>)",
                  "");
    page.layOut(300, 1000);
    EXPECT_EQ(page.title(), "Notice board");
    EXPECT_EQ(page.size(), Size(300, 1000));
    const auto boxes = ofKind(page, PagePaint::Kind::Box);
    // One root background, four border sides and one bullet make six.
    ASSERT_GE(boxes.size(), 6u);
    EXPECT_EQ(boxes[0]->rect, Rect(0, 0, 300, 1000));
    EXPECT_EQ(boxes[0]->color, kRed);
    // The border lies outside the stated size: 50 + 2 * 2 = 54 wide, with the lower edge at 2 + 20
    // = 22.
    EXPECT_EQ(boxes[1]->rect, Rect(0, 0, 54, 2));
    EXPECT_EQ(boxes[2]->rect, Rect(0, 22, 54, 2));
    const PagePaint* first = findText(page, "first");
    ASSERT_TRUE(first);
    // The bullet is a box wholly left of its word and within the height of that word's line.
    EXPECT_TRUE(std::ranges::any_of(boxes, [&](const PagePaint* box) {
        return box->rect.maxX() < first->rect.minX() && box->rect.minY() >= first->rect.minY() &&
               box->rect.maxY() <= first->rect.maxY();
    }));
    // Numbers of an ordered list are Text paints, unlike the bullet.
    ASSERT_TRUE(findText(page, "1.") && findText(page, "2."));
    EXPECT_LT(findText(page, "2.")->rect.maxX(), findText(page, "beta")->rect.minX());
    EXPECT_EQ(findText(page, "2.")->rect.center().y, findText(page, "beta")->rect.center().y);
}

} // namespace
