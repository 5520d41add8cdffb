/*
 * Shows a piece's current extra attributes beside a new roll, and sends the requests to keep that
 * roll or to roll again. The current list is drawn by initControls, while updateUI redraws the new
 * roll, the button states and the gold price whenever the data manager reports a change. The click
 * handlers change no attributes themselves: they send a message, and the new data comes back
 * through that callback. The grey state that updateUI gives a button also decides whether its
 * handler acts.
 */
#include "UI/equip/strengthen/EquipExtraLastRefine.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/equip/attributes/EquipAttributeHeading.h"
#include "UI/equip/attributes/EquipAttributeList.h"
#include "UI/equip/attributes/HeroEquipAttributeDescribe.h"
#include "UI/equip/attributes/HeroEquipPowerCellSecond.h"
#include "UI/equip/strengthen/EquipPrices.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "config/equip/HeroEquipConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/player/PlayerUser.h"

namespace {

/// The mode of a re-roll that pays what is missing with gold.
constexpr bool kWithGold = true;

const clientEquipData* pieceOf(int keyId)
{
    return CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(keyId);
}

// A null piece gives a null row, so a caller that has tested the row may use the piece as well.
const Stu_Equip_Cfg* rowOf(const clientEquipData* piece)
{
    return piece ? HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID) : nullptr;
}

} // namespace

EquipExtraLastRefine::EquipExtraLastRefine()
{
    // The callback captures this, so the destructor has to unbind it before the object is gone.
    CEquipDataManager::singleton()->bindUpdateEquipInfo(this, [this](int keyId) { updateUI(keyId); });
}

EquipExtraLastRefine::~EquipExtraLastRefine()
{
    CEquipDataManager::singleton()->unBindUpdateEquipInfo(this);
    // The count covers requests sent from here, not confirmed results. The store is refreshed when
    // it is open and at least one was sent.
    if (m_operations >= 1)
        if (HeroEquipStore* const store = HeroEquipStore::_getDialog())
            store->updateData(m_data.keyId);
}

void EquipExtraLastRefine::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextTitle", "m_pTextReplace", "m_pTextGold_upgrade", "m_pTextReplace_1"})
        fillText(find.get<engine::Text>(label));
    find(m_pListView_1, "m_pListView_1");
    find(m_pListView_2, "m_pListView_2");
    find(m_pBtnReplace, "m_pBtnReplace");
    find(m_pBtnReplace_1, "m_pBtnReplace_1");
    find(m_pTextReplace_No, "m_pTextReplace_No");
    onClick("m_pBtnReplace", [this] { onClickChange(); });
    onClick("m_pBtnReplace_1", [this] { onClickRefine(); });
    onClick("m_pBtnReplace_No", [this] { onClickCancel(); });
}

void EquipExtraLastRefine::initControls()
{
    const clientEquipData* const piece = pieceOf(m_data.keyId);
    const Stu_Equip_Cfg* const row = rowOf(piece);
    if (!row || !m_pListView_1)
        return;
    initEquipAttribute(m_pListView_1, row, piece->data.extraAttributes, m_data.heroId, piece->data.level, 0, true,
                       false);
}

// The key id of the changed piece is ignored: a report about any piece redraws the one this dialog
// was opened for.
void EquipExtraLastRefine::updateUI(int)
{
    if (!m_pListView_2)
        return;
    m_pListView_2->removeAllItems();
    const clientEquipData* const piece = pieceOf(m_data.keyId);
    const Stu_Equip_Cfg* const row = rowOf(piece);
    if (!row)
        return;
    const EquipData& data = piece->data;
    // Without a new roll there is nothing to keep, so the button turns grey and the list stays
    // empty, without a heading.
    SetButtonGray(m_pBtnReplace, data.rerolledAttributes.empty());
    if (!data.rerolledAttributes.empty()) {
        if (HeroEquipAttributeDescribe* const heading = HeroEquipAttributeDescribe::createCell()) {
            heading->initData(kRerolledHeading, 0);
            m_pListView_2->pushBackItem(heading);
        }
        for (const uint32_t attribute : data.rerolledAttributes) {
            if (HeroEquipPowerCellSecond* const cell = HeroEquipPowerCellSecond::createCell()) {
                cell->initData(static_cast<int>(attribute), data.level, 0, false, true);
                m_pListView_2->pushBackItem(cell);
            }
        }
    }
    const PlayerUser* const player = GetMainPlayer();
    // A piece whose table row names no resource cost or no material has no re-roll price, so the
    // re-roll button and the gold text are left as they are.
    if (row->Extra_NeedCost.empty() || row->Extra_NeedITem.empty() || !player)
        return;
    const std::optional<RerollPrice> price = rerollPrice(*row, *player);
    if (!price->materialHeld) {
        // Without a record of the material only the resource decides.
        SetButtonGray(m_pBtnReplace_1, price->resourceShort());
        return;
    }
    // Set from the holdings each time, so that the button brightens again once the player has enough.
    SetButtonGray(m_pBtnReplace_1, !price->affordable());
    // Kept for onClickCancel, which picks between the gold question and a plain re-roll by this
    // amount.
    m_gold = price->gold;
    showEquipGoldPrice(m_pTextReplace_No, m_gold);
}

void EquipExtraLastRefine::onClickChange()
{
    if (!isButtonBright(m_pBtnReplace))
        return;
    // The message goes out before the dialog closes, because closing may end the object that holds
    // the key id.
    CEquipDataManager::singleton()->sendMsgSaveRefine(m_data.keyId);
    ++m_operations;
    _doClose(false);
}

void EquipExtraLastRefine::onClickRefine()
{
    if (!isButtonBright(m_pBtnReplace_1))
        return;
    // The mode is false here: this button pays with the resource and the material and asks for no
    // gold.
    CEquipDataManager::singleton()->sendMsgRefineEquip(m_data.keyId, !kWithGold);
    ++m_operations;
}

const GoldAsk kRefineAgainWithGold{"equipment refine result: again with gold",
                                   {.textId = "build_once_finish", .buttonId = "item_pop_btn_01"}};

void EquipExtraLastRefine::onClickCancel()
{
    // With a gold price of 1 or more the player is asked first. At 0 nothing has to be made up
    // with gold, so the tap counts as a plain re-roll and obeys that button's grey state.
    if (m_gold >= 1) {
        // The answer may come after this dialog has closed, so the lambda holds a copy of the show
        // data instead of this. It then shows the dialog again for the same piece and hero.
        askToSpendGold(kRefineAgainWithGold, {.gold = m_gold}, [data = m_data] {
            CEquipDataManager::singleton()->sendMsgRefineEquip(data.keyId, kWithGold);
            showUI(false, data);
        });
        return;
    }
    onClickRefine();
}
