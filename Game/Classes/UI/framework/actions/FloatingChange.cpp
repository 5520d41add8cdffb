#include "UI/framework/actions/FloatingChange.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

#include <algorithm>

using namespace engine;
using namespace engine::act;

void showFloatingChange(Node* label, int64_t before, int64_t after)
{
    if (!label)
        return;
    auto* change = create<Text>();
    // Unsigned, so that the gap between balances as far apart as a server may send is neither an overflow nor less
    // than zero.
    const auto high = static_cast<uint64_t>(std::max(before, after));
    const auto low = static_cast<uint64_t>(std::min(before, after));
    setText(change, after > before ? "main_ui_res_add" : "main_ui_res_reduce", high - low);
    const Size size = label->getContentSize();
    change->setAnchorPoint({0.5f, 1.3f});
    change->setPosition({size.width / 2, size.height / 2});
    label->addChild(change);
    change->runAction(sequence(moveTo(0.6, {size.width / 2, 1.3f * size.height}), fadeOut(0.6), removeSelf()));
}
