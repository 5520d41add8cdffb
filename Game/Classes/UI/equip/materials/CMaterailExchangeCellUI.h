#pragma once

#include "UI/common/CountStepper.h"
#include "UI/equip/materials/EquipMaterialDel.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <array>
#include <vector>

class CExchangeBagListCellItem;
namespace engine {
class ImageView;
class Widget;
} // namespace engine

/// One row of the dismantling list: four materials, each with its chosen count, a touch that adds to it (held down,
/// faster and faster) and a button that takes some away.
class CMaterailExchangeCellUI : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/dragon_shop_exchange_cell.csb";

    static CMaterailExchangeCellUI* createCell();

    /// `row` counts from 1.
    void initData(unsigned row, const std::vector<ClientItem>& materials);
    void setAddItemLogic(unsigned column, int step);
    void setLessItemLogic(unsigned column, int step);

    void onClickAddItemFirst(int step) { setAddItemLogic(1, step); }
    void onClickAddItemSecond(int step) { setAddItemLogic(2, step); }
    void onClickAddItemThird(int step) { setAddItemLogic(3, step); }
    void onClickAddItemFouth(int step) { setAddItemLogic(4, step); }
    void onClickLessItemFirst(int step) { setLessItemLogic(1, step); }
    void onClickLessItemSecond(int step) { setLessItemLogic(2, step); }
    void onClickLessItemThird(int step) { setLessItemLogic(3, step); }
    void onClickLessItemFouth(int step) { setLessItemLogic(4, step); }

    unsigned getUsed() const { return m_used; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Position {
        CExchangeBagListCellItem* cell = nullptr;
        engine::Widget* touch = nullptr;
        engine::Widget* remove = nullptr;
        engine::ImageView* chosen = nullptr;
        engine::Widget* background = nullptr;
        /// The material shown, or none.
        bool filled = false;
        /// Its chosen count: the touch adds, the button takes away.
        CountStepper count;
    };

    unsigned listPosition(unsigned column) const { return EquipMaterialDel::kPerRow * (m_row - 1) + column; }
    void showCount(unsigned column);
    /// Where a change of a position's count stops: the first touch chooses one, and no more than is held.
    int pickedCount(unsigned column, int from, int wanted) const;
    /// Keeps the position's count as chosen, or drops it at none.
    void keepPick(unsigned column);

    unsigned m_row = 0;
    unsigned m_used = 0;
    std::vector<ClientItem> m_materials;
    std::array<Position, EquipMaterialDel::kPerRow> m_positions{};
};
