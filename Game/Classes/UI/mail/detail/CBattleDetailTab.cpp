/*
 * Runs the row of tabs above the battle detail and tells one listener which slot was chosen. Taps
 * go through the tab bar m_tabs, whose callback is choose; onCheck feeds the same bar. choose
 * drops a repeat of the current slot, so the listener hears only of changes. m_current starts at
 * slot 0, which initUI also lights.
 */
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

void CBattleDetailTab::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The box named 6 is the whole battle, the first slot; boxes 1 to 5 are rounds 1 to 5.
    static constexpr Slot kBoxes[kSlots] = {
        {"m_pCheckBox_6", "m_pCheckBox_6", 0}, {"m_pCheckBox_1", "m_pCheckBox_1", 1},
        {"m_pCheckBox_2", "m_pCheckBox_2", 2}, {"m_pCheckBox_3", "m_pCheckBox_3", 3},
        {"m_pCheckBox_4", "m_pCheckBox_4", 4}, {"m_pCheckBox_5", "m_pCheckBox_5", 5}};
    for (unsigned slot = 0; slot < kSlots; ++slot) {
        find(m_boxes[slot], kBoxes[slot].highlight);
        find.get<engine::Text>("m_pText_" + std::to_string(slot + 1));
    }
    m_tabs.bind(
        find, onClick, kBoxes, [this](const Slot& tab) { choose(tab.slot); }, TabBar<Slot>::Look::TickedBox);
}

void CBattleDetailTab::initUI(unsigned count)
{
    // A count of 9 shows the six boxes there are, and a count of 3 shows slots 0 to 2, the whole
    // battle and two rounds.
    const unsigned shown = std::min(count, kSlots);
    for (unsigned slot = 0; slot < kSlots; ++slot) {
        safeVisible(m_boxes[slot], slot < shown);
    }
    m_tabs.light(0);
    m_current = 0;
}

void CBattleDetailTab::onCheck(unsigned slot, engine::CheckBox*, int)
{
    m_tabs.select(slot);
}

void CBattleDetailTab::choose(unsigned slot)
{
    // A tab is left only by choosing another.
    if (slot == m_current)
        return;
    // Stored before the listener runs, so getCurrent already gives the new slot inside the call.
    m_current = slot;
    if (m_listener) {
        // The call goes through a copy, so a listener that replaces m_listener or removes the tabs
        // does not destroy the function still running.
        const Listener listener = m_listener;
        listener(slot);
    }
}

bool CBattleDetailTab::getChecked(int slot) const
{
    // Turned away before the cast to unsigned; slots past the last are caught by box, which gives
    // null.
    if (slot < 0)
        return false;
    const engine::CheckBox* const checkBox = box(static_cast<unsigned>(slot));
    return checkBox != nullptr && checkBox->isSelected();
}
