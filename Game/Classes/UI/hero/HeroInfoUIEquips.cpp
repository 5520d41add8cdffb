/*
 * Fills the equipment slots of the hero dialog and decides what a tap on one opens. bindEquipSlots
 * finds the widgets and wires the taps; _setHeroInfo then runs showEquipSlots, which rebuilds the
 * icons and keeps the pieces in m_equips. Taps on another player's hero read m_equips, while those
 * that change an own hero's equipment look up his current record. Slots count from 0 in the arrays
 * and from 1 as EquipType, so handlers check the range before they subtract 1.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/equip/strengthen/HeroEquipStrong.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/hero/HeroInfoUI.h"
#include "base/core/DataStream.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/equip/EquipPower.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

// The hero's four equipment slots: name, level, power and icon, with the strengthen or forge button.

namespace {

constexpr const char* kNoEquipNameTid = "herouinew_equiplabel_hint_noneeuqip";
constexpr const char* kNoEquipPowerTid = "herouinew_equiplabel_info_noneeuqip_make";

// Slot 0 is type 1 and slot 3 is type 4. The tap handlers undo this with slot - 1, so both sides
// rest on the enum following the order of the slots.
EquipType typeOf(size_t slot)
{
    return static_cast<EquipType>(slot + 1);
}

} // namespace

void HeroInfoUI::bindEquipSlots(const Finder& find, const BindByName& onClick)
{
    for (size_t k = 0; k < kEquipSlots; ++k) {
        const int number = static_cast<int>(k) + 1;
        const SSString nameTid = findSavedText(find, m_equipNames[k], numberedName("m_pTextEquipment_Name_%d", number));
        const SSString levelTid = findSavedText(find, m_equipLevels[k], numberedName("m_pTextEquipment_lv_%d", number));
        const SSString powerTid =
            findSavedText(find, m_equipPowers[k], numberedName("m_pTextEquipment_power_%d", number));
        // The text ids of the first slot serve all four, as those of the others are not kept. The
        // four slots' labels therefore need the same texts in the layout.
        if (k == 0) {
            m_equipNameTid = nameTid;
            m_equipLevelTid = levelTid;
            m_equipPowerTid = powerTid;
        }
        find(m_equipStrengthen[k], numberedName("m_pBtnEquipment_Lvup_%d", number));
        find(m_equipForge[k], numberedName("m_pBtnEquipment_Build_%d", number));
        find(m_equipWorn[k], numberedName("m_pImgEquipment_Wear_%d", number));
        find(m_equipHolders[k], numberedName("m_pNodeEquipment_%d", number));
        // Hidden until showEquipSlots finds a piece on an own hero and brings the button out.
        safeVisible(m_equipStrengthen[k], false);
        safeVisible(find.get<engine::Node>(numberedName("m_pImgEquipment_Production_%d", number)), false);
        safeVisible(find.get<engine::Node>(numberedName("m_pImgEquip_%d", number)), false);
        const EquipType type = typeOf(k);
        // The panel and both buttons lead to the same handler, which chooses the dialog from the
        // state of the slot and not from the button tapped. The type is captured by value because
        // the callback outlives this pass of the loop.
        for (const char* format : {"m_pPanelEquipment_%d", "m_pBtnEquipment_Build_%d", "m_pBtnEquipment_Lvup_%d"})
            onClick(numberedName(format, number), [this, type] { onClickHeroEquipStrong(type); });
    }
}

// Draws the slots afresh for each record. The old icons go first, otherwise every redraw would put
// another icon on top of the last.
void HeroInfoUI::showEquipSlots(const ClientHeroInfo& hero)
{
    for (engine::Node* holder : m_equipHolders)
        if (holder)
            holder->removeAllChildren();
    // Copied before the size check, so the tap handlers see the new hero's list even when it is
    // too short to draw. With fewer than four entries the holders stay empty.
    m_equips = hero.equips;
    if (m_equips.size() < kEquipSlots)
        return;
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    for (size_t k = 0; k < kEquipSlots; ++k) {
        EquipData& piece = m_equips[k];
        // For an own hero the manager's data replaces the copy in the record. piece is a reference
        // into m_equips, so the tap handlers get the replacement too.
        if (m_viewMode == kOwnHero) {
            if (const clientEquipData* const owned = equipment.getPlayerEquipInfoByKeyID(piece.keyID))
                piece = owned->data;
        }
        const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(piece.configID);
        // Reaching the limit counts: with a limit of 20, level 20 is marked and 19 is not. Without
        // a table row the limit is not asked for.
        const bool atLimit = row && piece.level >= equipment.getEquipLvLimit(piece.configID);
        SSString name;
        SSString nameTid;
        if (piece.configID != 0) {
            if (row) {
                name = TextConfigManager::singleton()->getText(row->NameID);
                setText(m_equipLevels[k], m_equipLevelTid, piece.level);
                setText(m_equipPowers[k], m_equipPowerTid, calculateEquipPower(piece));
                // The quality picks the text id that the name is shown through, so the same label
                // changes its look from piece to piece.
                nameTid = CClientGlobalConfig::singleton()->getEquipShowNameByQuality(row->Quality);
            }
        } else {
            name = TextConfigManager::singleton()->getText(kNoEquipNameTid);
            setText(m_equipPowers[k], kNoEquipPowerTid);
            // Back to the layout's own text id, since the label may still carry the one for the
            // quality of a piece shown before.
            nameTid = m_equipNameTid;
        }
        setText(m_equipNames[k], nameTid, name);
        safeVisible(m_equipLevels[k], piece.configID != 0);

        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        if (!icon)
            continue;
        const EquipType type = typeOf(k);
        icon->setDefaltIcon(type);
        icon->setItemID(piece.configID);
        if (piece.configID != 0) {
            if (m_viewMode == kOwnHero) {
                safeVisible(m_equipStrengthen[k], true);
                safeVisible(m_equipForge[k], false);
            }
            icon->setShowEquipLv(piece.level);
        } else {
            safeVisible(m_equipStrengthen[k], false);
            safeVisible(m_equipForge[k], true);
            icon->setHideLevel();
        }
        // Looks up the open dialog at the time of the tap instead of capturing this; if none is
        // open, the tap does nothing.
        icon->setClickedFun([type](int) {
            if (HeroInfoUI* const open = HeroInfoUI::_getDialog())
                open->onClickHeroEquipStrong(type);
        });
        if (atLimit)
            icon->setShowMaxEquipLV();
        if (m_viewMode == kOwnHero && HeroEquipIcon::isShowAddSign(type, piece.keyID))
            icon->setShowAddSign();
        addFitted(m_equipHolders[k], icon);
    }
}

// For another player's hero a worn piece opens its details and an empty slot does nothing. For an
// own hero the slot is judged by the current record, not by the list last drawn.
void HeroInfoUI::onClickHeroEquipStrong(EquipType type)
{
    const auto slot = static_cast<size_t>(type);
    if (m_viewMode == kOtherPlayersHero) {
        if (slot < 1 || m_equips.size() < slot)
            return;
        const EquipData& piece = m_equips[slot - 1];
        if (piece.configID != 0)
            HeroEquipDetailInfo::showUI(false, {.mode = 0, .piece = piece});
        return;
    }
    if (slot < 1 || slot > kEquipSlots)
        return;
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroID);
    if (!hero || hero->equips.size() < slot)
        return;
    // Three outcomes: a worn piece opens strengthening; an empty slot opens the comparison when
    // isShowAddSign says so, the same test that puts the add sign on the icon; otherwise the
    // picture dialog for this type opens.
    const int keyId = hero->equips[slot - 1].keyID;
    if (keyId != 0)
        HeroEquipStrong::showUI(false, {.keyId = keyId, .heroId = m_heroID});
    else if (HeroEquipIcon::isShowAddSign(type, 0))
        gotoEquipCompareUI(type);
    else
        HeroEquipPicture::showUI(false, {.type = type});
}

// Closes a comparison that is already open before it looks up the hero, so the old one goes even
// if the hero has no record.
void HeroInfoUI::gotoEquipCompareUI(EquipType type)
{
    EquipCompare::closeUI();
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroID);
    if (!hero)
        return;
    const auto slot = static_cast<size_t>(type);
    // A slot outside the list counts as empty and gives key 0. When no worn piece is found, the
    // comparison gets a default EquipData.
    const int keyId = slot >= 1 && slot <= hero->equips.size() ? hero->equips[slot - 1].keyID : 0;
    const clientEquipData* const worn = CEquipDataManager::singleton()->getHeroEquipInfoByKeyID(keyId);
    EquipCompare::showUI(false, slotComparison(m_heroID, type, worn ? worn->data : EquipData()));
}

void HeroInfoUI::onClickHeroEquip(EquipType type)
{
    gotoEquipCompareUI(type);
}

// Shows a worn piece's details in both view modes; an empty slot leads on to the comparison for an
// own hero.
void HeroInfoUI::onClickHeroEquipMent(EquipType type)
{
    const auto slot = static_cast<size_t>(type);
    // The test for 0 has to come before slot - 1, which would wrap around to a huge index in an
    // unsigned type.
    if (slot < 1 || m_equips.size() < slot)
        return;
    const EquipData& piece = m_equips[slot - 1];
    if (piece.configID != 0)
        HeroEquipDetailInfo::showUI(false, {.mode = 0, .piece = piece});
    else if (m_viewMode == kOwnHero)
        gotoEquipCompareUI(type);
}

// Redraws for any piece that the player owns, without checking whether this hero wears it. A key
// that the manager does not find is ignored.
void HeroInfoUI::revEquipActionBack(int keyId)
{
    if (m_viewMode != kOwnHero || !CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(keyId))
        return;
    _setHeroInfo(HeroDataManager::singleton()->getHeroInfoByID(m_heroID));
}
