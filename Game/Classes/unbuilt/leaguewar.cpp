/*
 * Supplies the cells and list logic of the league war screens. The cell factories log and then
 * still load a cell from its layout file, while the init, update and bind methods log and leave
 * that cell as loaded. The list side reports no rows and keeps none of the data it is given.
 */
#include "UI/league/war/LeagueDominionInfoCell.h"
#include "UI/league/war/LeagueWarRallyListTableViewSource.h"
#include "UI/league/war/LeagueWarSpeedUpCell.h"
#include "base/Unbuilt.h"

// The table argument is ignored; the caller gets whatever createFromFile returns for the layout.
LeagueDominionInfoCell* LeagueDominionInfoCell::create(engine::TableView*)
{
    UNBUILT();
    return createFromFile<LeagueDominionInfoCell>(SC_UI_FILE_PATH);
}

engine::Size LeagueDominionInfoCell::getCellSize()
{
    UNBUILT();
    return {};
}

void LeagueDominionInfoCell::initWareHouseInfo(const SDominionInfoBase&)
{
    UNBUILT();
}

void LeagueDominionInfoCell::initJobsInfo(const SDominionInfoBase&)
{
    UNBUILT();
}

void LeagueDominionInfoCell::initDefendInfo(const SDominionInfoBase&, bool)
{
    UNBUILT();
}

void LeagueDominionInfoCell::updateReservedNum(int)
{
    UNBUILT();
}

void LeagueDominionInfoCell::setNextButtonVisible(bool)
{
    UNBUILT();
}

void LeagueDominionInfoCell::updateWareHouse()
{
    UNBUILT();
}

void LeagueDominionInfoCell::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

LeagueWarRallyPlayerCell* LeagueWarRallyPlayerCell::create()
{
    UNBUILT();
    return createFromFile<LeagueWarRallyPlayerCell>(SC_UI_FILE_PATH);
}

// Differs from create() only in the layout file it loads; the class of the cell is the same.
LeagueWarRallyPlayerCell* LeagueWarRallyPlayerCell::createWithTime()
{
    UNBUILT();
    return createFromFile<LeagueWarRallyPlayerCell>(SC_UI_FILE_PATH_WITH_TIME);
}

void LeagueWarRallyPlayerCell::initController(const Callback&, const Callback&)
{
    UNBUILT();
}

void LeagueWarRallyPlayerCell::initData(const PlayerInfo&, unsigned, bool, bool, bool)
{
    UNBUILT();
}

void LeagueWarRallyPlayerCell::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

LeagueWarSpeedUpCell* LeagueWarSpeedUpCell::create()
{
    UNBUILT();
    return createFromFile<LeagueWarSpeedUpCell>(SC_UI_FILE_PATH);
}

void LeagueWarSpeedUpCell::initData(uint64_t)
{
    UNBUILT();
}

void LeagueWarSpeedUpCell::useItem(engine::Widget*, int, uint64_t)
{
    UNBUILT();
}

void LeagueWarSpeedUpCell::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

// Both are defaulted here and not in the class, so the members' types need to be complete only in
// this file.
LeagueWarRallyListLogic::LeagueWarRallyListLogic() = default;
LeagueWarRallyListLogic::~LeagueWarRallyListLogic() = default;

// The overloads are told apart by the vector's element type alone. None copies its list, so
// getCellCount() stays 0 after any of them.
void LeagueWarRallyListLogic::initList(const std::vector<PlayerInfo>&)
{
    UNBUILT();
}

void LeagueWarRallyListLogic::initList(const std::vector<SLeagueBattlePlayerInfo>&)
{
    UNBUILT();
}

void LeagueWarRallyListLogic::initList(const std::vector<SLeagueBattlePlayerInfoEx>&)
{
    UNBUILT();
}

void LeagueWarRallyListLogic::reloadTableView()
{
    UNBUILT();
}

void LeagueWarRallyListLogic::setHostTableView(engine::TableView*)
{
    UNBUILT();
}

int LeagueWarRallyListLogic::getCellCount() const
{
    UNBUILT();
    return 0;
}

// Null goes with the count of 0: a loop over getCellCount() rows does not reach this call. Other
// callers must test the result.
engine::Node* LeagueWarRallyListLogic::getCellAtIdx(int, bool)
{
    UNBUILT();
    return nullptr;
}

// Reports true for any node, null included, without touching it.
bool LeagueWarRallyListLogic::recycleCell(engine::Node*)
{
    UNBUILT();
    return true;
}

void LeagueWarRallyListLogic::initPlayerCell(LeagueWarRallyPlayerCell*)
{
    UNBUILT();
}

void LeagueWarRallyListLogic::setSpeedUpTarget(uint64_t, uint16_t)
{
    UNBUILT();
}

// With 0 rows, a table that goes by this count has no index to ask a size or a cell for.
int LeagueWarRallyListTableViewSource::numberOfCellsInTableView(engine::TableView*)
{
    UNBUILT();
    return 0;
}

engine::Size LeagueWarRallyListTableViewSource::tableCellSizeForIndex(engine::TableView*, int)
{
    UNBUILT();
    return {};
}

// The table is dereferenced here and must not be null. The index is ignored, so a reused cell
// comes back with its earlier content.
engine::TableViewCell* LeagueWarRallyListTableViewSource::tableCellAtIndex(engine::TableView* table, int)
{
    UNBUILT();
    return table->dequeueOrCreateCell();
}
