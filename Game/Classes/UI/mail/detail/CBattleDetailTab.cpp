#include "UI/mail/detail/CBattleDetailTab.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

#include <algorithm>

CBattleDetailTab* CBattleDetailTab::create(unsigned count)
{
    auto* tabs = createFromFile<CBattleDetailTab>("ui/mail_battlefield_info_btn.csb");
    tabs->setAnchorPoint({0.5F, 0.5F});
    tabs->initUI(count);
    return tabs;
}

void CBattleDetailTab::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The box named 6 is the whole battle, the first slot; boxes 1 to 5 are rounds 1 to 5.
    for (unsigned slot = 0; slot < kSlots; ++slot) {
        const unsigned number = slot == 0 ? kSlots : slot;
        find(m_boxes[slot], "m_pCheckBox_" + std::to_string(number));
        find.get<engine::Text>("m_pText_" + std::to_string(slot + 1));
        if (engine::CheckBox* const box = m_boxes[slot]) {
            box->setEventCallback([this, slot](engine::CheckBox* sender, engine::CheckBox::Event event) {
                onCheck(slot, sender, static_cast<int>(event));
            });
        }
    }
}

void CBattleDetailTab::initUI(unsigned count)
{
    const unsigned shown = std::min(count, kSlots);
    for (unsigned slot = 0; slot < kSlots; ++slot) {
        safeVisible(m_boxes[slot], slot < shown);
        if (m_boxes[slot])
            m_boxes[slot]->setSelected(slot == 0);
    }
    m_current = 0;
}

void CBattleDetailTab::onCheck(unsigned slot, engine::CheckBox* sender, int event)
{
    switch (static_cast<engine::CheckBox::Event>(event)) {
    case engine::CheckBox::Event::Selected:
        if (engine::CheckBox* const current = box(m_current); current && current != sender)
            current->setSelected(false);
        m_current = slot;
        if (m_listener) {
            const Listener listener = m_listener;
            listener(slot);
        }
        break;
    case engine::CheckBox::Event::Unselected:
        // A tab is left only by choosing another.
        if (sender)
            sender->setSelected(true);
        break;
    default:
        break;
    }
}

bool CBattleDetailTab::getChecked(int slot) const
{
    if (slot < 0)
        return false;
    const engine::CheckBox* const checkBox = box(static_cast<unsigned>(slot));
    return checkBox != nullptr && checkBox->isSelected();
}
