/*
 * Swaps text ids for configured text while a layout loads, and keeps each id on its node as a
 * small component, because setting the text overwrites the string that held it. `layoutTextId`
 * asks that component first and falls back on the shown string, which lets `initFromNode` look the
 * entry up again after localisation. An id without an entry leaves the node as it is.
 */
#include "UI/framework/reader/LayoutTexts.h"

#include "Engine/core/MissingResources.h"
#include "Engine/scene/Component.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/dialog/StandardControls.h"
#include "config/text/TextConfigManager.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {

constexpr char kTextIdComponent[] = "text_id";

class TextIdComponent : public Component {
public:
    explicit TextIdComponent(std::string textId) : Component(kTextIdComponent), id(std::move(textId)) {}

    Component* clone() const override { return create<TextIdComponent>(id); }

    const std::string id;
};

/// Tells a mistyped id from a literal such as "x" or "0/0".
bool looksLikeTextId(const std::string& text)
{
    const auto isIdCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return text.find('_') != std::string::npos && std::all_of(text.begin(), text.end(), isIdCharacter);
}

template <class Label>
void localise(Label& label, const std::string& id)
{
    if (id.empty())
        return;
    const TextInfo* info = TextConfigManager::singleton()->tryGetConfig(id);
    // An unknown string stays on show, and only one shaped like an id is reported: "shop_title"
    // is, "OK" is not, as it has no underscore.
    if (!info) {
        if (looksLikeTextId(id))
            MissingResources::report("text", id);
        return;
    }
    label.addComponent(create<TextIdComponent>(id));
    // A text such as "Gain {1} gold" contains "{1", so its style goes on with an empty string and
    // the raw placeholder is not shown.
    const bool isTemplate = std::string_view(info->text.c_str()).find("{1") != std::string_view::npos;
    info->applyTo(&label, isTemplate ? SSString() : info->text);
}

} // namespace

void localiseLayoutText(Node& node)
{
    if (auto* text = dynamic_cast<Text*>(&node))
        localise(*text, std::string(text->getString()));
    else if (auto* button = dynamic_cast<Button*>(&node); button && button->getName() != kHelpButtonName)
        localise(*button, std::string(button->getTitleText()));
}

std::string layoutTextId(const Node& node)
{
    if (const auto* component = dynamic_cast<const TextIdComponent*>(node.getComponent(kTextIdComponent)))
        return component->id;
    if (const auto* text = dynamic_cast<const Text*>(&node))
        return text->getString();
    const auto* button = dynamic_cast<const Button*>(&node);
    return button ? button->getTitleText() : std::string();
}

bool UITextInfo::initFromNode(Node* node)
{
    // Stays set when the lookup below fails, so a false result does not imply a null label.
    label = dynamic_cast<Text*>(node);
    const TextInfo* info = label ? TextConfigManager::singleton()->tryGetConfig(layoutTextId(*label)) : nullptr;
    if (!info)
        return false;
    info->applyTo(label);
    text = info->text;
    entry = *info;
    return true;
}
