#pragma once

#include "UI/equip/wear/EquipGrid.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/equip.h"

#include <array>
#include <vector>

namespace engine {
class ImageView;
}
class HeroEquipIcon;

/// One row of an equipment grid: four pieces, or four hero heads, with a highlight on the chosen one. A tap is
/// reported to the grid's owner (the store, the catalogue, a hero's slot dialog or the offer to every hero) through
/// the callback it gave the row.
class HeroEquipWearCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_11.csb";

    static HeroEquipWearCell* createCell();

    /// What a tap on an entry calls; a row without one takes taps and tells nobody.
    void setTapCallback(GridTap callback) { m_onTap = std::move(callback); }

    /// `selected` is the chosen piece's 1-based place in the whole list (0 or -1 for none). The catalogue shows
    /// every piece at level 1 with its forging mark; the store shows the pieces' levels.
    void initData(const std::vector<EquipData>& pieces, unsigned row, int selected, bool catalogue, bool store);
    /// The heroes' form, for the dialog that offers one piece to every hero.
    void initHeroData(const std::vector<int>& heroIds, unsigned row, int selected);

    /// The icon holder at 0 to 3; null past them.
    engine::Node* getNodeEquip(unsigned index) const;
    void closeChoiceEffectAll();
    /// Past the fourth, nothing changes.
    void showChoiceEffect(unsigned index);
    int getRow() const { return m_row; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::array<engine::Node*, kEquipRowWidth> m_holders{};
    std::array<engine::ImageView*, kEquipRowWidth> m_highlights{};
    int m_row = -1;
    GridTap m_onTap;

    void reportTap(int row, int column) const;
};

/// The icon of a piece in the rows of a grid in view, for the tutorial; null when none shows that piece.
HeroEquipIcon* findGridIcon(const engine::TableView* table, int configId);
