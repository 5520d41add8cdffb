#include "UI/common/CountStepper.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/TextField.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/reader/Binding.h"

#include <utility>

namespace {

using Style = CountStepper::Style;

/// A slider, a field and plus and minus buttons of their own layout, and a stepper over them.
class Stepper : public UiTest {
public:
    Stepper()
    {
        TestFiles::putAsset("resource/ui/stepper.layout", R"(<Row size="700,100">
            <Slider name="slider" width="300"/><Field name="field" size="100,60"/>
            <Button name="plus" size="80,80"/><Button name="minus" size="80,80"/>
            </Row>)");
        scene()->addChild(reader.Read("ui/stepper.csb"));
    }

    void bind(Style style, const CountStepper::Names& names = {"slider", "field", "plus", "minus"})
    {
        count.bind(Finder(reader), BindByName(reader), names, style, [this] { ++changes; });
    }
    engine::Slider& slider() const { return *count.getSlider(); }
    /// The player types `text` and leaves the field.
    void type(const std::string& text, bool leave)
    {
        count.getField()->setString(text);
        count.onField(false, leave);
    }
    std::pair<int, int> shown() const { return {count.getCount(), slider().getPercent()}; }

    SimpleCSReader reader;
    CountStepper count;
    int changes = 0;
};

} // namespace

TEST_F(Stepper, ATargetStartsAtTheLeastTheOwnerSetsAndReadsItsFieldOnlyWhenTheTypingEnds)
{
    bind(Style::Target);
    count.setMost(100);
    count.setLeast(40);
    count.setCount(40);

    tap("minus");
    EXPECT_EQ(shown(), std::pair(40, 40)) << "not below the least";
    tap("plus");
    EXPECT_EQ(shown(), std::pair(41, 41));
    slider().setPercent(10);
    count.onSlider();
    EXPECT_EQ(shown(), std::pair(40, 40)) << "the slider stops at the least";

    const int before = changes;
    type("7", false);
    EXPECT_EQ(count.getCount(), 40) << "a first digit is not read, or it would be turned back at once";
    EXPECT_EQ(changes, before);
    type("7", true);
    EXPECT_EQ(shown(), std::pair(40, 40));
    type("1,000", true);
    EXPECT_EQ(shown(), std::pair(100, 100));
    type("65 soldiers", true);
    EXPECT_EQ(shown(), std::pair(65, 65));
    EXPECT_EQ(changes, before + 3);
}

TEST_F(Stepper, AnOwnersStopRuleDecidesWhereEveryChangeEnds)
{
    // A slider alone, as a wall defender has it: the rule lets it rise by at most five at a time and never below 3.
    bind(Style::Hold, {"slider", nullptr, nullptr, nullptr});
    EXPECT_EQ(count.getField(), nullptr);
    count.setMost(50);
    count.setCount(10);
    std::vector<std::pair<int, int>> asked;
    count.setStopRule([&](int from, int wanted) {
        asked.emplace_back(from, wanted);
        return std::max(std::min(wanted, from + 5), 3);
    });
    slider().setPercent(30);
    count.onSlider();
    EXPECT_EQ(shown(), std::pair(15, 15)) << "the slider is moved back to where the rule stopped it";
    slider().setPercent(1);
    count.onSlider();
    EXPECT_EQ(shown(), std::pair(3, 3));
    slider().setPercent(6);
    count.onSlider();
    EXPECT_EQ(shown(), std::pair(6, 6)) << "a change the rule allows leaves the slider where it is";
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{10, 30}, {15, 1}, {3, 6}}));
    EXPECT_EQ(changes, 3);
}

TEST_F(Stepper, StepsOfTheOwnersOwnAddAsTheyAreWithinTheLeastAndTheMost)
{
    // The trap speed-up page steps its count itself: a held step of 40 adds 40, where a held plus would double.
    bind(Style::Hold, {"slider", "field", nullptr, nullptr});
    count.setMost(100);
    count.setCount(0);
    count.stepBy(40);
    EXPECT_EQ(shown(), std::pair(40, 40));
    count.stepBy(80);
    EXPECT_EQ(shown(), std::pair(100, 100));
    count.stepBy(-150);
    EXPECT_EQ(shown(), std::pair(0, 0));
    EXPECT_EQ(changes, 3);
    type("55", false);
    EXPECT_EQ(shown(), std::pair(55, 55)) << "a held count's field is read as it changes";
}

TEST_F(Stepper, HeldStepsFollowTheOwnersRuleBothWaysWithinTheLeastAndTheMost)
{
    // Plus and minus alone, as the campaign's sweeps have them: a tap steps by one, a long hold by more.
    std::vector<float> asked;
    count.setHeldSteps([&](float held) {
        asked.push_back(held);
        return held >= 10 ? 8 : 1;
    });
    bind(Style::Steps, {nullptr, nullptr, "plus", "minus"});
    count.setMost(20);
    count.setCount(0);

    tap("plus");
    EXPECT_EQ(count.getCount(), 1);
    EXPECT_EQ(asked, std::vector<float>{0}) << "a tap asks for the step of no hold";
    hold("plus", 3s);
    EXPECT_EQ(count.getCount(), 20) << "a long hold takes bigger steps and stops at the most";
    tap("minus");
    EXPECT_EQ(count.getCount(), 19);
    hold("minus", 3s);
    EXPECT_EQ(count.getCount(), 0) << "and back down to the least";
    EXPECT_GT(changes, 4);
}
