/*
 * Feeds two tables from one data source: a territory list and a warehouse list. A tab operation
 * sets or clears the row builder and then calls onTabClicked, where a derived dialog can choose
 * the current table. The next reload draws rows by that state, since the data source methods look
 * at the mode and not at which table asks. Warehouse nodes are built once, held by reference and
 * moved between table cells, so they are detached before a reload can give them new places.
 */
#include "UI/league/war/LeagueDominionInfoBaseUI.h"

#include "Engine/widgets/TableView.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "UI/league/war/LeagueDominionInfoCell.h"
#include "UI/league/war/LeagueDominionWareHouseCell.h"
#include "UI/league/war/LeagueDominionWareHouseTitleCell.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"

#include <algorithm>

void LeagueDominionInfoBaseUI::WareHouseInfo::removeFromParent()
{
    // The title is empty until the warehouse is first built. The references keep detached nodes
    // alive, so tableCellAtIndex can put them into a cell again.
    if (title)
        title->removeFromParent(false);
    for (const auto& cell : cells)
        cell->removeFromParent(false);
}

LeagueDominionInfoBaseUI::~LeagueDominionInfoBaseUI()
{
    m_wareHouseA.removeFromParent();
    m_wareHouseB.removeFromParent();
}

void LeagueDominionInfoBaseUI::initTableView(engine::Node* placeholder)
{
    // Without a placeholder in a layout, no table is made and the weak references stay empty.
    if (!placeholder || !placeholder->getParent())
        return;
    const engine::Size size = placeholder->getContentSize();
    const engine::Vec2 anchor = placeholder->getAnchorPoint();
    // Moves from the anchor to the origin corner: a placeholder at x 300, 200 wide, with anchor
    // 0.5, gives 300 - 100 = 200.
    const engine::Vec2 at{placeholder->getPositionX() - anchor.x * size.width,
                          placeholder->getPositionY() - anchor.y * size.height};
    // Both tables cover the same area, so a derived dialog has to keep one of them hidden.
    for (engine::WeakRef<engine::TableView>* table : {&m_listTable, &m_wareHouseTable}) {
        auto* view = new engine::TableView(size, this);
        engine::ReleasePool::add(view);
        view->setDirection(engine::ScrollDirection::Vertical);
        view->setPosition(at);
        placeholder->getParent()->addChild(view);
        *table = view;
    }
    m_currentTable = m_listTable;
}

void LeagueDominionInfoBaseUI::initDominionList()
{
    const auto& ids = LeagueDataManager::singleton()->getDominionIds();
    // Rows index into this copy, so it must be rebuilt before a reload when the league's
    // territories change. Ids 3, 11, 7 become 11, 7, 3.
    m_dominionIds.assign(ids.begin(), ids.end());
    std::sort(m_dominionIds.begin(), m_dominionIds.end(), std::greater<>());
}

bool LeagueDominionInfoBaseUI::isWareHouseMode() const
{
    // Both conditions matter: before the first tab operation there is no builder either, and the
    // missing title then keeps the tables in list mode.
    return !m_rowBuilder && m_wareHouseA.title;
}

void LeagueDominionInfoBaseUI::showBuildInfo(engine::Widget* tab)
{
    // The builder receives just the id and looks the record up as the row is drawn, so a reload
    // shows the current data without setting the builder again.
    m_rowBuilder = [](LeagueDominionInfoCell* cell, uint32_t id) {
        if (const ClientDominionInfo* dominion = LeagueDataManager::singleton()->getDominionInfo(id, false))
            cell->initWareHouseInfo(*dominion);
    };
    onTabClicked(tab);
}

void LeagueDominionInfoBaseUI::showJobsInfo(engine::Widget* tab)
{
    m_rowBuilder = [](LeagueDominionInfoCell* cell, uint32_t id) {
        if (const ClientDominionInfo* dominion = LeagueDataManager::singleton()->getDominionInfo(id, false))
            cell->initJobsInfo(*dominion);
    };
    onTabClicked(tab);
}

void LeagueDominionInfoBaseUI::showDefendInfo(engine::Widget* tab)
{
    // Collected afresh on each call, so rallies that have ended drop out. For a rally on a
    // territory, defenderPosition is compared with territory ids.
    m_attacked.clear();
    for (const auto& [id, rally] : LeagueDataManager::singleton()->getAllRallyBattle())
        if (rally.kind == EDefendType::Dominion)
            m_attacked.insert(rally.defenderPosition);
    m_rowBuilder = [this](LeagueDominionInfoCell* cell, uint32_t id) {
        const ClientDominionInfo* dominion = LeagueDataManager::singleton()->getDominionInfo(id, false);
        if (!dominion)
            return;
        cell->initDefendInfo(*dominion, m_attacked.contains(id));
        // initDefendInfo hides the player's own count, so this has to follow it. A negative count
        // leaves it hidden, while 0 is shown.
        if (dominion->ownTroops >= 0)
            cell->updateReservedNum(dominion->ownTroops);
    };
    onTabClicked(tab);
}

void LeagueDominionInfoBaseUI::showWareHouse(engine::Widget* tab)
{
    // The empty builder is what switches the data source to the warehouse. The sections are built
    // on first use and kept with their opened state.
    m_rowBuilder = nullptr;
    if (!m_wareHouseA.title)
        buildWareHouse();
    onTabClicked(tab);
}

void LeagueDominionInfoBaseUI::buildWareHouse()
{
    engine::TableView* table = m_wareHouseTable.get();
    const auto onClick = [this](LeagueDominionWareHouseTitleCell* title) { onTitleClicked(title); };
    m_wareHouseA.title = LeagueDominionWareHouseTitleCell::create(table, "guild_dominion_store_1", onClick);
    m_wareHouseB.title = LeagueDominionWareHouseTitleCell::create(table, "guild_dominion_store_5", onClick);

    // Defend_Ratio counts in ten-thousandths: 3000 gives (10000 - 3000) / 100 = 70 percent.
    // Integer division drops fractions, so 2550 gives 74.
    const int kept = (10000 - LeagueWarConfigManager::singleton()->Defend_Ratio) / 100;
    const std::string incomeText =
        TextConfigManager::singleton()->getConfig("guild_dominion_store_2").filled(kept).AsStdString();
    LeagueDominionWareHouseCell* income = LeagueDominionWareHouseCell::create(table, incomeText);
    income->initList(LeagueDataManager::singleton()->getIncomeReward().rewards);
    m_wareHouseA.cells.emplace_back(income);

    LeagueDominionWareHouseCell* plunder = LeagueDominionWareHouseCell::create(
        table, TextConfigManager::singleton()->getText("guild_dominion_store_6").AsStdString());
    plunder->initList(LeagueDataManager::singleton()->getPlunderReward());
    m_wareHouseB.cells.emplace_back(plunder);
}

void LeagueDominionInfoBaseUI::onTitleClicked(LeagueDominionWareHouseTitleCell* title)
{
    // Opening or closing a section shifts the rows after it; opening A moves title B from row 1 to
    // row 2. All nodes are detached first, so none stays behind in a cell that now serves another
    // row.
    title->setOpened(!title->isOpened());
    m_wareHouseA.removeFromParent();
    m_wareHouseB.removeFromParent();
    if (m_wareHouseTable)
        m_wareHouseTable->reloadData();
}

void LeagueDominionInfoBaseUI::refreshData()
{
    initDominionList();
    reloadTableViewAndKeepPos(m_currentTable.get());
}

engine::Node* LeagueDominionInfoBaseUI::getCellAtIdx(int index)
{
    // Counts through the visible rows. With A open and holding one cell and B closed, index 0 is
    // title A, 1 is A's cell, 2 is title B, and 3 yields null.
    int at = 0;
    for (WareHouseInfo* section : {&m_wareHouseA, &m_wareHouseB}) {
        if (!section->title)
            continue;
        if (at++ == index)
            return section->title.get();
        if (section->title->isOpened())
            for (const auto& cell : section->cells)
                if (at++ == index)
                    return cell.get();
    }
    return nullptr;
}

int LeagueDominionInfoBaseUI::numberOfCellsInTableView(engine::TableView*)
{
    if (!isWareHouseMode())
        return static_cast<int>(m_dominionIds.size());
    // The two titles always count. Title B is read unchecked because buildWareHouse creates both
    // titles together and the mode test has proved title A.
    int count = 2;
    for (const WareHouseInfo* section : {&m_wareHouseA, &m_wareHouseB})
        if (section->title->isOpened())
            count += static_cast<int>(section->cells.size());
    return count;
}

engine::Size LeagueDominionInfoBaseUI::cellSizeForTable(engine::TableView*)
{
    return LeagueDominionInfoCell::getCellSize();
}

engine::Size LeagueDominionInfoBaseUI::tableCellSizeForIndex(engine::TableView* table, int index)
{
    if (!isWareHouseMode())
        return cellSizeForTable(table);
    // Warehouse rows differ in height, so each is measured from its own node; an index past the
    // end has zero size.
    engine::Node* node = getCellAtIdx(index);
    return node ? node->getContentSize() : engine::Size{};
}

engine::TableViewCell* LeagueDominionInfoBaseUI::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* cell = table->dequeueOrCreateCell();
    // A recycled table cell may still carry a warehouse node from its former row. It is taken out,
    // not destroyed, since its section still holds it.
    if (engine::Node* old = cell->getChildByTag(kWareHouseTag))
        old->removeFromParent(false);
    auto* row = dynamic_cast<LeagueDominionInfoCell*>(cell->getChildByTag(kDominionCellTag));
    if (!isWareHouseMode()) {
        if (!row) {
            row = LeagueDominionInfoCell::create(table);
            row->setTag(kDominionCellTag);
            cell->addChild(row);
        }
        row->setVisible(true);
        if (m_rowBuilder && index >= 0 && index < static_cast<int>(m_dominionIds.size()))
            m_rowBuilder(row, m_dominionIds[index]);
        return cell;
    }
    // The territory row is only hidden, so the same table cell can show it again in list mode.
    if (row)
        row->setVisible(false);
    if (engine::Node* node = getCellAtIdx(index)) {
        // A node has one parent at a time, so it leaves its old cell before joining this one. The
        // local reference holds it during the move.
        engine::Ref<engine::Node> held(node);
        node->removeFromParent(false);
        node->setTag(kWareHouseTag);
        node->setPosition({0, 0});
        cell->addChild(node);
    }
    return cell;
}
