/*
 * Compares two pieces side by side above a table of candidates, which are either bag pieces or
 * heroes. All of it is driven by m_data: the first panel draws its worn piece, the second its
 * selected one, and a tap in the table replaces the selected piece and redraws. Wearing and taking
 * off only send a request; the answer arrives later in revActionBack, which closes the dialog
 * after a wear and refreshes it after a take-off. The free functions at the end build the record
 * for each kind of list and open the dialog with it.
 */
#include "UI/equip/wear/EquipCompare.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/attributes/EquipAttributeList.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/equip/forge/MakeHeroEquip.h"
#include "UI/equip/forge/NewEquipGet.h"
#include "UI/equip/strengthen/HeroEquipStrong.h"
#include "UI/equip/wear/HeroEquipCompareCell.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "base/core/DataStream.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/equip/EquipPower.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

#include <string>

namespace {

// Used at two levels of a table cell: the touch wrapper inside the cell and the row inside the
// wrapper. It doubles as their z-order.
constexpr int kHolderTag = 10;

/// The candidates: bag pieces, or heroes.
constexpr int kListPieces = 0;
constexpr int kListHeroes = 1;
/// Wear and take-off buttons rather than forge buttons.
constexpr int kWearingMode = 1;

// Indexed by button number less one, so entries 0 and 1 belong to m_pBtnBuild_1 and m_pBtnBuild_2,
// and entry 4 to m_pBtnBuild_5.
const char* const kCaptions[] = {
    "equiphandbook_equipcue_button_make",  "equiphandbook_equipcue_button_make", "equiphandbook_equipcue_button_geton",
    "equiphandbook_equipcue_button_geton", "herouinew_equipgeton_down",          "herouinew_equipgeton_down",
};

/// A piece with nothing in it: the look of an empty slot.
EquipData emptyPiece()
{
    EquipData piece;
    piece.level = 1;
    return piece;
}

/// A grey button still hears taps; the tap checks that it is bright.
void greyOut(engine::Button* button)
{
    if (button)
        button->setBright(false);
}

// Config id 0 marks an empty slot and is answered with null without asking the table. Both panel
// updates take null to mean that there is no piece to draw.
const Stu_Equip_Cfg* rowOf(const EquipData& piece)
{
    return piece.configID == 0 ? nullptr : HeroEquipConfig::singleton()->getEquipConfig(piece.configID);
}

} // namespace

EquipCompare::EquipCompare()
{
    CUserManager& players = *CUserManager::singleton();
    if (!players.hasListener(this))
        players.RegListener(this);
    CEquipDataManager::singleton()->bindUpdateEquipInfo(this, [this](int keyId) { revActionBack(keyId); });
    // Looks the dialog up when the delay ends instead of capturing this, so a dialog closed in the
    // meantime is simply not found.
    m_close = DelayCaller::create([](int) {
        if (EquipCompare* const open = EquipCompare::_getDialog())
            open->_doClose(false);
    });
}

EquipCompare::~EquipCompare()
{
    // Both managers hold this dialog as a listener; leaving either registration behind would let a
    // later notice reach a destroyed object.
    CUserManager::singleton()->UnRegListener(this);
    CEquipDataManager::singleton()->unBindUpdateEquipInfo(this);
}

void EquipCompare::handleCustomData(const ShowData& data)
{
    m_data = data;
    // Positions in the candidate list count from 1 throughout, so 1 is the first candidate.
    m_selected = 1;
}

void EquipCompare::initData(const ShowData&)
{
    // The table is made in initControls and is null until then.
    if (m_table)
        m_table->reloadData();
}

void EquipCompare::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextTitle", "m_pTextNoequipment", "m_pTextConsumption"})
        fillText(find.get<engine::Text>(label));
    find(m_pTextCompared, "m_pTextCompared");
    find(m_pLayerList, "m_pLayerList");
    // Panels are indexed from 0 but the layout's names count from 1: m_panels[0] takes
    // m_pNodeEquipment_1 and its fellows.
    for (size_t side = 0; side < m_panels.size(); ++side) {
        Panel& panel = m_panels[side];
        const std::string number = std::to_string(side + 1);
        find(panel.holder, "m_pNodeEquipment_" + number);
        find(panel.name, "m_pTextEquipment_name_" + number);
        panel.levelTextId = findSavedText(find, panel.level, "m_pTextEquipment_lv_" + number);
        find(panel.levelAdd, "m_pTextEquipment_lv_add_" + number);
        panel.maxLevelTextId = findSavedText(find, panel.maxLevel, "m_pTextEquipment_Upper_limit_" + number);
        find(panel.maxLevelAdd, "m_pTextEquipment_Upper_limit_add_" + number);
        panel.powerTextId = findSavedText(find, panel.power, "m_pTextEquipment_power_" + number);
        find(panel.attributes, "m_pListView_" + number);
        safeVisible(panel.level, false);
        safeVisible(panel.levelAdd, false);
        if (panel.attributes)
            panel.attributes->setTouchEnabled(true);
    }
    for (int number = 1; number <= 6; ++number) {
        const std::string suffix = std::to_string(number);
        find(m_buttons[number - 1], "m_pBtnBuild_" + suffix);
        find(m_captions[number - 1], "m_pTextBuild_" + suffix);
    }
    onClick("m_pBtnBuild_1", [this] { onClickMakeEquip(1); });
    onClick("m_pBtnBuild_2", [this] { onClickMakeEquip(2); });
    // Buttons 3 and 4 cross over: 3 wears the piece of side 2, 4 the piece of side 1. Buttons 5
    // and 6 take off sides 1 and 2 in order. onClickWearEquip repeats this crossing when it picks
    // the button to check.
    onClick("m_pBtnBuild_3", [this] { onClickWearEquip(2); });
    onClick("m_pBtnBuild_4", [this] { onClickWearEquip(1); });
    onClick("m_pBtnBuild_5", [this] { onClickEquipDown(1); });
    onClick("m_pBtnBuild_6", [this] { onClickEquipDown(2); });
    onClick("m_pImgConsumption", [this] { onClickGoToEquipPicture(); });
    safeVisible(button(5), false);
    safeVisible(button(6), false);
    find(m_pPanel_2, "m_pPanel_2");
    find(m_pImageKuang, "m_pImageKuang");
    find(m_pTextConsumptionDescription, "m_pTextConsumptionDescription");
}

void EquipCompare::initControls()
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    // The starting point for the next power change; onMainPlayerAttrChange measures a rise from
    // here.
    m_power = player->getValue(AttributeNumber::BattlePower);
    if (m_pLayerList) {
        auto* const table = engine::create<engine::TableView>(m_pLayerList->getContentSize(), this);
        table->setDirection(engine::ScrollDirection::Vertical);
        table->setPosition(0, 0);
        m_pLayerList->addChild(table);
        m_table = table;
    }
    // Measured once from a sample row, as the rows share one size.
    m_rowSize = HeroEquipCompareCell::createCell()->getContentSize();
    initVecList();

    for (size_t i = 0; i < m_captions.size(); ++i)
        setText(m_captions[i], kCaptions[i]);
    setText(m_pTextConsumptionDescription, "equipcontrast_equipcue_hint_make");
    runShowLongTextAction(m_pTextConsumptionDescription);

    // Only one wear button is bright, depending on which side holds the piece to put on. In a list
    // of heroes it is the first panel's piece, so button 4 is bright and button 6 takes off what
    // the chosen hero wears. In a list of pieces it is the selected one, so button 3 is bright and
    // button 5 takes off the worn piece.
    if (m_data.mode == kWearingMode) {
        safeVisible(button(1), false);
        safeVisible(button(2), false);
        if (!m_data.candidateIds.empty()) {
            setText(m_pTextCompared, "equiphandbook_comparecue_info3");
            safeVisible(button(4), true);
            greyOut(button(3));
            safeVisible(button(6), true);
        }
        if (!m_data.candidates.empty()) {
            setText(m_pTextCompared, "equiphandbook_comparecue_info1");
            safeVisible(button(3), true);
            greyOut(button(4));
            safeVisible(button(5), true);
        }
        if (m_data.candidateIds.empty() && m_data.candidates.empty())
            setText(m_pTextCompared, "equiphandbook_comparecue_info1");
    } else {
        setText(m_pTextCompared, "equiphandbook_comparecue_info1");
        safeVisible(button(1), true);
        safeVisible(button(2), true);
        safeVisible(button(3), false);
        safeVisible(button(4), false);
    }
    // Must follow the button setup above, because an empty first panel hides buttons 1, 4 and 5
    // again. The second update may also move m_selected, which the reload then draws.
    updateFirstList();
    updateSecondList();
    if (m_table)
        m_table->reloadData();
}

void EquipCompare::initVecList()
{
    const size_t count = m_data.listKind == kListHeroes ? m_data.candidateIds.size() : m_data.candidates.size();
    m_rows = static_cast<int>(compareRowCount(count));
    m_selected = 1;
}

// Fills either panel from a piece. The callers check for a row first and handle the empty slot
// themselves; without one this leaves the panel as it is.
void EquipCompare::showPiece(Panel& panel, const EquipData& piece)
{
    const Stu_Equip_Cfg* const row = rowOf(piece);
    if (!row)
        return;
    if (panel.holder) {
        // A refill replaces the icon rather than stacking another on it.
        panel.holder->removeAllChildren();
        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        icon->setItemID(piece.configID);
        icon->setShowEquipLv(piece.level);
        // A tap on the icon does nothing here, as the piece's details are already in the panel.
        icon->setClickedFun([](int) {});
        addFitted(panel.holder, icon);
    }
    safeVisible(panel.name, true);
    setText(panel.name, CClientGlobalConfig::singleton()->getEquipShowNameByQuality(row->Quality),
            TextConfigManager::singleton()->getText(row->NameID));
    setText(panel.level, panel.levelTextId, piece.level);
    safeVisible(panel.maxLevel, true);
    setText(panel.maxLevel, panel.maxLevelTextId, row->MaxLv);
    setText(panel.power, panel.powerTextId, calculateEquipPower(piece));
    safeVisible(panel.maxLevelAdd, false);
    initEquipAttribute(panel.attributes, row, piece.extraAttributes, 0, piece.level, 0, false, false);
}

void EquipCompare::updateFirstList()
{
    Panel& panel = m_panels[0];
    if (panel.attributes)
        panel.attributes->removeAllItems();
    const EquipData& piece = m_data.worn;
    if (rowOf(piece)) {
        showPiece(panel, piece);
        // With no candidates of either kind, initControls has not shown button 5, so taking the
        // piece off is offered here.
        if (m_data.candidates.empty() && m_data.candidateIds.empty())
            safeVisible(button(5), true);
        return;
    }
    // An empty slot: the name and highest level are hidden, the power text says that nothing is
    // worn, and the buttons that act on the first piece go too. The icon falls back to the default
    // picture for the slot's type.
    safeVisible(panel.name, false);
    setText(panel.power, "herouinew_equiplabel_hint_noneeuqip");
    safeVisible(panel.maxLevel, false);
    safeVisible(button(4), false);
    safeVisible(button(1), false);
    safeVisible(button(5), false);
    if (panel.holder) {
        panel.holder->removeAllChildren();
        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        icon->setDefaltIcon(m_data.type);
        icon->setHideLevel();
        icon->setClickedFun([](int) {});
        addFitted(panel.holder, icon);
    }
}

void EquipCompare::updateSecondList()
{
    Panel& panel = m_panels[1];
    if (!panel.attributes || !panel.holder)
        return;
    panel.attributes->removeAllItems();
    panel.holder->removeAllChildren();
    const EquipData& piece = m_data.selected;
    if (!rowOf(piece)) {
        // The panel and the image m_pImageKuang stand in for each other: exactly one is shown,
        // depending on whether there is a piece.
        safeVisible(m_pPanel_2, false);
        safeVisible(m_pImageKuang, true);
        return;
    }
    safeVisible(m_pPanel_2, true);
    safeVisible(m_pImageKuang, false);
    showPiece(panel, piece);
    // Finds the drawn piece among the candidates by key id and moves the highlight to it: a match
    // at index 2 sets m_selected to 3. A list of heroes is left out because there m_selected
    // counts heroes, not pieces.
    if (piece.keyID != 0 && m_data.listKind == kListPieces) {
        for (size_t i = 0; i < m_data.candidates.size(); ++i) {
            if (m_data.candidates[i].keyID == piece.keyID) {
                m_selected = static_cast<int>(i) + 1;
                break;
            }
        }
    }
}

void EquipCompare::onEquipCellClicked(int row, int column)
{
    // Turns a cell's place into a position counted from 1. If rows held 4 cells, row 1, column 2
    // would give 4 + 2 + 1 = 7, read below as index 6. A position past the end of the list selects
    // no candidate.
    m_selected = static_cast<int>(kCompareRowWidth) * row + column + 1;
    const auto position = static_cast<size_t>(m_selected);
    if (m_data.listKind == kListHeroes) {
        if (m_data.candidateIds.size() < position)
            return;
        const ClientHeroInfo* const hero =
            HeroDataManager::singleton()->getHeroInfoByID(m_data.candidateIds[position - 1]);
        if (!hero)
            return;
        // Kept for onClickWearEquip, which sends the first panel's piece to this hero.
        m_data.heroId = hero->heroID;
        // Slot types count from 1 while equips counts from 0: type 3 needs at least three entries
        // and reads equips[2]. Type 0 has no slot.
        const auto slot = static_cast<size_t>(m_data.type);
        if (slot < 1 || hero->equips.size() < slot)
            return;
        const clientEquipData* const worn =
            CEquipDataManager::singleton()->getHeroEquipInfoByKeyID(hero->equips[slot - 1].keyID);
        // A hero with nothing in the slot still has to replace the previous choice, or the second
        // panel would go on showing another hero's piece.
        m_data.selected = worn ? worn->data : emptyPiece();
    } else {
        if (m_data.candidates.size() < position)
            return;
        m_data.selected = m_data.candidates[position - 1];
    }
    updateSecondList();
    // Redraws the cells so that the highlight follows m_selected, without sending the player back
    // to the start of the list.
    reloadKeepingPosition();
}

void EquipCompare::reloadKeepingPosition()
{
    if (m_table)
        m_table->reloadDataInPlace();
}

void EquipCompare::onClickMakeEquip(int side)
{
    const EquipData& piece = side == 1 ? m_data.worn : m_data.selected;
    MakeHeroEquip::showUI(false, {.configId = piece.configID});
}

void EquipCompare::onClickWearEquip(int side)
{
    // Tells revActionBack that the next answer belongs to a wear, which ends the dialog, and not
    // to a take-off, which keeps it open.
    m_tookOff = false;
    engine::Button* const needed = button(side == 1 ? 4 : 3);
    if (!needed || !needed->isBright())
        return;
    const EquipData& piece = side == 1 ? m_data.worn : m_data.selected;
    CEquipDataManager::singleton()->sendMsgWearEquip(m_data.heroId, piece.keyID);
    // The dialogs that may have led here are closed as soon as the request is sent, without
    // waiting for its answer.
    NewEquipGet::closeUI(false);
    HeroEquipStrong::closeUI(false);
}

void EquipCompare::onClickEquipDown(int side)
{
    // The answer carries only a key id, so the side is remembered here for revActionBack to know
    // which panel to refresh.
    m_takenOffSide = side;
    m_tookOff = true;
    const EquipData& piece = side == 1 ? m_data.worn : m_data.selected;
    // Hero id 0 in the wear request means that the piece is worn by nobody.
    CEquipDataManager::singleton()->sendMsgWearEquip(0, piece.keyID);
}

void EquipCompare::onClickGoToEquipPicture()
{
    // Closed first so that the picture dialog opens anew on this slot's type. When wearing, the
    // comparison stays open behind it.
    HeroEquipPicture::closeUI(false);
    HeroEquipPicture::showUI(false, {.type = m_data.type});
    if (m_data.mode != kWearingMode)
        _doClose(false);
}

// Runs on the manager's equipment notice. After a wear it only schedules the close; after a
// take-off it brings the changed side, the candidates and the table up to date.
void EquipCompare::revActionBack(int keyId)
{
    m_resultSeen = true;
    if (!m_tookOff) {
        // Pausing before starting again lets a further notice begin the wait anew.
        m_close->pause();
        m_close->start(kCloseDelayMs);
        return;
    }
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    EquipData& side = m_takenOffSide == 1 ? m_data.worn : m_data.selected;
    // A piece that still has a hero is copied with its new data. One without a hero gets config id
    // 0 on this side, which rowOf reads as an empty slot. If the manager no longer knows the key
    // id, the side is left as it was.
    if (const clientEquipData* const piece = equipment.getPlayerEquipInfoByKeyID(keyId)) {
        if (piece->data.heroID != 0)
            side = piece->data;
        else
            side.configID = 0;
    }
    if (m_takenOffSide == 1)
        updateFirstList();
    else
        updateSecondList();
    // The bag has changed with the take-off, so the candidates are copied from it again.
    m_data.candidates.clear();
    for (const clientEquipData& entry : equipment.getEquipBagByType(m_data.type))
        m_data.candidates.push_back(entry.data);
    // The row count and selection have to match the new list before the first cell is chosen. The
    // full reload comes last, since the number of rows may differ.
    initVecList();
    onEquipCellClicked(0, 0);
    if (m_table)
        m_table->reloadData();
}

void EquipCompare::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    if (attribute != AttributeNumber::BattlePower || !GetMainPlayer())
        return;
    // The returned value becomes the new starting point, so the same gain is not announced twice.
    m_power = announcePowerRise(m_power);
    // Power that changes after a wear's answer closes the dialog at once, ahead of the delay. If
    // the power changes before the answer, m_resultSeen is still false and the delayed close does
    // it.
    if (m_resultSeen && !m_tookOff)
        _doClose(false);
}

int EquipCompare::numberOfCellsInTableView(engine::TableView*)
{
    return m_rows;
}

engine::Size EquipCompare::tableCellSizeForIndex(engine::TableView*, int)
{
    return m_rowSize;
}

// Builds the wrapper and row only when a cell lacks them, so a recycled cell keeps both along with
// its tap callback. The cast yields null for a missing child as well as for one of another type,
// and either case is rebuilt.
engine::TableViewCell* EquipCompare::tableCellAtIndex(engine::TableView* table, int index)
{
    const bool heroes = m_data.listKind == kListHeroes;
    if ((heroes && m_data.candidateIds.empty()) || (!heroes && m_data.candidates.empty()))
        return nullptr;
    engine::TableViewCell* const cell = table->dequeueOrCreateCell();
    auto* wrapper = dynamic_cast<CUIScrollViewTouchWrapper*>(cell->getChildByTag(kHolderTag));
    if (!wrapper) {
        cell->removeAllChildren();
        wrapper = CUIScrollViewTouchWrapper::create(table);
        cell->addChild(wrapper, kHolderTag, kHolderTag);
    }
    auto* row = dynamic_cast<HeroEquipCompareCell*>(wrapper->getChildByTag(kHolderTag));
    if (!row) {
        wrapper->removeAllChildren();
        row = HeroEquipCompareCell::createCell();
        row->setTapCallback(guarded([this](int tappedRow, int column) { onEquipCellClicked(tappedRow, column); }));
        wrapper->addChild(row, kHolderTag, kHolderTag);
    }
    // Filled on each call, because a recycled row still shows the candidates of its former index.
    if (heroes)
        row->initHeroData(m_data.candidateIds, static_cast<unsigned>(index), m_selected);
    else
        row->initEquipData(m_data.candidates, static_cast<unsigned>(index), m_selected);
    return cell;
}

// Sets a hero's worn piece against the bag pieces for the same slot, with the first of them
// selected. With an empty bag, selected keeps its default and the candidate list stays empty.
Stu_Equip_Compare_Data slotComparison(int heroId, EquipType type, const EquipData& worn)
{
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    Stu_Equip_Compare_Data compare;
    compare.worn = worn;
    // Each bag entry is looked up again by key id, and one that the manager cannot find is
    // dropped.
    for (const clientEquipData& entry : equipment.getEquipBagByType(type))
        if (const clientEquipData* const piece = equipment.getPlayerEquipInfoByKeyID(entry.keyID))
            compare.candidates.push_back(piece->data);
    if (!compare.candidates.empty())
        compare.selected = compare.candidates.front();
    compare.mode = kWearingMode;
    compare.heroId = heroId;
    compare.type = type;
    return compare;
}

// Here worn holds the piece to be given out, even if no hero wears it, because the first panel
// draws that field. The candidates are the active heroes, and selected is what the first of them
// has in the slot.
Stu_Equip_Compare_Data heroesComparison(const EquipData& piece, EquipType type)
{
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    Stu_Equip_Compare_Data compare;
    compare.worn = piece;
    compare.listKind = kListHeroes;
    compare.candidateIds.assign(heroes.getActiveHeroID().begin(), heroes.getActiveHeroID().end());
    compare.heroId = compare.candidateIds.empty() ? 0 : compare.candidateIds.front();
    compare.type = type;
    // Set beforehand so that no hero, a missing slot or an unknown key id all end as an empty
    // second panel.
    compare.selected = emptyPiece();
    if (const ClientHeroInfo* const hero = compare.heroId != 0 ? heroes.getHeroInfoByID(compare.heroId) : nullptr) {
        const auto slot = static_cast<size_t>(type);
        if (slot >= 1 && hero->equips.size() >= slot)
            if (const clientEquipData* const worn = equipment.getPlayerEquipInfoByKeyID(hero->equips[slot - 1].keyID))
                compare.selected = worn->data;
    }
    compare.mode = kWearingMode;
    return compare;
}

void openComparison(const Stu_Equip_Compare_Data& record)
{
    // The buttons and panels are laid out from the record in initControls, while initData merely
    // reloads the table. Closing first makes the new record go through the full setup.
    EquipCompare::closeUI(false);
    EquipCompare::showUI(false, record);
}

// Shows a gain in battle power on the main screen and returns the value to compare with next time.
// From 1000 to 1250 it shows 250 and returns 1250; a drop to 1100 shows nothing but returns 1100,
// so a later 1200 counts as a gain of 100. Without a player the old value is kept.
int64_t announcePowerRise(int64_t lastSeen)
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return lastSeen;
    const int64_t power = player->getValue(AttributeNumber::BattlePower);
    if (power > lastSeen)
        if (CMainUI* const main = CMainUI::_getDialog())
            main->showBattleValueEffect(power - lastSeen);
    return power;
}
