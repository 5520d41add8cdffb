#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "data/mail/ReportRecords.h"

#include <array>
#include <vector>

/// The head of the battle detail: both sides' names, positions, power and what became of their troops. A tap on a
/// position shows it on the world map.
class CBattleDetailUserInfo : public IBaseUIComponent {
public:
    static CBattleDetailUserInfo* create();

    /// `type` is the detail's kind, which says which names are table ids.
    void initUI(int type, int side, const BattleReport::SideInfo& info);
    void initUI(int type, const BattleReport::SideInfo& attacker, const BattleReport::SideInfo& defender);
    /// The counts in the order both sides show them: troops, kills, lost, wounded, traps lost, survivors; 0 past it.
    static uint32_t getValue(const BattleReport::SideInfo& info, int index);

    void onClickLeftPosion();
    void onClickRightPosion();

    /// Where a side's position tap leads.
    engine::Vec2 getSidePosition(int side) const { return m_sides.at(static_cast<size_t>(side)).position; }
    int getSideServer(int side) const { return m_sides.at(static_cast<size_t>(side)).server; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Side {
        engine::Text* name = nullptr;
        engine::Text* coordinate = nullptr;
        engine::Text* power = nullptr;
        engine::ImageView* portrait = nullptr;
        std::vector<engine::Text*> counts;
        engine::Vec2 position;
        int server = 0;
    };

    std::array<Side, 2> m_sides;
};
