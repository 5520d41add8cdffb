/*
 * Fills the dialog for a material that a slot lacks: the item's cell on top and a list of its
 * sources below. bindController sets the fixed texts and finds the list and the holder, which
 * initData then empties and fills for the stored item id. The rows are HeroEquipMaterialPath
 * cells, which carry their own text and jump.
 */
#include "UI/equip/materials/HeroWearNoneEquip.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/equip/materials/CEquipBagListCellItem.h"
#include "UI/equip/materials/HeroEquipMaterialPath.h"
#include "UI/framework/WidgetUtils.h"
#include "base/ValueParsing.h"
#include "data/item/ItemManager.h"

void HeroWearNoneEquip::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (const char* label : {"m_pTextInfo", "m_pTextConfirm"})
        fillText(find.get<engine::Text>(label));
    setText(find.get<engine::Text>("m_pTextEquipment_name"), "herouinew_equiplabel_hint_noneeuqip");
    setText(find.get<engine::Text>("m_pTextPrompt"), "herouinew_materialsearch_info");
    for (const char* hidden :
         {"m_pTextEquipment_lv", "m_pTextEquipment_Upper_limit", "m_pTextEquipment_Upper_limit_add"})
        safeVisible(find.get<engine::Text>(hidden), false);
    find(m_pListView, "m_pListView");
    find(m_pNodePrompt, "m_pNodePrompt");
}

void HeroWearNoneEquip::initData(const ShowData&)
{
    if (m_pNodePrompt) {
        // The holder and the list are emptied first, so that another run of initData replaces the
        // content instead of adding to it.
        m_pNodePrompt->removeAllChildren();
        CEquipBagListCellItem* const cell = CEquipBagListCellItem::createCell();
        cell->initData(m_itemId, 0, true);
        addFitted(m_pNodePrompt, cell);
    }
    if (m_pListView)
        m_pListView->removeAllItems();
    // The sources of a table item: a record is enough, whatever is held of it.
    const ClientItem* const item = ItemManager::singleton()->getItemByID(m_itemId);
    if (!item || !item->info || !m_pListView)
        return;
    std::vector<int> kinds;
    convertSSStringToTypeValue(SSString(item->info->DropDoad), kinds);
    for (const int kind : kinds) {
        if (kind == HeroEquipMaterialPath::Campaign) {
            // All stages get a row, in table order and without the limit of five that
            // HeroBoolMateril applies; the loop index is therefore already the position that the
            // row needs.
            const std::vector<int>& stages = item->info->DropPVEID;
            for (size_t position = 0; position < stages.size(); ++position) {
                HeroEquipMaterialPath* const row = HeroEquipMaterialPath::createCell();
                row->initData(kind, m_itemId, stages[position], static_cast<int>(position));
                m_pListView->pushBackItem(row);
            }
            continue;
        }
        HeroEquipMaterialPath* const row = HeroEquipMaterialPath::createCell();
        // The zeros are placeholders: a row outside the campaign uses neither a stage nor a
        // position.
        row->initData(kind, m_itemId, 0, 0);
        m_pListView->pushBackItem(row);
    }
}
