#include "UI/chat/CEmojiUI.h"

#include "config/chat/CEmojiConfig.h"

#include <string>

using namespace engine;

CEmojiUI* CEmojiUI::create(PickCallback pick, CloseCallback toggle)
{
    return createFromFile<CEmojiUI>("ui/chat_expression.csb", [&](CEmojiUI& picker) {
        picker.m_pick = std::move(pick);
        picker.m_toggle = std::move(toggle);
    });
}

void CEmojiUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // Slot i holds emoji i: the grid is the layout's, and a number without a slot is never shown.
    const int count = CEmojiConfig::singleton()->getEmojiNums();
    for (int number = 1; number <= count; ++number) {
        if (Node* const slot = find.optional<Node>("m_pNode" + std::to_string(number)))
            m_slots[number] = slot;
    }
    // Taps between the emoji stop at the panel rather than reaching the list below.
    setTouchEnabled(true);
}

void CEmojiUI::refreshUI()
{
    for (const auto& [number, slot] : m_slots)
        slot->addChild(CEmojiCellUI::create(number, m_pick, m_toggle));
}
