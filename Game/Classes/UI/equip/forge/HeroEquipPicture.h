#pragma once

#include "UI/equip/wear/EquipPieceTable.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <array>
#include <vector>

namespace engine {
class Button;
}

/// The catalogue: every piece of the highest quality that the table has for one slot type, owned or not, four to a
/// row. A tapped piece unfolds its detail under its row, from which it is forged or compared.
class HeroEquipPicture : public IUniqueDialog<HeroEquipPicture> {
public:
    static constexpr int kListedQuality = 4;

    struct ShowData {
        EquipType type = EquipType::Weapon;
    };

    HeroEquipPicture() = default;

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_warehouse_preview.csb"; }
    /// Only the first show chooses the type; a show without data starts with weapons.
    void handleCustomData(const ShowData& data) { m_type = static_cast<int>(data.type); }
    /// Every show lists the current type again.
    void initData();
    void initData(const ShowData&) { initData(); }

    void onClickTypeWeapon() { selectType(1); }
    void onClickTypeBarde() { selectType(2); }
    void onClickTypeShoes() { selectType(3); }
    void onClickProtectBelt() { selectType(4); }
    void onEquipCellClicked(int row, int column);

    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    int getType() const { return m_type; }
    const std::vector<EquipData>& getList() const { return m_pieces.pieces(); }
    const EquipDetailGrid& getGrid() const { return m_pieces.grid(); }
    const EquipData& getSelectedRecord() const { return m_pieces.selected(); }
    engine::TableView* getTable() const { return m_pieces.table(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// A slot type's tab.
    struct Tab {
        const char* button;
        const char* highlight;
        int type;
    };

    void selectType(int type);
    void initVecList();
    void compareSelected() const;

    int m_type = 1;
    EquipPieceTable m_pieces;

    TabBar<Tab> m_tabs;
    engine::Node* m_pPanelList = nullptr;
};
