#include "UI/common/SavedText.h"

#include "Engine/widgets/TextField.h"
#include "UI/framework/WidgetUtils.h"

#include <cstdio>

SSString saveString(const engine::Node* label)
{
    if (!label) {
        std::puts("saveString ,pLabel is a nil value");
        return {};
    }
    // Layouts leave a field's text as they wrote it, so a field's own text is its text id.
    if (const auto* field = dynamic_cast<const engine::TextField*>(label))
        return field->getString();
    return ownTextId(label);
}

std::string savedTextId(const engine::Node* label)
{
    return label ? ownTextId(label).AsStdString() : std::string();
}
