/*
 * Draws a piece with the price of its next level, or of all levels up to its cap, and sends the
 * request to raise it. updateUI draws the single step and onClickOneKeyLvUp the whole climb; both
 * set m_targetLevel, which the two upgrade buttons then send. Changes of equipment, crystal or
 * gold lead back to updateUI, which also ends the view of the whole climb. The piece is looked up
 * by its key each time and no pointer to it is kept, since it can go while the dialog is open.
 */
#include "UI/equip/strengthen/HeroEquipLvUp.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/attributes/EquipAttributeList.h"
#include "UI/equip/strengthen/EquipPrices.h"
#include "UI/equip/strengthen/EquipShare.h"
#include "UI/equip/strengthen/HeroEquipStrong.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/equip/EquipPower.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/equip.h"

namespace {

/// Levels are always paid in crystal, whatever kind the stage rows name.
constexpr AttributeNumber kCrystal = AttributeNumber::EquipUpgradePoints;
/// The shop list that sells crystal.
constexpr int kCrystalShop = 26;

// Offsets from the icon holder's centre, not from its corner: in a holder of 100 by 100 the effect
// sits at 127, 124.
constexpr float kEffectOffsetX = 77;
constexpr float kEffectOffsetY = 74;

const char* const kTitle = "herouinew_equiplvup_title";
const char* const kTitleMax = "herouinew_equiplvup_titlemax";

const clientEquipData* pieceOf(int keyId)
{
    return CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(keyId);
}

// Null for a missing piece as well as for a missing table row, so a caller that has tested the row
// may use the piece without a test of its own.
const Stu_Equip_Cfg* rowOf(const clientEquipData* piece)
{
    return piece ? HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID) : nullptr;
}

} // namespace

// A step is priced by the row of the level it leaves, so the target's own row is not counted: from
// 3 to 6 adds the rows of 3, 4 and 5. A target at or below the level costs 0.
int64_t equipLevelUpCost(const Stu_Equip_Cfg& row, int level, int target)
{
    int64_t cost = 0;
    for (int step = level; step < target; ++step)
        if (const Stu_Strong_Type_Cfg* const stage =
                HeroEquipConfig::singleton()->getStrongTypeConfig(row.Strong_Type, step))
            cost += stage->costAmount;
    return cost;
}

HeroEquipLvUp::HeroEquipLvUp()
{
    MessageSubject::singleton()->registerListener(this, &HeroEquipLvUp::onOperateResult);
    CUserManager& players = *CUserManager::singleton();
    if (!players.hasListener(this))
        players.RegListener(this);
    // The callback holds a bare pointer to this dialog, so the destructor has to unbind it.
    CEquipDataManager::singleton()->bindUpdateEquipInfo(this, [this](int keyId) { updateUI(keyId); });
}

void HeroEquipLvUp::onOperateResult(const CMSG_EQUIP_OPERATE_RESULT& message)
{
    if (message.operation == CMSG_EQUIP_OPERATE_RESULT::Operation::LevelUp && message.succeeded)
        showUpgradeEffect();
}

HeroEquipLvUp::~HeroEquipLvUp()
{
    CUserManager::singleton()->UnRegListener(this);
    CEquipDataManager::singleton()->unBindUpdateEquipInfo(this);
    // The store is refreshed only if this dialog sent a request. The count covers requests, not
    // successes, so a refused one refreshes the store too.
    if (m_sent > 0)
        if (HeroEquipStore* const store = HeroEquipStore::_getDialog())
            store->updateData(m_keyId);
}

void HeroEquipLvUp::handleCustomData(const ShowData& data)
{
    m_keyId = data.keyId;
    m_heroId = data.heroId;
}

void HeroEquipLvUp::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    for (const char* caption : {"m_pTextConsumption", "m_pTextBtnUpgrade"})
        fillText(find.get<engine::Text>(caption));
    m_header.bind(find);
    m_nextLevelTextId = findSavedText(find, m_pTextEquipment_lv_add, "m_pTextEquipment_lv_add");
    m_demandTextId = findSavedText(find, m_pTextDemand_num, "m_pTextDemand_num");
    m_heldTextId = findSavedText(find, m_pTextHave_Resources_num, "m_pTextHave_Resources_num");
    find(m_pTextGold_upgrade, "m_pTextGold_upgrade");
    m_priceTextId = findSavedText(find, m_pTextGold_upgrade_num, "m_pTextGold_upgrade_num");
    m_upgradeTextId = findSavedText(find, m_pTextUpgrade, "m_pTextUpgrade");
    find(m_pBtnUpgrade, "m_pBtnUpgrade");
    find(m_pBtnGold_upgrade, "m_pBtnGold_upgrade");
    find(m_pBtnShare, "m_pBtnShare");
    find(m_pBtnShareMax, "m_pBtnShareMax");
    safeVisible(m_pBtnShareMax, false);
    // The button names do not tell their use: m_pBtnShare switches between one level and the whole
    // climb, m_pBtnShareMax switches back, and m_pBtnShareEquip is the one that shares the piece.
    static constexpr Tap<HeroEquipLvUp> kTaps[] = {
        {"m_pBtnUpgrade", &HeroEquipLvUp::onClickNormalLvUp},
        {"m_pBtnGold_upgrade", &HeroEquipLvUp::onClickGoldLvUp},
        {"m_pBtnShare", &HeroEquipLvUp::onClickOneKeyLvUp},
        {"m_pBtnShareMax", &HeroEquipLvUp::onClickDownLv},
        {"m_pBtnResources", &HeroEquipLvUp::onClickAddResource},
        {"m_pBtnShareEquip", &HeroEquipLvUp::onClickShareEquip},
    };
    bindTaps(onClick, this, kTaps);
}

void HeroEquipLvUp::initControls()
{
    fillText(m_pTextGold_upgrade);
    setText(m_pTextGold_upgrade_num, m_priceTextId, 0);
    const clientEquipData* const piece = pieceOf(m_keyId);
    const Stu_Equip_Cfg* const row = rowOf(piece);
    // Without a row there is no name or description to show, but updateUI still runs to grey the
    // buttons.
    if (!row)
        return updateUI();
    m_header.showPiece(*row);
    updateUI();
}

void HeroEquipLvUp::showLevels(int level, int shownNext)
{
    if (m_pTextEquipment_lv_add) {
        setText(m_pTextEquipment_lv_add, m_nextLevelTextId, shownNext);
        if (m_header.level) {
            setText(m_header.level, m_header.levelTextId, level);
            // Both texts may have changed their width, so the row that holds the level is laid out
            // again after they are set.
            if (engine::Node* const row = m_header.level->getParent())
                engine::layOut(row);
        }
    }
}

void HeroEquipLvUp::showCrystal(int64_t cost)
{
    showEquipHeldAmount(m_pTextHave_Resources_num, kCrystal, cost);
}

void HeroEquipLvUp::showGoldPrice(int64_t price)
{
    showEquipGoldPrice(m_pTextGold_upgrade_num, price);
}

// Everything that the view of the whole climb changes is put back before the piece is looked up,
// so the dialog leaves that view even when the piece has gone.
void HeroEquipLvUp::updateUI(int)
{
    safeVisible(m_pBtnShareMax, false);
    setText(m_pTextUpgrade, m_upgradeTextId);
    setText(m_pTextInfo, kTitle);
    m_oneKey = false;

    const clientEquipData* const piece = pieceOf(m_keyId);
    const Stu_Equip_Cfg* const row = rowOf(piece);
    // A piece that has gone leaves nothing to raise: its buttons stay grey rather than send its old key.
    for (engine::Button* button : {m_pBtnGold_upgrade, m_pBtnUpgrade, m_pBtnShare})
        SetButtonGray(button, !row);
    if (!row)
        return;
    const EquipData& data = piece->data;

    HeroEquipIcon* const icon = HeroEquipIcon::createCell();
    icon->setItemID(data.configID);
    icon->setShowEquipLv(data.level);
    // Takes the key and the hero by value and looks the piece up at the tap, so the icon holds no
    // pointer to a record that may be gone by then.
    icon->setClickedFun([keyId = m_keyId, heroId = m_heroId](int) { showOwnedEquipDetail(keyId, heroId); });
    if (m_header.icon) {
        m_header.icon->removeAllChildren();
        addFitted(m_header.icon, icon);
    }

    const int cap = CEquipDataManager::singleton()->getEquipLvLimit(data.configID);
    safeVisible(m_pTextEquipment_lv_add, data.level < cap);
    // At the cap this goes one past it, so the attribute list below gets 0 in its place: at level
    // 30 of 30 the target is 31 and the list is given 0.
    m_targetLevel = data.level + 1;
    if (m_header.attributes) {
        m_header.attributes->removeAllItems();
        initEquipAttribute(m_header.attributes, row, data.extraAttributes, m_heroId, data.level,
                           m_targetLevel <= cap ? m_targetLevel : 0, true, false);
    }
    showLevels(data.level, data.level + 1);
    setText(m_header.power, m_header.powerTextId, calculateEquipPower(data));

    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    const int64_t cost = equipLevelUpCost(*row, data.level, data.level + 1);
    setText(m_pTextDemand_num, m_demandTextId, cost);
    showCrystal(cost);
    // Missing crystal greys only the plain button; the gold button stays lit, as it is the way to
    // pay for what is missing.
    SetButtonGray(m_pBtnUpgrade, player->getValue(kCrystal) < cost);
    // Has to come after the crystal test, which would otherwise light the plain button again for a
    // piece at its cap.
    if (data.level >= cap)
        for (engine::Button* button : {m_pBtnGold_upgrade, m_pBtnUpgrade, m_pBtnShare})
            SetButtonGray(button, true);
    m_goldPrice = player->getResourceAndTimeCost({{static_cast<int>(kCrystal), static_cast<int>(cost)}});
    showGoldPrice(m_goldPrice);
    engine::layOut(getRootNode());
}

void HeroEquipLvUp::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    // Gold matters as well as crystal, because the price label turns red when the player's gold is
    // short of it.
    if (attribute == kCrystal || attribute == AttributeNumber::Gold)
        updateUI();
}

// Works as a switch: the first tap shows the climb to the cap, the next one goes back to a single
// level through updateUI. At level 12 with a cap of 20 the target becomes 20 and the cost adds the
// rows of 12 to 19. Nothing is sent here; the upgrade buttons do that.
void HeroEquipLvUp::onClickOneKeyLvUp()
{
    if (!isButtonBright(m_pBtnShare))
        return buttonUnbrightReason(m_keyId);
    if (m_oneKey)
        return updateUI();
    safeVisible(m_pBtnShareMax, true);
    const clientEquipData* const piece = pieceOf(m_keyId);
    const Stu_Equip_Cfg* const row = rowOf(piece);
    if (!row)
        return;
    m_oneKey = true;
    const EquipData& data = piece->data;
    const int cap = CEquipDataManager::singleton()->getEquipLvLimit(data.configID);
    m_targetLevel = cap;
    setText(m_pTextInfo, kTitleMax);
    showLevels(data.level, cap);
    if (m_header.attributes) {
        m_header.attributes->removeAllItems();
        initEquipAttribute(m_header.attributes, row, data.extraAttributes, m_heroId, data.level, cap, true, false);
    }
    // The power stays that of the present level, since it is worked out from the piece as it is
    // and not from the target.
    setText(m_header.power, m_header.powerTextId, calculateEquipPower(data));
    setText(m_pTextUpgrade, "herouinew_equiplvup_button_updatemax");

    if (!m_pTextDemand_num || data.level >= cap)
        return;
    const int64_t total = equipLevelUpCost(*row, data.level, cap);
    setText(m_pTextDemand_num, m_demandTextId, total);
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    showCrystal(total);
    const bool short_ = player->getValue(kCrystal) < total;
    // Tested again for the total: crystal that pays for one level may not pay for all, and the
    // plain button then has to go grey.
    SetButtonGray(m_pBtnUpgrade, short_);
    if (!m_pTextGold_upgrade_num)
        return;
    if (short_) {
        m_goldPrice = player->getResourceAndTimeCost({{static_cast<int>(kCrystal), static_cast<int>(total)}});
        showGoldPrice(m_goldPrice);
    } else {
        setText(m_pTextGold_upgrade_num, "ui_gold_free", 0);
    }
}

void HeroEquipLvUp::onClickDownLv()
{
    // While the whole climb is shown m_oneKey is set, so this call takes the branch that returns
    // to the single level.
    if (isButtonBright(m_pBtnShareMax))
        onClickOneKeyLvUp();
}

void HeroEquipLvUp::send(bool useGold, int targetLevel)
{
    CEquipDataManager::singleton()->sendMsgUpgradEquip(m_keyId, targetLevel, useGold);
    // Counted when sent, without waiting for the answer, so that the destructor knows to refresh
    // the store.
    ++m_sent;
}

void HeroEquipLvUp::onClickNormalLvUp()
{
    // A grey button still takes taps and answers with the reason instead of a request.
    if (!isButtonBright(m_pBtnUpgrade))
        return buttonUnbrightReason(m_keyId);
    send(false, m_targetLevel);
}

const GoldAsk kEquipLevelUpNow{"equipment: level up with gold",
                               {.textId = "build_once_finish", .buttonId = "item_pop_btn_01"}};

void HeroEquipLvUp::onClickGoldLvUp()
{
    if (!isButtonBright(m_pBtnGold_upgrade))
        return buttonUnbrightReason(m_keyId);
    // With no gold to pay there is nothing to ask, so the tap counts as one on the plain button,
    // which has to be lit as well.
    if (m_goldPrice < 1)
        return onClickNormalLvUp();
    // The answer goes with the piece and the level asked for when the box opened.
    askToSpendGold(kEquipLevelUpNow, {.gold = m_goldPrice}, [keyId = m_keyId, target = m_targetLevel] {
        // Sent without the send method, because the dialog may have closed while the box was open;
        // the request still goes out, and only a dialog that is still open counts it.
        CEquipDataManager::singleton()->sendMsgUpgradEquip(keyId, target, true);
        if (HeroEquipLvUp* const open = _getDialog())
            ++open->m_sent;
    });
}

void HeroEquipLvUp::onClickAddResource()
{
    CIndependentShopListUI::showUI(false, {.shopKind = kCrystalShop});
}

void HeroEquipLvUp::onClickShareEquip()
{
    const clientEquipData* const piece = pieceOf(m_keyId);
    // The row test covers a piece that has gone, so the data is not read through a null pointer.
    if (rowOf(piece))
        shareEquipToChat(piece->data);
}

void HeroEquipLvUp::showUpgradeEffect()
{
    if (!m_header.icon)
        return;
    if (IEffect* const effect = IEffect::createFromID(kUpgradeEffect, m_header.icon)) {
        const engine::Size size = m_header.icon->getContentSize();
        effect->setPosition(size.width / 2 + kEffectOffsetX, size.height / 2 + kEffectOffsetY);
    }
}
