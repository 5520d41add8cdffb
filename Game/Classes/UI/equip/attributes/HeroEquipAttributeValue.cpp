/*
 * Shows one attribute in a cell of its own: initData looks the attribute up by id, writes the
 * name, grows the cell if the name wraps, and then writes the value for the level. A row whose
 * show type puts the values into the name hides the separate value label. An unknown id leaves the
 * cell as it was.
 */
#include "UI/equip/attributes/HeroEquipAttributeValue.h"

#include "Engine/core/Log.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

constexpr const char* kValueText = "herouinew_equiplvup_basevalue";
/// A row that shows its values inside its name.
constexpr int kValuesInName = 2;

/// The value at a level, counted from 1; the first one otherwise.
const std::string* valueAt(const std::vector<std::string>& values, int level)
{
    // Level 1 is index 0. With two values, level 2 gives the second, and level 3 gives the first
    // again.
    if (level >= 1 && static_cast<size_t>(level) <= values.size())
        return &values[level - 1];
    return values.empty() ? nullptr : &values.front();
}

} // namespace

HeroEquipAttributeValue* HeroEquipAttributeValue::createCell()
{
    return createFromFile<HeroEquipAttributeValue>("ui/hero_interface_equipment_list_10_list_3.csb");
}

void HeroEquipAttributeValue::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextAttributes, "m_pTextAttributes");
    find(m_pTextAttributes_num, "m_pTextAttributes_num");
    find(m_pTextNextBuff, "m_pTextNextBuff");
    find(m_pPanel_Bg, "m_pPanel_Bg");
}

void HeroEquipAttributeValue::initData(int extraBuffId, int level, bool inactive, bool extra)
{
    // Measured before any text is set, since the growth below is reckoned from this size.
    const engine::Size nameSize = m_pTextAttributes ? m_pTextAttributes->getContentSize() : engine::Size();
    const Stu_Equip_ExtraBuff* const row = HeroEquipConfig::singleton()->getEquipExtraBuffConfig(extraBuffId);
    if (!row)
        return;
    const std::string colourId = CClientGlobalConfig::singleton()->getEquipExtraNameQuality(row->Quality);

    if (m_pTextAttributes) {
        SSString name = TextConfigManager::singleton()->getText(row->NameID);
        if (row->ShowType >= kValuesInName) {
            safeVisible(m_pTextAttributes_num, false);
            // Placeholders count from 1, so the entry at index 0 replaces "{1}" and the next one
            // "{2}". All entries go in, whatever the level.
            for (size_t index = 0; index < row->ShowValue.size(); ++index)
                name = name.replace("{" + std::to_string(index + 1) + "}", row->ShowValue[index]);
        }
        // The quality style wins over the inactive one when both flags are set.
        const char* const style =
            extra ? colourId.c_str()
                  : (inactive ? "equiphandbook_equipcue_exclusive_nonact" : "herouinew_equiplook_basetype");
        setText(m_pTextAttributes, style, name);

        // The extra height goes to the root first, and the cell then takes the root's size, so
        // both agree for whoever measures the cell.
        const float taller = setTextAutoMultiline(m_pTextAttributes, nameSize);
        if (engine::Node* const root = getRootNode()) {
            engine::Size size = root->getContentSize();
            size.height += taller;
            root->setContentSize(size);
            engine::layOut(root);
            setContentSize(size);
        }
    }

    // Null when the label is missing or the row has no values; the label then keeps its text.
    if (const std::string* const value = m_pTextAttributes_num ? valueAt(row->ShowValue, level) : nullptr) {
        if (extra)
            setText(m_pTextAttributes_num, colourId, tableText(kValueText, *value));
        else
            setText(m_pTextAttributes_num, kValueText, *value);
    }
    // This cell is given no next level, so the label has nothing to show.
    safeVisible(m_pTextNextBuff, false);
    // Set on each call, so a cell filled again for an active attribute loses the panel.
    safeVisible(m_pPanel_Bg, inactive);
}
