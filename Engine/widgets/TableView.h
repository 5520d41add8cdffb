#pragma once

#include "Engine/widgets/ScrollView.h"

#include <memory>

namespace engine {

class TableView;

/// Holds what a table shows for one row. It is reused for other rows as the table scrolls.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    TableViewCell() { setCascadeOpacityEnabled(true); }

    /// The row, or `kNoIndex` while the cell is not on show.
    int getIndex() const { return m_index; }

private:
    friend class TableView;

    int m_index = kNoIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    /// Asked for every row at each reload. The default answers `cellSizeForTable`.
    virtual Size tableCellSizeForIndex(TableView* table, [[maybe_unused]] int index) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView*) { return {}; }
    /// Fills `table->dequeueOrCreateCell()` for the row and returns it.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    /// The cell has left the view and is about to be kept for reuse.
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

/// A list, filled from the top or the left, that keeps cells only for the rows in view.
/// Rows are built at once whenever it is reloaded, scrolled or resized.
class TableView : public ScrollView {
public:
    /// A table that was never reloaded asks for its rows in its first frame in the scene.
    explicit TableView(Size viewSize = {}, TableViewDataSource* source = nullptr);

    /// Not owned.
    void setDataSource(TableViewDataSource* source);
    void setDataSource(std::unique_ptr<TableViewDataSource> source);
    TableViewDataSource* getDataSource() const { return m_source; }
    void setDirection(ScrollDirection direction) override;

    /// Asks for the rows anew and goes back to the first.
    void reloadData();
    /// The same, but the rows at the start of the view stay where they are, as far as the new length allows.
    void reloadDataInPlace();
    /// Asks again for the cell of a row, if that is in view.
    void updateCellAtIndex(int index);
    void updateVisibleCells();

    /// A cell that went out of view, with its children; null if there is none.
    TableViewCell* dequeueCell();
    TableViewCell* dequeueOrCreateCell();
    /// Null for a row that is not in view.
    TableViewCell* cellAtIndex(int index) const;
    /// In row order.
    const std::vector<Ref<TableViewCell>>& getVisibleCells() const { return m_visibleCells; }

    /// As of the last reload.
    int getRowCount() const { return static_cast<int>(m_rowStarts.size()) - 1; }
    /// The bottom-left corner of a row in the container.
    Vec2 offsetFromIndex(int index) const;
    /// The row at a point of the container, or `TableViewCell::kNoIndex`.
    int indexFromOffset(Vec2 point) const;
    /// Brings the row to the start of the view, as far as the table scrolls.
    void scrollToRow(int index, float seconds = 0);
    /// Brings the row to the start of the view, at once, unless it is wholly in sight already.
    void bringRowIntoSight(int index);

    void onEnter() override;

protected:
    bool isVertical() const { return getDirection() != ScrollDirection::Horizontal; }
    /// The old cells are gone, and the rows are about to be measured.
    virtual void onReloading() {}

    void onContainerMoved(Cause cause) override;
    void onTapped(const Touch& touch) override;
    void onSizeChanged() override;
    Node* createBlank() const override;
    void cloneChildrenFrom(const Node&) override {}

private:
    float viewLength() const;
    float scrolledDistance() const;
    Vec2 offsetAtDistance(float distance) const;
    int rowAtDistance(float distance) const;
    void reload(float distance);
    void measureRows();
    void placeContainer(float distance);
    void showRowsInView();
    void showRow(int index);
    void recycle(TableViewCell* cell);

    TableViewDataSource* m_source = nullptr;
    std::unique_ptr<TableViewDataSource> m_ownedSource;
    /// How far each row lies from the start of the table, and last the table's length.
    std::vector<float> m_rowStarts{0};
    std::vector<Ref<TableViewCell>> m_visibleCells;
    std::vector<Ref<TableViewCell>> m_spareCells;
    /// The view height that the content offset was last worked out for.
    float m_viewHeight = 0;
    bool m_loaded = false;
};

} // namespace engine
