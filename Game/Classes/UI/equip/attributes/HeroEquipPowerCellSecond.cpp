/*
 * Fills an attribute row with the current value and the gain of the next level, both read from one
 * config record. The gain text is switched on by the next level alone, then hidden again if the
 * gain is not positive or the record's values stop short of that level.
 */
#include "UI/equip/attributes/HeroEquipPowerCellSecond.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/equip/attributes/EquipAttributeRow.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"

namespace {

constexpr const char* kIncrease = "herouinew_equiplvup_basevalueadd";

} // namespace

HeroEquipPowerCellSecond* HeroEquipPowerCellSecond::createCell()
{
    auto* cell = createFromFile<HeroEquipPowerCellSecond>("ui/hero_interface_equipment_list_2.csb");
    return cell->getRootNode() ? cell : nullptr;
}

void HeroEquipPowerCellSecond::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pName, "m_pTextAttributes");
    find(m_pValue, "m_pTextAttributes_num");
    find(m_pTextNextBuff, "m_pTextNextBuff");
    find(m_pPanel_Bg, "m_pPanel_Bg");
}

void HeroEquipPowerCellSecond::initData(int attributeId, int level, int nextLevel, bool inactive, bool extra)
{
    // Set before the lookup, so the panel follows `inactive` even for an id without a record.
    safeVisible(m_pPanel_Bg, inactive);
    const Stu_Equip_ExtraBuff* row = HeroEquipConfig::singleton()->getEquipExtraBuffConfig(attributeId);
    if (!row)
        return;
    showEquipAttributeName(*this, m_pName, m_pValue, *row, inactive, extra);
    showEquipAttributeValue(m_pValue, *row, level, extra);
    safeVisible(m_pTextNextBuff, nextLevel > 0);
    if (nextLevel <= 0)
        return;
    // Level n needs at least n values: with 3 values, next level 3 is compared, while next level 4
    // falls to the branch that hides the text.
    if (row->ShowValue.size() >= static_cast<size_t>(nextLevel)) {
        const int increase = equipAttributeIncrease(*row, level, nextLevel);
        safeVisible(m_pTextNextBuff, increase > 0);
        // An extra attribute wraps the finished gain text in the text of its quality; the others
        // use the gain text directly.
        if (increase > 0 && extra) {
            setText(m_pTextNextBuff, CClientGlobalConfig::singleton()->getEquipExtraNameQuality(row->Quality),
                    tableText(kIncrease, increase));
        } else if (increase > 0) {
            setText(m_pTextNextBuff, kIncrease, increase);
        }
    } else if (!row->ShowValue.empty()) {
        safeVisible(m_pTextNextBuff, false);
    }
    if (m_pValue)
        engine::layOut(m_pValue);
}
