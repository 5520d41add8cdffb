/*
 * Lists the traps of the config table, one row each, and opens the detail dialog of the row
 * tapped. Binding finds the controls first; initControls then builds the rows and writes the total
 * against the capacity. A row is created with its own place in the list, and the tap handler uses
 * that index to find the row again and read the trap id from it.
 */
#include "UI/troops/CreateTrapUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/troops/CreateTrapDetailUI.h"
#include "UI/troops/CreateTrapNormalCell.h"
#include "UI/troops/CreateTrapNormalCellUnClickCell.h"
#include "config/city/CTrapConfigManager.h"
#include "data/troops/CTrapManager.h"

#include <algorithm>

void CreateTrapUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    fillText(find.get<engine::Text>("m_pTextInfo"));
    find(m_pTextCacpity, "m_pTextCacpity");
    find(m_pListView, "m_pListView");
}

void CreateTrapUI::initControls()
{
    initList();
    setText(m_pTextCacpity, "build_ui_pitfall_sum", CTrapManager::singleton()->getAllTrapNum(),
            CTrapManager::getConfigMaxCapacity());
    if (m_pTextCacpity)
        engine::layOut(m_pTextCacpity);
}

void CreateTrapUI::initList()
{
    if (!m_pListView)
        return;
    // Old rows go first, so that a second call does not append the table again.
    m_pListView->removeAllItems();
    const int highest = CTrapManager::singleton()->getCreateMaxTrapId();
    int index = 0;
    // Stays -1 when no row has the highest id; the list is then not scrolled.
    int front = -1;
    for (const auto& [trapId, trap] : CTrapConfigManager::singleton()->getAll()) {
        // With a highest id of 3, ids 1 to 3 get the normal cell and 4 upwards the other kind.
        CreateTrapNormalCell* cell = trapId > highest ? CreateTrapNormalCellUnClickCell::create(index, trapId)
                                                      : CreateTrapNormalCell::create(index, trapId);
        cell->setTapCallback(guarded([this](int tapped) { onNomralClick(tapped); }));
        cell->refreshUI();
        m_pListView->insertItem(cell, index);
        if (trapId == highest && front < 0)
            front = index;
        ++index;
    }
    if (front >= 0)
        moveToItem(front);
}

void CreateTrapUI::moveToItem(int index)
{
    if (!m_pListView || m_pListView->getItemCount() == 0)
        return;
    // With 5 rows an index of 9 becomes 4. The empty list is turned away above because its upper
    // bound would be -1, below the lower one, which std::clamp does not allow.
    index = std::clamp(index, 0, m_pListView->getItemCount() - 1);
    // The row's position is read just below, so the rows must have been laid out by then.
    m_pListView->forceDoLayout();
    const engine::Node* row = m_pListView->getItem<engine::Node>(index);
    if (!row)
        return;
    const engine::Vec2 at = row->getPosition();
    m_pListView->setInnerContainerPosition({at.x, -at.y});
}

void CreateTrapUI::onNomralClick(int index)
{
    if (!m_pListView)
        return;
    const auto* cell = m_pListView->getItem<CreateTrapNormalCell>(index);
    // While a making still has time left, a tap does nothing.
    if (!cell || CTrapManager::singleton()->getRemainTime() > 0)
        return;
    CreateTrapDetailUI::showUI(false, {.trapId = cell->getTrapId()});
}
