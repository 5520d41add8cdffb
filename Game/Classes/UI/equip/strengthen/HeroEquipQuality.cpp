/*
 * Raises the quality of a piece with chosen materials, showing the chosen materials and the odds
 * that they give. updateData reads the piece, its quality and its candidates, and the choice, the
 * slots, the odds and the confirm button are worked out from these in that order. A changed piece
 * makes the choice anew, while changed items or a material picked by hand keep it and redraw only
 * what depends on it. m_state records why the button is grey, and a tap on it reads the reason
 * from there.
 */
#include "UI/equip/strengthen/HeroEquipQuality.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/forge/MakeHeroEquip.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/equip/CEquipDataManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/equip.h"

namespace {

const clientEquipData* pieceOf(int keyId)
{
    return CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(keyId);
}

// Null for a missing piece as well as for a missing row, so testing the row is enough before the
// piece is used.
const Stu_Equip_Cfg* rowOf(const clientEquipData* piece)
{
    return piece ? HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID) : nullptr;
}

} // namespace

HeroEquipQuality::HeroEquipQuality()
{
    MessageSubject::singleton()->registerListener(this, &HeroEquipQuality::onOperateResult);
    // This callback and the next hold a bare pointer to the dialog, so the destructor has to
    // unbind both.
    ItemManager::singleton()->bindItemUseResultCallback(this,
                                                        [this](const auto&, const auto&) { onItemDataChanged(); });
    CEquipDataManager::singleton()->bindUpdateEquipInfo(this, [this](int keyId) { updateEquipQualityChange(keyId); });
}

void HeroEquipQuality::onOperateResult(const CMSG_EQUIP_OPERATE_RESULT& message)
{
    // The same message reports other equipment operations too, and those must not play an effect
    // here.
    if (message.operation != CMSG_EQUIP_OPERATE_RESULT::Operation::RaiseQuality)
        return;
    if (message.succeeded)
        showUpgradeSuccessEffect();
    else
        showFalseEffect();
}

HeroEquipQuality::~HeroEquipQuality()
{
    ItemManager::singleton()->unBindCallback(this);
    CEquipDataManager::singleton()->unBindUpdateEquipInfo(this);
    // Any request sent refreshes the store, whether it succeeded or not, since the count goes up
    // at sending.
    if (m_requestsSent > 0)
        if (HeroEquipStore* const store = HeroEquipStore::_getDialog())
            store->updateData(m_keyId);
}

void HeroEquipQuality::handleCustomData(const ShowData& data)
{
    m_keyId = data.keyId;
    m_heroId = data.heroId;
}

void HeroEquipQuality::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_slots.bind(find);
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pTextConfirm, "m_pTextConfirm");
    onClick("m_pBtnConfirm", [this] { onClickUpdateQuality(); });
    // Only the first slot is bound here by its layout name; slots that hold a material get their
    // tap in updateChoiceMaterilItem.
    onClick("m_pLayerBaglistback_1", [this] { onClickUpgradeItem(1); });
    onClick("Panel_8", [this] { setHideReplaceVisibal(); });
    onClick("m_pBtnReplace", [this] { onClickComposMaterial(); });
}

void HeroEquipQuality::initControls()
{
    fillText(m_pTextInfo);
    fillText(m_pTextConfirm);
}

void HeroEquipQuality::initData(const ShowData&)
{
    refreshAndChoose();
}

// The order matters: updateData sets the quality and the candidates that the automatic choice
// reads, and both the slots and the odds are drawn from that choice.
void HeroEquipQuality::refreshAndChoose()
{
    updateData();
    smartChoiceMaterial();
    updateChoiceMaterilItem();
    calQualityRandom();
}

// Leaves out the automatic choice, so that materials picked by hand survive a change of items;
// only the candidates, the held counts and the odds are read again. The replacement panel closes,
// as it was opened on the old counts.
void HeroEquipQuality::onItemDataChanged()
{
    updateData();
    updateChoiceMaterilItem();
    calQualityRandom();
    setHideReplaceVisibal();
}

void HeroEquipQuality::updateEquipQualityChange(int)
{
    // Whichever piece changed, the choice is made again: after a raise it moves up with the new quality.
    refreshAndChoose();
    setHideReplaceVisibal();
}

// Without a row it returns early and the old quality and candidates stay. The methods that follow
// test the row themselves, so they do not act on these.
void HeroEquipQuality::updateData()
{
    const clientEquipData* const piece = pieceOf(m_keyId);
    const Stu_Equip_Cfg* const row = rowOf(piece);
    if (!row)
        return;
    m_slots.hideHighlights();
    HeroEquipIcon* const icon = HeroEquipIcon::createCell();
    if (!icon)
        return;
    icon->setItemID(piece->data.configID);
    icon->setShowEquipLv(piece->data.level);
    // Captures the key and the hero instead of the dialog or the piece, and looks the piece up at
    // the tap; a key of 0 or one that is gone shows nothing.
    icon->setClickedFun([keyId = m_keyId, heroId = m_heroId](int) {
        const clientEquipData* const shown = keyId != 0 ? pieceOf(keyId) : nullptr;
        if (!shown)
            return;
        HeroEquipDetailInfo::showUI(false, {.mode = 0,
                                            .piece = {.keyID = 0,
                                                      .level = shown->data.level,
                                                      .configID = shown->data.configID,
                                                      .heroID = heroId,
                                                      .extraAttributes = shown->data.extraAttributes,
                                                      .rerolledAttributes = {}}});
    });
    if (engine::Node* const holder = m_slots.equipmentNode()) {
        holder->removeAllChildren();
        addFitted(holder, icon);
    }
    setText(m_slots.equipmentName(), CClientGlobalConfig::singleton()->getEquipShowNameByQuality(row->Quality),
            TextConfigManager::singleton()->getText(row->NameID));
    m_quality = row->Quality;
    m_candidates = materialCandidates(row->QualityUp_Item);
}

void HeroEquipQuality::smartChoiceMaterial()
{
    if (!rowOf(pieceOf(m_keyId)))
        return;
    m_chosen = qualityAutoChoice(m_candidates, m_quality);
}

void HeroEquipQuality::updateChoiceMaterilItem()
{
    // Cleared before any test, so a missing row or a choice too long for the slots leaves them
    // empty instead of showing old materials.
    m_slots.clearSlots();
    const Stu_Equip_Cfg* const row = rowOf(pieceOf(m_keyId));
    if (!row || m_chosen.size() > kEquipMaterialSlots)
        return;
    const std::vector<NumberValue>& pairs = row->QualityUp_Item;
    for (size_t n = 0; n < m_chosen.size(); ++n) {
        // Pictures the chosen table item with what is held of it, none included; the button decides on the counts.
        const std::optional<int> held = materialHeld(m_chosen[n]);
        // A skipped choice leaves its own slot empty, and the later ones keep their places because
        // the slot number comes from the index.
        if (!held)
            continue;
        // The choice and the cost pairs match by index, while slots count from 1: the choice at
        // index 1 takes its needed count from the second pair and goes into slot 2. A choice
        // beyond the pairs needs 0.
        const int needed = n < pairs.size() ? pairs[n].second : 0;
        m_slots.showSlot(n + 1, m_chosen[n], *held, needed, [slot = static_cast<int>(n) + 1] {
            if (HeroEquipQuality* const open = _getDialog())
                open->onClickUpgradeItem(slot);
        });
    }
}

void HeroEquipQuality::calQualityRandom()
{
    // The old odds go first, so that a piece without a row shows none and the state below is
    // worked out from empty odds.
    m_slots.resetOdds();
    m_odds = {};
    const Stu_Equip_Cfg* const row = rowOf(pieceOf(m_keyId));
    if (row) {
        m_odds = materialOdds(m_chosen, row->QualityUp_Item, materialFacts);
        foldOddsOntoQuality(m_odds, m_quality);
        m_slots.animateOdds(m_odds);
    }
    // Only a list with a held material for every pair may go out: a missing slot would move the later materials
    // into the wrong slots, and an empty list would be sent as it is.
    const bool covered = row && materialsCovered(m_chosen, row->QualityUp_Item, materialHeld);
    // A missing row is passed on as quality 0 and not covered, so the quality left from an earlier
    // piece has no say.
    m_state = raiseQualityState(row ? m_quality : 0, covered, m_odds);
    SetButtonGray(m_slots.confirm(), m_state != RaiseState::Usable);
}

void HeroEquipQuality::setHideReplaceVisibal()
{
    m_slots.hideReplacement();
}

void HeroEquipQuality::showResultEffect(int effectId)
{
    m_slots.playOnEquipment(effectId);
}

void HeroEquipQuality::showUpgradeSuccessEffect()
{
    showResultEffect(kSuccessEffect);
}

void HeroEquipQuality::showFalseEffect()
{
    showResultEffect(kFailureEffect);
}

void HeroEquipQuality::onClickUpdateQuality()
{
    engine::Button* const button = m_slots.confirm();
    // A missing button counts as lit, so only a grey one leads to the tips below.
    if (!button || button->isBright()) {
        TextConfigManager& texts = *TextConfigManager::singleton();
        ConfirmParam param;
        param.reset();
        param.content = &texts.getConfig("herouinew_equipstrengthencue_hint_info");
        param.buttonText = texts.tryGetConfig("item_pop_btn_01");
        // The box keeps its own copy of the key and the materials, so a confirmation sends what
        // was chosen when it opened, even if the choice has changed or the dialog has closed
        // since.
        CMessageBoxMgr::singleton()->showConfirm(param, [keyId = m_keyId, chosen = m_chosen](eMessageBoxEvent result) {
            if (result != eMessageBoxEvent::Confirm)
                return;
            CEquipDataManager::singleton()->sendMsgUpdateQuality(keyId, chosen);
            if (HeroEquipQuality* const open = _getDialog()) {
                open->setHideReplaceVisibal();
                ++open->m_requestsSent;
            }
        });
        return;
    }
    switch (m_state) {
    case RaiseState::MaxQuality:
        CSystemTip::showTid("herouinew_equipstrengthen_button_maxqua");
        break;
    // A blocked raise shows no tip, so the tap has no visible answer.
    case RaiseState::Blocked:
        break;
    case RaiseState::Short:
    case RaiseState::Usable:
        CSystemTip::showTid("heroui_armylable_hint_proopless");
        break;
    }
}

void HeroEquipQuality::onClickUpgradeItem(int slot)
{
    // The pick comes back later as a row and a position, and the open dialog is looked up then,
    // because this one may have closed in the meantime.
    m_slots.openMaterialSlot(slot, m_candidates, m_chosen, [](int row, int position) {
        if (HeroEquipQuality* const open = _getDialog())
            open->updateNeedMaterialNum(row, position);
    });
}

void HeroEquipQuality::updateNeedMaterialNum(int row, int col)
{
    // A refused pick changes nothing. After an accepted one the automatic choice must not run, as
    // it would overwrite the player's pick.
    if (!m_slots.takeCandidate(row, col, m_candidates, m_chosen))
        return;
    updateChoiceMaterilItem();
    calQualityRandom();
    setHideReplaceVisibal();
}

void HeroEquipQuality::onClickComposMaterial()
{
    // Every replacement panel under the composition closes as it opens.
    m_slots.openOfferedComposition();
}
