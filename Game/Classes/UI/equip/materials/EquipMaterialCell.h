#pragma once

#include "UI/equip/wear/EquipGrid.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <array>
#include <vector>

/// One row of the material grid: up to four items with their counts. A tap goes to the callback that the store gave
/// the row.
class EquipMaterialCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_11.csb";

    static EquipMaterialCell* createCell();
    /// What a tap on an item calls; a row without one tells nobody.
    void setTapCallback(GridTap callback) { m_onTap = std::move(callback); }
    void initData(const std::vector<int>& itemIds, unsigned row);

    engine::Node* getNodeEquip(unsigned index) const { return index < kEquipRowWidth ? m_holders[index] : nullptr; }
    int getRow() const { return m_row; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::array<engine::Node*, kEquipRowWidth> m_holders{};
    int m_row = -1;
    GridTap m_onTap;
};
