/*
 * Checks how an entry of a text configuration file reaches a widget as both string and style. The
 * fixture loads three entries into its own TextConfigManager, and the tests apply them to texts,
 * labels, buttons and edit boxes, then read the result from the widget or its renderer. Several
 * tests apply two styles in a row or start from a styled label, because what a style leaves alone
 * matters as much as what it sets.
 */
#include "UI/framework/TextStyling.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/SceneTest.h"
#include "UI/framework/text/EditBoxEx.h"

namespace {

using namespace engine;

class TextStyling : public SceneTest {
protected:
    TextStyling()
    {
        TestFiles::putAsset("styles.xml", R"(<r><g>
            <e Id="fancy" t="{1} of {2}" c="00FF0080" fs="35" s="2" o="0.1" oc="0000FF" sx="0.2" unline="1"/>
            <e Id="plain" t="Plain"/>
            <e Id="quoted" t="'{1}'" c="00FF00"/></g></r>)");
        m_texts.loadConfigFile("styles.xml");
    }

    TextConfigManager m_texts;
};

TEST_F(TextStyling, ATextWidgetTakesTheWholeStyle)
{
    auto* widget = create<Text>();
    m_texts.getAndSetToUI("fancy", widget, 1200, "many");
    const Label& label = *widget->getRenderer();
    EXPECT_EQ(widget->getString(), "1,200 of many");
    EXPECT_EQ(widget->getTextColor(), kGreen);
    EXPECT_EQ(widget->getScaleX(), 2);
    // Outline and shadow are fractions of the font size of 35: 35 * 0.1 = 3.5 is cut to 3, and 35
    // * 0.2 gives 7.
    EXPECT_EQ(label.getOutlineSize(), 3);
    EXPECT_EQ(label.getOutlineColor(), kBlue);
    EXPECT_FLOAT_EQ(label.getShadowOffset().x, 7);
    EXPECT_TRUE(label.isUnderline());
}

TEST_F(TextStyling, APlainEntryKeepsFaceSizeAndColourButEndsTheEffects)
{
    auto* widget = create<Text>();
    m_texts.getAndSetToUI("fancy", widget);
    widget->setFontName("bold");
    // The face is read back rather than compared with "bold", as the widget may report it under
    // another name.
    const std::string face = widget->getFontName();

    m_texts.getAndSetToUI("plain", widget);
    const Label& label = *widget->getRenderer();
    EXPECT_EQ(widget->getFontName(), face);
    // Still the size from "fancy", since "plain" names none.
    EXPECT_EQ(widget->getFontSize(), 35);
    EXPECT_EQ(widget->getTextColor(), kGreen);
    EXPECT_EQ(label.getOutlineSize(), 0);
    EXPECT_EQ(label.getShadowOffset().x, 0);
    EXPECT_FALSE(label.isUnderline());
}

TEST_F(TextStyling, ALabelGivenAFontFileWithoutASizeTakesTheDefaultSize)
{
    TextInfo style;
    style.fontFile = kBoldFont;
    style.outlineSize = 0.5F;
    auto* label = create<Label>("", kRegularFont, 60.0F);
    style.applyTo(label, "text");
    EXPECT_EQ(label->getFontFile(), kBoldFont);
    EXPECT_EQ(label->getFontSize(), 24);
    // Half of the default 24, not of the label's former 60, so the size has to be settled before
    // the outline is worked out.
    EXPECT_EQ(label->getOutlineSize(), 12);
}

TEST_F(TextStyling, ABitmapTextTakesNoSizeOrOutlineEvenBehindATextPointer)
{
    // The pointer's static type is Text, so the bitmap kind has to be recognised at run time.
    Text* widget = create<BitmapText>();
    const float size = widget->getFontSize();
    m_texts.getAndSetToUI("fancy", widget);
    EXPECT_EQ(widget->getFontSize(), size);
    EXPECT_EQ(widget->getRenderer()->getOutlineSize(), 0);
    EXPECT_EQ(widget->getScaleX(), 2);
}

TEST_F(TextStyling, AWidgetsOwnStringServesAsTheTextId)
{
    auto* button = create<Button>();
    button->setTitleText("fancy");
    // The title is read as the id and then overwritten by the result, "1 of 2".
    m_texts.initLabelWithFormat(button, 1U, 2);
    EXPECT_EQ(button->getTitleText(), "1 of 2");

    auto* widget = create<Text>("plain");
    m_texts.initLabel(static_cast<Node*>(widget));
    EXPECT_EQ(widget->getString(), "Plain");

    // Nothing is expected of a plain node or a null pointer except that the calls return.
    m_texts.initLabel(create<Node>());
    m_texts.initLabel(static_cast<Text*>(nullptr));
}

TEST_F(TextStyling, AnEditBoxColoursItsTextAndNotItsBackground)
{
    auto* box = EditBoxEx::createEx({200, 40}, "");
    // The first entry supplies the style and the frame, and the second's string fills its {1}.
    m_texts.putSecondTidStringIntoFirstTid("quoted", "plain", box);
    EXPECT_EQ(box->getString(), "'Plain'");
    EXPECT_EQ(box->getTextColor(), kGreen);
    // The node's own colour would tint the background too, so it has to stay white.
    EXPECT_EQ(box->getColor(), kWhite);
}

} // namespace
