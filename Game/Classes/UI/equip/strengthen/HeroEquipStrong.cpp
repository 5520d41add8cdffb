/*
 * Draws one piece of equipment and opens the dialogs that change it. The dialog keeps only a key
 * id and a hero id; updateEquipData looks the piece up again on each redraw, so a change reported
 * by the equipment manager shows without being passed along. That redraw also greys the buttons,
 * and the click handlers read the brightness back to choose between opening a dialog and showing a
 * tip. Drawing and greying therefore have to come before a click can be answered rightly.
 */
#include "UI/equip/strengthen/HeroEquipStrong.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/attributes/EquipAttributeList.h"
#include "UI/equip/strengthen/EquipExtraRefine.h"
#include "UI/equip/strengthen/EquipShare.h"
#include "UI/equip/strengthen/HeroEquipLvUp.h"
#include "UI/equip/strengthen/HeroEquipQuality.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/equip/CEquipDataManager.h"
#include "data/equip/EquipPower.h"

namespace {

// Compared with a row's Quality both to grey m_pBtnRise and to pick the tip at full level, so the
// two stay in agreement.
constexpr int kHighestQuality = 4;

} // namespace

// Works in two steps: below the row's MaxLv only the building limit is a reason worth a tip; at
// MaxLv the stages of the row's strengthening type are walked to tell a building shortage from a
// quality limit. An unknown piece or row gives no tip.
void buttonUnbrightReason(int keyId)
{
    const clientEquipData* const piece = CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(keyId);
    const HeroEquipConfig& table = *HeroEquipConfig::singleton();
    const Stu_Equip_Cfg* const row = piece ? table.getEquipConfig(piece->data.configID) : nullptr;
    if (!row)
        return;
    const int level = piece->data.level;
    if (level < row->MaxLv) {
        // A piece may stand above what the buildings allow now (a forge taken down, a piece given): the same reason.
        if (level >= CEquipDataManager::singleton()->getEquipLvLimit(row->ID))
            CSystemTip::showTid("herouinew_equiplvup_hint_buildlvless");
        return;
    }
    const auto stages = static_cast<int>(table.getVecStrongConfig(row->Strong_Type).size());
    int satisfied = 0;
    // Counts stages whose building is high enough and stops at MaxLv of them: with MaxLv 10 and 30
    // stages, ten satisfied stages end the walk and later ones are not asked about. A stage
    // without a row is skipped and does not count. The first unmet building decides the tip.
    for (int stage = 1; stage <= stages && satisfied < row->MaxLv; ++stage) {
        const Stu_Strong_Type_Cfg* const needs = table.getStrongTypeConfig(row->Strong_Type, stage);
        if (!needs)
            continue;
        const auto building = static_cast<BuildingType>(needs->needBuildingType);
        if (CBuildingDataManager::singleton()->getHighestLvl(building) < needs->needBuildingLevel) {
            CSystemTip::showTid("herouinew_equiplvup_hint_buildlvless");
            return;
        }
        ++satisfied;
    }
    // Reached when no building stands in the way: quality 4 has nothing above it, while quality 3
    // or lower could still be raised for a higher limit.
    if (row->Quality == kHighestQuality)
        CSystemTip::showTid("herouinew_equiplvup_hint_lvmax");
    else if (row->Quality < kHighestQuality)
        CSystemTip::showTid("herouinew_equiplvup_hint_qualityless");
}

HeroEquipStrong::HeroEquipStrong()
{
    // The callback captures this, so the binding must not outlive the dialog; the destructor
    // removes it.
    CEquipDataManager::singleton()->bindUpdateEquipInfo(this, [this](int keyId) { updateEquipData(keyId); });
}

HeroEquipStrong::~HeroEquipStrong()
{
    CEquipDataManager::singleton()->unBindUpdateEquipInfo(this);
}

void HeroEquipStrong::handleCustomData(const ShowData& data)
{
    m_keyId = data.keyId;
    m_heroId = data.heroId;
}

void HeroEquipStrong::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_header.bind(find);
    m_infoTextId = findSavedText(find, m_pTextInfo, "m_pTextInfo");
    for (const char* caption : {"m_pTextRise", "m_pTextRefining", "m_pTextupgrade"})
        fillText(find.get<engine::Text>(caption));
    if (auto* const panel = find.get<engine::Widget>("m_pPanelEquipStrong"))
        panel->setTouchEnabled(false);
    find(m_pBtnRise, "m_pBtnRise");
    find(m_pBtnupgrade, "m_pBtnupgrade");
    find(m_pBtnRefining, "m_pBtnRefining");
    find(m_pBtnRiseRefresh, "m_pBtnRiseRefresh");
    onClick("m_pBtnRise", [this] { onClickUpdateQuality(); });
    onClick("m_pBtnupgrade", [this] { onClickLvUp(); });
    onClick("m_pBtnRefining", [this] { onClickEnchant(); });
    onClick("m_pBtnShare", [this] { onClickShare(); });
    onClick("m_pBtnRiseRefresh", [this] { onClickWearEquip(); });
}

void HeroEquipStrong::initData(const ShowData&)
{
    // The saved id is set again here because this runs on each show, and the wear button's caption
    // depends on the stored m_heroId, not on the argument.
    setText(m_pTextInfo, m_infoTextId);
    // A hero's own piece is swapped for one of the warehouse; a warehouse piece is put on a hero.
    setText(m_pBtnRiseRefresh, m_heroId >= 1 ? "equiphandbook_equipcue_button_change" : "herouinew_equipstrong_wear");
    updateEquipData();
}

void HeroEquipStrong::updateEquipData(int)
{
    // Emptied before the lookup, since initEquipAttribute fills the list afresh below. If the
    // piece or its row is gone, the redraw stops after this and the buttons keep their state.
    if (m_header.attributes)
        m_header.attributes->removeAllItems();
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    const clientEquipData* const piece = equipment.getPlayerEquipInfoByKeyID(m_keyId);
    const Stu_Equip_Cfg* const row =
        piece ? HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID) : nullptr;
    if (!row)
        return;
    const EquipData& data = piece->data;

    HeroEquipIcon* const icon = HeroEquipIcon::createCell();
    icon->setItemID(data.configID);
    icon->setShowEquipLv(data.level);
    // The ids are captured by value, so the icon's tap does not reach back into the dialog.
    icon->setClickedFun([keyId = m_keyId, heroId = m_heroId](int) { showOwnedEquipDetail(keyId, heroId); });
    SetButtonGray(m_pBtnRise, row->Quality == kHighestQuality);
    // The limit is asked by row id on each redraw. At a limit of 12, a piece of level 11 leaves
    // the button bright and one of level 12 greys it.
    SetButtonGray(m_pBtnupgrade, data.level >= equipment.getEquipLvLimit(row->ID));
    if (m_header.icon) {
        m_header.icon->removeAllChildren();
        addFitted(m_header.icon, icon);
    }

    m_header.showPiece(*row);
    setText(m_header.level, m_header.levelTextId, data.level);
    initEquipAttribute(m_header.attributes, row, data.extraAttributes, m_heroId, data.level, 0, true, false);
    // Refining works on extra attributes, so a piece without them has nothing to refine.
    SetButtonGray(m_pBtnRefining, data.extraAttributes.empty());
    setText(m_header.power, m_header.powerTextId, calculateEquipPower(data));
    // The texts have their lengths now: place them again.
    engine::layOut(getRootNode());
}

void HeroEquipStrong::onClickUpdateQuality()
{
    if (isButtonBright(m_pBtnRise))
        HeroEquipQuality::showUI(false, {.keyId = m_keyId, .heroId = m_heroId});
    else
        CSystemTip::showTid("herouinew_equipstrengthen_button_maxqua");
}

void HeroEquipStrong::onClickEnchant()
{
    if (isButtonBright(m_pBtnRefining))
        EquipExtraRefine::showUI(false, {.keyId = m_keyId, .heroId = m_heroId});
    else
        CSystemTip::showTid("herouinew_equipstrengthen_button_brushhint");
}

void HeroEquipStrong::onClickLvUp()
{
    // A grey button still delivers its click; the reason is worked out only now, from the piece's
    // current state.
    if (isButtonBright(m_pBtnupgrade))
        HeroEquipLvUp::showUI(false, {.keyId = m_keyId, .heroId = m_heroId});
    else
        buttonUnbrightReason(m_keyId);
}

void HeroEquipStrong::onClickShare()
{
    const clientEquipData* const piece = CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(m_keyId);
    if (piece && HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID))
        shareEquipToChat(piece->data);
}

void HeroEquipStrong::onClickWearEquip()
{
    const clientEquipData* const piece = CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(m_keyId);
    if (m_keyId < 1 || !piece)
        return;
    const EquipType type = piece->config.Position;
    // With a hero, the bag pieces for the same slot are offered against this one; without a hero,
    // the heroes who could wear it are offered instead.
    openComparison(m_heroId >= 1 ? slotComparison(m_heroId, type, piece->data) : heroesComparison(piece->data, type));
}
