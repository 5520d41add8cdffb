/*
 * Lays out one row of an item grid: initData() empties the holders, puts a new cell in each filled
 * position and routes its tap to the row's callback.
 */
#include "UI/equip/materials/EquipMaterialCell.h"

#include "Engine/widgets/ImageView.h"
#include "UI/common/item/CActivityBagListCellItem.h"
#include "UI/framework/WidgetUtils.h"
#include "data/item/ItemManager.h"

#include <string>

EquipMaterialCell* EquipMaterialCell::createCell()
{
    return createFromFile<EquipMaterialCell>(SC_UI_FILE_PATH);
}

void EquipMaterialCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (unsigned i = 0; i < kEquipRowWidth; ++i) {
        const std::string number = std::to_string(i + 1);
        find(m_holders[i], "m_pNodeEquipment_" + number);
        safeVisible(find.get<engine::ImageView>("m_pImgEffect_" + number), false);
    }
    for (const char* image : {"Image_8_3", "Image_8", "Image_8_0", "Image_8_2"})
        safeVisible(find.get<engine::ImageView>(image), false);
}

void EquipMaterialCell::initData(const std::vector<int>& itemIds, unsigned row)
{
    m_row = static_cast<int>(row);
    for (engine::Node* holder : m_holders)
        if (holder)
            holder->removeAllChildren();
    const unsigned filled = equipGridRowLength(itemIds.size(), row);
    for (unsigned i = 0; i < filled; ++i) {
        // Rows count from 0: with four to a row, position 1 of row 2 is itemIds[9].
        const int itemId = itemIds[row * kEquipRowWidth + i];
        const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
        // An item without a record leaves its holder empty; the others keep their places, so a
        // tap's row and index still match the list.
        if (!item)
            continue;
        CActivityBagListCellItem* const cell = CActivityBagListCellItem::createCell();
        cell->initData(itemId, item->count);
        // The callback is read when the tap comes, so one set after initData() still counts, while
        // row and i are fixed now.
        cell->setShowMaterialFun([this, row, i] {
            if (m_onTap)
                engine::callCopyOf(m_onTap, static_cast<int>(row), static_cast<int>(i));
        });
        if (item->info && item->info->Type == ItemType::EquipScroll)
            cell->setHideQualityIcon();
        if (m_holders[i])
            addFitted(m_holders[i], cell);
    }
}
