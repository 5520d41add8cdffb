#pragma once

#include "Engine/core/Object.h"
#include "Engine/widgets/TableView.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class LeagueDominionInfoCell;
class LeagueDominionWareHouseCell;
class LeagueDominionWareHouseTitleCell;

/// Gives a territory dialog its two tables: the league's territories, one row each in the kind its tab asks for
/// (building, office or garrison), and the league warehouse as two sections that open and close. The territory
/// screen and the war schedule derive from it and pick the row kind with a tab operation.
class LeagueDominionInfoBaseUI : public engine::TableViewDataSource {
public:
    /// A row's node in a table cell; what it carries is kept apart from the territory cell.
    static constexpr int kWareHouseTag = 52752;
    static constexpr int kDominionCellTag = 52753;

    /// One warehouse section: its title and its cells, held until the owner goes.
    struct WareHouseInfo {
        engine::Ref<LeagueDominionWareHouseTitleCell> title;
        std::vector<engine::Ref<LeagueDominionWareHouseCell>> cells;

        /// Takes the title and the cells out of whatever table cell carries them.
        void removeFromParent();
    };

    ~LeagueDominionInfoBaseUI() override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    /// Highlights a tab and shows its table; nothing here.
    virtual void onTabClicked([[maybe_unused]] engine::Widget* tab) {}

    /// Puts both tables where the placeholder is.
    void initTableView(engine::Node* placeholder);
    /// The league's territories, highest id first.
    void initDominionList();
    void showBuildInfo(engine::Widget* tab);
    void showJobsInfo(engine::Widget* tab);
    void showDefendInfo(engine::Widget* tab);
    void showWareHouse(engine::Widget* tab);
    void refreshData();
    /// The warehouse node of a row: title A, A's cells while open, title B, B's cells while open.
    engine::Node* getCellAtIdx(int index);

    const std::vector<uint32_t>& getDominionIds() const { return m_dominionIds; }
    bool isWareHouseMode() const;

protected:
    WareHouseInfo m_wareHouseA;
    WareHouseInfo m_wareHouseB;
    engine::WeakRef<engine::TableView> m_currentTable;
    engine::WeakRef<engine::TableView> m_listTable;
    engine::WeakRef<engine::TableView> m_wareHouseTable;
    std::function<void(LeagueDominionInfoCell* cell, uint32_t dominionId)> m_rowBuilder;
    std::vector<uint32_t> m_dominionIds;
    /// Territories that a rally of the league is aimed at.
    std::set<uint32_t> m_attacked;

private:
    void buildWareHouse();
    void onTitleClicked(LeagueDominionWareHouseTitleCell* title);
};
