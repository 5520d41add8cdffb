/*
 * Offers one warehouse piece to the active heroes in a grid whose tapped row unfolds a detail.
 * updateData fills the header and the hero list, and a tap stores the key of the chosen hero's
 * piece in m_wornKey. The table callbacks then pick each row's size and content from m_grid and
 * that key. The wear button only sends a message; the answer comes back through revActionBack and
 * the battle power change, which between them close the dialog.
 */
#include "UI/equip/wear/HeroIconWearEquip.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/strengthen/EquipShare.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/equip/wear/HeroEquipClickDeatailInfo.h"
#include "UI/equip/wear/HeroEquipWearCell.h"
#include "UI/equip/wear/HeroNoneEquipCell.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

HeroIconWearEquip::HeroIconWearEquip()
{
    CEquipDataManager::singleton()->bindUpdateEquipInfo(this, [this](int keyId) { revActionBack(keyId); });
    CUserManager& players = *CUserManager::singleton();
    if (!players.hasListener(this))
        players.RegListener(this);
    // The timer looks the dialog up when it fires instead of capturing this, so a late tick finds
    // null and does nothing.
    m_close = DelayCaller::create([](int) {
        if (HeroIconWearEquip* const open = _getDialog())
            open->_doClose(false);
    });
}

// The listeners' callbacks reach this object, so they are removed before it goes. The Refs keep
// both detail cells alive apart from the table, so each is also detached from the row that last
// held it.
HeroIconWearEquip::~HeroIconWearEquip()
{
    CEquipDataManager::singleton()->unBindUpdateEquipInfo(this);
    CUserManager::singleton()->UnRegListener(this);
    for (engine::Node* kept : {static_cast<engine::Node*>(m_detail.get()), static_cast<engine::Node*>(m_none.get())})
        if (kept)
            kept->removeFromParent();
}

void HeroIconWearEquip::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (const char* label : {"m_pTextInfo", "m_pTextRemove"})
        fillText(find.get<engine::Text>(label));
    find(m_pTextEquipment_name, "m_pTextEquipment_name");
    m_levelTextId = findSavedText(find, m_pTextEquipment_lv, "m_pTextEquipment_lv");
    m_maxLevelTextId = findSavedText(find, m_pTextEquipment_Upper_limit, "m_pTextEquipment_Upper_limit");
    safeVisible(find.get<engine::Text>("m_pTextEquipment_Upper_limit_add"), false);
    setText(find.get<engine::Text>("m_pTextDescription"), "herouinew_equipgeton_infotxt1");
    find(m_pNodePrompt, "m_pNodePrompt");
    find(m_pPanel, "m_pPanel");
    find(m_pImage_27, "Image_27");
    find(m_pImage_28, "Image_28");
    // HeroWearEquip loads the same layout. The take-off and go buttons get no handler here, so
    // they are hidden along with the text and list that go unused.
    for (const char* hidden : {"m_pBtnRemove", "m_pListView", "m_pBtnGo", "m_pTextEquip"})
        safeVisible(find.get<engine::Widget>(hidden), false);
}

void HeroIconWearEquip::initControls()
{
    if (const PlayerUser* const player = GetMainPlayer())
        m_power = player->getValue(AttributeNumber::BattlePower);
    m_table = createGridTable(m_pPanel, this);
    // This row cell is made only to be measured, while the two detail cells below are kept and
    // moved into place when a hero unfolds. The sizes must be known before updateData reloads the
    // table, which asks for them.
    m_rowSize = HeroEquipWearCell::createCell()->getContentSize();
    m_none = HeroNoneEquipCell::createCell();
    m_noneSize = m_none->getContentSize();
    m_detail = HeroEquipClickDeatailInfo::createCell();
    m_detailSize = m_detail->getContentSize();
    updateData();
}

void HeroIconWearEquip::updateData()
{
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    m_heroes.assign(heroes.getActiveHeroID().begin(), heroes.getActiveHeroID().end());
    // The heroes may have changed places, so the grid starts over with the new count, and the worn
    // key of the former selection goes with it.
    m_grid.reset(m_heroes.size());
    m_wornKey = 0;
    if (m_pNodePrompt)
        m_pNodePrompt->removeAllChildren();
    const clientEquipData* const piece =
        m_data.keyId != 0 ? CEquipDataManager::singleton()->getEquipBagInfoByKeyID(m_data.keyId) : nullptr;
    if (!piece)
        return;
    HeroEquipIcon* const icon = HeroEquipIcon::createCell();
    icon->setItemID(piece->data.configID);
    // The handler keeps the key, not the piece pointer, so it doesn't depend on the manager's
    // entry staying where it is.
    icon->setClickedFun([keyId = m_data.keyId](int) { showOwnedEquipDetail(keyId, 0); });
    if (m_pNodePrompt)
        addFitted(m_pNodePrompt, icon);
    const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID);
    if (!row)
        return;
    setText(m_pTextEquipment_name, CClientGlobalConfig::singleton()->getEquipShowNameByQuality(row->Quality),
            TextConfigManager::singleton()->getText(row->NameID));
    setText(m_pTextEquipment_lv, m_levelTextId, piece->data.level);
    setText(m_pTextEquipment_Upper_limit, m_maxLevelTextId, row->MaxLv);
    safeVisible(m_pImage_27, true);
    safeVisible(m_pImage_28, true);
    // tableCellAtIndex reads the panel's width, so the layout pass comes before the reload.
    engine::layOut(getRootNode());
    if (m_table)
        m_table->reloadDataInPlace();
}

// The grid counts positions from 1. With 6 heroes, position 6 reads index 5, while 0, -1 or 7
// gives 0, which stands for no hero.
int HeroIconWearEquip::selectedHero() const
{
    const int position = m_grid.selected();
    return position >= 1 && position <= std::ssize(m_heroes) ? m_heroes[static_cast<size_t>(position - 1)] : 0;
}

// The pointer leads into the manager's own entry, so it is fetched anew for each use and not
// stored. A null result is what selects the empty-slot detail.
const EquipData* HeroIconWearEquip::selectedWorn() const
{
    const clientEquipData* const worn = CEquipDataManager::singleton()->getHeroEquipInfoByKeyID(m_wornKey);
    return m_wornKey != 0 && worn ? &worn->data : nullptr;
}

void HeroIconWearEquip::onHeroCellClicked(int row, int position)
{
    // The tap has to reach the grid first, because selectedHero and isOpen below read its new
    // state. The key stays 0 when the tap folded the detail, the hero is unknown or the slot is
    // bare.
    m_grid.tap(row, position);
    m_wornKey = 0;
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(selectedHero());
    // Slots count from 1 and the hero's list from 0: type 2 reads equips[1] and needs at least two
    // entries.
    const auto slot = static_cast<size_t>(m_data.type);
    if (m_grid.isOpen() && hero && slot >= 1 && hero->equips.size() >= slot)
        m_wornKey = hero->equips[slot - 1].keyID;
    reloadKeepingDetail(m_table, m_grid);
}

void HeroIconWearEquip::revActionBack(int)
{
    m_resultSeen = true;
    // Pausing and starting again restarts the wait, so several changed pieces in a row lead to one
    // close.
    m_close->pause();
    m_close->start(kCloseDelayMs);
}

void HeroIconWearEquip::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    if (attribute != AttributeNumber::BattlePower || !GetMainPlayer())
        return;
    m_power = announcePowerRise(m_power);
    // Once a result has been seen, a battle power change closes the dialog at once and the delay
    // isn't waited out. A change before any result only updates the stored power.
    if (m_resultSeen)
        _doClose(false);
}

int HeroIconWearEquip::numberOfCellsInTableView(engine::TableView*)
{
    return m_grid.tableRows();
}

engine::Size HeroIconWearEquip::tableCellSizeForIndex(engine::TableView*, int index)
{
    // Hero rows share one fixed size. A detail's size depends on the piece it shows, so it is
    // measured again on each request, and m_detailSize holds the latest measurement.
    if (!m_grid.isDetail(index))
        return m_rowSize;
    const EquipData* const worn = selectedWorn();
    if (!worn)
        return m_noneSize;
    if (m_detail)
        m_detailSize = m_detail->getDolayOutSize(*worn);
    return m_detailSize;
}

engine::TableViewCell* HeroIconWearEquip::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* const cell = table->dequeueOrCreateCell();
    CUIScrollViewTouchWrapper* const wrapper = gridCellWrapper(*cell, *table);
    const float width = m_pPanel ? m_pPanel->getContentSize().width : 0;
    if (m_grid.isDetail(index)) {
        const int heroId = selectedHero();
        const int keyId = m_data.keyId;
        // The hero and the piece are copied in, so the button sends the pair this row was built
        // for, whatever is selected later.
        const auto wear = [heroId, keyId] { CEquipDataManager::singleton()->sendMsgWearEquip(heroId, keyId); };
        const EquipData* const worn = selectedWorn();
        if (!worn) {
            if (!m_none)
                m_none = HeroNoneEquipCell::createCell();
            m_none->initData(m_data.type, wear);
            placeGridDetail(*wrapper, m_none, width, kGridHolderTag);
            return cell;
        }
        if (!m_detail)
            m_detail = HeroEquipClickDeatailInfo::createCell();
        if (const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(worn->configID)) {
            m_detail->initData(m_data.type, *worn, row->MaxLv, row->HeroOnly);
            m_detail->setKeyIdAndHeroID(worn->keyID, heroId);
            m_detail->setShowWearButton("equiphandbook_equipcue_button_change", worn->configID, wear);
            m_detail->setShowCompare("equiphandbook_equipcue_button_compare", [heroId] {
                // The dialog and both pieces are looked up again at tap time, since any of them
                // may be gone by then; the tap then does nothing.
                const HeroIconWearEquip* const open = _getDialog();
                const clientEquipData* const offered =
                    open ? CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(open->m_data.keyId) : nullptr;
                const EquipData* const shown = open ? open->selectedWorn() : nullptr;
                if (!offered || !shown)
                    return;
                Stu_Equip_Compare_Data compare;
                // The offered piece takes the worn side and the hero's piece the selected side,
                // the reverse of HeroWearEquip. Here the offered piece stays fixed while the
                // candidates are heroes, passed by id.
                compare.worn = offered->data;
                compare.selected = *shown;
                compare.listKind = 1;
                compare.candidateIds = open->m_heroes;
                compare.mode = 1;
                compare.heroId = heroId;
                compare.type = open->m_data.type;
                openComparison(compare);
            });
        }
        placeGridDetail(*wrapper, m_detail, width);
        return cell;
    }
    // With no heroes the cell goes back empty. Otherwise gridRowAt turns the table index into a
    // hero row, as the two differ below an unfolded detail.
    if (!m_heroes.empty())
        gridRowOf<HeroEquipWearCell>(*wrapper, guarded([this](int row, int column) {
            onHeroCellClicked(row, column);
        }))->initHeroData(m_heroes, static_cast<unsigned>(m_grid.gridRowAt(index)), m_grid.selected());
    return cell;
}
