#include "UI/chat/ChatMenuUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "config/text/TextInfo.h"

using namespace engine;

namespace {

/// The menu has room for this many entries; any other number leaves it as the layout has it.
constexpr size_t kEntries = 2;

void bindEntry(const ChatMenuItem& item, Widget* button, Text* label)
{
    if (item.label && label)
        item.label->applyTo(label);
    if (button)
        button->onClick([action = item.action] {
            if (action)
                action();
        });
}

} // namespace

void ChatMenuUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pPanelBtnReport, "m_pPanelBtnReport");
    find(m_pTextReport, "m_pTextReport");
    find(m_pPanelBtncopy, "m_pPanelBtncopy");
    find(m_pTextCopy, "m_pTextCopy");
}

void ChatMenuUI::initControls()
{
    if (m_items.size() != kEntries)
        return;
    // The first entry takes the upper button, whatever its layout name says.
    bindEntry(m_items[0], m_pPanelBtnReport, m_pTextReport);
    bindEntry(m_items[1], m_pPanelBtncopy, m_pTextCopy);
}
