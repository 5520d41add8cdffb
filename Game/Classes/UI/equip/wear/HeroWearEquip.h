#pragma once

#include "UI/equip/wear/EquipGrid.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine
class HeroEquipClickDeatailInfo;

/// One slot of one hero: what the hero wears there, a take-off button, and the warehouse's pieces of the slot's type,
/// each of which unfolds a detail with its wear and compare buttons.
class HeroWearEquip : public IUniqueDialog<HeroWearEquip>, public engine::TableViewDataSource {
public:
    static constexpr int kChangeEffect = 1094;

    struct ShowData {
        int32_t heroId = 0;
        EquipType type = EquipType::Weapon;
    };

    HeroWearEquip();
    ~HeroWearEquip() override;

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_list_10.csb"; }
    void handleCustomData(const ShowData& data) { m_data = data; }
    void initData(const ShowData&) {}

    /// The hero ids are not read: any change redraws this hero.
    void revHeroDataChange(const std::vector<int>& heroIds = {});
    void revEquipActionBack(int keyId);
    void onEquipCellClicked(int row, int position);
    void onClickWearDownEquip();
    void onClickGoToGetEquip();
    void playChangeEquipEffect();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    const std::vector<EquipData>& getPieces() const { return m_pieces; }
    const EquipDetailGrid& getGrid() const { return m_grid; }
    engine::TableView* getTable() const { return m_table; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    int wornKeyId() const;
    void buildList();

    ShowData m_data;
    std::vector<EquipData> m_pieces;
    EquipDetailGrid m_grid;
    EquipData m_selected;
    bool m_resultSeen = false;
    int64_t m_power = 0;
    engine::Size m_rowSize;
    engine::Size m_detailSize;
    engine::WeakRef<engine::TableView> m_table;
    engine::Ref<HeroEquipClickDeatailInfo> m_detail;

    engine::Text* m_pTextEquipment_name = nullptr;
    engine::Text* m_pTextEquipment_lv = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit_add = nullptr;
    engine::Text* m_pTextDescription = nullptr;
    engine::Text* m_pTextEquip = nullptr;
    engine::Node* m_pNodePrompt = nullptr;
    engine::Node* m_pPanel = nullptr;
    engine::Button* m_pBtnRemove = nullptr;
    engine::Button* m_pBtnGo = nullptr;
    SSString m_levelTextId;
    SSString m_maxLevelTextId;
};
