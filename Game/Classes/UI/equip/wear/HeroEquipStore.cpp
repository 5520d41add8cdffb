/*
 * Runs a dialog with two views over one set of four tabs: equipment pieces by slot type, and
 * materials by kind. m_equipView decides how a tab number is read, so it is set before a tab is
 * handled. Choosing a tab rebuilds the matching list, clears the selection and reloads the table.
 * A tap on an entry changes the grid's unfolded detail and the selection, then reloads, and the
 * detail is filled from that selection. m_equipPieces runs the equipment table, while this class
 * is itself the data source of the material table.
 */
#include "UI/equip/wear/HeroEquipStore.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/bag/ItemSelectedUI.h"
#include "UI/common/SavedText.h"
#include "UI/equip/materials/EquipMaterialCell.h"
#include "UI/equip/strengthen/HeroEquipStrong.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/equip/wear/HeroEquipClickDeatailInfo.h"
#include "UI/equip/wear/HeroEquipWearCell.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/item/ItemConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"

#include <algorithm>
#include <tuple>

namespace {

using Kind = HeroEquipStore::Equip_Material_Type;

// Indexed like m_tabCaptions, in the order of the kinds' numbers less one, so index 0 is the
// caption of Kind::All.
constexpr const char* kKindCaptions[] = {
    "herouinew_equiphouse_title_3_all",
    "herouinew_equiphouse_title_3_material",
    "herouinew_equiphouse_title_3_reel",
    "herouinew_equiphouse_title_3_reelpiece",
};

/// The kind that lists an item of the store's three types, or none.
std::optional<Kind> kindOf(ItemType type)
{
    switch (type) {
    case ItemType::EquipMaterial:
        return Kind::Material;
    case ItemType::EquipScroll:
        return Kind::Scroll;
    case ItemType::EquipScrollPiece:
        return Kind::ScrollPiece;
    default:
        return std::nullopt;
    }
}

/// An empty selection: the look of no piece.
EquipData noPiece()
{
    EquipData piece;
    piece.level = 1;
    return piece;
}

} // namespace

// Drops ids that have no config row or a type without a kind. That filter is what lets rank
// dereference the row without a check. The id comes last in the key, so different items never tie:
// with equal tidying order and quality, id 5 stands before id 9.
std::vector<int> storeMaterialOrder(const std::vector<int>& itemIds)
{
    const ItemConfig& items = *ItemConfig::singleton();
    std::vector<int> ordered;
    for (const int id : itemIds) {
        const ItemCfgInfo* const row = items.getItemInofByID(id);
        if (row && kindOf(row->Type))
            ordered.push_back(id);
    }
    const auto rank = [&](int id) {
        const ItemCfgInfo& row = *items.getItemInofByID(id);
        return std::tuple(row.TidyOrder, row.Quality, id);
    };
    std::stable_sort(ordered.begin(), ordered.end(), [&](int a, int b) { return rank(a) < rank(b); });
    return ordered;
}

HeroEquipStore::HeroEquipStore()
{
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const std::vector<int>& heroIds) { onHeroDataChanged(heroIds); });
}

HeroEquipStore::~HeroEquipStore()
{
    // The callback holds `this`, so it must be withdrawn before the dialog is gone. The detail
    // view is counted separately and may still hang in a table cell, hence its removal here.
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
    if (m_itemView)
        m_itemView->removeFromParent();
}

void HeroEquipStore::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.get<engine::Text>("m_pTextinfo"));
    const char* const captions[] = {"m_pTextArms", "m_pTextArmor", "m_pTextShoes", "m_pTextAccessories"};
    // The text ids are kept because the material view writes its own captions over these tabs;
    // onClickEquip puts the saved ones back.
    for (size_t i = 0; i < m_tabCaptions.size(); ++i)
        m_tabCaptionIds[i] = findSavedText(find, m_tabCaptions[i], captions[i]);
    // The numbers serve both views: onTab casts them to EquipType or to the material kind, so they
    // must stay in step with both enums.
    static constexpr Tab kTabs[] = {
        {"m_pPanel_Btn1", "m_pImage_Btn1", 1},
        {"m_pPanel_Btn2", "m_pImage_Btn1_0", 2},
        {"m_pPanel_Btn3", "m_pImage_Btn1_0_0", 3},
        {"m_pPanel_Btn4", "m_pImage_Btn1_0_1", 4},
    };
    static_assert(std::size(kTabs) == kEquipSlotCount);
    m_tabs.bind(find, onClick, kTabs, [this](const Tab& tab) { onTab(tab.number); });
    find(m_pPanel, "m_pPanel");
    find(m_pPanel_2, "m_pPanel_2");
    find(m_pPanel_Btn4, "m_pPanel_Btn4");
    find(m_pBtnEquipment, "m_pBtnEquipment");
    find(m_pBtnMaterial, "m_pBtnMaterial");
    for (engine::Button* view : {m_pBtnEquipment, m_pBtnMaterial}) {
        if (view) {
            fillText(view);
            view->setPressedActionEnabled(false);
        }
    }
    // A tab's dull face is its chosen look.
    static constexpr ViewTab kViews[] = {
        {"m_pBtnEquipment", nullptr, &HeroEquipStore::onClickEquip},
        {"m_pBtnMaterial", nullptr, &HeroEquipStore::onClickMaterial},
    };
    // The order of kViews matters: onClickEquip lights index 0 and onClickMaterial index 1.
    m_viewTabs.bind(
        find, onClick, kViews, [this](const ViewTab& tab) { (this->*tab.show)(); }, TabBar<ViewTab>::Look::DullButton);
}

void HeroEquipStore::initControls()
{
    // m_equipView starts out true, so this first call only fills the lists and leaves the material
    // table, which is created below, alone.
    updateMaterialData();
    m_equipPieces.create(m_pPanel, {.catalogue = false,
                                    .store = true,
                                    .onTap = guarded([this](int row, int column) { onEquipCellClicked(row, column); }),
                                    .dressDetail = [this](HeroEquipClickDeatailInfo& detail) { dressDetail(detail); }});
    m_materialTable = createGridTable(m_pPanel_2, this);
    // A row is made here only to be measured. Its size serves every material row too, and stands
    // in for the detail's size when the item view could not be made.
    m_rowSize = HeroEquipWearCell::createCell()->getContentSize();
    m_itemView = ItemSelectedUI::createSelectedUI();
    m_materialDetailSize = m_itemView ? m_itemView->getContentSize() : m_rowSize;
}

void HeroEquipStore::updateData(int)
{
    onClickEquip();
}

void HeroEquipStore::onHeroDataChanged(const std::vector<int>&)
{
    // The material view is left as it is. Switching back goes through onClickEquip, which reads
    // the pieces anew, so no change is lost. In the equipment view the selection and an open
    // detail are dropped.
    if (m_equipView)
        onClickEquip();
}

// Sorts the held items once and deals them out by kind, so each kind's list keeps the store's
// order. The full list is then stored under Kind::All, which kindOf never returns.
void HeroEquipStore::updateMaterialData()
{
    m_materialsByKind.clear();
    m_allMaterials.clear();
    std::vector<int> held;
    for (const auto& [id, item] : ItemManager::singleton()->getHaveCountItem())
        held.push_back(id);
    const ItemManager& items = *ItemManager::singleton();
    for (const int id : storeMaterialOrder(held)) {
        const ClientItem* const item = items.getItemByID(id);
        if (!item || !item->info)
            continue;
        m_allMaterials.push_back(id);
        // The optional is dereferenced unchecked: storeMaterialOrder has kept only ids whose
        // config type has a kind, and this relies on item->info giving the same type.
        m_materialsByKind[*kindOf(item->info->Type)].push_back(id);
    }
    m_materialsByKind[Kind::All] = m_allMaterials;
    // In the equipment view only the lists by kind are renewed; onClickMaterial picks them up when
    // the player switches.
    if (!m_equipView)
        changeMaterialType(m_kind);
}

void HeroEquipStore::showTypeHighlight(int number)
{
    m_tabs.light(m_tabs.find([number](const Tab& tab) { return tab.number == number; }));
}

void HeroEquipStore::onClickEquip()
{
    m_equipView = true;
    // The grid's row count is not reset here, so the material table may still ask for rows;
    // materialCell checks for the empty list before filling one.
    m_materials.clear();
    for (size_t i = 0; i < m_tabCaptions.size(); ++i)
        setText(m_tabCaptions[i], m_tabCaptionIds[i]);
    safeVisible(m_pPanel, true);
    safeVisible(m_pPanel_2, false);
    safeVisible(m_pPanel_Btn4, true);
    m_viewTabs.light(0);
    showTypeHighlight(static_cast<int>(m_type));
    initVecList();
    if (engine::TableView* const table = m_equipPieces.table())
        table->reloadData();
}

void HeroEquipStore::onClickMaterial()
{
    // Must come before the tab is handled: onTab(1) reads the flag, and with it still true would
    // choose the first slot type instead of Kind::All. Each switch to this view thus starts with
    // all kinds.
    m_equipView = false;
    onClickTypeWeapon();
    for (size_t i = 0; i < m_tabCaptions.size(); ++i)
        setText(m_tabCaptions[i], kKindCaptions[i]);
    safeVisible(m_pPanel, false);
    safeVisible(m_pPanel_2, true);
    // Three kinds besides "all" fit: the fourth tab has no place in this view.
    safeVisible(m_pPanel_Btn4, false);
    m_viewTabs.light(1);
}

void HeroEquipStore::onTab(int number)
{
    if (m_equipView)
        changeType(static_cast<EquipType>(number));
    else
        changeMaterialType(static_cast<Kind>(number));
}

void HeroEquipStore::changeType(EquipType type)
{
    m_type = type;
    showTypeHighlight(static_cast<int>(type));
    initVecList();
    if (engine::TableView* const table = m_equipPieces.table())
        table->reloadData();
}

// Takes the key ids from the bag's list and looks each piece up again by its key, skipping those
// not found. The selection is cleared along with the list, so that it can't name a piece of the
// former type.
void HeroEquipStore::initVecList()
{
    std::vector<EquipData> held;
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    for (const clientEquipData& entry : equipment.getEquipBagByType(m_type))
        if (const clientEquipData* const piece = equipment.getPlayerEquipInfoByKeyID(entry.keyID))
            held.push_back(piece->data);
    m_equipPieces.list(std::move(held), m_type);
    m_equipPieces.selected() = noPiece();
}

void HeroEquipStore::changeMaterialType(Kind kind)
{
    const Kind previous = m_kind;
    m_kind = kind;
    showTypeHighlight(static_cast<int>(kind));
    // A kind without a tab lights none and stops here: m_kind has changed by then, but the list,
    // the grid and the table have not.
    if (!m_tabs.selected())
        return;
    initMaterialVecList();
    if (!m_materialTable)
        return;
    // The same kind again keeps the rows in view; another kind starts at its top.
    if (kind == previous)
        m_materialTable->reloadDataInPlace();
    else
        m_materialTable->reloadData();
}

void HeroEquipStore::initMaterialVecList()
{
    // A kind with no held items has no entry in the map, except Kind::All, and shows an empty
    // list. The grid is reset to the new length, and item 0 stands for no selection.
    const auto found = m_materialsByKind.find(m_kind);
    m_materials = found == m_materialsByKind.end() ? std::vector<int>() : found->second;
    m_materialGrid.reset(m_materials.size());
    m_selectedItem = 0;
}

void HeroEquipStore::onEquipCellClicked(int row, int column)
{
    if (!m_equipPieces.table())
        return;
    const bool open = m_equipPieces.grid().tap(row, column);
    // The 1-based place in the list: at four to a row, row 1 and column 2 give 4 * 1 + 2 + 1 = 7,
    // which is held[6]. When the tap leaves the detail closed, the empty piece is put back. The
    // selection must be set before the reload, because dressDetail reads it.
    const int position = static_cast<int>(kEquipRowWidth) * row + column + 1;
    const std::vector<EquipData>& held = m_equipPieces.pieces();
    if (position <= std::ssize(held))
        m_equipPieces.selected() = open ? held[static_cast<size_t>(position - 1)] : noPiece();
    reloadKeepingDetail(m_equipPieces.table(), m_equipPieces.grid());
}

void HeroEquipStore::onMaterialCellClicked(int row, int column)
{
    if (!m_materialTable)
        return;
    const bool open = m_materialGrid.tap(row, column);
    // Counted as for the pieces, with 0 as the selection when the detail closes. materialCell
    // reads m_selectedItem, so it is set before the reload.
    const int position = static_cast<int>(kEquipRowWidth) * row + column + 1;
    if (position <= std::ssize(m_materials))
        m_selectedItem = open ? m_materials[static_cast<size_t>(position - 1)] : 0;
    reloadKeepingDetail(m_materialTable, m_materialGrid);
}

// Looks the piece up in the bag again at the moment of the tap, and does nothing if it is no
// longer there. The slot comes from the config table, or from the piece's own config when the
// table has no row for it.
void HeroEquipStore::wearSelected() const
{
    const clientEquipData* const piece =
        CEquipDataManager::singleton()->getEquipBagInfoByKeyID(m_equipPieces.selected().keyID);
    if (!piece)
        return;
    const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID);
    openComparison(heroesComparison(piece->data, row ? row->Position : piece->config.Position));
}

int HeroEquipStore::numberOfCellsInTableView(engine::TableView* table)
{
    // The equipment table is not served here, so any table but the material one gets no rows.
    return table == m_materialTable ? m_materialGrid.tableRows() : 0;
}

engine::Size HeroEquipStore::tableCellSizeForIndex(engine::TableView* table, int index)
{
    return table == m_materialTable && m_materialGrid.isDetail(index) ? m_materialDetailSize : m_rowSize;
}

engine::TableViewCell* HeroEquipStore::tableCellAtIndex(engine::TableView* table, int index)
{
    return materialCell(*table, index);
}

// The two actions find their piece differently. Wearing captures nothing: it asks for the open
// dialog when tapped and uses the selection of that moment. Strengthening carries the key id that
// was selected when the detail was dressed, with hero id 0.
void HeroEquipStore::dressDetail(HeroEquipClickDeatailInfo& detail) const
{
    const EquipData& selected = m_equipPieces.selected();
    detail.setShowWearButton("equiphandbook_equipcue_button_geton", selected.configID, [] {
        if (const HeroEquipStore* const open = _getDialog())
            open->wearSelected();
    });
    detail.setShowStrong("herouinew_equiplabel_button_strong", selected.configID,
                         [keyId = selected.keyID] { HeroEquipStrong::showUI(false, {.keyId = keyId, .heroId = 0}); });
}

engine::TableViewCell* HeroEquipStore::materialCell(engine::TableView& table, int index)
{
    engine::TableViewCell* const cell = table.dequeueOrCreateCell();
    CUIScrollViewTouchWrapper* const wrapper = gridCellWrapper(*cell, table);
    if (m_materialGrid.isDetail(index)) {
        // A reused cell may still hold a grid row or the detail. The single item view survives
        // this emptying because m_itemView holds its own reference, and is then placed again.
        wrapper->removeAllChildren();
        // Tries again when the view could not be made earlier; if that fails too, the cell stays
        // blank.
        if (!m_itemView)
            m_itemView = ItemSelectedUI::createSelectedUI();
        if (!m_itemView)
            return cell;
        const engine::Ref<ItemSelectedUI> view = m_itemView;
        view->setItemID(m_selectedItem);
        placeGridDetail(*wrapper, view, table.getContentSize().width);
        return cell;
    }
    if (!m_materials.empty())
        gridRowOf<EquipMaterialCell>(*wrapper, guarded([this](int row, int column) {
            // The unfolded detail takes a table index of its own, so gridRowAt turns the table's
            // index into the row of the item list. The handler gets the list's row and column, not
            // the table's index.
            onMaterialCellClicked(row, column);
        }))->initData(m_materials, static_cast<unsigned>(m_materialGrid.gridRowAt(index)));
    return cell;
}
