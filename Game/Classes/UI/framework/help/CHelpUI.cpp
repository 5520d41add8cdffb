/*
 * Fills the help dialog and fits its panel to the text. `initData` picks the `setContent` that
 * suits the data, and each of these ends in `showText`, which sets the text, resizes the panel and
 * lays the dialog out again.
 */
#include "UI/framework/help/CHelpUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"

using namespace engine;

void CHelpUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextHelp, "m_pTextHelp");
    find(m_panel, "Image_1");
}

void CHelpUI::initData(const ShowData& data)
{
    if (data.arguments.empty())
        setContent(data.keys);
    else
        setContent(data.keys, data.arguments);
}

void CHelpUI::setContent(const std::string& keys)
{
    std::vector<SSString> ids;
    SSString(keys).splitTo(ids, ',');
    if (ids.empty())
        return;

    const TextConfigManager& texts = *TextConfigManager::singleton();
    const TextInfo style = texts.getConfig(ids.front().AsStdString());
    // The first id gives both the style and the first paragraph, so the loop below starts at 1.
    SSString text = style.text;
    for (size_t index = 1; index < ids.size(); ++index)
        text += SSString("\n") + texts.getText(ids[index].AsStdString());
    showText(style, text);
}

void CHelpUI::setContent(const std::string& id, const SSStringForUI& argument)
{
    const TextInfo& info = TextConfigManager::singleton()->getConfig(id);
    showText(info, info.filled(argument));
}

void CHelpUI::setContent(const std::string& id, const std::vector<SSString>& arguments)
{
    const TextInfo& info = TextConfigManager::singleton()->getConfig(id);
    showText(info, info.filled(arguments));
}

void CHelpUI::showText(const TextInfo& style, const SSString& text)
{
    if (!m_pTextHelp)
        return;
    // Taken before the text changes, as the panel grows by the difference.
    const Size oldSize = m_pTextHelp->getContentSize();
    // The width stays and the height is left open, so the text decides how tall it gets.
    m_pTextHelp->setTextAreaSize({oldSize.width, 0});
    style.applyTo(m_pTextHelp, text);
    // A text going from 40 to 100 high makes the panel 60 higher. The change is relative, so the
    // margins stay and a later `setContent` can shrink it again.
    if (m_panel)
        m_panel->setContentSize(m_panel->getContentSize() + m_pTextHelp->getContentSize() - oldSize);
    layOut(getRootNode());
}

void callHelpUI(const std::string& keys)
{
    CHelpUI::showUI(false, {.keys = keys});
}
