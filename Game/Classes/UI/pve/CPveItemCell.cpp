/*
 * Shows one reward by its id, as an icon with a count and a name. The icon is made for the id and
 * fitted into the cell's layer, while showName looks the name up separately, so a reward without
 * an icon still gets its name.
 */
#include "UI/pve/CPveItemCell.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

CPveItemCell* CPveItemCell::create()
{
    return createFromFile<CPveItemCell>(SC_UI_FILE_PATH);
}

void CPveItemCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerItme, "m_pLayerItme");
    // Kept as the id of a text style, which showName looks up each time it writes a name.
    m_nameStyle = findSavedText(find, m_pTextItems_box_one, "m_pTextItems_box_one");
}

void CPveItemCell::showInfo(int id, int count)
{
    if (m_pLayerItme) {
        if (IbaseBagList* icon = createBagIcon(id)) {
            icon->setItemID(id);
            icon->setItemCount(count);
            icon->setAnchorPoint({0.5f, 0.5f});
            addFitted(m_pLayerItme, icon);
        }
    }
    showName(id);
}

void CPveItemCell::showName(int id)
{
    if (!m_pTextItems_box_one)
        return;
    TextInfo style = TextConfigManager::singleton()->getConfig(m_nameStyle.AsStdString());
    // Attribute ids are settled first and never reach the item and equipment tables, even when
    // they have no icon entry.
    if (bagIconKind(id) == BagIconKind::Attribute) {
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(id))
            setStyledText(m_pTextItems_box_one, style, tableText(icon->tid));
        return;
    }
    // Every item of the table has a record, held or not; an equipment id is found through its scroll's row.
    if (const ClientItem* item = ItemManager::singleton()->getItemByID(id)) {
        // An item record without its info leaves the text as it was and does not go on to the
        // equipment lookup.
        if (item->info)
            setStyledText(m_pTextItems_box_one, style, SSString(itemDisplayName(id)));
        return;
    }
    // Integer division drops the last three digits: 1203004 looks up row 1203.
    if (const Stu_Equip_Cfg* equipment = HeroEquipConfig::singleton()->getEquipConfig(id / 1000))
        setStyledText(m_pTextItems_box_one, style, tableText(equipment->NameID));
}
