/*
 * Shows the heroes in two lists, one with those ready to be gained followed by the owned ones, the
 * other with the locked ones, each in a normal or a simple view. One dialog is the data source of
 * both tables. _setCampsiteType derives tile sizes and tiles per row from the view,
 * onHeroDataChanged rebuilds the lists, and both refresh the row counts before the tables reload,
 * because the tables read those members. Rows are filled by fillRow, which reuses cells where it
 * can. getWidgetAsync lets a guide find a control inside a cell and may move a hero to the top for
 * it.
 */
#include "UI/hero/HeroCampsite.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "UI/hero/HeroGrid.h"
#include "UI/hero/cells/HeroCellFactory.h"
#include "data/hero/HeroDataManager.h"

#include <algorithm>

namespace {

// firstCell looks up a row's holder by this tag and then the cell in slot 0 of it; a row without a
// child under the tag gives no cell.
constexpr int kHolderTag = 1024;

// An id without a record counts as not ready, so openStateOf gives it the Open state.
bool isReady(int heroId)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    return hero && hero->isReadiness();
}

HeroType openStateOf(int heroId)
{
    return isReady(heroId) ? HeroType::Readiness : HeroType::Open;
}

/// Fills a row of one list: each place keeps its cell while the cell's view and state still fit its hero. A row
/// that held more cells in the other view hides the places past this view's.
void fillRow(engine::Node* holder, const std::vector<int>& heroes, int row, int perRow, float rowWidth,
             HeroCampsiteType view, const std::function<HeroType(int heroId)>& stateOf)
{
    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(perRow);
    if (!holder)
        return;
    // The larger number also covers places left from a view with more tiles per row. If the holder
    // has 4 children and this view has 1 per row, places is 4 and slots 1 to 3 are hidden at the
    // end.
    const int places = std::max(perRow, static_cast<int>(holder->getChildren().size()));
    // Only the first hero is checked here: if the row starts past the end of the list or that hero
    // has no record, the whole row is hidden.
    if (first >= heroes.size() || !HeroDataManager::singleton()->getHeroInfoByID(heroes[first])) {
        hideTilesFrom(holder, 0, places);
        return;
    }
    int slot = 0;
    for (; slot < perRow && first + static_cast<size_t>(slot) < heroes.size(); ++slot) {
        const int heroId = heroes[first + static_cast<size_t>(slot)];
        const HeroType state = stateOf(heroId);
        auto* cell = dynamic_cast<HeroCell*>(holder->getChildByTag(slot));
        // View and state are what the factory chooses a cell by, so a cell made for another pair
        // cannot just take the new hero. It is removed and the pointer cleared, which leads into
        // the creation below.
        if (cell && (cell->getCampsiteType() != view || cell->getHeroType() != state)) {
            holder->removeChild(cell);
            cell = nullptr;
        }
        if (!cell) {
            cell = HeroCellFactory::createHeroCell(view, state);
            placeTile(holder, cell, slot, perRow, rowWidth);
        }
        if (cell) {
            cell->setVisible(true);
            cell->setHeroID(heroId);
        }
    }
    hideTilesFrom(holder, slot, places);
}

} // namespace

void HeroCampsite::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextLock_Hero", "m_pTextOpen_Hero", "m_pTextBuilding_info"})
        fillText(find.get<engine::Text>(caption));
    onClick("m_pPanelSwitching_Open", [this] { onShowHeroTypeChanged(kLockList); });
    onClick("m_pPanelSwitching_Lock", [this] { onShowHeroTypeChanged(kOpenList); });
    onClick("m_pBtnSimple", [this] { onCampsiteTypeChanged(); });
    m_lockCountTextId = findSavedText(find, m_pTextLock_Hero_Num, "m_pTextLock_Hero_Num");
    m_openCountTextId = findSavedText(find, m_pTextOpen_Hero_Num, "m_pTextOpen_Hero_Num");
    m_lists.bind(find, {"m_pPanel", "m_pPanelOpen", "m_pPanelLock"});
    m_openTable = makeTable(find.get<engine::Node>("m_pLayerOpen"), m_openRowSize);
    m_lockTable = makeTable(find.get<engine::Node>("m_pLayerLock"), m_lockRowSize);
}

// Sets only the width of rowSize; the height comes from _setCampsiteType once the view is known.
// Without the layer it returns null and leaves rowSize alone, so the users of the tables check for
// null.
engine::TableView* HeroCampsite::makeTable(engine::Node* layer, engine::Size& rowSize)
{
    if (!layer)
        return nullptr;
    auto* const table = engine::create<engine::TableView>(layer->getContentSize(), this);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setPosition(0, 0);
    layer->addChild(table);
    rowSize.width = layer->getContentSize().width;
    return table;
}

void HeroCampsite::initControls()
{
    m_lists.takePlaces();
}

// The view is set first because it gives the tiles per row from which onHeroDataChanged counts the
// rows. That method is then called directly to fill the lists at once, without waiting for a first
// change.
void HeroCampsite::initData()
{
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const HeroDataManager::HeroIds&) { onHeroDataChanged(); });
    _setCampsiteType(static_cast<int>(HeroCampsiteType::Normal));
    onShowHeroTypeChanged(kOpenList);
    onHeroDataChanged();
}

void HeroCampsite::onClose()
{
    // The registered callback holds a plain pointer to this dialog and must not outlive it.
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
}

// Gives each row of the open list its height. Rows start with the common height, and in the normal
// view the rows of ready heroes then take the height of the Readiness cell. It must run again
// whenever the list's order, its length, the view or the tiles per row change.
void HeroCampsite::measureOpenRows()
{
    m_openRows = rowsFor(m_openList.size(), m_perOpenRow);
    m_openRowSizes.assign(static_cast<size_t>(m_openRows), m_openRowSize);
    // Heights of single heroes make sense only if a row's index is also the hero's index, thus
    // with one hero per row. Five heroes in five rows pass the test; five heroes in three rows do
    // not, and the common height stays.
    if (m_view != static_cast<int>(HeroCampsiteType::Normal) || m_openList.size() != m_openRowSizes.size())
        return;
    const HeroCell* const ready = HeroCellFactory::createHeroCell(HeroCampsiteType::Normal, HeroType::Readiness);
    if (!ready)
        return;
    for (size_t row = 0; row < m_openList.size(); ++row)
        if (isReady(m_openList[row]))
            m_openRowSizes[row].height = ready->getContentSize().height;
}

void HeroCampsite::onHeroDataChanged()
{
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    // Ready heroes come first, the owned ones follow by level; putHeroOnTop may then lift one hero
    // above both groups.
    m_openList = heroes.getReadinessHeroID();
    m_openList.insert(m_openList.end(), heroes.getHeroIDSortByLevel().begin(), heroes.getHeroIDSortByLevel().end());
    // The hero that a guide asked for stays on top when a record changes: sorted anew, the list would give his row, and
    // the cell that the guide points at, to another hero.
    putHeroOnTop();
    m_lockList = heroes.getPreparationHeroID();
    // The heights belong to positions in the list, so they are measured after putHeroOnTop has
    // settled the order and before the tables reload.
    measureOpenRows();
    m_lockRows = rowsFor(m_lockList.size(), m_perLockRow);
    reloadTableViewAndKeepPos(m_openTable);
    reloadTableViewAndKeepPos(m_lockTable);

    const size_t total = m_openList.size() + m_lockList.size();
    setText(m_pTextLock_Hero_Num, m_lockCountTextId, m_lockList.size(), total);
    setText(m_pTextOpen_Hero_Num, m_openCountTextId, m_lockList.size(), total);
}

void HeroCampsite::onCampsiteTypeChanged()
{
    const int simple = static_cast<int>(HeroCampsiteType::Simple);
    _setCampsiteType(m_view == simple ? static_cast<int>(HeroCampsiteType::Normal) : simple);
}

// Does nothing if the view is already shown, which spares both tables a reload. Otherwise m_view
// has to change first, because measureOpenRows and the filling of the rows read it.
void HeroCampsite::_setCampsiteType(int view)
{
    if (view == m_view)
        return;
    m_view = view;
    const auto type = static_cast<HeroCampsiteType>(view);
    // The cell is made only to be measured. If the factory returns none, the height and the tiles
    // per row of the last view stay in force.
    if (const HeroCell* const open = HeroCellFactory::createHeroCell(type, HeroType::Open)) {
        m_openRowSize.height = open->getContentSize().height;
        m_perOpenRow = tilesPerRow(m_openRowSize.width, open->getContentSize().width);
    }
    measureOpenRows();
    if (m_openTable)
        m_openTable->reloadData();
    if (const HeroCell* const lock = HeroCellFactory::createHeroCell(type, HeroType::Lock)) {
        m_lockRowSize.height = lock->getContentSize().height;
        m_perLockRow = tilesPerRow(m_lockRowSize.width, lock->getContentSize().width);
    }
    m_lockRows = rowsFor(m_lockList.size(), m_perLockRow);
    if (m_lockTable)
        m_lockTable->reloadData();
}

void HeroCampsite::onShowHeroTypeChanged(int list)
{
    m_lists.slideTo(list, [this] {
        // The slide ends some time after this call, when the dialog may have been closed or
        // replaced. The comparison makes sure that it is still the current one before the lists
        // are settled.
        if (_getDialog() == this)
            onShowHeroTypeAnimEnd();
    });
}

void HeroCampsite::onShowHeroTypeAnimEnd()
{
    m_lists.settle();
}

int HeroCampsite::numberOfCellsInTableView(engine::TableView* table)
{
    // Both tables ask this one object, so the pointer tells them apart; a table other than the
    // open one is answered as the lock table.
    return table == m_openTable.get() ? m_openRows : m_lockRows;
}

engine::Size HeroCampsite::tableCellSizeForIndex(engine::TableView* table, int index)
{
    if (table != m_openTable.get())
        return m_lockRowSize;
    // An index outside the measured rows falls back to the common height, so the vector is not
    // read out of range.
    return index >= 0 && static_cast<size_t>(index) < m_openRowSizes.size() ? m_openRowSizes[static_cast<size_t>(index)]
                                                                            : m_openRowSize;
}

engine::TableViewCell* HeroCampsite::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* const row = table->dequeueOrCreateCell();
    engine::Node* const holder = tileHolder(table, row);
    if (table == m_openTable.get())
        _openTableCellAtIndex(holder, index);
    else
        _lockTableCellAtIndex(holder, index);
    return row;
}

void HeroCampsite::_openTableCellAtIndex(engine::Node* row, int index)
{
    // Here the state depends on the hero, so a hero that stops being ready gets a new cell. In the
    // lock list the state is the same for all.
    fillRow(row, m_openList, index, m_perOpenRow, m_openRowSize.width, getCampsiteType(), openStateOf);
}

void HeroCampsite::_lockTableCellAtIndex(engine::Node* row, int index)
{
    fillRow(row, m_lockList, index, m_perLockRow, m_lockRowSize.width, getCampsiteType(),
            [](int) { return HeroType::Lock; });
}

// Takes names such as hero/12/icon or idx/0/icon: a hero's id or a row's index, then the path
// inside the cell. For the first one number is 12 and inCell holds icon. Names with another first
// part go to the base class, and fewer than three parts give false.
bool HeroCampsite::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    std::vector<std::string> parts;
    SSString::splitTo(name, parts, '/');
    const bool byHero = parts.front() == "hero";
    if (!byHero && parts.front() != "idx")
        return IBaseDialog::getWidgetAsync(name, callback);
    if (parts.size() < 3 || !m_openTable)
        return false;
    const int number = SSString::toInteger(parts[1].c_str());
    const std::vector<std::string> inCell(parts.begin() + 2, parts.end());
    const auto firstCell = [](const engine::TableViewCell* row) {
        const engine::Node* const holder = row ? row->getChildByTag(kHolderTag) : nullptr;
        return holder ? dynamic_cast<HeroCell*>(holder->getChildByTag(0)) : nullptr;
    };
    if (!byHero) {
        // The row is scrolled into view first, so that the table has a cell to return for it;
        // firstCell copes with null if there is none.
        m_openTable->bringRowIntoSight(number);
        HeroCell* const cell = firstCell(m_openTable->cellAtIndex(number));
        // The qualified name runs HeroCell's own version even if the cell's class overrides it.
        // The search by hero below makes the plain call, which an override can take.
        return cell && cell->HeroCell::getWidgetAsync(inCell, callback);
    }
    // The guide points at a hero as the camp opens: on the open list, in the normal view, whatever page or view the
    // player left it on, where the cell would lie on the hidden page or lack the named control.
    _setCampsiteType(static_cast<int>(HeroCampsiteType::Normal));
    onShowHeroTypeChanged(kOpenList);
    // The id is kept for later: onHeroDataChanged puts this hero on top again after each rebuild.
    // If the hero is not in the open list yet, it moves up once a rebuild finds it there.
    m_heroOnTop = number;
    if (putHeroOnTop()) {
        // The move changes which hero stands in which row, so the heights are measured anew before
        // the table reloads.
        measureOpenRows();
        m_openTable->reloadDataInPlace();
    }
    // The player may have scrolled the list before the guide came, or while it pointed at the row.
    m_openTable->bringRowIntoSight(0);
    // The cell is accepted only if it really shows the wanted hero. A hero that is not in the open
    // list matches no row, and the search ends with false.
    for (const engine::Ref<engine::TableViewCell>& row : m_openTable->getVisibleCells()) {
        HeroCell* const cell = firstCell(row.get());
        if (cell && cell->getHeroID() == number)
            return cell->getWidgetAsync(inCell, callback);
    }
    return false;
}

// An id of 0 means that no hero was asked for. Then, or if the hero is not in the open list, the
// list stays unchanged and the result is false; a hero already on top still gives true.
bool HeroCampsite::putHeroOnTop()
{
    const auto found = std::find(m_openList.begin(), m_openList.end(), m_heroOnTop);
    if (m_heroOnTop == 0 || found == m_openList.end())
        return false;
    // Moves one hero to the front and keeps the order of the rest: with 3 wanted, {5, 8, 3, 9}
    // becomes {3, 5, 8, 9}. A plain swap would throw 5 back to the third place.
    std::rotate(m_openList.begin(), found, found + 1);
    return true;
}
