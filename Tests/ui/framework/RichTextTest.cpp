/*
 * Exercises BBRichText from markup to layout. The parsing tests feed one text several strings
 * through setString and read its elements back, so what a call keeps from the call before is part
 * of what they check. The outline helper folds the elements into one string for comparison. The
 * last test lays a long message out inside a panel, checks where its pieces lie and takes a
 * picture.
 */
#include "Engine/widgets/Panel.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/text/BBRichText.h"

using namespace engine;

namespace {

using RichTextMarkup = UiTest;

/// The elements' texts with "|" between them; "$" marks a line end and "<name>" a picture.
std::string outline(const BBRichText& text)
{
    std::string result;
    for (const RichElement& element : text.getElements()) {
        // The bar hangs on the element's tag, not on its place in the list, so a first element
        // numbered above 0 shows up as a leading bar.
        result += element.tag > 0 ? "|" : "";
        result += element.picture.empty() ? element.text : "<" + element.picture + ">";
        result += element.endsLine ? "$" : "";
    }
    return result;
}

TEST_F(RichTextMarkup, SplitsIntoElements)
{
    // A line break with no text before it in its piece leaves no mark: the second break of
    // "one\n\ntwo" vanishes, and so does the one right after [ul]. Unknown tags still split the
    // text, and a picture path that is absolute or climbs with ".." gives no element.
    const std::pair<const char*, const char*> cases[] = {
        {"a[[b]c", "a[b]c"},
        {"one\n\ntwo", "one$|two"},
        {"one[ul]\ntwo\n", "one|two$"},
        {"a[blink fast]b[]c[", "a|b|c"},
        {"a[ image  opa=9 path=icon/resource/gold.png]b", "a|<icon/resource/gold.png>|b"},
        {"[image path=icon/resource/gold.png", "<icon/resource/gold.png>"},
        {"a[image opa=9]b", "a|b"},
        {"a[image path=/etc/x.png][image path=../x.png]", "a"},
        {"", ""},
    };
    BBRichText* text = BBRichText::create();
    for (const auto& [markup, expected] : cases) {
        text->setString(markup);
        EXPECT_EQ(outline(*text), expected) << markup;
    }
}

TEST_F(RichTextMarkup, StyleOutlivesTheCallButOpacityDoesNot)
{
    BBRichText* text = BBRichText::create();
    // The trailing x guarantees an element that carries the style, as back() on an empty list is
    // undefined.
    const auto styleAfter = [text](const std::string& tags) {
        text->setString(tags + "x");
        return text->getElements().back().style;
    };

    // An opacity of 384 becomes 128, which is 384 modulo 256, and not a clamp to 255.
    EXPECT_EQ(styleAfter("[color red][size 31px][opa 384]").color, (Color{255, 0, 0, 128}));
    // A malformed colour and a size without a value leave red and 31 as they were, while the
    // opacity is full again.
    EXPECT_EQ(styleAfter("[color #12][size]").color, kRed);
    EXPECT_EQ(styleAfter("").fontSize, 31);
    EXPECT_EQ(styleAfter("[size 1e9]").fontSize, 256);

    EXPECT_EQ(styleAfter("[ol 2]").outlineSize, 2);
    // The named form without a colour changes nothing, so the 2 from the short form stays.
    EXPECT_EQ(styleAfter("[ol size=5]").outlineSize, 2);
    EXPECT_EQ(styleAfter("[outline size=3 color=#ff000080]").outlineSize, 3);
    EXPECT_EQ(styleAfter("").outlineColor, (Color{255, 0, 0, 128}));
    EXPECT_EQ(styleAfter("[sd x=1 y=-2 color=black]").shadowOffset, Vec2(1, -2));

    EXPECT_TRUE(styleAfter("[ul]").underline);
    // Underline is already on here; an unknown word must not switch it off, as "no" does.
    EXPECT_TRUE(styleAfter("[ul maybe]").underline);
    EXPECT_FALSE(styleAfter("[underline no]").underline);
}

TEST_F(RichTextMarkup, ReadsColours)
{
    constexpr Color kUntouched{1, 2, 3, 4};
    // In "1aB2c38" the lone seventh digit is the high half of the alpha, giving 0x80. Digits that
    // are not hexadecimal give black, but a wrong length or a capitalised name is refused.
    const std::pair<const char*, Color> cases[] = {
        {"#1aB2c3", {0x1a, 0xb2, 0xc3}},
        {"0X1aB2c3", {0x1a, 0xb2, 0xc3}},
        {"1aB2c38", {0x1a, 0xb2, 0xc3, 0x80}},
        {"gray", {166, 166, 166}},
        {"yellow", kYellow},
        {"#zz0000", kBlack},
        {"#1234", kUntouched},
        {"0x12345", kUntouched},
        {"Red", kUntouched},
    };
    for (const auto& [text, expected] : cases) {
        Color color = kUntouched;
        // No accepted case expects kUntouched, so comparing with it also tells whether the call
        // should return true.
        EXPECT_EQ(BBRichText::parseColorWithAlpha(text, color), expected != kUntouched) << text;
        EXPECT_EQ(color, expected) << text;
    }
    Color opaque;
    ASSERT_TRUE(BBRichText::parseColor("#10203040", opaque));
    EXPECT_EQ(opaque, (Color{0x10, 0x20, 0x30}));
}

TEST_F(RichTextMarkup, WrapsColouredTextAroundPictures)
{
    auto* card = scene()->add<Panel>(Size(640, 300));
    card->setPosition(64, 600);
    card->setBackgroundPicture("ui/theme/card.png");
    card->getBackground()->setBorders({14, 14, 14, 14});

    BBRichText* text = BBRichText::create();
    text->setSizeFollowsContent(false);
    text->setContentSize({592, 252});
    text->setPosition(24, 24);
    card->addChild(text);
    text->setString("[size 36][color #f5cf6b][ol size=2 color=black]Victory!\n[ol 0][size 26][color #f3e6c8]Your army "
                    "returns with [image path=icon/resource/food.png][color #9be06a] 12,500 food[color #f3e6c8] and "
                    "[image path=icon/resource/gold.png][color yellow][size 34] 300[size 26] gold[color #f3e6c8] from "
                    "the camp at [color #8fc8ff][ul]X:120 Y:88[ul no][color #f3e6c8].\n[opa 128][sd x=2 y=-2 "
                    "color=black]The wounded are in the infirmary.");

    EXPECT_GE(text->getLineCount(), 4);
    // The limit lies 8 units beyond the text's width of 592, so a piece may overhang the edge a
    // little but not run on past it.
    for (const Ref<Node>& piece : text->getInternalChildren())
        EXPECT_TRUE(piece->getBoundingBox().minX() >= 0 && piece->getBoundingBox().maxX() <= 600);
    shot("rich-text");
}

} // namespace
