#include "UI/equip/forge/MakeHeroEquip.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/materials/HeroBoolMateril.h"
#include "UI/equip/strengthen/HeroEquipQuality.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/equip/CEquipDataManager.h"
#include "data/item/ItemManager.h"

namespace {

/// Where the forge effect sits, from the middle of the piece's holder.

const Stu_Equip_Cfg* recipeOf(int equipId)
{
    return HeroEquipConfig::singleton()->getEquipConfig(equipId);
}

/// The scroll of a recipe is covered when the recipe needs none or enough of it is held.
bool scrollCovered(const Stu_Equip_Cfg& recipe)
{
    if (recipe.Upgrade_Reel.empty())
        return true;
    const std::optional<int> held = materialHeld(recipe.Upgrade_Reel.front().first);
    return held && *held >= recipe.Upgrade_Reel.front().second;
}

} // namespace

MakeHeroEquip::MakeHeroEquip()
{
    ItemManager::singleton()->bindItemUseResultCallback(this,
                                                        [this](const auto&, const auto&) { onItemDataChanged(); });
}

MakeHeroEquip::~MakeHeroEquip()
{
    ItemManager::singleton()->unBindCallback(this);
}

void MakeHeroEquip::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_slots.bind(find);
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextConfirm, "m_pTextConfirm");
    onClick("m_pBtnConfirm", [this] { onClickMakeEquip(); });
    onClick("m_pLayerBaglistback_1", [this] { onClickUpgradeItem(1); });
    onClick("Panel_8_0", [this] { setHideReplaceVisibal(); });
    onClick("m_pBtnReplace", [this] { onClickComposMaterial(); });
}

void MakeHeroEquip::initControls()
{
    fillText(m_pTextInfo);
    fillText(m_pTextConfirm);
}

void MakeHeroEquip::initData(const ShowData&)
{
    updateData();
    smartChoiceMaterial();
    updateChoiceMaterilItem();
    calQualityRandom();
}

void MakeHeroEquip::OnGameReloaded()
{
    m_reloading = true;
    IUniqueDialog::OnGameReloaded();
}

void MakeHeroEquip::onClose()
{
    // A forge whose effect has not ended goes out now, unless the game is starting over.
    if (!m_reloading)
        sendForge();
    m_sent = true;
}

void MakeHeroEquip::onItemDataChanged()
{
    updateData();
    setHideReplaceVisibal();
    updateChoiceMaterilItem();
    calQualityRandom();
}

void MakeHeroEquip::updateData()
{
    m_slots.hideHighlights();
    const Stu_Equip_Cfg* const recipe = recipeOf(m_equipId);
    if (!recipe)
        return;
    // The forge effect plays in the piece's holder: a refresh during a forge leaves both alone.
    if (m_sent) {
        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        if (!icon)
            return;
        icon->setItemID(m_equipId);
        icon->setShowEquipLv(1);
        icon->setHideQuality();
        icon->setClickedFun([equipId = m_equipId](int) {
            HeroEquipDetailInfo::showUI(false, {.mode = 0,
                                                .piece = {.keyID = 0,
                                                          .level = 1,
                                                          .configID = equipId,
                                                          .heroID = 0,
                                                          .extraAttributes = {},
                                                          .rerolledAttributes = {}}});
        });
        if (engine::Node* const holder = m_slots.equipmentNode()) {
            holder->removeAllChildren();
            addFitted(holder, icon);
        }
    }
    setText(m_slots.equipmentName(), CClientGlobalConfig::singleton()->getEquipShowNameByQuality(recipe->Quality),
            TextConfigManager::singleton()->getText(recipe->NameID));
    m_candidates = materialCandidates(recipe->Upgrade_Item);
}

void MakeHeroEquip::smartChoiceMaterial()
{
    m_chosen = forgeAutoChoice(m_candidates, materialHeld);
}

void MakeHeroEquip::updateChoiceMaterilItem()
{
    m_slots.clearSlots();
    const Stu_Equip_Cfg* const recipe = recipeOf(m_equipId);
    if (!recipe) {
        SetButtonGray(m_slots.confirm(), true);
        return;
    }
    const std::vector<NumberValue>& pairs = recipe->Upgrade_Item;
    for (size_t n = 0; n < m_chosen.size() && n < kEquipMaterialSlots; ++n) {
        const std::optional<int> held = materialHeld(m_chosen[n]);
        if (!held)
            continue;
        const int needed = n < pairs.size() ? pairs[n].second : 0;
        m_slots.showSlot(n + 1, m_chosen[n], *held, needed, [slot = static_cast<int>(n) + 1] {
            if (MakeHeroEquip* const open = _getDialog())
                open->onClickUpgradeItem(slot);
        });
    }
    if (!recipe->Upgrade_Reel.empty()) {
        const auto [scrollId, needed] = recipe->Upgrade_Reel.front();
        if (const std::optional<int> held = materialHeld(scrollId)) {
            m_slots.showSlot(
                kScrollSlot, scrollId, *held, needed,
                [itemId = scrollId] { HeroBoolMateril::showUI(false, {.itemId = itemId}); }, true);
        }
    }
    // Only a recipe with every pair and its scroll covered may go out: a missing slot would move the later materials
    // into the wrong slots, and an empty list would be sent as it is.
    const bool covered = materialsCovered(m_chosen, pairs, materialHeld) && scrollCovered(*recipe);
    SetButtonGray(m_slots.confirm(), !covered);
}

void MakeHeroEquip::calQualityRandom()
{
    m_slots.resetOdds();
    m_odds = {};
    if (const Stu_Equip_Cfg* const recipe = recipeOf(m_equipId)) {
        m_odds = materialOdds(m_chosen, recipe->Upgrade_Item, materialFacts);
        m_slots.animateOdds(m_odds);
    }
}

void MakeHeroEquip::setHideReplaceVisibal()
{
    m_slots.hideReplacement();
}

void MakeHeroEquip::onClickMakeEquip()
{
    engine::Button* const button = m_slots.confirm();
    if (!button)
        return;
    if (!button->isBright()) {
        CSystemTip::showTid("heroui_armylable_hint_proopless");
        return;
    }
    // One forge at a time: presses while its effect plays change nothing.
    if (!m_sent)
        return;
    m_sent = false;
    setHideReplaceVisibal();
    m_forgeMaterials = m_chosen;
    // The effect is this dialog's child: closing the dialog removes it, and its end never comes.
    m_slots.playOnEquipment(kForgeEffect, kForgeAnimation, [this](IEffect*) { onForgeShown(); });
}

void MakeHeroEquip::sendForge()
{
    if (m_sent)
        return;
    m_sent = true;
    // The request names the materials only; the server takes the recipe's scroll with them.
    CEquipDataManager::singleton()->sendMsgMakeEquip(m_equipId, m_forgeMaterials);
}

void MakeHeroEquip::onForgeShown()
{
    sendForge();
    if (_getDialog() == this)
        _doClose(false);
    EquipCompare::closeUI(false);
}

void MakeHeroEquip::onClickUpgradeItem(int slot)
{
    m_slots.openMaterialSlot(slot, m_candidates, m_chosen, [](int row, int position) {
        if (MakeHeroEquip* const open = _getDialog())
            open->updateNeedMaterialNum(row, position);
    });
}

void MakeHeroEquip::updateNeedMaterialNum(int row, int col)
{
    if (!m_slots.takeCandidate(row, col, m_candidates, m_chosen))
        return;
    updateChoiceMaterilItem();
    calQualityRandom();
    setHideReplaceVisibal();
}

void MakeHeroEquip::onClickComposMaterial()
{
    // Every replacement panel under the composition closes as it opens.
    m_slots.openOfferedComposition();
}
