#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/DelayCaller.h"
#include "base/SSString.h"
#include "data/equip/EquipCompareData.h"

#include <array>

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// Sets a hero's worn piece beside the pieces that could take its place, or a piece beside the heroes that could wear
/// it, and wears or takes off either. An open one keeps its record, so close it before opening it with another.
class EquipCompare : public IUniqueDialog<EquipCompare>, public engine::TableViewDataSource {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_compared.csb";
    /// A wear or take-off settles this long after the last piece that changed.
    static constexpr int kCloseDelayMs = 800;

    using ShowData = Stu_Equip_Compare_Data;

    EquipCompare();
    ~EquipCompare() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void handleCustomData(const ShowData& data);
    /// A later show only reloads the candidates.
    void initData(const ShowData& data);

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void onEquipCellClicked(int row, int column);
    void onClickMakeEquip(int side);
    void onClickWearEquip(int side);
    void onClickEquipDown(int side);
    void onClickGoToEquipPicture();
    void revActionBack(int keyId);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    const ShowData& getRecord() const { return m_data; }
    int getSelected() const { return m_selected; }
    engine::TableView* getTable() const { return m_table; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// One of the two panels: the left shows the first piece, the right the second.
    struct Panel {
        engine::Node* holder = nullptr;
        engine::Text* name = nullptr;
        engine::Text* level = nullptr;
        engine::Text* levelAdd = nullptr;
        engine::Text* maxLevel = nullptr;
        engine::Text* maxLevelAdd = nullptr;
        engine::Text* power = nullptr;
        engine::ListView* attributes = nullptr;
        SSString levelTextId;
        SSString maxLevelTextId;
        SSString powerTextId;
    };

    void updateFirstList();
    void updateSecondList();
    /// Icon, name, level, maximum level, power and attributes of a piece that has a table row.
    void showPiece(Panel& panel, const EquipData& piece);
    void initVecList();
    void reloadKeepingPosition();
    engine::Button* button(int number) const { return m_buttons[number - 1]; }

    ShowData m_data;
    engine::WeakRef<engine::TableView> m_table;
    engine::Size m_rowSize;
    int m_rows = 0;
    int m_selected = -1;
    int64_t m_power = 0;
    DelayCallerPtr m_close;
    bool m_resultSeen = false;
    bool m_tookOff = false;
    int m_takenOffSide = 1;

    std::array<Panel, 2> m_panels;
    std::array<engine::Button*, 6> m_buttons{};
    std::array<engine::Text*, 6> m_captions{};
    engine::Text* m_pTextCompared = nullptr;
    engine::Node* m_pLayerList = nullptr;
    engine::Node* m_pPanel_2 = nullptr;
    engine::ImageView* m_pImageKuang = nullptr;
    engine::Text* m_pTextConsumptionDescription = nullptr;
};

/// A hero's slot, worn piece (or none) on the left, against the warehouse's pieces of its type, the best chosen.
Stu_Equip_Compare_Data slotComparison(int heroId, EquipType type, const EquipData& worn);
/// A piece on the left against the player's heroes, the first hero chosen with what it wears in the piece's slot.
Stu_Equip_Compare_Data heroesComparison(const EquipData& piece, EquipType type);
/// Closes an open comparison, whose record would stay, and opens one with this record.
void openComparison(const Stu_Equip_Compare_Data& record);

/// Plays the main screen's power-rise effect when the player's battle power is above the one last seen, and answers
/// the power now.
int64_t announcePowerRise(int64_t lastSeen);
