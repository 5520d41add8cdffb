/*
 * Holds what hero cells share: finding a control by name, passing a tap on with the stored hero
 * id, and reading star picture names from a layout node.
 */
#include "UI/hero/cells/HeroCell.h"

#include "base/SSString.h"

bool HeroCell::getWidgetAsync(const std::vector<std::string>& parts, const WidgetCallback& callback)
{
    if (parts.empty())
        return false;
    engine::Widget* widget = m_reader.FindWidget(parts.front());
    if (!widget)
        return false;
    if (callback)
        callback(widget);
    return true;
}

void HeroCell::_onCallback()
{
    if (m_onClicked)
        engine::callCopyOf(m_onClicked, m_heroId);
}

StarPictures starPicturesOf(const engine::Node* node, bool oneServesBoth)
{
    if (!node || node->getCustomProperty().empty())
        return {};
    std::vector<std::string> parts;
    // "a;b" gives a and b; "a" alone serves twice only if the caller allows it.
    SSString::splitTo(node->getCustomProperty(), parts, ';');
    if (parts.size() >= 2)
        return {parts[0], parts[1]};
    if (parts.size() == 1 && oneServesBoth)
        return {parts[0], parts[0]};
    return {};
}
