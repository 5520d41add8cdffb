/*
 * Shows four neighbouring entries of a material list and lets the player raise or lower how many
 * of each to hand in. The choice itself is kept in EquipMaterialDel::choice(), keyed by the place
 * in the whole list, so a row reused for other entries reads its counts back from there. A touch
 * goes through the position's CountStepper, which uses pickedCount() as its stop rule and
 * keepPick() to store the result, redraw and tell the open dialog. bindController() has to run
 * before initData(), which fills the positions found there.
 */
#include "UI/equip/materials/CMaterailExchangeCellUI.h"

#include "Engine/widgets/ImageView.h"
#include "UI/common/item/CExchangeBagListCellItem.h"
#include "UI/common/item/PickedItems.h"
#include "UI/framework/WidgetUtils.h"
#include "data/item/ItemManager.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

/// The backgrounds of the four positions, as the row's layout names them.
constexpr const char* kBackgrounds[] = {"Image_1", "Image_1_0", "Image_1_0_0", "Image_1_0_0_0"};

std::string numbered(const char* name, unsigned n)
{
    return std::string(name) + "_" + std::to_string(n);
}

} // namespace

CMaterailExchangeCellUI* CMaterailExchangeCellUI::createCell()
{
    return createFromFile<CMaterailExchangeCellUI>(SC_UI_FILE_PATH);
}

void CMaterailExchangeCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (unsigned n = 1; n <= EquipMaterialDel::kPerRow; ++n) {
        Position& position = m_positions[n - 1];
        if (engine::Node* const holder = find.get<engine::Node>(numbered("m_pNodeBaglist", n))) {
            position.cell = CExchangeBagListCellItem::createCell();
            addFitted(holder, position.cell);
        }
        find(position.touch, numbered("m_pPanelShadow", n));
        find(position.remove, numbered("m_pImageDel", n));
        find(position.chosen, numbered("m_pImageChoose", n));
        find(position.background, kBackgrounds[n - 1]);
        // These four stay hidden until initData() decides which positions hold a material.
        for (engine::Node* hidden :
             {static_cast<engine::Node*>(position.touch), static_cast<engine::Node*>(position.remove),
              static_cast<engine::Node*>(position.chosen), static_cast<engine::Node*>(position.background)})
            safeVisible(hidden, false);
        const std::string touch = numbered("m_pPanelShadow", n);
        const std::string remove = numbered("m_pImageDel", n);
        // No fixed ceiling is set, because the limit depends on what is held at the moment of the
        // touch; pickedCount() supplies it.
        position.count.setMost(std::numeric_limits<int>::max());
        position.count.setHeldSteps([](float step) { return materialChoiceStep(static_cast<int>(step)); });
        // The column is captured by value, since n moves on with the loop while the rule is kept.
        position.count.setStopRule([this, n](int from, int wanted) { return pickedCount(n, from, wanted); });
        position.count.bind(find, onClick, {nullptr, nullptr, touch.c_str(), remove.c_str()},
                            CountStepper::Style::Steps, [this, n] { keepPick(n); });
    }
}

void CMaterailExchangeCellUI::initData(unsigned row, const std::vector<ClientItem>& materials)
{
    m_row = row;
    m_materials = materials;
    const unsigned rows = materialRowCount(materials.size());
    const auto remainder = static_cast<unsigned>(materials.size() % EquipMaterialDel::kPerRow);
    // Ten materials in three rows leave a remainder of 2: rows 1 and 2 use four positions and row
    // 3 uses two. A remainder of 0 means that the last row is full, as with eight materials.
    m_used = row < rows || remainder == 0 ? EquipMaterialDel::kPerRow : remainder;
    // A row outside the list shows nothing; without this, listPosition() would lead to an index
    // outside m_materials.
    if (row < 1 || row > rows)
        m_used = 0;
    const MaterialChoice& chosen = EquipMaterialDel::choice();
    for (unsigned n = 1; n <= EquipMaterialDel::kPerRow; ++n) {
        Position& position = m_positions[n - 1];
        position.filled = n <= m_used;
        safeVisible(position.background, position.filled);
        safeVisible(position.touch, position.filled);
        // A reused row shows nothing of what it showed before.
        if (!position.filled) {
            safeVisible(position.chosen, false);
            safeVisible(position.remove, false);
            safeVisible(position.cell, false);
            continue;
        }
        // Places count from 1 and the vector from 0: row 2, column 3 is place 7, so index 6.
        const ClientItem& material = m_materials[listPosition(n) - 1];
        safeVisible(position.cell, true);
        if (position.cell && material.info)
            position.cell->initData(*material.info);
        const auto found = chosen.find(listPosition(n));
        safeVisible(position.chosen, found != chosen.end());
        safeVisible(position.remove, found != chosen.end() && found->second.count > 0);
        // The stepper takes over the stored count, so the next touch starts from this entry's
        // number and not from that of the entry shown here before.
        position.count.setCount(found != chosen.end() ? found->second.count : 0, false);
        showCount(n);
    }
}

void CMaterailExchangeCellUI::showCount(unsigned column)
{
    Position& position = m_positions[column - 1];
    if (!position.cell || !position.filled)
        return;
    const MaterialChoice& chosen = EquipMaterialDel::choice();
    const auto found = chosen.find(listPosition(column));
    const int count = found == chosen.end() ? 0 : found->second.count;
    const int held = m_materials[listPosition(column) - 1].count;
    // Negative counts are raised to 0 before the cast, which would otherwise turn them into huge
    // unsigned numbers.
    position.cell->setMineItemNum(static_cast<unsigned>(std::max(count, 0)), static_cast<unsigned>(std::max(held, 0)),
                                  "dragonshop_change_sellnum");
}

void CMaterailExchangeCellUI::setAddItemLogic(unsigned column, int step)
{
    if (column >= 1 && column <= EquipMaterialDel::kPerRow)
        m_positions[column - 1].count.stepBy(materialChoiceStep(step));
}

void CMaterailExchangeCellUI::setLessItemLogic(unsigned column, int step)
{
    if (column >= 1 && column <= EquipMaterialDel::kPerRow)
        m_positions[column - 1].count.stepBy(-materialChoiceStep(step));
}

// An entry not yet chosen goes to 1 on the way up, whatever the step, and can't go down. A chosen
// one may go down freely, and up to the number held: with 30 held, a step from 25 to 35 stops at
// 30. That number is read afresh from ItemManager, not from the row's own copy of the list.
int CMaterailExchangeCellUI::pickedCount(unsigned column, int from, int wanted) const
{
    const unsigned place = listPosition(column);
    const MaterialChoice& chosen = EquipMaterialDel::choice();
    const auto found = chosen.find(place);
    if (wanted < from)
        return found == chosen.end() ? from : wanted;
    if (found == chosen.end())
        return m_positions[column - 1].filled && m_materials[place - 1].count >= 1 ? 1 : from;
    // A count the server has since taken below one leaves nothing to hand in.
    return static_cast<int>(std::min<int64_t>(wanted, ItemManager::singleton()->getItemCount(found->second.id)));
}

void CMaterailExchangeCellUI::keepPick(unsigned column)
{
    Position& position = m_positions[column - 1];
    const unsigned place = listPosition(column);
    const bool picked =
        keepPicked(EquipMaterialDel::choice(), place, m_materials[place - 1], position.count.getCount());
    safeVisible(position.chosen, picked);
    safeVisible(position.remove, picked);
    showCount(column);
    // The dialog is told last, when the choice already holds the new count. With no dialog open,
    // the choice is kept all the same.
    if (EquipMaterialDel* const open = EquipMaterialDel::_getDialog())
        open->itemChoiceActionBack(place);
}
