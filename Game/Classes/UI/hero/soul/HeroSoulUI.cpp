/*
 * Runs the dialog in which a hero, a soul item and a slot are chosen and passed to a confirmation
 * dialog. initData relies on the controls bindController found; it registers the listeners, then
 * sets the item before the hero and slot, because the item decides the operation that slot choice
 * depends on. Changes of hero, item or slot meet in _setButtonStatue, which decides whether the
 * button works. Result messages play effects and set the used flag, while the hero and item
 * callbacks redraw slots and counts. onClose drops the registrations.
 */
#include "UI/hero/soul/HeroSoulUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/hero/HandbookHeroInfo.h"
#include "UI/hero/HeroGrid.h"
#include "UI/hero/soul/SetHeroSoulCheckUI.h"
#include "UI/hero/soul/SoulHeroCell.h"
#include "UI/hero/soul/UpgreadSoulCheckUI.h"
#include "app/audio/AudioManager.h"
#include "base/SSString.h"
#include "base/core/DataStream.h"
#include "config/hero/SoulConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <iterator>

namespace {

/// The icon in the selected-item panel.
constexpr int kItemIconTag = 1024;
constexpr const char* kConfirmButtonTid = "ui_msg_btn_confirm";
constexpr int kEmbedEffect = 1052;
constexpr int kStrengthenedEffect = 1053;
constexpr int kNotStrengthenedEffect = 1054;
constexpr int kEmbedSound = 89;

// Null both when ItemManager has no such item and when the item carries no table row, so callers
// test a single pointer. ownsSelectedItem uses the same test as its meaning of ownership.
const ItemCfgInfo* itemRow(int itemId)
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    return item ? item->info : nullptr;
}

void tell(const std::string& textId)
{
    CMessageBoxMgr::singleton()->showConfirm(textId, nullptr, kConfirmButtonTid);
}

/// The note under the chosen item, by what the item does.
const char* noteOf(int subType)
{
    switch (static_cast<SoulItemType>(subType)) {
    case SoulItemType::Embed:
        return "soul_evo_note_text_13";
    case SoulItemType::StrengthenLow:
        return "soul_evo_note_text_11";
    case SoulItemType::StrengthenMiddle:
        return "soul_evo_note_text_12";
    case SoulItemType::StrengthenHigh:
        return "soul_evo_note_text_10";
    }
    // SubType is plain table data, so a value outside the four cases leaves the switch and ends
    // here.
    return "";
}

} // namespace

void sortSoulItems(std::vector<int>& itemIds)
{
    // Strengthening items first, then the better.
    const auto key = [](int itemId) -> std::pair<int, int> {
        const ItemCfgInfo* const row = itemRow(itemId);
        // Group 2 sorts after groups 0 and 1, which puts items without a row at the end.
        if (!row)
            return {2, 0};
        // Pairs compare by group, then by negated quality. Strengthening items of Quality 4 and 2
        // give {0, -4} and {0, -2}, in that order, and an embed item of Quality 5 gives {1, -5}
        // and follows both.
        return {row->SubType == static_cast<int>(SoulItemType::Embed) ? 1 : 0, -row->Quality};
    };
    std::stable_sort(itemIds.begin(), itemIds.end(), [&](int a, int b) { return key(a) < key(b); });
}

HeroSoulUI::HeroSoulUI() = default;

HeroSoulUI::~HeroSoulUI() = default;

void HeroSoulUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The layout numbers its slots from 1, the code from 0: m_pLayerEf_3 fills m_slots[2], and its
    // tap passes 2.
    for (int number = 1; number <= kSlotCount; ++number) {
        SoulUIInfo& slot = m_slots[static_cast<size_t>(number - 1)];
        find(slot.effectLayer, numberedName("m_pLayerEf_%d", number));
        find(slot.soulImage, numberedName("m_pImgEf_%d", number));
        // The text id is kept apart from the control because setHeroID fills the level into it
        // again for every hero shown.
        slot.levelTid = findSavedText(find, slot.levelText, numberedName("m_pTextEf_Lv_%d", number));
        find(slot.addLayer, numberedName("m_pLayerAdd_%d", number));
        find(slot.lockLayer, numberedName("m_pLayerLock_%d", number));
        find(slot.maxMark, numberedName("m_pImgEffict_max_%d", number));
        // Hidden until setHeroID finds a soul at its highest level.
        safeVisible(slot.maxMark, false);
        fillText(find.get<engine::Text>(numberedName("m_pTextAdd_%d", number)));
        fillText(find.get<engine::Text>(numberedName("m_pTextLock_%d", number)));
        // The handlers run long after the loop, so they capture a copy of the index by value.
        const int index = number - 1;
        onClick(numberedName("m_pLayerEf_%d", number), [this, index] { onSoulEffectLayerClicked(index); });
        onClick(numberedName("m_pLayerAdd_%d", number), [this, index] { onSoulAddLayerClicked(index); });
        onClick(numberedName("m_pLayerLock_%d", number), [this, index] { onSoulLockLayerClicked(index); });
    }

    // The marks have no buttons of their own: the layer taps bound above go through markSlot,
    // which lights one by slot index. The order here must therefore follow the slot order.
    static constexpr SlotMark kSlotMarks[] = {{nullptr, "m_pImgEffict_1"},
                                              {nullptr, "m_pImgEffict_2"},
                                              {nullptr, "m_pImgEffict_3"},
                                              {nullptr, "m_pImgEffict_4"},
                                              {nullptr, "m_pImgEffict_5"}};
    static_assert(std::size(kSlotMarks) == kSlotCount);
    m_slotMarks.bind(find, onClick, kSlotMarks, nullptr);

    find(m_pLayerlist, "m_pLayerlist");
    // The table is a child of the layer, and the dialog holds just a weak reference to it. Without
    // the layer there is no table, so later uses test m_heroTable or leave the check to the
    // helper.
    if (m_pLayerlist) {
        auto* const table = engine::create<engine::TableView>(m_pLayerlist->getContentSize(), this);
        table->setDirection(engine::ScrollDirection::Vertical);
        table->setPosition(0, 0);
        m_pLayerlist->addChild(table);
        m_heroTable = table;
        // The width stays as the row width; initData replaces the height with that of a hero cell
        // once it has measured one.
        m_rowSize = m_pLayerlist->getContentSize();
    }

    onClick("Image_11", [this] { onDetailButtonClicked(); });
    onClick("m_pBtnDetermine", [this] { onSureButtonClicked(); });
    find(m_pBtnDetermine, "m_pBtnDetermine");
    for (const char* name : {"m_pTextHero", "m_pTextmosaic", "m_pTextSelect"})
        fillText(find.get<engine::Text>(name));
    find(m_pImgDragon, "m_pImgDragon");
    find(m_pPanelIcon, "m_pPanelIcon");
    find(m_pListViewIcon, "m_pListViewIcon");
    find(m_pImgSoul_props, "m_pImgSoul_props");
    m_iconNameTid = findSavedText(find, m_pTextIconName, "m_pTextIconName");
    m_iconDetailTid = findSavedText(find, m_pTextIconDetail, "m_pTextIconDetail");
    m_attributesNameTid = findSavedText(find, m_pTextAttributesName, "m_pTextAttributesName");
    m_attribute1Tid = findSavedText(find, m_pTextAttributes_1, "m_pTextAttributes_1");
    m_attribute2Tid = findSavedText(find, m_pTextAttributes_2, "m_pTextAttributes_2");
    m_probabilityTid = findSavedText(find, m_pTextProbability, "m_pTextProbability");
    m_btnDetermineTid = findSavedText(find, m_pTextBtnDetermine, "m_pTextBtnDetermine");
    // The button text's custom property carries two caption ids split by a semicolon, the embed
    // one first and the strengthen one second. With fewer than two parts neither id is set.
    if (m_pTextBtnDetermine) {
        std::vector<std::string> captions;
        SSString::splitTo(m_pTextBtnDetermine->getCustomProperty(), captions, ';');
        if (captions.size() >= 2) {
            m_strBtnEmbedTid = SSString(captions[0]);
            m_strBtnStrengthenTid = SSString(captions[1]);
        }
    }
    find(m_pPanel_All_yingchang, "m_pPanel_All_yingchang");
    find(m_pPanel_longhun_yingchang, "m_pPanel_longhun_yingchang");
    find(m_pPanel_qianghua_yingchang, "m_pPanel_qianghua_yingchang");
    find(m_pTextmosaic, "m_pTextmosaic");
    find(m_pTextSelect, "m_pTextSelect");
}

// The read order is the stream's layout, so whoever opens the dialog must write the four values in
// this same order.
void HeroSoulUI::initData(const Core::DataStream& stream)
{
    ShowData data;
    stream.Read(data.listMode, data.itemId, data.heroId, data.slotIndex);
    initData(data);
}

void HeroSoulUI::initData(const ShowData& data)
{
    // Registrations are keyed by this dialog, and onClose removes them with the same key.
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const std::vector<int>& heroIds) { onHeroDataChanged(heroIds); });
    ItemManager::singleton()->bindItemUseResultCallback(this, [this](const auto&, const auto&) { onItemChanged(); });
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &HeroSoulUI::onCmsgHeroSoulEmbedResult);
    hub->registerListener(this, &HeroSoulUI::onCmsgHeroSoulStrengthenResult);

    // Set before the item is chosen, because _setSelectedItem reads the mode to decide on marking
    // list cells and hiding the count.
    m_nListMode = data.listMode;
    m_bItemUsed = false;
    m_vecHeroIDs = HeroDataManager::singleton()->getActiveHeroID();
    // A sample cell gives the row height and the number of cells that fit the width. If it has no
    // height, both values stay as they were; a cell count still at 0 makes the table report no
    // rows.
    if (SoulHeroCell* const sample = SoulHeroCell::create(); sample->getCellSize().height > 0) {
        m_rowSize.height = sample->getCellSize().height;
        m_nCellsPerRow = tilesPerRow(m_rowSize.width, sample->getCellSize().width);
    }
    // Comes after the hero list and the row measures, since the data source methods answer from
    // both.
    if (m_heroTable)
        m_heroTable->reloadData();

    safeVisible(m_pListViewIcon, m_nListMode == kListAll);
    safeVisible(m_pImgDragon, m_nListMode == kOneItem);
    if (m_nListMode == kListAll)
        fillItemList();

    // On a new dialog both ids start at -1, so even an id of 0 gets past the early return in
    // _setSelectedItem and setHeroID, and the state for "none" is set up. The item goes first
    // because it sets m_nOperation.
    _setSelectedItem(data.itemId);
    setHeroID(data.heroId);
    // setHeroID scrolls when the id changes to an owned hero; this call also covers a hero that
    // was already the chosen one.
    showChosenHero();

    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    // A slot index of -1, or one past the hero's slots, means that no slot is preselected.
    if (!hero || data.slotIndex < 0 || static_cast<size_t>(data.slotIndex) >= hero->soulSlots.size())
        return;
    const ClientSoulSlot& slot = hero->soulSlots[static_cast<size_t>(data.slotIndex)];
    if (!slot.isOpen)
        return;
    // A filled slot takes the path that shows its soul, an empty one the path that merely chooses
    // it. Choosing an empty slot makes sense for embedding alone, hence the test of the operation.
    if (slot.soulID != 0)
        onSoulEffectLayerClicked(data.slotIndex);
    else if (m_nOperation != kStrengthen)
        onSoulAddLayerClicked(data.slotIndex);
}

ItemCellUI* HeroSoulUI::makeItemCell(int itemId)
{
    ItemCellUI* const cell = ItemCellUI::createItemCell();
    cell->setItemID(itemId);
    cell->setItemCount(ItemManager::singleton()->getItemCount(itemId));
    cell->setClickedFun([this](int id) { _setSelectedItem(id); });
    return cell;
}

void HeroSoulUI::fillItemList()
{
    // The id list is filled even when the list control is absent, so getItemIDs still reports the
    // items.
    m_vecItemIDs = ItemManager::singleton()->getItemByType(ItemType::Soul);
    sortSoulItems(m_vecItemIDs);
    if (!m_pListViewIcon)
        return;
    m_pListViewIcon->removeAllItems();
    for (const int itemId : m_vecItemIDs)
        m_pListViewIcon->pushBackItem(makeItemCell(itemId));
    // New cells know nothing of the current choice, so the marks are set once they are in the
    // list.
    markItemCells();
}

void HeroSoulUI::markItemCells()
{
    if (!m_pListViewIcon)
        return;
    // Cells are matched by item id, not by position, so the mark stays right after the list is
    // sorted anew.
    for (int i = 0; i < m_pListViewIcon->getItemCount(); ++i)
        if (auto* const cell = m_pListViewIcon->getItem<ItemCellUI>(i))
            cell->setSelected(cell->getItemID() == m_nItemID);
}

int HeroSoulUI::numberOfCellsInTableView(engine::TableView*)
{
    // Before initData has measured a cell there are no columns; reporting no rows keeps the table
    // from asking for tiles that cannot be laid out.
    if (m_nCellsPerRow <= 0)
        return 0;
    return rowsFor(m_vecHeroIDs.size(), m_nCellsPerRow);
}

engine::Size HeroSoulUI::tableCellSizeForIndex(engine::TableView*, int)
{
    return m_rowSize;
}

engine::TableViewCell* HeroSoulUI::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* const row = table->dequeueOrCreateCell();
    engine::Node* const holder = tileHolder(table, row);
    // With 7 heroes at 3 per row, row 2 starts at hero 6: column 0 is filled, the loop stops at 7,
    // and hideTilesFrom gets column 1 to hide the rest.
    const size_t first = static_cast<size_t>(index) * static_cast<size_t>(m_nCellsPerRow);
    int column = 0;
    for (; column < m_nCellsPerRow && first + static_cast<size_t>(column) < m_vecHeroIDs.size(); ++column) {
        // A reused row still holds the tiles made for it earlier, found by their column as tag.
        // They keep their callbacks and just receive another hero.
        auto* cell = dynamic_cast<SoulHeroCell*>(holder->getChildByTag(column));
        if (!cell) {
            cell = SoulHeroCell::create();
            placeTile(holder, cell, column, m_nCellsPerRow, m_rowSize.width);
            cell->setHeroClickedCallback([this](int heroId) { setHeroID(heroId); });
            // The cell is the owner of its own binding, so the raw pointer in the callback is not
            // used after the cell is gone.
            onRegistSelectedChangedFun(cell, [cell](int heroId) { cell->setSelected(heroId); });
        }
        // The tile may have been hidden when this row last served as a shorter one.
        cell->setVisible(true);
        cell->setHeroID(m_vecHeroIDs[first + static_cast<size_t>(column)]);
    }
    hideTilesFrom(holder, column, m_nCellsPerRow);
    return row;
}

void HeroSoulUI::onRegistSelectedChangedFun(const CallbackOwner* owner, SelectedChanged callback)
{
    if (owner)
        m_selectedChanged.bind(owner, std::move(callback));
}

void HeroSoulUI::onUnregisterSelectedChangedFun(const CallbackOwner* owner)
{
    m_selectedChanged.unbind(owner);
}

// Tells the hero cells first, then drops the slot choice, which belonged to the hero shown before.
// Passing -1 also works out the button state again for the new hero.
void HeroSoulUI::_selectedHeroChanged()
{
    m_selectedChanged.notify(m_nHeroID);
    onSoulEffectLayerClicked(-1);
}

void HeroSoulUI::setHeroID(int heroId)
{
    // Choosing the same hero again does nothing, so a caller that needs a redraw must reset
    // m_nHeroID first, as onHeroDataChanged does.
    if (heroId == m_nHeroID)
        return;
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // An unknown hero or one the player does not own becomes id 0: the cells are told, the slot
    // panel is hidden and the prompt takes its place.
    if (!hero || !hero->isOwned) {
        m_nHeroID = 0;
        _selectedHeroChanged();
        safeVisible(m_pTextmosaic, true);
        safeVisible(m_pPanel_All_yingchang, false);
        return;
    }
    safeVisible(m_pPanel_All_yingchang, true);
    safeVisible(m_pTextmosaic, false);
    const SoulConfig& souls = *SoulConfig::singleton();
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t i = 0; i < m_slots.size() && i < hero->soulSlots.size(); ++i) {
        SoulUIInfo& slot = m_slots[i];
        const ClientSoulSlot& entry = hero->soulSlots[i];
        // Exactly one of the three layers shows: locked when the slot is closed, otherwise the
        // soul or the add layer depending on whether soulID is 0.
        safeVisible(slot.effectLayer, entry.isOpen && entry.soulID != 0);
        safeVisible(slot.addLayer, entry.isOpen && entry.soulID == 0);
        safeVisible(slot.lockLayer, !entry.isOpen);
        if (const SoulCfgInfo* const row = souls.getSoulConfigInfo(entry.soulID))
            setImageTexture(slot.soulImage, row->Icon);
        setText(slot.levelText, slot.levelTid, entry.level);
        // These copies serve later taps: showSlotSoul and the embed confirmation read the soul and
        // level from here, not from the hero data.
        slot.soulID = entry.soulID;
        slot.slotLevel = entry.level;
        // At the highest level the mark replaces the level number.
        const bool atMax = souls.isMaxLv(entry.soulID, entry.level);
        safeVisible(slot.maxMark, atMax);
        safeVisible(slot.levelText, !atMax);
    }
    // Must come before _selectedHeroChanged, which sends this id to the cells and leads to
    // _setButtonStatue, where the hero is looked up by it.
    m_nHeroID = heroId;
    _selectedHeroChanged();
    showChosenHero();
}

void HeroSoulUI::showChosenHero()
{
    // A hero chosen before the screen opened, or by the guide, may stand in a row below the one in view.
    const auto chosen = std::find(m_vecHeroIDs.begin(), m_vecHeroIDs.end(), m_nHeroID);
    if (m_nHeroID != 0 && chosen != m_vecHeroIDs.end())
        showTileRow(m_heroTable, static_cast<size_t>(chosen - m_vecHeroIDs.begin()), m_nCellsPerRow);
}

// Chooses a slot and shows its soul when embedding. An index of -1 clears the choice; hero
// changes, strengthening items and taps on empty slots use it as their reset.
void HeroSoulUI::onSoulEffectLayerClicked(int slot)
{
    // Strengthening works on every soul of the hero, so no slot can be chosen for it: a slot that is not marked
    // must not be the one that a later embed goes to.
    m_nSlotIndex = m_nOperation == kStrengthen ? -1 : slot;
    markSlot(m_nSlotIndex);
    if (slot < 0) {
        safeVisible(m_pPanel_longhun_yingchang, false);
        // With no slot chosen, the item's note takes the place of the soul's attributes, provided
        // there is an item to describe.
        safeVisible(m_pTextProbability, ownsSelectedItem());
        _setButtonStatue();
        return;
    }
    if (m_nOperation == kStrengthen || slot >= kSlotCount)
        return;
    // Needs m_nSlotIndex to be set already, as an embed is allowed by that index.
    _setButtonStatue();
    safeVisible(m_pPanel_longhun_yingchang, true);
    safeVisible(m_pTextProbability, false);
    // showSlotSoul turns on just the lines the soul has. Without hiding both first, a soul with
    // one attribute would keep the second line of the soul shown before it.
    safeVisible(m_pTextAttributes_1, false);
    safeVisible(m_pTextAttributes_2, false);
    showSlotSoul(m_slots[static_cast<size_t>(slot)]);
}

void HeroSoulUI::showSlotSoul(const SoulUIInfo& slot)
{
    const SoulConfig& souls = *SoulConfig::singleton();
    const SoulCfgInfo* const row = souls.getSoulConfigInfo(slot.soulID);
    if (!row)
        return;
    setImageTexture(m_pImgSoul_props, row->Icon);
    setText(m_pTextAttributesName, m_attributesNameTid, tableText(row->NameId), slot.slotLevel);
    // Attribute values depend on the level, while the icon and name set above do not, so those
    // still appear when the level has no row.
    const SoulLvInfo* const levelRow = souls.getSoulLvInfo(slot.soulID, slot.slotLevel);
    if (!levelRow)
        return;
    for (size_t i = 0; i < row->TextId.size(); ++i) {
        // TextId[0] pairs with Value[0] on the first line, and TextId[1] with Value[1] on the
        // second.
        engine::Text* const line = i == 0 ? m_pTextAttributes_1 : m_pTextAttributes_2;
        safeVisible(line, true);
        if (i < levelRow->Value.size())
            setText(line, i == 0 ? m_attribute1Tid : m_attribute2Tid, tableText(row->TextId[i]),
                    SSString(levelRow->Value[i]));
    }
}

void HeroSoulUI::onSoulAddLayerClicked(int slot)
{
    if (m_nOperation == kStrengthen)
        return;
    // The reset must come first because it sets m_nSlotIndex to -1. Tapping empty slot 2 goes from
    // -1, with the button off, to 2, and the last call then turns the button on if an embed item
    // is held.
    onSoulEffectLayerClicked(-1);
    m_nSlotIndex = slot;
    markSlot(slot);
    _setButtonStatue();
}

void HeroSoulUI::markSlot(int slot)
{
    m_slotMarks.light(slot >= 0 && slot < kSlotCount ? static_cast<size_t>(slot) : TabBar<SlotMark>::npos);
}

void HeroSoulUI::onSoulLockLayerClicked(int slot)
{
    // Lock rows are keyed from 1, so slot index 0 asks for row 1.
    const SoulLockInfo* const lock = SoulConfig::singleton()->getSoulLockInfo(slot + 1);
    tell(lock ? lock->LockText : std::string());
}

// Owning here means that the item and its row can be found. The count is not looked at;
// onSureButtonClicked checks it when strengthening from the list.
bool HeroSoulUI::ownsSelectedItem() const
{
    return itemRow(m_nItemID) != nullptr;
}

void HeroSoulUI::_setSelectedItem(int itemId)
{
    if (itemId == m_nItemID)
        return;
    // Stored before the row is tested, so that ownsSelectedItem and _setButtonStatue already judge
    // the new item, even when it turns out to have no row.
    m_nItemID = itemId;
    const ItemCfgInfo* const row = itemRow(itemId);
    // Without a row the prompt to select an item replaces the item panel, and the button goes off.
    // m_nOperation keeps its former value.
    if (!row) {
        safeVisible(m_pPanel_qianghua_yingchang, false);
        safeVisible(m_pTextSelect, true);
        safeVisible(m_pTextProbability, true);
        _setButtonStatue();
        return;
    }
    safeVisible(m_pPanel_qianghua_yingchang, true);
    safeVisible(m_pTextSelect, false);
    // The note gives way to the attributes of the soul in the chosen slot, as it does in
    // onSoulEffectLayerClicked.
    const bool slotHoldsSoul =
        m_nSlotIndex >= 0 && m_nSlotIndex < kSlotCount && m_slots[static_cast<size_t>(m_nSlotIndex)].soulID >= 1;
    safeVisible(m_pTextProbability, !slotHoldsSoul);
    // Every subtype other than Embed counts as strengthening. The button state and the caption
    // below depend on this value, so it is set ahead of them.
    m_nOperation = row->SubType == static_cast<int>(SoulItemType::Embed) ? kEmbed : kStrengthen;
    if (m_nListMode == kListAll)
        markItemCells();

    if (m_pPanelIcon) {
        // The icon cell is made once and found again by its tag; later choices just change its
        // item and count.
        auto* icon = dynamic_cast<ItemCellUI*>(m_pPanelIcon->getChildByTag(kItemIconTag));
        if (!icon) {
            icon = ItemCellUI::createItemCell();
            icon->setSelected(false);
            addFitted(m_pPanelIcon, icon);
            icon->setTag(kItemIconTag);
        }
        icon->setItemID(itemId);
        icon->setItemCount(ItemManager::singleton()->getItemCount(itemId));
        if (m_nListMode == kOneItem)
            icon->hideItemCount();
    }
    TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_iconNameTid.AsStdString(), row->NameID,
                                                                   m_pTextIconName);
    setWrappedText(m_pTextIconDetail, m_iconDetailTid, SSString(row->getDepictText()));
    _setButtonStatue();
    setText(m_pTextProbability, m_probabilityTid, tableText(noteOf(row->SubType)));
    setText(m_pTextBtnDetermine, m_btnDetermineTid,
            tableText(m_nOperation == kStrengthen ? m_strBtnStrengthenTid : m_strBtnEmbedTid));
    // Strengthening takes no slot, so one chosen for an embed is dropped. If slot 2 was chosen,
    // the index becomes -1, and going back to an embed item leaves the button off until a slot is
    // tapped again.
    if (m_nOperation == kStrengthen)
        onSoulEffectLayerClicked(-1);
}

void HeroSoulUI::_setButtonStatue()
{
    bool enabled = false;
    // With no item the caption returns to the embed text and the button stays off.
    if (!ownsSelectedItem()) {
        setText(m_pTextBtnDetermine, m_btnDetermineTid, tableText(m_strBtnEmbedTid));
    } else if (m_nOperation == kEmbed) {
        // Having a slot is enough, whether it is empty or filled: slot 0 enables the button, -1
        // does not.
        enabled = m_nSlotIndex >= 0;
    } else {
        const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
        // Strengthening acts on souls already set, so the hero needs at least one.
        enabled = hero && m_nHeroID > 0 && hero->embeddedSoulCount >= 1;
    }
    SetButtonGray(m_pBtnDetermine, !enabled);
    safeEnableButton(m_pBtnDetermine, enabled);
}

bool HeroSoulUI::_isHeroHaveSoul(int itemId) const
{
    const ItemCfgInfo* const row = itemRow(itemId);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    if (!row || !hero)
        return false;
    // The item's Value is the id of the soul it sets. With Value 7 and slots holding 0, 7, 0, 0
    // and 0, the answer is true.
    return std::any_of(hero->soulSlots.begin(), hero->soulSlots.end(),
                       [&](const ClientSoulSlot& slot) { return slot.soulID == row->Value; });
}

void HeroSoulUI::onSureButtonClicked()
{
    if (m_nOperation == kEmbed) {
        // The used flag blocks a second use in one-item mode alone; the list mode allows repeated
        // use.
        if (m_bItemUsed && m_nListMode == kOneItem)
            return tell("soul_inlay_note_text_4");
        // A soul may sit in a hero just once, so this refuses the item even if the chosen slot is
        // the one that holds that soul.
        if (_isHeroHaveSoul(m_nItemID))
            return tell("soul_inlay_note_text_3");
        if (m_nSlotIndex < 0 || m_nSlotIndex >= kSlotCount)
            return;
        const SoulUIInfo& slot = m_slots[static_cast<size_t>(m_nSlotIndex)];
        // Opening the confirmation does not mark the item as used; that is left to onSent. The
        // slot's present soul and level go along, with soul 0 for an empty slot.
        SetHeroSoulCheckUI::showUI(false, {.soulId = slot.soulID,
                                           .slotLevel = slot.slotLevel,
                                           .slotIndex = m_nSlotIndex,
                                           .itemId = m_nItemID,
                                           .heroId = m_nHeroID,
                                           .onSent = guarded([this] { setItemUsed(true); })});
        return;
    }
    if (!ownsSelectedItem())
        return;
    if (m_bItemUsed && m_nListMode == kOneItem)
        return tell("soul_inlay_note_text_5");
    // The count matters in list mode, where a chosen item may have run out; one-item mode goes
    // ahead without this check.
    if (m_nListMode == kOneItem || ItemManager::singleton()->getItemCount(m_nItemID) > 0)
        UpgreadSoulCheckUI::showUI(
            false, {.heroId = m_nHeroID, .itemId = m_nItemID, .listMode = m_nListMode, .onSent = guarded([this] {
                                                                                           setItemUsed(true);
                                                                                       })});
    else
        tell("build_ui_soul_evo_bag1");
}

void HeroSoulUI::onDetailButtonClicked()
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    if (hero && hero->isOwned)
        HandbookHeroInfo::showUI(false, {.heroId = m_nHeroID, .tab = HandbookHeroInfo::Souls});
}

engine::ImageView* HeroSoulUI::effectAnchor(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_slots[static_cast<size_t>(slot)].soulImage : nullptr;
}

void HeroSoulUI::playResultEffect(int slot, int effectId, int sound)
{
    engine::ImageView* const image = effectAnchor(slot);
    if (!image)
        return;
    // Copied so that the effect's callback captures a plain bool and no pointer to the dialog,
    // which may be gone by the time the effect ends.
    const bool closeAfter = m_nListMode == kOneItem;
    IEffect* const effect = IEffect::createFromID(effectId, image, "autoplay", [closeAfter](IEffect*) {
        if (closeAfter)
            HeroSoulUI::closeUI();
    });
    if (!effect)
        return;
    // The effect's middle on the image's, whatever size the effect takes.
    const engine::Size size = image->getContentSize();
    // The anchor has to count for the centring to work: on an 80 by 60 image the effect's middle
    // lands at (40, 30).
    effect->setIgnoreAnchorPointForPosition(false);
    effect->setAnchorPoint({0.5f, 0.5f});
    effect->setPosition(size.width / 2, size.height / 2);
    // A sound of 0 means silence, which is what strengthening passes.
    if (sound > 0)
        AudioManager::singleton()->PlayEffect(static_cast<uint16_t>(sound), false);
}

void HeroSoulUI::onCmsgHeroSoulEmbedResult(const CMSG_HERO_SOUL_EMBED_RESULT& message)
{
    // Frames that are too short, failures and results for a hero no longer shown are dropped
    // without touching the used flag.
    if (message.frameLength() < 10 || !message.succeeded || message.heroId != m_nHeroID)
        return;
    playResultEffect(message.slotIndex, kEmbedEffect, kEmbedSound);
    m_bItemUsed = true;
}

void HeroSoulUI::onCmsgHeroSoulStrengthenResult(const CMSG_HERO_SOUL_STRENGTHEN_RESULT& message)
{
    if (message.heroId != m_nHeroID)
        return;
    // Each result names its own slot and outcome, so one message can play success on some slots
    // and failure on others.
    for (const CMSG_HERO_SOUL_STRENGTHEN_RESULT::Result& result : message.results)
        playResultEffect(result.slotIndex, result.success != 0 ? kStrengthenedEffect : kNotStrengthenedEffect, 0);
    // Set whatever the outcomes were: a failed strengthening counts as a use too.
    m_bItemUsed = true;
}

void HeroSoulUI::onItemChanged()
{
    // One-item mode keeps showing the item it was given and has no list to refresh.
    if (m_nListMode != kListAll)
        return;
    m_vecItemIDs = ItemManager::singleton()->getItemByType(ItemType::Soul);
    sortSoulItems(m_vecItemIDs);
    if (m_pListViewIcon) {
        const int wanted = static_cast<int>(m_vecItemIDs.size());
        // Existing cells are reused: surplus ones go from the end, the rest are rewritten in place
        // and missing ones are appended. Going from 5 items to 4 removes one cell and gives the
        // other four their new ids.
        while (m_pListViewIcon->getItemCount() > wanted)
            m_pListViewIcon->removeLastItem();
        for (int i = 0; i < wanted; ++i) {
            const int itemId = m_vecItemIDs[static_cast<size_t>(i)];
            if (auto* const cell = m_pListViewIcon->getItem<ItemCellUI>(i)) {
                cell->setItemID(itemId);
                cell->setItemCount(ItemManager::singleton()->getItemCount(itemId));
                // A reused cell may now stand for another item, so its mark is worked out again.
                cell->setSelected(itemId == m_nItemID);
            } else {
                m_pListViewIcon->pushBackItem(makeItemCell(itemId));
            }
        }
    }
    // An earlier call with no items may have hidden these, so they are shown before the cases
    // below.
    safeVisible(m_pPanelIcon, true);
    safeVisible(m_pTextIconName, true);
    safeVisible(m_pTextIconDetail, true);
    if (m_vecItemIDs.empty()) {
        safeVisible(m_pPanelIcon, false);
        safeVisible(m_pTextIconName, false);
        safeVisible(m_pTextIconDetail, false);
        SetButtonGray(m_pBtnDetermine, true);
        safeEnableButton(m_pBtnDetermine, false);
    } else if (std::find(m_vecItemIDs.begin(), m_vecItemIDs.end(), m_nItemID) == m_vecItemIDs.end()) {
        m_nItemID = 0;
        // The chosen item is no longer held, so the first in sort order replaces it. That can
        // change the operation as well, for instance from strengthening to embedding once the last
        // strengthening item is gone.
        _setSelectedItem(m_vecItemIDs.front());
    } else if (m_pPanelIcon) {
        // The same item is still held, so just its count needs refreshing; _setSelectedItem would
        // return early for an unchanged id.
        if (auto* const icon = dynamic_cast<ItemCellUI*>(m_pPanelIcon->getChildByTag(kItemIconTag))) {
            icon->setItemID(m_nItemID);
            icon->setItemCount(ItemManager::singleton()->getItemCount(m_nItemID));
        }
    }
}

void HeroSoulUI::onHeroDataChanged(const std::vector<int>& heroIds)
{
    if (std::find(heroIds.begin(), heroIds.end(), m_nHeroID) == heroIds.end())
        return;
    const int heroId = m_nHeroID;
    // Clearing the id gets past the early return in setHeroID and forces a full redraw. The slot
    // choice is cleared along the way.
    m_nHeroID = 0;
    setHeroID(heroId);
}

// Finds a widget inside a list cell from a path of three parts: "item_id/25/name" looks for item
// 25, "item_type/2/name" for the first item whose SubType is 2. Names without such a prefix go to
// the base class.
bool HeroSoulUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    std::vector<std::string> parts;
    SSString::splitTo(name, parts, '/');
    if (parts.size() < 2 || (parts[0] != "item_id" && parts[0] != "item_type"))
        return IUniqueDialog::getWidgetAsync(name, callback);
    if (parts.size() < 3 || !m_pListViewIcon)
        return false;
    const int wanted = SSString::toInteger(parts[1].c_str());
    for (int i = 0; i < m_pListViewIcon->getItemCount(); ++i) {
        auto* const cell = m_pListViewIcon->getItem<ItemCellUI>(i);
        if (!cell)
            continue;
        const ItemCfgInfo* const row = itemRow(cell->getItemID());
        const bool matches = parts[0] == "item_id" ? cell->getItemID() == wanted : row && row->SubType == wanted;
        if (!matches)
            continue;
        // The first matching cell decides: if it lacks the widget, the search ends with false and
        // does not try later cells.
        engine::Widget* const widget = cell->findWidget(parts[2]);
        if (!widget)
            return false;
        // Called before the method returns. A null callback turns the call into a plain test of
        // whether the widget exists.
        if (callback)
            callback(widget);
        return true;
    }
    return false;
}

void HeroSoulUI::onClose()
{
    // These singletons hold callbacks into this dialog, so they must let go of it here or a later
    // event would reach a closed screen.
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
    ItemManager::singleton()->unBindCallback(this);
    MessageSubject::singleton()->unregisterListener(this);
    m_selectedChanged.clear();
}
