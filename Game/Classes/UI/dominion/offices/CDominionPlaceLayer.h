#pragma once

#include "UI/dominion/offices/CDominionPlaceCell.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <array>

struct DominionPlace;
struct SDominionOfficialInfoBase;

/// A row of two offices.
class CDominionPlaceLayer : public IBaseUIComponent {
public:
    static constexpr size_t kSlots = 2;

    static CDominionPlaceLayer* create();

    /// New cells with the holders that the office manager knows. The second place may be null.
    void showInfo(const std::array<const DominionPlace*, kSlots>& places);
    /// The cells of the row, reused, with holders from a territory's detail; any may be null.
    void showInfo(const std::array<const DominionPlace*, kSlots>& places,
                  const std::array<const SDominionOfficialInfoBase*, kSlots>& holders);

    CDominionPlaceCell* getCell(size_t slot) const { return slot < kSlots ? m_cells[slot] : nullptr; }
    /// Whom the cells that the row makes from now on tell of their office and their taps.
    void setCellOwner(CDominionPlaceCell::Owner owner) { m_cellOwner = std::move(owner); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    CDominionPlaceCell* newCell(size_t slot);

    std::array<engine::Node*, kSlots> m_slots{};
    std::array<CDominionPlaceCell*, kSlots> m_cells{};
    CDominionPlaceCell::Owner m_cellOwner;
};
