#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/common/SlidingPages.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/cells/HeroCell.h"
#include "base/SSString.h"

#include <vector>

namespace engine {
class Text;
}

/// The player's heroes on one sliding panel: the open list (heroes ready to be recruited, then those owned, by
/// level) and the lock list (heroes still collecting chips), each a table of rows of hero cells, in a normal or a
/// simple view. It follows every change of the hero data.
class HeroCampsite : public IUniqueDialog<HeroCampsite>, public engine::TableViewDataSource {
public:
    enum ShownList : int { kOpenList = 0, kLockList = 1 };

    const char* getUIFilePath() const override { return "ui/hero_campsite.csb"; }
    void initData();

    /// Also "hero/<hero id>/<control>", which first shows the open list in the normal view with that hero on top, in
    /// sight, and keeps him there while the camp is open, and "idx/<row>/<control>" for a control of the first cell of
    /// an open row, which is scrolled into sight.
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    void onCampsiteTypeChanged();
    void _setCampsiteType(int view);
    void onHeroDataChanged();
    void onShowHeroTypeChanged(int list);
    void onShowHeroTypeAnimEnd();

    HeroCampsiteType getCampsiteType() const { return static_cast<HeroCampsiteType>(m_view); }
    int getShownList() const { return m_lists.chosen(); }
    const std::vector<int>& getOpenList() const { return m_openList; }
    const std::vector<int>& getLockList() const { return m_lockList; }
    int getHeroesPerOpenRow() const { return m_perOpenRow; }
    engine::TableView* getOpenTable() const { return m_openTable; }
    engine::TableView* getLockTable() const { return m_lockTable; }

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    engine::TableView* makeTable(engine::Node* layer, engine::Size& rowSize);
    /// The open rows' sizes; in the normal view with one hero to a row, a ready hero's row has its own height.
    void measureOpenRows();
    void _openTableCellAtIndex(engine::Node* row, int index);
    void _lockTableCellAtIndex(engine::Node* row, int index);
    /// Moves the hero that a guide asked for to the front of the open list; whether he is in it.
    bool putHeroOnTop();

    engine::Size m_openRowSize;
    engine::Size m_lockRowSize;
    int m_view = -1;
    engine::WeakRef<engine::TableView> m_openTable;
    engine::WeakRef<engine::TableView> m_lockTable;
    engine::Text* m_pTextLock_Hero_Num = nullptr;
    engine::Text* m_pTextOpen_Hero_Num = nullptr;
    /// The open list's page and, half the panel higher, the lock list's.
    SlidingPages m_lists;
    SSString m_lockCountTextId;
    SSString m_openCountTextId;
    int m_openRows = 0;
    int m_lockRows = 0;
    int m_perOpenRow = 1;
    int m_perLockRow = 1;
    std::vector<int> m_openList;
    /// The hero that a guide asked for, first in the open list whatever the list's order; 0 for none.
    int m_heroOnTop = 0;
    std::vector<int> m_lockList;
    std::vector<engine::Size> m_openRowSizes;
};
