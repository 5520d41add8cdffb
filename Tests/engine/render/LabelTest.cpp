/*
 * Checks how text is broken into lines, measured, shrunk, aligned and decorated. Line breaking is
 * tested on its own with a font of even widths; the other tests make labels, and those that need
 * to see the result draw them and look for the bounds of one colour. Each part of a label, such as
 * letters, outline and shadow, therefore gets a colour of its own. Expected positions have their
 * origin at the lower left, as the nodes do.
 */
#include "Engine/render/Label.h"

#include "Engine/core/MissingResources.h"
#include "Engine/render/Image.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/Pictures.h"
#include "Tests/support/scene/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using Labels = SceneTest;

// Draws in a window wide enough for a line to run well past a label's area, which the clipping
// test needs.
class DrawnLabels : public GraphicsTest {
protected:
    DrawnLabels() : GraphicsTest({768, 400}) {}

    /// The bounds of the pixels of one colour.
    static Rect inkOf(Color color)
    {
        // Draws afresh, so that changes made to the label since the last call are seen.
        director().drawScene();
        const Image screen = Renderer::instance().readPixels();
        std::optional<Rect> ink;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                // Image rows count from the top and the scene's y from the bottom, hence the flip:
                // in a window 400 high, row 0 is y 399.
                const Rect pixel({x, screen.height() - 1 - y}, {1, 1});
                // The match is exact, so smoothed edge pixels, which blend with what is behind
                // them, do not count as ink.
                if (screen.pixel(x, y) == color)
                    ink = ink ? ink->united(pixel) : pixel;
            }
        }
        // A colour that is nowhere on the screen gives an empty rectangle, which tests use to show
        // that something is not drawn.
        return ink.value_or(Rect());
    }
};

/// Every character is 10 wide.
struct EvenFont : Font {
    EvenFont() : Font("") {}
    float lineHeight(float) const override { return 10; }
    float ascent(float) const override { return 8; }
    float advance(char32_t, float) override { return 10; }
    float kerning(char32_t, char32_t, float) override { return 0; }
    // Line breaking needs widths and no shapes, so an empty glyph will do.
    Glyph glyph(char32_t, float, float, int) override { return {}; }
};

// A width of 50 holds five characters. Spaces at a break are dropped, however many, but a space
// after a line feed stays, and a final line feed opens an empty line. The ideographic full stop
// may not begin a line, so it takes the fifth character down with it. Each stray byte that is not
// valid UTF-8 counts as one character, and no byte is lost.
TEST(TextLayout, BreaksAtSpacesIdeographsAndLineFeeds)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"ab cd", {"ab cd"}},
        {"ab cde   fg", {"ab", "cde", "fg"}},
        {"abcdefghijk", {"abcde", "fghij", "k"}},
        {"a\n\n b\n", {"a", "", " b", ""}},
        {"一二三四五六", {"一二三四五", "六"}},
        {"一二三四五。", {"一二三四", "五。"}},
        {"abcd\xE4\xFFz", {"abcd\xE4", "\xFFz"}},
    };
    const auto font = makeRef<EvenFont>();
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        // Lines come as byte positions into the text, not as copies, so the text has to outlive
        // them.
        for (const TextLine& line : breakLines(text, *font, 10, 50))
            lines.push_back(text.substr(line.begin, line.end - line.begin));
        EXPECT_EQ(lines, expected) << text;
    }
    EXPECT_EQ(breakLines("abc", *font, 10, 1).size(), 3U) << "a line takes a character even if none fits";
}

TEST_F(Labels, WrapToAWidthWithFreeHeightOrShrinkIntoAnArea)
{
    auto* label = create<Label>("The barracks are ready to train");
    const Size oneLine = label->getContentSize();
    // A height of 0 leaves the height free, and a width of exactly one line must not cause a break
    // through rounding.
    label->setArea({oneLine.width, 0});
    EXPECT_EQ(label->getContentSize(), oneLine);

    label->setArea({oneLine.width * 0.7f, 0});
    EXPECT_EQ(label->getContentSize(), Size(oneLine.width * 0.7f, oneLine.height * 2));
    EXPECT_EQ(cloneOf(label)->getTextSize(), label->getTextSize());

    label->setArea({oneLine.width * 0.7f, oneLine.height});
    label->setOverflow(TextOverflow::Shrink);
    EXPECT_EQ(label->getLines().size(), 1U);
    EXPECT_EQ(label->getRenderedFontSize(), 16);
    label->setString("Ready");
    // Shrinking starts from the label's own size each time, so a shorter text grows back.
    EXPECT_EQ(label->getRenderedFontSize(), Label::kDefaultFontSize);

    // A word wider than the area shrinks until it fits on its line, rather than being cut in two.
    auto* word = create<Label>("Details");
    const Size whole = word->getContentSize();
    // Two lines would fit in this height at full size, so it is the rule against splitting a word,
    // not lack of room, that makes the text shrink.
    word->setArea({whole.width * 0.6f, whole.height * 2.5f});
    word->setOverflow(TextOverflow::Shrink);
    ASSERT_EQ(word->getLines().size(), 1U);
    EXPECT_FALSE(word->getLines()[0].splitsWord);
    EXPECT_LT(word->getRenderedFontSize(), Label::kDefaultFontSize);
}

TEST_F(Labels, TakeMissingCharactersFromTheFallbackFont)
{
    // Each ideograph is one em wide, so two at size 30 make 60.
    EXPECT_EQ(create<Label>("王国", kBoldFont, 30.0f)->getContentSize().width, 60);
}

TEST_F(Labels, MissingOrMalformedFontsGiveNullAndOneMessage)
{
    TestFiles::putAsset("junk.ttf", "junk");
    // The character names page 3, which the file does not declare.
    TestFiles::putAsset("junk.fnt", "common lineHeight=9\nchar id=65 page=3");
    for (const char* file : {"none.ttf", "junk.ttf", "junk.fnt"})
        EXPECT_EQ(create<Label>("A", file), nullptr);
    EXPECT_THAT(MissingResources::take(), ElementsAre("font: none.ttf", "font: junk.ttf", "font: junk.fnt"));
}

TEST_F(DrawnLabels, BitmapAndCharacterMapFontsShowTheirCells)
{
    putStripes("font/digits.png", {40, 20}, {kRed, kBlue});
    TestFiles::putAsset("font/digits.fnt", "info size=30\ncommon lineHeight=30 base=25\npage id=0 file=\"digits.png\"\n"
                                           "char id=48 x=0 y=0 width=20 height=20 xoffset=2 yoffset=4 xadvance=25\n"
                                           "char id=49 x=20 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=25\n"
                                           "kerning first=49 second=48 amount=-3\n");
    Label* label = scene()->add<Label>("10?", "font/digits.fnt");
    label->setAnchorPoint({});
    // The 1 advances 25, kerning takes 3 back and the 0 advances 25, which makes 47; the question
    // mark is not in the font and adds nothing.
    EXPECT_EQ(label->getContentSize(), Size(47, 30));
    // The 0 begins at 25 - 3 and its xoffset of 2 makes that 24. Its top is 4 below the line's top
    // at 30, so a cell 20 high ends at y 6.
    EXPECT_EQ(inkOf(kRed), Rect(24, 6, 20, 20));

    ASSERT_TRUE(label->setCharacterMap("font/digits.png", {20, 20}, '0'));
    // A character map has neither offsets nor kerning: cells follow each other from '0' on, so the
    // 0 stands one cell of 20 to the right of the 1.
    EXPECT_EQ(inkOf(kRed), Rect(20, 0, 20, 20));
}

TEST_F(DrawnLabels, OutlineShadowAndUnderlineSurroundTheGlyphs)
{
    Label* label = scene()->add<Label>("H", kBoldFont, 100.0f);
    label->setPosition(200, 200);
    const Rect glyph = inkOf(kWhite);
    const Rect box = label->getBoundingBox();
    // An H has no part below the baseline, so the lowest ink shows where the line's origin is.
    EXPECT_NEAR(glyph.minY(), box.minY() + label->getLineOrigin(0).y, 1);
    EXPECT_NEAR(glyph.center().x, 200, 1.5);

    label->enableOutline(kRed, 5);
    EXPECT_TRUE(isNear(inkOf(kRed).origin, glyph.origin - Vec2(5, 5), 1.5f));
    EXPECT_TRUE(isNear(inkOf(kRed).center(), glyph.center(), 1));
    label->disableOutline();
    label->enableShadow(kBlue, {100, -10});
    // Moved by 100, the shadow is clear of the letter and can be measured whole.
    EXPECT_EQ(inkOf(kBlue), Rect(glyph.origin + Vec2(100, -10), glyph.size));
    label->setUnderline(true);
    EXPECT_LT(inkOf(kWhite).minY(), glyph.minY() - 8);
    // Outline, shadow and underline reach outside the box but must not change it, or decorating a
    // label would shift its layout.
    EXPECT_EQ(label->getBoundingBox(), box);
}

TEST_F(DrawnLabels, AlignInsideTheirAreaAndClipToIt)
{
    Label* label = scene()->add<Label>("HH", kBoldFont, 40.0f);
    label->setAnchorPoint({});
    label->setArea({300, 200});
    label->setAlignment(TextAlign::Right, TextVAlign::Bottom);
    EXPECT_NEAR(inkOf(kWhite).maxX(), 297, 3);
    // Bottom alignment places the whole line, so room for descenders stays free beneath the H.
    EXPECT_NEAR(inkOf(kWhite).minY(), 12, 2);

    label->setString(std::string(30, 'H'));
    label->setAlignment(TextAlign::Left, TextVAlign::Top);
    label->setWrap(false);
    // With wrapping off and no clipping, the line runs on past the area's 300.
    EXPECT_GT(inkOf(kWhite).maxX(), 700);
    label->setOverflow(TextOverflow::Clip);
    EXPECT_LE(inkOf(kWhite).maxX(), 300);
}

} // namespace

TEST_F(DrawnLabels, EmojiWithAPictureShowItInItsOwnColoursWithoutOutlineOrShadow)
{
    // U+1F7E5, a red square, as the icon set would picture it.
    TestFiles::putAsset("icon/emoji/1f7e5.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="36" height="36">)"
                                                R"(<rect width="36" height="36" fill="#ff0000"/></svg>)");
    Label* label = scene()->add<Label>("H\U0001F7E5", kBoldFont, 100.0f);
    label->setAnchorPoint({});
    label->setPosition(100, 100);
    label->setTextColor(kBlue);
    const Rect picture = inkOf(kRed);
    EXPECT_NEAR(picture.size.width, 100, 2) << "a square of one em, untouched by the text's colour";
    EXPECT_NEAR(picture.size.height, 100, 2);
    EXPECT_GT(picture.minX(), inkOf(kBlue).maxX()) << "after the letter";
    // The label's width is that of the letter alone plus 110 at size 100, so the picture, 100
    // wide, has some space beside it.
    EXPECT_NEAR(label->getContentSize().width, create<Label>("H", kBoldFont, 100.0f)->getContentSize().width + 110, 1)
        << "it takes 1.1 em";

    label->enableOutline(kGreen, 5);
    // The shadow goes straight up by 160, clear of the letter, and stays inside the window's
    // height of 400.
    label->enableShadow(kWhite, {0, 160});
    EXPECT_EQ(inkOf(kRed), picture);
    const Rect outline = inkOf(kGreen);
    EXPECT_LT(outline.maxX(), picture.minX()) << "only the letter is outlined";
    const Rect shadow = inkOf(kWhite);
    EXPECT_FALSE(shadow.isEmpty());
    EXPECT_LT(shadow.maxX(), picture.minX()) << "and only the letter casts a shadow";

    // The signs below the emoji's range stay letters, whatever pictures there are.
    TestFiles::putAsset("icon/emoji/a9.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="36" height="36">)"
                                             R"(<rect width="36" height="36" fill="#ff0000"/></svg>)");
    label->setString("\u00A9");
    EXPECT_TRUE(inkOf(kRed).isEmpty());
}
