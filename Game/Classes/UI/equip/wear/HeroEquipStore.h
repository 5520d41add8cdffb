#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/equip/wear/EquipPieceTable.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <array>
#include <map>
#include <vector>

namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine
class HeroEquipClickDeatailInfo;
class ItemSelectedUI;

/// The warehouse: the pieces of one slot type that no hero wears, or the materials, scrolls and scroll pieces, four
/// to a row. A tapped entry unfolds its detail under its row: a piece is worn or strengthened from there, an item
/// used.
class HeroEquipStore : public IUniqueDialog<HeroEquipStore>, public engine::TableViewDataSource {
public:
    enum class Equip_Material_Type { All = 1, Material = 2, Scroll = 3, ScrollPiece = 4 };

    HeroEquipStore();
    ~HeroEquipStore() override;

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_warehouse.csb"; }
    /// Every show goes back to the pieces of the current type.
    void initData() { onClickEquip(); }

    /// Redraws the store after a piece changed; the key id is not read.
    void updateData(int keyId = 0);
    /// Builds the material lists again, after materials were composed.
    void updateMaterialData();
    void onHeroDataChanged(const std::vector<int>& heroIds);

    void onClickEquip();
    void onClickMaterial();
    void onClickTypeWeapon() { onTab(1); }
    void onClickTypeBarde() { onTab(2); }
    void onClickTypeShoes() { onTab(3); }
    void onClickProtectBelt() { onTab(4); }
    void changeType(EquipType type);
    void changeMaterialType(Equip_Material_Type kind);

    void onEquipCellClicked(int row, int column);
    void onMaterialCellClicked(int row, int column);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    bool isEquipView() const { return m_equipView; }
    EquipType getType() const { return m_type; }
    Equip_Material_Type getMaterialType() const { return m_kind; }
    const std::vector<EquipData>& getPieces() const { return m_equipPieces.pieces(); }
    const std::vector<int>& getMaterials() const { return m_materials; }
    const EquipDetailGrid& getEquipGrid() const { return m_equipPieces.grid(); }
    const EquipDetailGrid& getMaterialGrid() const { return m_materialGrid; }
    const EquipData& getSelectedPiece() const { return m_equipPieces.selected(); }
    int getSelectedItem() const { return m_selectedItem; }
    engine::TableView* getEquipTable() const { return m_equipPieces.table(); }
    engine::TableView* getMaterialTable() const { return m_materialTable; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// One of the four tabs: a slot type in the equipment view, a kind of material in the other.
    struct Tab {
        const char* button;
        const char* highlight;
        int number;
    };

    void onTab(int number);
    /// Lights the tab of a slot type or material kind, counted from 1; none for another number.
    void showTypeHighlight(int number);
    void initVecList();
    void initMaterialVecList();
    void wearSelected() const;
    /// Gives the unfolded detail of a piece its wear and strengthen buttons.
    void dressDetail(HeroEquipClickDeatailInfo& detail) const;
    engine::TableViewCell* materialCell(engine::TableView& table, int index);

    bool m_equipView = true;
    EquipType m_type = EquipType::Weapon;
    Equip_Material_Type m_kind = Equip_Material_Type::All;

    EquipPieceTable m_equipPieces;

    std::map<Equip_Material_Type, std::vector<int>> m_materialsByKind;
    std::vector<int> m_allMaterials;
    std::vector<int> m_materials;
    EquipDetailGrid m_materialGrid;
    int m_selectedItem = 0;

    engine::WeakRef<engine::TableView> m_materialTable;
    engine::Size m_rowSize;
    engine::Size m_materialDetailSize;
    engine::Ref<ItemSelectedUI> m_itemView;

    std::array<engine::Text*, kEquipSlotCount> m_tabCaptions{};
    std::array<SSString, kEquipSlotCount> m_tabCaptionIds;
    TabBar<Tab> m_tabs;
    /// Equipment or materials, above the kinds' tabs.
    struct ViewTab {
        const char* button;
        const char* highlight;
        void (HeroEquipStore::*show)();
    };
    TabBar<ViewTab> m_viewTabs;
    engine::Node* m_pPanel = nullptr;
    engine::Node* m_pPanel_2 = nullptr;
    engine::Node* m_pPanel_Btn4 = nullptr;
    engine::Button* m_pBtnEquipment = nullptr;
    engine::Button* m_pBtnMaterial = nullptr;
};

/// The materials, scrolls and scroll pieces that the player holds, in the store's order: by tidying order, then
/// quality, then id.
std::vector<int> storeMaterialOrder(const std::vector<int>& itemIds);
