#pragma once

#include "UI/league/member/LeagueBaseMemberTitle.h"

#include <functional>

namespace engine {
class TableView;
} // namespace engine

/// The title over the offices of one territory level, from level 4 down.
class LeagueOfficalTitleCell : public LeagueBaseMemberTitle {
public:
    using OnTap = std::function<void(LeagueBaseMemberTitle*)>;

    /// Index 0 stands for territories of level 4, index 3 for level 1.
    static LeagueOfficalTitleCell* create(engine::TableView* table, int index, OnTap onTap);
    void initData(int index);

protected:
    void initController() override { LeagueBaseMemberTitle::initController(); }
};
