/*
 * Covers the help panel, the system tip, the stacked item tips and the fading notes at the bottom
 * of the screen. The fixture loads a few texts into the shared TextConfigManager, and the tests
 * then open tips through their singletons or static calls and move the clock on to see them fade,
 * close or be replaced. Item tips live in the UIManager's main layer and bottom notes in its
 * effect layer, so the two can be counted apart.
 */
#include "Engine/actions/Actions.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/framework/tips/CTipUIManager.h"
#include "UI/framework/tips/TextSysTips.h"
#include "config/text/TextConfigManager.h"

using namespace engine;

namespace {

class TipsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        TestFiles::putAsset("resource/tips.xml", R"(<Texts><Group Type="game">
            <Text Id="walls" t="Walls keep raiders out of your city. The higher their level, the more traps they hold."/>
            <Text Id="traps" t="Traps fight first, and are lost when they do."/>
            <Text Id="gain" t="{1} gained {2}"/>
            </Group></Texts>)");
        TextConfigManager::singleton()->loadConfigFile("resource/tips.xml");
    }

    static const Node::Children& notes() { return UIManager::singleton()->getEffectLayer()->getChildren(); }

    // Returns the label itself, so that a test can compare pointers to see whether a label was
    // used again.
    static Text* bottomNote(const std::string& text)
    {
        Text* label = TextSysTips::singleton()->getBottomLabel();
        label->setString(text);
        TextSysTips::singleton()->layoutBottomLabel();
        return label;
    }
};

TEST_F(TipsTest, TheHelpPanelGrowsAndShrinksWithItsText)
{
    // The gap between panel and text stays equal when the panel follows its text, whatever the
    // length of the text.
    const auto marginAroundText = [] {
        return control("Image_1").getContentSize() - control("m_pTextHelp").getContentSize();
    };
    // The ids are split at the commas and their texts joined by line breaks; an id may occur
    // twice.
    callHelpUI("walls,traps,walls");
    shot("help");
    EXPECT_EQ(textOf("m_pTextHelp"), text("walls") + "\n" + text("traps") + "\n" + text("walls"));
    const Size margin = marginAroundText();
    const Rect tall = control("Image_1").getWorldBoundingBox();
    const Rect words = control("m_pTextHelp").getWorldBoundingBox();
    // The union equals the panel's box just when the words lie wholly inside it.
    EXPECT_EQ(tall.united(words), tall);

    CHelpUI::_getDialog()->setContent("gain", std::vector<SSString>{"Edric", "a level"});
    EXPECT_EQ(textOf("m_pTextHelp"), "Edric gained a level");
    EXPECT_EQ(marginAroundText(), margin);
    EXPECT_LT(control("Image_1").getContentSize().height, tall.size.height);
    EXPECT_EQ(control("Image_1").getContentSize().width, tall.size.width);
    tap("m_pBtnClose");
    EXPECT_FALSE(isOpen<CHelpUI>());
}

TEST_F(TipsTest, ANewSystemTipReplacesTheOldOneAndGetsItsFullTime)
{
    const SSString title = "Research complete";
    const SSString detail = "Masonry has reached level 3";
    CSystemTip::show({.firstLine = &title, .secondLine = &detail});
    shot("tip-two-lines");
    EXPECT_EQ(control<Sprite>("m_pImgFlag").getPicture(), "icon/common/notice.png");
    EXPECT_TRUE(isShown("m_pTextOne") && isShown("m_pTextTwo") && !isShown("m_pTextIntermediate"));

    advance(1.5s);
    CSystemTip::showTid("gain", "Edric", 1200);
    EXPECT_EQ(visibleTexts(), std::vector<std::string>{"Edric gained 1,200"});
    EXPECT_FALSE(isShown("m_pImgFlag"));
    // The first tip would now be 3.3 s old. The second closes between 1.8 s and 2.2 s of its own
    // age, so a timer left over from the first would have closed it at most 0.7 s after it
    // appeared.
    advance(1.8s);
    EXPECT_TRUE(isOpen<CSystemTip>());
    advance(0.4s);
    EXPECT_FALSE(isOpen<CSystemTip>());
}

TEST_F(TipsTest, TouchesPassThroughTheSystemTip)
{
    CSystemTip::showTid("traps");
    auto* below = scene()->add<Button>("ui/theme/button_green.png");
    // The button lies under the middle of the tip's panel, so it gets the tap if the tip lets it
    // through.
    below->setPosition(control("Panel_1").getWorldBoundingBox().center());
    bool clicked = false;
    below->onClick([&] { clicked = true; });
    tap(below);
    EXPECT_TRUE(clicked);
}

TEST_F(TipsTest, TheFiveNewestItemTipsStackUpwardsAndFade)
{
    TextInfo amount;
    amount.text = "+1,500";
    // The third gain has no picture, and six gains are more than one panel shows.
    const std::vector<TipInfoEx> gains = {
        {"icon/resource/wood.png", &amount}, {"icon/resource/food.png", &amount}, {nullptr, &amount},
        {"icon/resource/gold.png", &amount}, {"icon/resource/iron.png", &amount}, {"icon/resource/iron.png", &amount}};
    // The counts include an empty list and more calls than there are places, so the five panels
    // left are those for 1, 1, 2, 3 and 6 gains.
    for (const int count : {0, 1, 1, 1, 1, 2, 3, 6})
        CTipUIManager::singleton()->showTip({gains.begin(), gains.begin() + count});
    bottomNote("Edric brought back 3 iron ore");
    bottomNote("Edric brought back a ruby");
    shot("tip-items");

    // A copy of the list, so the indices used below hold even when the layer's own list changes.
    const Node::Children panels = UIManager::singleton()->getMainLayer()->getChildren();
    ASSERT_EQ(panels.size(), 5u);
    const Node& newest = *panels.back();
    EXPECT_EQ(visibleTexts(&newest).size(), 4u);
    EXPECT_FALSE(newest.findDescendant("m_pImgItem_3")->isVisible());
    EXPECT_TRUE(isNear(newest.getPosition(), {384, winSize().height * 2 / 3 - 20}));
    // The panel before the newest stands exactly one panel height above it.
    EXPECT_TRUE(isNear(panels[3]->getPosition(), newest.getPosition() + Vec2(0, newest.getContentSize().height)));

    advance(2.3s);
    EXPECT_LT(newest.findDescendant("m_pImgItem_1")->getDisplayedOpacity(), 200);
    advance(0.4s);
    EXPECT_EQ(UIManager::singleton()->getMainLayer()->getChildrenCount(), 0);
}

TEST_F(TipsTest, TheSixthFadingNoteTakesTheLabelOfTheFirst)
{
    std::vector<Text*> labels;
    labels.reserve(6);
    for (int index = 0; index < 6; ++index)
        labels.push_back(bottomNote(std::to_string(index)));
    // Five labels serve the notes, so the sixth note gets the first one's label back and moves to
    // the bottom of the stack.
    EXPECT_EQ(labels[5], labels[0]);
    EXPECT_EQ(notes().size(), 5u);
    EXPECT_NEAR(labels[5]->getBoundingBox().minY(), winSize().height / 4, 0.01);
    EXPECT_NEAR(labels[4]->getBoundingBox().minY(), labels[5]->getBoundingBox().maxY(), 0.01);
    // Reports false while notes are still showing and true once they have faded.
    EXPECT_FALSE(TextSysTips::singleton()->getReleaseLabel());

    advance(5.2s);
    EXPECT_TRUE(notes().empty());
    EXPECT_TRUE(TextSysTips::singleton()->getReleaseLabel());
}

TEST_F(TipsTest, ANoteReusedJustAsItFadedOutIsNotReleased)
{
    // Starting a second ahead makes this note fade out first, and the four younger ones fill the
    // five places, so the next note has to take this label.
    Text* oldest = bottomNote("oldest");
    advance(1s);
    for (int index = 0; index < 4; ++index)
        bottomNote("younger");
    // An action of the label's own runs after its fade in every frame, and before the posted release.
    oldest->runAction(act::repeatForever(act::call([oldest] {
        if (oldest->getOpacity() == 0)
            bottomNote("reused");
    })));
    ASSERT_TRUE(stepUntil([&] { return oldest->getString() == "reused"; }));
    // Two frames give the posted release time to run; it must leave the reused label in place.
    step(2);
    EXPECT_EQ(notes().size(), 5u);
    // By now the younger notes have faded, while the reused one started its time afresh.
    advance(2s);
    EXPECT_EQ(visibleTexts(), std::vector<std::string>{"reused"});
}

} // namespace
