/*
 * Runs the dialog that re-rolls a piece's extra attributes, with the current set on one side and
 * the rolled set on the other. updateEquipInfo draws both sides, and updateResource works out the
 * price, the holdings and the button states. Item use and changes of the player's attributes lead
 * to updateResource, and equipment reports lead to updateEquipInfo. The handlers send requests and
 * leave the redrawing to those callbacks. What updateResource stores (gold, material, needed
 * amount) is what the handlers later act on.
 */
#include "UI/equip/strengthen/EquipExtraRefine.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/CActivityBagListCellItem.h"
#include "UI/equip/attributes/EquipAttributeList.h"
#include "UI/equip/materials/HeroBoolMateril.h"
#include "UI/equip/strengthen/EquipPrices.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/equip/EquipPower.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

namespace {

const clientEquipData* pieceOf(int keyId)
{
    return CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(keyId);
}

} // namespace

// Three sources keep the dialog current: item use, equipment data and the player's attributes. The
// first two callbacks capture this, and all three registrations are undone in the destructor.
EquipExtraRefine::EquipExtraRefine()
{
    ItemManager::singleton()->bindItemUseResultCallback(this, [this](const auto&, const auto&) { updateResource(); });
    CEquipDataManager::singleton()->bindUpdateEquipInfo(this, [this](int keyId) { updateEquipInfo(keyId); });
    CUserManager& players = *CUserManager::singleton();
    // The check keeps this object from being registered a second time.
    if (!players.hasListener(this))
        players.RegListener(this);
}

EquipExtraRefine::~EquipExtraRefine()
{
    ItemManager::singleton()->unBindCallback(this);
    CEquipDataManager::singleton()->unBindUpdateEquipInfo(this);
    CUserManager::singleton()->UnRegListener(this);
    clearResourceNeeds();
    // onClickAddResource records a need under this same attribute; on closing it is set to zero,
    // since the re-roll that asked for it is no longer on screen.
    recordResourceNeed(m_watched, 0);
    // The store is refreshed if it is open and at least one roll was sent to be kept; re-rolls
    // alone do not count, as they leave the current attributes in place.
    if (m_kept >= 1)
        if (HeroEquipStore* const store = HeroEquipStore::_getDialog())
            store->updateData(m_data.keyId);
}

void EquipExtraRefine::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextInfo", "m_pTextConsumption", "m_pTextConcise_Last_time", "m_pTextConcise",
                              "m_pTextGold_upgrade", "m_pTextBtnConcise", "m_pTextHintbutton", "m_pTextShuom"})
        fillText(find.get<engine::Text>(label));
    find(m_pNodeEquipment_1, "m_pNodeEquipment_1");
    find(m_pNodeEquipment_2, "m_pNodeEquipment_2");
    find(m_pTextEquipment_name_1, "m_pTextEquipment_name_1");
    find(m_pTextEquipment_name_2, "m_pTextEquipment_name_2");
    find(m_pTextEquipment_Upper_limit_1, "m_pTextEquipment_Upper_limit_1");
    find(m_pTextEquipment_Upper_limit_2, "m_pTextEquipment_Upper_limit_2");
    safeVisible(find.get<engine::Text>("m_pTextEquipment_Upper_limit_add_1"), false);
    // The text ids are kept in members because each redraw formats a new number into the same
    // text.
    m_power1TextId = findSavedText(find, m_pTextEquipment_power_1, "m_pTextEquipment_power_1");
    m_power2TextId = findSavedText(find, m_pTextEquipment_power_2, "m_pTextEquipment_power_2");
    find(m_pListView_1, "m_pListView_1");
    find(m_pListView_2, "m_pListView_2");
    find(m_pPanel_2, "m_pPanel_2");
    m_demandTextId = findSavedText(find, m_pTextDemand_num, "m_pTextDemand_num");
    find(m_pTextHave_Resources_num, "m_pTextHave_Resources_num");
    find(m_pPanelReel, "m_pPanelReel");
    find(m_pTextReel_1, "m_pTextReel_1");
    find(m_pTextReel_2, "m_pTextReel_2");
    find(m_pTextGold_upgrade_num, "m_pTextGold_upgrade_num");
    find(m_pBtnConcise, "m_pBtnConcise");
    find(m_pBtnGold_upgrade, "m_pBtnGold_upgrade");
    find(m_pBtnConcise_Last_time, "m_pBtnConcise_Last_time");
    setText(find.get<engine::Text>("m_pTextBuild_3"), "equiphandbook_equipcue_button_change");
    for (const char* hidden : {"m_pBtnBuild_1", "m_pBtnBuild_2", "m_pBtnBuild_4", "m_pBtnBuild_5", "m_pBtnBuild_6"})
        safeVisible(find.get<engine::Button>(hidden), false);
    // One table ties button names to handlers. A new button needs an entry here and a method
    // without parameters.
    static constexpr Tap<EquipExtraRefine> kTaps[] = {
        {"m_pBtnConcise", &EquipExtraRefine::onClickNormalRefine},
        {"m_pBtnGold_upgrade", &EquipExtraRefine::onClickGoldRefine},
        {"m_pBtnBuild_3", &EquipExtraRefine::onClickChange},
        {"m_pBtnResources", &EquipExtraRefine::onClickAddResource},
        {"m_pBtnResources_1", &EquipExtraRefine::onClickBookPath},
        {"m_pBtnConcise_Last_time", &EquipExtraRefine::onClickLastRefine},
    };
    bindTaps(onClick, this, kTaps);
}

void EquipExtraRefine::initControls()
{
    const clientEquipData* const piece = pieceOf(m_data.keyId);
    if (!piece)
        return;
    const Stu_Equip_Cfg& row = piece->config;
    // The first cost entry names the resource of a re-roll. It decides which attribute changes
    // refresh the price and which resource the purchase dialog offers, so it is set before the
    // first update.
    if (!row.Extra_NeedCost.empty())
        m_watched = static_cast<AttributeNumber>(row.Extra_NeedCost.front().first);
    for (engine::Node* holder : {m_pNodeEquipment_1, m_pNodeEquipment_2}) {
        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        if (!icon)
            return;
        icon->setItemID(piece->data.configID);
        icon->setShowEquipLv(piece->data.level);
        icon->setClickedFun([](int) {});
        if (holder)
            addFitted(holder, icon);
    }
    const SSString nameFormat = CClientGlobalConfig::singleton()->getEquipShowNameByQuality(row.Quality);
    const SSString name = TextConfigManager::singleton()->getText(row.NameID);
    for (engine::Text* label : {m_pTextEquipment_name_1, m_pTextEquipment_name_2})
        setText(label, nameFormat, name);
    // Both sides show the same level limit, as a re-roll changes the extra attributes and not the
    // piece.
    for (engine::Text* label : {m_pTextEquipment_Upper_limit_1, m_pTextEquipment_Upper_limit_2})
        fillText(label, row.MaxLv);
    updateEquipInfo();
    updateResource();
}

// The parameter is ignored, so a report about any piece redraws the one shown here. This also lets
// initControls call the method without an id.
void EquipExtraRefine::updateEquipInfo(int)
{
    const clientEquipData* const piece = pieceOf(m_data.keyId);
    const Stu_Equip_Cfg* const row =
        piece ? HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID) : nullptr;
    if (!row)
        return;
    const EquipData& data = piece->data;
    // An empty rolled set means that no roll is waiting: the second panel is hidden and the button
    // to the last result turns grey.
    const bool rerolled = !data.rerolledAttributes.empty();
    SetButtonGray(m_pBtnConcise_Last_time, !rerolled);
    safeVisible(m_pPanel_2, rerolled);
    if (!m_pListView_1)
        return;
    // The lists are emptied before filling, since this runs again after each equipment report and
    // the rows would otherwise pile up.
    m_pListView_1->removeAllItems();
    initEquipAttribute(m_pListView_1, row, data.extraAttributes, m_data.heroId, data.level, 0, false, false);
    setText(m_pTextEquipment_power_1, m_power1TextId, calculateEquipPower(data));
    if (!m_pListView_2)
        return;
    m_pListView_2->removeAllItems();
    initEquipAttribute(m_pListView_2, row, data.rerolledAttributes, m_data.heroId, data.level, 0, false, true);
    // The second power is that of the piece as it would be with the roll kept. The copy takes the
    // rolled attributes in place of the current ones and leaves the rest alone, so the two numbers
    // differ by the roll only, and the manager's record stays untouched.
    EquipData kept = data;
    kept.extraAttributes = data.rerolledAttributes;
    setText(m_pTextEquipment_power_2, m_power2TextId, calculateEquipPower(kept));
}

void EquipExtraRefine::updateResource()
{
    // Reset first, so that a piece without a row or a cost leaves no amount from an earlier run
    // for the purchase dialog.
    m_need = 0;
    const clientEquipData* const piece = pieceOf(m_data.keyId);
    const Stu_Equip_Cfg* const row =
        piece ? HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID) : nullptr;
    if (!row || row->Extra_NeedCost.empty())
        return;
    // Both buttons start bright, and the checks below can only turn the normal one grey. If the
    // resource is short and the material is not, the button stays grey, because nothing later in
    // the method brightens it.
    SetButtonGray(m_pBtnConcise, false);
    SetButtonGray(m_pBtnGold_upgrade, false);
    setText(m_pTextDemand_num, m_demandTextId, row->Extra_NeedCost.front().second);
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    const std::optional<RerollPrice> price = rerollPrice(*row, *player);
    showEquipHeldAmount(m_pTextHave_Resources_num, price->resource, price->amount);
    engine::layOut(m_pTextHave_Resources_num);
    if (price->resourceShort())
        SetButtonGray(m_pBtnConcise, true);
    // The whole price of a re-roll is stored, not the part that is missing.
    m_need = price->amount;
    if (row->Extra_NeedITem.empty())
        return;
    m_gold = price->gold;
    m_materialId = price->materialId;
    // Without a record of the material its counts, the gold price and its cell are not drawn,
    // though the material id is already stored for onClickBookPath.
    if (!price->materialHeld)
        return;
    setText(m_pTextReel_1, m_demandTextId, price->materialCount);
    // The text id depends on held against needed, so it is chosen anew at each refresh.
    setText(m_pTextReel_2, heldMaterialTextId(*price->materialHeld, price->materialCount), *price->materialHeld);
    engine::layOut(m_pTextReel_2);
    if (price->materialShort())
        SetButtonGray(m_pBtnConcise, true);
    showEquipGoldPrice(m_pTextGold_upgrade_num, m_gold);
    if (m_pPanelReel) {
        // The old cell goes first, as this method runs again with every relevant change.
        m_pPanelReel->removeAllChildren();
        CActivityBagListCellItem* const cell = CActivityBagListCellItem::createCell();
        cell->initData(m_materialId, 0);
        addFitted(m_pPanelReel, cell);
    }
}

void EquipExtraRefine::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    // Gold counts here as well as the re-roll's own resource; changes of other attributes cannot
    // alter what is drawn, so they are skipped.
    if (attribute == AttributeNumber::Gold || attribute == m_watched)
        updateResource();
}

void EquipExtraRefine::sendReroll() const
{
    // Both re-roll buttons ask for the gold mode: the server takes gold only for what is missing.
    CEquipDataManager::singleton()->sendMsgRefineEquip(m_data.keyId, true);
}

void EquipExtraRefine::onClickNormalRefine()
{
    // The grey state set by updateResource is the test itself: a shortage of resource or material
    // stops the request here.
    if (isButtonBright(m_pBtnConcise))
        sendReroll();
}

const GoldAsk kRefineWithGold{"equipment: refine with gold",
                              {.textId = "build_once_finish", .buttonId = "item_pop_btn_01"}};

void EquipExtraRefine::onClickGoldRefine()
{
    if (!isButtonBright(m_pBtnGold_upgrade))
        return;
    // With a price of 1 or more the gold question comes first and the request follows from its
    // answer. At 0 there is nothing to pay in gold, and the tap falls through to the same test as
    // the normal button.
    if (m_gold >= 1) {
        // The key id is captured by value, so the answer does not depend on this dialog still
        // being open.
        askToSpendGold(kRefineWithGold, {.gold = m_gold},
                       [keyId = m_data.keyId] { CEquipDataManager::singleton()->sendMsgRefineEquip(keyId, true); });
        return;
    }
    if (isButtonBright(m_pBtnConcise))
        sendReroll();
}

void EquipExtraRefine::onClickChange()
{
    // The dialog stays open after keeping a roll. Both sides are redrawn when the data manager
    // reports the piece's new state, not here.
    CEquipDataManager::singleton()->sendMsgSaveRefine(m_data.keyId);
    ++m_kept;
}

void EquipExtraRefine::onClickAddResource()
{
    // The purchase is for the resource that a re-roll costs.
    recordResourceNeed(m_watched, m_need);
    // The need is recorded before the purchase dialog opens, so that it is already in place when
    // that dialog is built.
    CBuyResourceUI::showUI(false, {.attribute = m_watched});
}

void EquipExtraRefine::onClickBookPath()
{
    // The material id comes from the last updateResource that found a material in the piece's row.
    HeroBoolMateril::showUI(false, {.itemId = m_materialId});
}
