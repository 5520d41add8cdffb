/*
 * Looks up the labels of a piece's head by their layout names and fills those that depend on its
 * table row alone. bind has to run first, because showPiece writes through the pointers and text
 * ids it found.
 */
#include "UI/equip/strengthen/EquipHeader.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"

void EquipHeader::bind(const Finder& find)
{
    find(icon, "m_pNodeEquipment");
    find(name, "m_pTextEquipment_name");
    levelTextId = findSavedText(find, level, "m_pTextEquipment_lv");
    levelCapTextId = findSavedText(find, levelCap, "m_pTextEquipment_Upper_limit");
    find(levelCapAdd, "m_pTextEquipment_Upper_limit_add");
    descriptionTextId = findSavedText(find, description, "m_pTextDescription");
    powerTextId = findSavedText(find, power, "m_pTextEquipment_power");
    find(attributes, "m_pListView");
}

// The icon, the level, the power and the attribute list are left to the dialog that owns the
// header, since they follow the piece itself and not only its row.
void EquipHeader::showPiece(const Stu_Equip_Cfg& row) const
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    setText(name, CClientGlobalConfig::singleton()->getEquipShowNameByQuality(row.Quality), texts.getText(row.NameID));
    setText(levelCap, levelCapTextId, row.MaxLv);
    safeVisible(levelCapAdd, false);
    setText(description, descriptionTextId, texts.getText(row.DepictID));
    runShowLongTextAction(description);
}
