#pragma once

#include "UI/equip/wear/EquipGrid.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/DelayCaller.h"
#include "base/SSString.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <cstdint>
#include <vector>

namespace engine {
class Text;
}
class HeroEquipClickDeatailInfo;
class HeroNoneEquipCell;

/// One warehouse piece offered to every hero: a tapped hero unfolds what it wears in the piece's slot, with a
/// change and a compare button, or an empty slot with a wear button. It closes once the wear has settled.
class HeroIconWearEquip : public IUniqueDialog<HeroIconWearEquip>, public engine::TableViewDataSource {
public:
    /// The dialog closes this long after the last piece that changed.
    static constexpr int kCloseDelayMs = 800;

    struct ShowData {
        int32_t keyId = 0;
        EquipType type = EquipType::Weapon;
    };

    HeroIconWearEquip();
    ~HeroIconWearEquip() override;

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_list_10.csb"; }
    void handleCustomData(const ShowData& data) { m_data = data; }
    void initData(const ShowData&) {}

    void updateData();
    void revActionBack(int keyId);
    void onHeroCellClicked(int row, int position);

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    const std::vector<int>& getHeroes() const { return m_heroes; }
    const EquipDetailGrid& getGrid() const { return m_grid; }
    int getSelectedWornKey() const { return m_wornKey; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// The selected hero's piece in the slot, if the manager knows it.
    const EquipData* selectedWorn() const;
    int selectedHero() const;

    ShowData m_data;
    std::vector<int> m_heroes;
    EquipDetailGrid m_grid;
    int m_wornKey = 0;
    bool m_resultSeen = false;
    int64_t m_power = 0;
    DelayCallerPtr m_close;
    engine::Size m_rowSize;
    engine::Size m_noneSize;
    engine::Size m_detailSize;
    engine::WeakRef<engine::TableView> m_table;
    engine::Ref<HeroEquipClickDeatailInfo> m_detail;
    engine::Ref<HeroNoneEquipCell> m_none;

    engine::Text* m_pTextEquipment_name = nullptr;
    engine::Text* m_pTextEquipment_lv = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit = nullptr;
    engine::Node* m_pNodePrompt = nullptr;
    engine::Node* m_pPanel = nullptr;
    engine::Node* m_pImage_27 = nullptr;
    engine::Node* m_pImage_28 = nullptr;
    SSString m_levelTextId;
    SSString m_maxLevelTextId;
};
