#include "Engine/render/Label.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/game/EveryDialog.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;

/// Letters of two texts may meet by this much, as the lines of a column do at their edges.
constexpr float kTouching = 3;

struct Words {
    const Node* node = nullptr;
    std::string text;
    Rect letters;
};

std::string nameOf(const Node& node)
{
    for (const Node* walk = &node; walk; walk = walk->getParent()) {
        if (!walk->getName().empty())
            return walk->getName();
    }
    return "?";
}

/// The letters' box cut to the panels that clip what they hold, or nothing once they are clipped away.
Rect shownPart(const Node& node, Rect letters)
{
    for (const Node* walk = node.getParent(); walk && !letters.isEmpty(); walk = walk->getParent()) {
        if (const auto* const widget = dynamic_cast<const engine::Widget*>(walk); widget && widget->isClippingEnabled())
            letters = letters.intersected(UiTest::onScreen(*walk));
    }
    return letters;
}

void collectWords(const Node& node, std::vector<Words>& found)
{
    if (!node.isVisible() || node.getDisplayedOpacity() == 0)
        return;
    Rect letters;
    std::string text;
    if (const auto* const label = dynamic_cast<const engine::Text*>(&node)) {
        text = label->getString();
        letters = UiTest::lettersOn(*label);
    } else if (const auto* const button = dynamic_cast<const engine::Button*>(&node)) {
        text = button->getTitleText();
        if (engine::Label* const title = const_cast<engine::Button*>(button)->getTitleLabel())
            letters = UiTest::lettersOn(*title);
    }
    if (text.find_first_not_of(" \n") != std::string::npos) {
        letters = shownPart(node, letters);
        if (!letters.isEmpty())
            found.push_back({&node, text, letters});
    }
    for (const Node* child : node.getChildren())
        collectWords(*child, found);
}

bool holds(const Node& outer, const Node& inner)
{
    for (const Node* walk = inner.getParent(); walk; walk = walk->getParent()) {
        if (walk == &outer)
            return true;
    }
    return false;
}

struct WordsOverWords : Journey, testing::WithParamInterface<ScreenShape> {
    WordsOverWords() : Journey(Graphics::OnlyForShots, GetParam().pixels)
    {
        setShotSuffix(std::string("-") + GetParam().name);
    }
};

// Every dialog class opened with its sample data, and whatever it opens in turn: no two texts that it shows draw
// their letters on one spot, as a label that the layout leaves shown beside the one that code shows in its place.
TEST_P(WordsOverWords, NoTwoTextsOfADialogDrawTheirLettersOnOneSpot)
{
    enterCity();
    int looked = 0;
    int overlaps = 0;
    visitEveryDialog(*this, {}, [&](const DialogVisit& visit, const std::vector<Node*>& shown) {
        ++looked;
        std::vector<Words> words;
        for (const Node* top : shown)
            collectWords(*top, words);
        const int before = overlaps;
        for (size_t one = 0; one < words.size(); ++one) {
            for (size_t other = one + 1; other < words.size(); ++other) {
                const Words& a = words[one];
                const Words& b = words[other];
                if (holds(*a.node, *b.node) || holds(*b.node, *a.node))
                    continue;
                const Rect met = a.letters.intersected(b.letters);
                if (met.size.width <= kTouching || met.size.height <= kTouching)
                    continue;
                ++overlaps;
                ADD_FAILURE() << visit.name << ": \"" << a.text << "\" (" << nameOf(*a.node) << ") and \"" << b.text
                              << "\" (" << nameOf(*b.node) << ") meet over " << met.size.width << " x "
                              << met.size.height << " points";
            }
        }
        if (overlaps > before)
            shot("words-over-words-" + visit.name);
    });
    std::printf("%d dialogs looked at; %d pairs of texts on one spot\n", looked, overlaps);
    EXPECT_GT(looked, 100);
}

const ScreenShape kScreens[] = {
    {"Phone", SceneTest::kPhoneScreen},
    {"Tablet", SceneTest::kTabletScreen},
};

INSTANTIATE_TEST_SUITE_P(, WordsOverWords, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
