#pragma once

#include "Engine/core/Object.h"
#include "UI/equip/wear/EquipGrid.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <functional>
#include <vector>

class HeroEquipClickDeatailInfo;

/// The table of a grid of equipment pieces, four to a row, whose tapped piece unfolds its detail below its row, as the
/// catalogue, a hero's slot and the forge's store show it. Its owner lists the pieces, chooses the selected one on a
/// tap, and dresses the unfolded detail with its own buttons; the table's rows, their sizes and their cells are the
/// same for both.
class EquipPieceTable final : public engine::TableViewDataSource {
public:
    struct Setup {
        /// The catalogue's rows show the pieces of the table, not the player's.
        bool catalogue = false;
        /// The forge's store's rows show the pieces' levels.
        bool store = false;
        /// A tap on a piece of grid row `row` at a 0-based column.
        GridTap onTap;
        /// Adds the owner's buttons to the detail of the selected piece, for a piece that the tables know.
        std::function<void(HeroEquipClickDeatailInfo& detail)> dressDetail;
    };

    EquipPieceTable() = default;
    EquipPieceTable(const EquipPieceTable&) = delete;
    EquipPieceTable& operator=(const EquipPieceTable&) = delete;
    ~EquipPieceTable() override;

    /// Makes the table filling `panel`, whose width also centres the detail, and the one detail it unfolds.
    void create(engine::Node* panel, Setup setup);
    /// Lists `pieces` of slot `type`, folded; the owner chooses the selected piece and reloads the table.
    void list(std::vector<EquipData> pieces, EquipType type);

    const std::vector<EquipData>& pieces() const { return m_pieces; }
    EquipDetailGrid& grid() { return m_grid; }
    const EquipDetailGrid& grid() const { return m_grid; }
    /// The piece whose detail unfolds.
    EquipData& selected() { return m_selected; }
    const EquipData& selected() const { return m_selected; }
    EquipType type() const { return m_type; }
    engine::TableView* table() const { return m_table; }
    HeroEquipClickDeatailInfo* detail() const { return m_detail.get(); }

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    /// Tag of the detail in its row's wrapper.
    static constexpr int kDetailTag = 11;

private:
    Setup m_setup;
    engine::Node* m_panel = nullptr;
    std::vector<EquipData> m_pieces;
    EquipType m_type = EquipType::Weapon;
    EquipDetailGrid m_grid;
    EquipData m_selected;
    engine::WeakRef<engine::TableView> m_table;
    engine::Size m_rowSize;
    /// The detail's last size, kept while there is no detail to measure.
    engine::Size m_detailSize;
    engine::Ref<HeroEquipClickDeatailInfo> m_detail;
};
