#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/league/war/LeagueWarRallyListLogic.h"

/// A rally player list that drives its own table: the rally join, territory defence and embassy dialogs derive
/// from it.
class LeagueWarRallyListTableViewSource : public engine::TableViewDataSource, public LeagueWarRallyListLogic {
public:
    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
};
