#include "UI/common/SavedText.h"

#include "UI/framework/WidgetUtils.h"

#include <cstdio>

SSString saveString(const engine::Node* label)
{
    if (!label) {
        std::puts("saveString ,pLabel is a nil value");
        return {};
    }
    return ownTextId(label);
}
