#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/equip.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class ImageView;
}

/// Five pieces or heroes to a row.
constexpr unsigned kCompareRowWidth = 5;

/// Rows that a grid of five to a row needs for `count` candidates.
unsigned compareRowCount(size_t count);
/// The 1-based row and column of a 1-based position in a grid five wide.
void getEquipCompareIndex(unsigned position, unsigned& row, unsigned& column);

/// One row of the comparison's candidates: five slots, each an equipment icon or a hero head, with a highlight on
/// the chosen one. A tap is reported to the comparison that made the row, through the callback it gave.
class HeroEquipCompareCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_compared_list.csb";

    static HeroEquipCompareCell* createCell();
    /// What a tap on a candidate calls with its row and 0-based column; a row without one tells nobody.
    void setTapCallback(std::function<void(int row, int column)> callback) { m_onTap = std::move(callback); }

    /// `selected` is the chosen candidate's 1-based place in the whole list.
    void initEquipData(const std::vector<EquipData>& pieces, unsigned row, int selected);
    void initHeroData(const std::vector<int>& heroIds, unsigned row, int selected);

    void closeChoiceEffectAll();
    void showChoiceEffect(unsigned index);
    engine::Node* getNodeEquip(unsigned index) const;
    int getRow() const { return m_row; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    /// Empties the slots and says how many of this row's are filled.
    unsigned beginRow(size_t count, unsigned row);

    std::array<engine::Node*, kCompareRowWidth> m_slots{};
    std::array<engine::ImageView*, kCompareRowWidth> m_highlights{};
    void reportTap(unsigned row, unsigned column) const;

    int m_row = -1;
    std::function<void(int row, int column)> m_onTap;
};
