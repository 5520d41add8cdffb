/*
 * Fills the dialog shown when crystal is short and sends the player on from it: one button opens
 * the dismantling dialog, the other the stand-alone shop at its crystal category.
 */
#include "UI/equip/materials/EquipMaterialPath.h"

#include "Engine/widgets/Text.h"
#include "UI/equip/materials/EquipMaterialDel.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/resource/CIndependentShopListUI.h"

void EquipMaterialPath::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextDescription, "m_pTextDescription");
    find(m_pTextCancel, "m_pTextCancel");
    find(m_pTextConfirm, "m_pTextConfirm");
    // The button named for cancelling leads to dismantling, so both buttons are ways to get
    // crystal, matching the texts set in initControls.
    onClick("m_pBtnCancel", [this] { onClickDelMaterial(); });
    onClick("m_pBtnConfirm", [this] { onClickGoToShop(); });
}

void EquipMaterialPath::initControls()
{
    setText(m_pTextInfo, "herouinew_equiplvup_hint_shortcrystal_title");
    setText(m_pTextDescription, "herouinew_equiplvup_hint_shortcrystal_info");
    setText(m_pTextCancel, "herouinew_equiplvup_hint_shortcrystal_button1");
    setText(m_pTextConfirm, "herouinew_equiplvup_hint_shortcrystal_button2");
}

void EquipMaterialPath::onClickDelMaterial()
{
    EquipMaterialDel::showUI(false);
}

void EquipMaterialPath::onClickGoToShop()
{
    CIndependentShopListUI::showUI(false, {.shopKind = kCrystalShop});
}
