#pragma once

#include "Engine/core/Color.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <array>
#include <cstdint>

class ItemCellUI;

/// The row under the player's own march in a rally list that speeds the march up: the first two march speed-up
/// items of the shop, each used when the player holds one or else bought with gold and used.
class LeagueWarSpeedUpCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/guild_joinmass_cell_6.csb";
    /// The shop list whose first two entries the cell offers.
    static constexpr int kShopType = 11;

    /// One of the two items.
    struct CellInfo {
        engine::Button* button = nullptr;
        engine::Text* useLabel = nullptr;
        engine::Text* priceLabel = nullptr;
        engine::Node* goldIcon = nullptr;
        ItemCellUI* itemIcon = nullptr;
        /// 0 when the shop has no entry for this slot: the slot is hidden.
        unsigned shopEntryId = 0;
    };

    static LeagueWarSpeedUpCell* create();

    /// Prepares both items for the march.
    void initData(uint64_t marchId);
    uint64_t getMarchId() const { return m_marchId; }

    /// Uses the entry's item on the march, or asks to buy one with gold first.
    static void useItem(engine::Widget* sender, int shopEntryId, uint64_t marchId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void initCell(CellInfo& slot, unsigned shopEntryId);

    std::array<CellInfo, 2> m_slots;
    engine::Node* m_pNodeItem[2] = {nullptr, nullptr};
    uint64_t m_marchId = 0;
};
