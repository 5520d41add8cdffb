/*
 * Lays out rows of differing lengths in a scrolled container and builds cells only for those in
 * view. A reload recycles the cells, adds up the row lengths into m_rowStarts and places the
 * container; onContainerMoved then matches the cells to the view. Positions are reckoned as a
 * distance from the table's start, which scrolledDistance and offsetAtDistance convert from and to
 * content offsets. Cells that leave the view wait in m_spareCells until the data source dequeues
 * them for other rows.
 */
#include "Engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(Size viewSize, TableViewDataSource* source)
    : ScrollView(viewSize), m_source(source), m_viewHeight(viewSize.height)
{
    Scroller::setDirection(ScrollDirection::Vertical);
    placeContainer(0);
}

void TableView::setDataSource(TableViewDataSource* source)
{
    m_source = source;
    m_ownedSource.reset();
}

void TableView::setDataSource(std::unique_ptr<TableViewDataSource> source)
{
    // The pointer is read before the move, which leaves `source` null. Neither overload reloads,
    // so the measured rows stay as they are until the next reload.
    m_source = source.get();
    m_ownedSource = std::move(source);
}

void TableView::setDirection(ScrollDirection direction)
{
    if (direction == getDirection())
        return;
    ScrollView::setDirection(direction);
    // Row lengths were measured along the other axis, so they must be asked for anew. An empty
    // table is only placed, which leaves m_loaded alone and the first load still to come.
    if (getRowCount() > 0)
        reloadData();
    else
        placeContainer(0);
}

void TableView::reloadData()
{
    stopScrolling();
    reload(0);
}

void TableView::reloadDataInPlace()
{
    // The distance is worked out from the old row lengths, before reload discards them.
    reload(scrolledDistance());
}

void TableView::onEnter()
{
    ScrollView::onEnter();
    if (m_loaded)
        return;
    scheduleOnce("table.first_load", 0, [this] {
        // Tested again, as other code may have reloaded the table since it was scheduled.
        if (!m_loaded)
            reloadData();
    });
}

void TableView::reload(float distance)
{
    m_loaded = true;
    while (!m_visibleCells.empty())
        recycle(m_visibleCells.back());
    // The leading 0 lets row i span from entry i to entry i + 1, and keeps back() valid for a
    // table without rows.
    m_rowStarts.assign(1, 0);
    onReloading();
    measureRows();
    placeContainer(distance);
}

void TableView::measureRows()
{
    const int count = m_source ? m_source->numberOfCellsInTableView(this) : 0;
    for (int index = 0; index < count; ++index) {
        const Size size = m_source->tableCellSizeForIndex(this, index);
        // Lengths of 40, 60 and 50 give 0, 40, 100, 150. Negative lengths count as 0, because the
        // binary searches need ascending starts.
        m_rowStarts.push_back(m_rowStarts.back() + std::max(isVertical() ? size.height : size.width, 0.0f));
    }
}

void TableView::placeContainer(float distance)
{
    const Size view = getContentSize();
    m_viewHeight = view.height;
    setContainerSize(isVertical() ? Size(view.width, m_rowStarts.back()) : Size(m_rowStarts.back(), view.height));
    const Vec2 offset = offsetAtDistance(distance);
    // While the contents are scrolling they may be pulled past an end, and clamping would cut that
    // short.
    moveContainer(isScrolling() ? offset : clampContentOffset(offset));
}

float TableView::viewLength() const
{
    return isVertical() ? getContentSize().height : getContentSize().width;
}

float TableView::scrolledDistance() const
{
    // With a view 100 high and rows 150 long, y = -50 is distance 0 and y = 0 is distance 50. The
    // stored height is used, not the present one, because after a resize the offset still belongs
    // to the old height.
    return isVertical() ? getContentOffset().y + m_rowStarts.back() - m_viewHeight : -getContentOffset().x;
}

Vec2 TableView::offsetAtDistance(float distance) const
{
    return isVertical() ? Vec2(0, m_viewHeight - m_rowStarts.back() + distance) : Vec2(-distance, 0);
}

int TableView::rowAtDistance(float distance) const
{
    // With starts 0, 40, 100, 150, distance 40 gives row 1. A negative distance gives -1 and 150
    // gives 3, the row count, so callers must check the range.
    const auto next = std::upper_bound(m_rowStarts.begin(), m_rowStarts.end(), distance);
    return static_cast<int>(next - m_rowStarts.begin()) - 1;
}

Vec2 TableView::offsetFromIndex(int index) const
{
    if (index < 0 || index >= getRowCount())
        return {};
    return isVertical() ? Vec2(0, m_rowStarts.back() - m_rowStarts[index + 1]) : Vec2(m_rowStarts[index], 0);
}

int TableView::indexFromOffset(Vec2 point) const
{
    const int index = rowAtDistance(isVertical() ? m_rowStarts.back() - point.y : point.x);
    return index >= 0 && index < getRowCount() ? index : TableViewCell::kNoIndex;
}

void TableView::scrollToRow(int index, float seconds)
{
    if (index < 0 || index >= getRowCount())
        return;
    // The last rows may not reach the start: in a view 100 high over rows 40, 60 and 50 long, row
    // 2 asks for y = 50 and is held at 0.
    const Vec2 offset = clampContentOffset(offsetAtDistance(m_rowStarts[index]));
    if (seconds > 0) {
        animateContainer(offset, seconds, true);
    } else {
        stopScrolling();
        moveContainer(offset);
    }
}

void TableView::bringRowIntoSight(int index)
{
    if (index < 0 || index >= getRowCount())
        return;
    constexpr float kSlack = 0.5f;
    const float start = scrolledDistance();
    if (m_rowStarts[index] >= start - kSlack && m_rowStarts[index + 1] <= start + viewLength() + kSlack &&
        cellAtIndex(index))
        return;
    scrollToRow(index);
}

void TableView::showRowsInView()
{
    const float start = scrolledDistance();
    const float end = start + viewLength();
    // The source may already have fewer rows than at the last reload, and must not be asked for the others.
    const int count = m_source ? std::min(getRowCount(), m_source->numberOfCellsInTableView(this)) : 0;
    // A row that starts exactly at the view's end is left out. If the view reaches past the table,
    // this index exceeds the row count, and `count` limits it.
    const auto pastEnd = std::lower_bound(m_rowStarts.begin(), m_rowStarts.end(), end);
    const int first = std::max(rowAtDistance(start), 0);
    const int last = std::min(static_cast<int>(pastEnd - m_rowStarts.begin()), count) - 1;

    // The cells are in row order, so trimming both ends is enough. It comes before building, so
    // that the freed cells can serve the new rows.
    while (!m_visibleCells.empty() && m_visibleCells.front()->getIndex() < first)
        recycle(m_visibleCells.front());
    while (!m_visibleCells.empty() && m_visibleCells.back()->getIndex() > last)
        recycle(m_visibleCells.back());
    for (int index = first; index <= last; ++index) {
        if (!cellAtIndex(index))
            showRow(index);
    }
}

void TableView::showRow(int index)
{
    const Ref<TableViewCell> cell = m_source->tableCellAtIndex(this, index);
    if (!cell)
        return;
    cell->m_index = index;
    cell->setPosition(offsetFromIndex(index));
    const auto later = std::find_if(m_visibleCells.begin(), m_visibleCells.end(),
                                    [index](const Ref<TableViewCell>& other) { return other->getIndex() > index; });
    m_visibleCells.insert(later, cell);
    addChild(cell);
}

void TableView::recycle(TableViewCell* cell)
{
    // The spare list takes its reference first, so that the cell outlives its removal from the
    // visible ones and from the container. The delegate is called while the cell still knows its
    // row.
    m_spareCells.emplace_back(cell);
    std::erase(m_visibleCells, cell);
    if (auto* delegate = dynamic_cast<TableViewDelegate*>(getDelegate()))
        delegate->tableCellWillRecycle(this, cell);
    cell->m_index = TableViewCell::kNoIndex;
    // The clean-up keeps a row's countdown from writing into the next row that the cell shows.
    removeChild(cell);
}

void TableView::updateCellAtIndex(int index)
{
    if (TableViewCell* cell = cellAtIndex(index)) {
        recycle(cell);
        showRowsInView();
    }
}

void TableView::updateVisibleCells()
{
    while (!m_visibleCells.empty())
        recycle(m_visibleCells.back());
    showRowsInView();
}

TableViewCell* TableView::dequeueCell()
{
    if (m_spareCells.empty())
        return nullptr;
    TableViewCell* cell = m_spareCells.back();
    // Done while the list still holds the cell, since pop_back drops that reference and a raw
    // pointer is returned.
    ReleasePool::add(cell);
    m_spareCells.pop_back();
    return cell;
}

TableViewCell* TableView::dequeueOrCreateCell()
{
    TableViewCell* cell = dequeueCell();
    return cell ? cell : create<TableViewCell>();
}

TableViewCell* TableView::cellAtIndex(int index) const
{
    const auto found = std::find_if(m_visibleCells.begin(), m_visibleCells.end(),
                                    [index](const Ref<TableViewCell>& cell) { return cell->getIndex() == index; });
    return found != m_visibleCells.end() ? found->get() : nullptr;
}

void TableView::onContainerMoved(Cause cause)
{
    showRowsInView();
    ScrollView::onContainerMoved(cause);
}

void TableView::onTapped(const Touch& touch)
{
    auto* delegate = dynamic_cast<TableViewDelegate*>(getDelegate());
    TableViewCell* cell = cellAtIndex(indexFromOffset(getContainer()->convertToNodeSpace(touch.location)));
    if (delegate && cell)
        delegate->tableCellTouched(this, cell);
}

void TableView::onSizeChanged()
{
    ScrollView::onSizeChanged();
    // The distance is taken with the old height before placeContainer stores the new one, so the
    // same row stays at the start of the view.
    placeContainer(scrolledDistance());
}

Node* TableView::createBlank() const
{
    return create<TableView>();
}

} // namespace engine
