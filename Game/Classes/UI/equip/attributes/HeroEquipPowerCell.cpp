/*
 * Fills one attribute row from a config record found by id, using the same name and value helpers
 * as HeroEquipPowerCellSecond, on widgets bound by their layout names.
 */
#include "UI/equip/attributes/HeroEquipPowerCell.h"

#include "Engine/widgets/Text.h"
#include "UI/equip/attributes/EquipAttributeRow.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"

HeroEquipPowerCell* HeroEquipPowerCell::createCell()
{
    auto* cell = createFromFile<HeroEquipPowerCell>("ui/hero_interface_equipment_illustrated_list.csb");
    return cell->getRootNode() ? cell : nullptr;
}

void HeroEquipPowerCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pName, "m_pTextAttributes_equipment");
    find(m_pValue, "m_pTextAttributes_equipment_num");
    find(m_pPanel_Bg, "m_pPanel_Bg");
}

void HeroEquipPowerCell::initData(int attributeId, int level, bool inactive, bool extra)
{
    const Stu_Equip_ExtraBuff* row = HeroEquipConfig::singleton()->getEquipExtraBuffConfig(attributeId);
    // The panel is set last, so an id without a record leaves it as it was, along with both texts.
    if (!row)
        return;
    showEquipAttributeName(*this, m_pName, m_pValue, *row, inactive, extra);
    showEquipAttributeValue(m_pValue, *row, level, extra);
    safeVisible(m_pPanel_Bg, inactive);
}
