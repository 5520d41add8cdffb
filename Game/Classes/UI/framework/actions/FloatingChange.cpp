/*
 * Shows the difference between two values as a short-lived child of a label: it moves for 0.6
 * seconds, fades for 0.6 more and then removes itself. Both entry points build the text the same
 * way and differ in its size and path.
 */
#include "UI/framework/actions/FloatingChange.h"

#include "Engine/actions/Actions.h"
#include "Engine/render/Label.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

#include <algorithm>

using namespace engine;
using namespace engine::act;

namespace {

Text* changeText(int64_t before, int64_t after)
{
    auto* change = create<Text>();
    // Unsigned, so that the gap between balances as far apart as a server may send is neither an overflow nor less
    // than zero.
    const auto high = static_cast<uint64_t>(std::max(before, after));
    const auto low = static_cast<uint64_t>(std::min(before, after));
    // From -5 to 10, low wraps to 2^64 - 5, and the subtraction wraps back to 15.
    setText(change, after > before ? "main_ui_res_add" : "main_ui_res_reduce", high - low);
    return change;
}

} // namespace

void showFloatingChange(Node* label, int64_t before, int64_t after)
{
    if (!label)
        return;
    Text* change = changeText(before, after);
    const Size size = label->getContentSize();
    // An anchor above 1 lies over the text's top edge. With label and text both 20 high, that edge
    // rises from 4 to 20, the label's own top.
    change->setAnchorPoint({0.5f, 1.3f});
    change->setPosition({size.width / 2, size.height / 2});
    label->addChild(change);
    change->runAction(sequence(moveTo(0.6, {size.width / 2, 1.3f * size.height}), fadeOut(0.6), removeSelf()));
}

void showFloatingChangeUnder(Node* label, int64_t before, int64_t after)
{
    if (!label)
        return;
    Text* change = changeText(before, after);
    // Under the middle of the label's letters, which need not fill its box.
    const Size size = label->getContentSize();
    Vec2 under(size.width / 2, 0);
    if (auto* text = dynamic_cast<Text*>(label)) {
        const Label& words = *text->getRenderer();
        const Size letters = words.getTextSize();
        // The spare width is shared out by the alignment, then half the letters' width leads to
        // their middle: a box of 100 with letters of 40 and a share of 0.5 gives 30 + 20 = 50.
        // Letters larger than the box leave no spare room, hence the clamps.
        under = Vec2(std::max(0.0f, size.width - letters.width) * shareBefore(words.getHorizontalAlignment()) +
                         std::min(letters.width, size.width) / 2,
                     std::max(0.0f, size.height - letters.height) * shareBelow(words.getVerticalAlignment()));
    }
    constexpr float kScale = 0.8f;
    constexpr float kGap = 2;
    const float height = change->getTextSize().height * kScale;
    change->setScale(kScale);
    change->setAnchorPoint({0.5f, 1});
    const Vec2 end = under - Vec2(0, kGap);
    // Starts a quarter of its scaled height below the end: a text 20 high is shown 16 high and
    // rises by 4.
    change->setPosition(end - Vec2(0, height / 4));
    label->addChild(change);
    change->runAction(sequence(moveTo(0.6, end), fadeOut(0.6), removeSelf()));
}
