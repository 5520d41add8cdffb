#pragma once

#include "UI/league/member/LeagueBaseMemberTitle.h"

#include <functional>

/// The title of a warehouse section, which opens and closes it.
class LeagueDominionWareHouseTitleCell : public LeagueBaseMemberTitle {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_building_list_warehouse_1.csb";

    using Clicked = std::function<void(LeagueDominionWareHouseTitleCell* title)>;

    /// Starts open. With `onClick`, a tap on the title calls it.
    static LeagueDominionWareHouseTitleCell* create(engine::TableView* table, const char* textId, Clicked onClick);

    void initData(const char* textId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextName = nullptr;
};
