/*
 * Tells the player which material is missing and passes its id on to one of two dialogs, one for
 * finding it and one for composing it. The id is stored by handleCustomData and read by
 * initControls, so it has to be set before the controls are filled.
 */
#include "UI/equip/strengthen/HeroQualityUpdateSure.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/equip/forge/MakeHeroEquip.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/equip/materials/EquipMaterialCompos.h"
#include "UI/equip/materials/HeroBoolMateril.h"
#include "UI/equip/strengthen/HeroEquipQuality.h"
#include "UI/framework/WidgetUtils.h"
#include "data/item/ItemManager.h"

void HeroQualityUpdateSure::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextDescription, "m_pTextDescription");
    find(m_pTextCancel, "m_pTextCancel");
    find(m_pTextConfirm, "m_pTextConfirm");
    find(m_pBtnConfirm, "m_pBtnConfirm");
    // Despite its name, m_pBtnCancel does not dismiss anything: it leads to finding the material.
    onClick("m_pBtnCancel", [this] { onClickGetMaterial(); });
    onClick("m_pBtnConfirm", [this] { onClickCompos(); });
}

void HeroQualityUpdateSure::initControls()
{
    setText(m_pTextInfo, "herouinew_materialsearch_title");
    // Names a table item: a record is enough, whatever is held of it.
    const ClientItem* const item = ItemManager::singleton()->getItemByID(m_itemId);
    // Without a record there is no name or grade to show, so only the title is filled.
    if (!item || !item->info)
        return;
    // Nothing composes into the lowest grade.
    SetButtonGray(m_pBtnConfirm, item->info->Quality == 0);
    setText(m_pTextDescription, "herouinew_equipstrengthencue_shortmaterial_info", materialQualityName(*item->info));
    setText(m_pTextCancel, "herouinew_equipstrengthencue_shortmaterial_button1");
    setText(m_pTextConfirm, "herouinew_equipstrengthencue_shortmaterial_button2");
}

void HeroQualityUpdateSure::onClickGetMaterial()
{
    HeroBoolMateril::showUI(false, {.itemId = m_itemId});
}

void HeroQualityUpdateSure::onClickCompos()
{
    // The grey set in initControls does not stop the click from arriving, so a material of quality
    // 0 is turned away here.
    if (!m_pBtnConfirm || !m_pBtnConfirm->isBright())
        return;
    EquipMaterialCompos::showUI(false, {.itemId = m_itemId});
}
