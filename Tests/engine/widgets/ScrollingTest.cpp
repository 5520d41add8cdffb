/*
 * Drives the scrolling widgets (lists, page views, scroll views and tables) with simulated fingers
 * and wheel, then checks offsets, clicks and callbacks. World coordinates grow upwards, and a
 * vertical offset is the view's height less the contents' height when the top is shown, rising to
 * 0 at the end. A finger moving up therefore raises the offset. Tests step or advance the clock
 * after a gesture, since glides, page turns and animated zooms run over frames. Clicks are counted
 * in m_clicks, which tells whether a touch became a tap or a drag.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/TableView.h"
#include "Tests/engine/widgets/WidgetFixture.h"

#include <utility>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Spans 100 to 500 both ways, so contents resting at their top have their upper edge at y 500.
constexpr Rect kView{100, 100, 400, 400};

class Scrolling : public WidgetFixture {
protected:
    /// Rows of buttons, 100 high.
    ListView* putList(int rows)
    {
        auto* list = put<ListView>(scene(), kView);
        for (int row = 0; row < rows; ++row)
            putButton(list, {0, 0, 400, 100});
        step();
        return list;
    }

    // The upper edge in world coordinates, where y grows upwards, hence maxY.
    static float topOf(const Node* node) { return node->getWorldBoundingBox().maxY(); }
};

TEST_F(Scrolling, ADragThatStartsOnAButtonScrollsInsteadOfClicking)
{
    ListView* list = putList(10);
    // Ten rows are 1000 high in a view of 400, and 400 - 1000 = -600 shows the top.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -600));

    // A move of 5 points each way is still a tap: the button clicks and the list stays put.
    dragSlowly({300, 150}, {305, 155});
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -600));

    dragSlowly({300, 150}, {300, 400});
    EXPECT_TRUE(isNear(list->getInnerContainerPosition(), {0, -350}));
    // After moving up 250 the contents span -250 to 750, so y 550 is on rows above the view's
    // upper edge at 500. They must not take the tap.
    tapAt({300, 550}); // A row that has left the view lies here.
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Scrolling, AFlingGlidesToTheEndAndReportsItOnce)
{
    using Event = ScrollPanel::Event;
    ListView* list = putList(10);
    std::vector<Event> events;
    // Scrolling events are left out because their number depends on the frames; the others must
    // come exactly once.
    list->setEventCallback([&](ScrollPanel*, Event event) {
        if (event != Event::Scrolling)
            events.push_back(event);
    });

    drag({300, 150}, {300, 450}, 3);
    advance(3s);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_FALSE(list->isScrolling());
    EXPECT_THAT(events, ElementsAre(Event::ScrolledToBottom, Event::BounceBottom));

    events.clear();
    // The log was cleared before the jump, so the jump and the drag against the top may report it
    // only once between them.
    list->jumpToTop();
    list->setBounceEnabled(false);
    dragSlowly({300, 450}, {300, 200});
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -600));
    EXPECT_THAT(events, ElementsAre(Event::ScrolledToTop));
}

TEST_F(Scrolling, AListPlacesItsItemsAndKeepsItsTopWhenTheyChange)
{
    ListView* list = putList(2);
    list->setItemsMargin(10);
    // Two rows and one gap: 100 + 10 + 100. The contents are shorter than the view and still hang
    // from its top, not its foot.
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 210));
    EXPECT_EQ(topOf(list->getItem(0)), 500);

    // The same item is taken out and put back, so removal must leave it alive.
    Node* first = list->getItem(0);
    list->removeItem(0);
    list->pushBackItem(first);
    auto* centred = create<Widget>();
    centred->setContentSize({100, 600});
    list->insertItem(centred, 1);
    step();
    // The row above takes 500 down to 400 and the gap ends at 390, so a height of 600 reaches down
    // to -210.
    EXPECT_EQ(centred->getWorldBoundingBox(), Rect(100, -210, 100, 600));
    EXPECT_EQ(list->getIndex(first), 2);
    // Items are children of the list's inner container, not of the list itself.
    EXPECT_EQ(first->getParent()->getParent(), list);

    list->scrollToPercentVertical(50, 0.5f);
    advance(1s);
    const float top = topOf(centred);
    // The contents are 100 + 10 + 600 + 10 + 100 = 820 high, leaving 420 to scroll; half of that
    // lifts the item's top from 390 by 210.
    EXPECT_EQ(top, 390 + 210);
    // Removed through the node, not through the list, which must notice all the same. The contents
    // shrink from 820 to 710, yet what is in view must not shift.
    first->removeFromParent();
    step();
    EXPECT_EQ(list->getItemCount(), 2);
    EXPECT_EQ(topOf(centred), top);

    ListView* copy = cloneOf(list);
    // 100 + 10 + 600 = 710, so the copy has both the items and the margin.
    EXPECT_EQ(copy->getInnerContainerSize(), Size(400, 710));
}

// What looks at the screens as the frame draws them sees a list's rows where the frame draws them, whether they came
// in the frame's timers, its frame ends or between frames.
TEST_F(Scrolling, AListChangedInAFramePlacesItsItemsBeforeTheFrameLooks)
{
    ListView* list = putList(1);
    auto* watcher = scene()->add<Node>();
    std::vector<float> seen;
    // Runs once in each step below and records where the first row is at that moment.
    watcher->scheduleFrameLook("look", [&] { seen.push_back(topOf(list->getItem(0))); });
    const auto putFirst = [&] {
        auto* row = create<Button>();
        row->setContentSize({400, 50});
        list->insertItem(row, 0);
    };

    watcher->scheduleOnce("timer", 0, putFirst);
    step();
    // This callback comes back every frame; the flag kept in the lambda lets it insert a row only
    // the first time.
    watcher->scheduleFrameEnd("end", [&, done = false]() mutable {
        if (!std::exchange(done, true))
            putFirst();
    });
    step();
    putFirst();
    step();
    EXPECT_THAT(seen, ElementsAre(500, 500, 500));
    // Three rows of 50 now stand above the original one.
    EXPECT_EQ(topOf(list->getItem(3)), 500 - 150);
}

TEST_F(Scrolling, ADragGoesToTheListThatCanFollowIt)
{
    // Outer contents are 300 + 700 = 1000 high, so its offset starts at -600. The inner list holds
    // a button 900 wide in a width of 400 and moves only sideways.
    ListView* outer = putList(0);
    auto* inner = put<ListView>(outer, {0, 0, 400, 300});
    inner->setDirection(ScrollDirection::Horizontal);
    putButton(inner, {0, 0, 900, 300});
    putButton(outer, {0, 0, 400, 700});
    step();

    // 200 across against 40 up: the inner list takes the drag and the outer one ignores the 40.
    dragSlowly({450, 300}, {250, 340});
    EXPECT_TRUE(isNear(inner->getContentOffset(), {-200, 0}));
    EXPECT_EQ(outer->getContentOffset(), Vec2(0, -600));

    // Starts on the inner list again, but goes 150 up against 20 across, so the outer list
    // follows: -600 + 150 = -450.
    dragSlowly({300, 250}, {280, 400});
    EXPECT_TRUE(isNear(inner->getContentOffset(), {-200, 0}));
    EXPECT_TRUE(isNear(outer->getContentOffset(), {0, -450}));
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(Scrolling, AListLetsGoWhenTheTouchedItemIsRemoved)
{
    ListView* list = putList(10);
    finger().touchBegan({300, 450});
    finger().touchMoved({300, 300});
    // The held row goes while the finger is down, and no lift is ever sent. The list must drop the
    // touch by itself and settle back at its top.
    list->removeItem(0);
    advance(2s);
    EXPECT_EQ(list->getTouchCount(), 0);
    EXPECT_EQ(topOf(list->getItem(0)), 500);
}

TEST_F(Scrolling, TheWheelScrollsAListUnlessItIsCovered)
{
    ListView* list = putList(10);
    turnWheel({300, 300}, -1);
    const Vec2 scrolled = list->getContentOffset();
    EXPECT_GT(scrolled.y, -600);

    // Added later over the same area and open to touches, the panel keeps the wheel from the list
    // beneath.
    put<Panel>(scene(), kView)->setTouchEnabled(true);
    turnWheel({300, 300}, -1);
    EXPECT_EQ(list->getContentOffset(), scrolled);
}

TEST_F(Scrolling, APageViewMovesItsPagesAndReportsWhereTheyRest)
{
    auto* view = put<PageView>(scene(), kView);
    for (int page = 0; page < 3; ++page)
        putButton(view, {0, 0, 400, 400});
    std::vector<int> turns;
    view->setTurnCallback([&](PageView* sender) { turns.push_back(sender->getCurrentPageIndex()); });
    const auto swipe = [&](float distance) {
        dragSlowly({300, 300}, {300 + distance, 300.0f});
        advance(1s);
    };

    // 40 of a 400 wide page is too little to turn, so page 0 comes back and is reported again; 150
    // is enough.
    swipe(-40);
    swipe(-150);
    EXPECT_EQ(view->getPage(0)->getPosition(), Vec2(-400, 0));
    EXPECT_EQ(view->getPage(1)->getPosition(), Vec2(0, 0));
    view->jumpToPage(2);
    // There is no page after the last, so it springs back. The jump and this swipe add a single
    // report of 2 between them.
    swipe(-190);
    EXPECT_THAT(turns, ElementsAre(0, 1, 2));
    EXPECT_EQ(m_clicks, 0);

    view->setTouchLocked(true);
    // Would turn back to page 1 if touches were not locked.
    swipe(150);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
}

// A page view turns by swipes and by its owner alone: a tap on a page shown beside the one in view goes to what it
// touches there, and turns nothing.
TEST_F(Scrolling, ATapOnAPageBesideTheOneInViewTurnsNothing)
{
    // Pages of buttons, as a carousel's are, and its neighbours shown beside a view that does not clip.
    auto* view = put<PageView>(scene(), {200, 100, 200, 200});
    view->setClippingEnabled(false);
    for (int page = 0; page < 3; ++page)
        putButton(view, {0, 0, 200, 200});
    std::vector<int> turns;
    view->setTurnCallback([&](PageView* sender) { turns.push_back(sender->getCurrentPageIndex()); });
    step();
    // The second of rest lets a turn, had one begun, finish before the index is read.
    const auto tapThenRest = [&](Vec2 point) {
        tapAt(point);
        advance(1s);
        return view->getCurrentPageIndex();
    };

    EXPECT_EQ(tapThenRest({300, 200}), 0);
    // Page 1 lies at x 400 to 600, beside the view. The text after << is printed only on failure
    // and names what went wrong.
    EXPECT_EQ(tapThenRest({500, 200}), 0) << "a tap on the next page turns to it";
    EXPECT_THAT(turns, IsEmpty());
    EXPECT_EQ(m_clicks, 2) << "the buttons of the pages work";

    // A swipe turns.
    dragSlowly({350, 200}, {200, 200});
    advance(1s);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    // Page 0 now lies at x 0 to 200, left of the view.
    EXPECT_EQ(tapThenRest({150, 200}), 1) << "a tap on the page before turns to it";
}

struct HookLog : ScrollViewDelegate {
    std::string calls;
    void onScrollBegin(ScrollView*) override { calls += "begin "; }
    void onDeaccelerateScrolling(ScrollView*) override { calls += "release "; }
    void onScrollEnd(ScrollView*) override { calls += "end "; }
};

TEST_F(Scrolling, AScrollViewZoomsAboutThePinchAndCallsItsHooksOnlyForDrags)
{
    HookLog log;
    auto* view = put<ScrollView>(scene(), kView);
    view->setContainerSize({1000, 1000});
    view->setBounceEnabled(false);
    view->setZoomLimits(0.5f, 2);
    view->setSpeedUpFrameRate(50);
    view->setDelegate(&log);
    putButton(view, {0, 0, 1000, 1000});

    // The finger goes 100 left and 200 up. The contents follow to the left, but without bounce
    // their upward offset stops at 0.
    finger().touchBegan({400, 400});
    finger().touchMoved({300, 600});
    EXPECT_DOUBLE_EQ(director().getFrameInterval(), 1.0 / 50);
    // Resting before the touch ends keeps the contents from gliding on.
    advance(0.2s);
    finger().touchCancelled();
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));
    EXPECT_DOUBLE_EQ(director().getFrameInterval(), kFrameSeconds);

    // Drops what the cancelled drag logged.
    log.calls.clear();
    drag({400, 400}, {350, 350});
    advance(3s);
    EXPECT_EQ(log.calls, "begin release end ");

    // The point of the contents midway between the fingers, which the zoom must keep in place.
    const Vec2 underFingers = view->getContainer()->convertToNodeSpace({300, 300});
    pinch({300, 300}, 100, 150);
    // The fingers part from 100 to 150, a ratio of 1.5.
    EXPECT_NEAR(view->getZoomScale(), 1.5f, 0.001f);
    EXPECT_TRUE(isNear(view->getContainer()->convertToNodeSpace({300, 300}), underFingers, 2));
    EXPECT_EQ(m_clicks, 0);
    tapAt({300, 300});
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(log.calls, "begin release end ");

    // 0.1 is below the lower limit, so the zoom ends at 0.5. The contents are then 500 wide and
    // high, and 400 - 500 = -100.
    view->setZoomScaleInDuration(0.1f, 1);
    advance(1.2s);
    EXPECT_EQ(view->getZoomScale(), 0.5f);
    EXPECT_EQ(view->getMinContentOffset(), Vec2(-100, -100));
}

TEST_F(Scrolling, AnAnimatedScrollEndsOnItsPointWhileTheViewZooms)
{
    auto* view = put<ScrollView>(scene(), kView);
    view->setContainerSize({2000, 2000});
    view->setBounceEnabled(false);
    view->setZoomLimits(0.5f, 2);
    const Vec2 middle = view->getContentSize().center();
    const auto shownInTheMiddle = [&] {
        return view->getContainer()->convertToNodeSpace(view->convertToWorldSpace(middle));
    };

    // A part of the contents brought to the middle while a zoom, begun before, goes on: both reach their end.
    const Vec2 wanted{1200, 900};
    view->setZoomScaleInDuration(1.5f, 2);
    advance(0.5s);
    // The offset that puts a point of the contents at the middle depends on the scale: for (1200,
    // 900) it is (-1000, -700) at scale 1 but (-1600, -1150) at 1.5. The scroll must adjust its
    // goal as the zoom goes on.
    view->animateContentOffset(middle - wanted * view->getZoomScale(), 0.5f);
    advance(0.2s);
    advance(3s);
    EXPECT_NEAR(view->getZoomScale(), 1.5f, 0.001f);
    EXPECT_TRUE(isNear(shownInTheMiddle(), wanted, 1)) << shownInTheMiddle().x << ", " << shownInTheMiddle().y;

    // A zoom at once in the middle of the scroll, about the middle of the view.
    const Vec2 next{700, 1300};
    view->animateContentOffset(middle - next * view->getZoomScale(), 1);
    advance(0.4s);
    // The goal for (700, 1300) moves from (-850, -1750) at scale 1.5 to (-360, -840) at 0.8, so a
    // goal fixed at the start would miss.
    view->setZoomScale(0.8f);
    advance(1s);
    EXPECT_TRUE(isNear(shownInTheMiddle(), next, 1)) << shownInTheMiddle().x << ", " << shownInTheMiddle().y;
}

/// Even rows are 50 high and odd ones 150.
struct Rows : TableViewDataSource, TableViewDelegate {
    int count = 100;
    int cellsMade = 0;
    std::vector<int> touched;

    int numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, int index) override { return {400, index % 2 == 0 ? 50 : 150}; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override
    {
        // Fails the test whenever the table asks for a row beyond the current count, which the
        // tests lower while the table is in use.
        EXPECT_LT(index, count);
        // A cell that has left the view is used again; only when none is waiting is one made and
        // counted.
        TableViewCell* cell = table->dequeueCell();
        cellsMade += cell ? 0 : 1;
        return cell ? cell : create<TableViewCell>();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIndex()); }
};

std::vector<int> rowsShown(const TableView& table)
{
    std::vector<int> rows;
    for (const Ref<TableViewCell>& cell : table.getVisibleCells())
        rows.push_back(cell->getIndex());
    return rows;
}

TEST_F(Scrolling, ATableBuildsOnlyTheRowsInView)
{
    Rows rows;
    auto* table = put<TableView>(scene(), kView);
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    table->reloadData();
    // 50 + 150 + 50 + 150 fills the 400 exactly, so row 4 is not built. All 100 rows are 10,000
    // high.
    EXPECT_THAT(rowsShown(*table), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 400 - 10'000));

    TableViewCell* firstCell = table->cellAtIndex(0);
    firstCell->schedule("countdown", 1, [](float) {});
    // Moves 260 down the table, so the view covers 260 to 660: from within row 3 (250 to 400) to
    // the first 10 points of row 7.
    dragSlowly({300, 150}, {300, 410});
    EXPECT_THAT(rowsShown(*table), ElementsAre(3, 4, 5, 6, 7));
    // A cell may serve another row later, so it loses its timers on leaving the view.
    EXPECT_FALSE(firstCell->isScheduled("countdown"));
    // 160 below the view's top is 420 in the table, inside row 4 (400 to 450).
    tapAt({300, 340});
    EXPECT_THAT(rows.touched, ElementsAre(4));

    table->scrollToRow(51);
    // Row 51 is 150 high and its top meets the view's top: 500 - 150 = 350.
    EXPECT_EQ(table->cellAtIndex(51)->getWorldPosition(), Vec2(100, 350));
    EXPECT_EQ(table->indexFromOffset(table->offsetFromIndex(51) + Vec2(1, 1)), 51);
    EXPECT_LE(rows.cellsMade, 5);

    rows.count = 60;
    // Rows stay where they were seen although the offset changes, being measured from the foot:
    // 5450 - 10,000 = -4550 becomes 5450 - 6000 = -550.
    table->reloadDataInPlace();
    EXPECT_EQ(table->cellAtIndex(51)->getWorldPosition(), Vec2(100, 350));

    rows.count = 1; // Scrolling before the reload must not ask for rows that are gone.
    dragSlowly({300, 150}, {300, 410});
    table->reloadDataInPlace();
    EXPECT_THAT(rowsShown(*table), ElementsAre(0));
    // A single row 50 high is shorter than the view and hangs from its top.
    EXPECT_EQ(table->cellAtIndex(0)->getWorldPosition(), Vec2(100, 450));
}

TEST_F(Scrolling, ATableBringsARowIntoSightOnlyWhenPartOfItIsHidden)
{
    Rows rows;
    auto* table = put<TableView>(scene(), kView);
    table->setDataSource(&rows);
    table->reloadData();
    const Vec2 top = table->getContentOffset();
    table->bringRowIntoSight(3); // 250 to 400 of a view 400 high: wholly in sight
    EXPECT_EQ(table->getContentOffset(), top);

    table->bringRowIntoSight(51);
    EXPECT_EQ(table->cellAtIndex(51)->getWorldPosition(), Vec2(100, 350));
    const Vec2 at51 = table->getContentOffset();
    // The view covers 5050 to 5450 and row 54 covers 5400 to 5450: it just fits, so nothing moves.
    table->bringRowIntoSight(54);
    EXPECT_EQ(table->getContentOffset(), at51);
    table->bringRowIntoSight(55); // half of it below the view's foot
    EXPECT_EQ(table->cellAtIndex(55)->getWorldPosition(), Vec2(100, 350));
    table->bringRowIntoSight(50); // above the view
    EXPECT_EQ(table->cellAtIndex(50)->getWorldPosition(), Vec2(100, 450));

    table->bringRowIntoSight(99); // as far as the table scrolls: the last row at the view's foot
    EXPECT_EQ(table->cellAtIndex(99)->getWorldPosition(), Vec2(100, 100));
    // Valid rows are 0 to 99; an index outside them leaves the table where it is.
    table->bringRowIntoSight(100);
    table->bringRowIntoSight(-1);
    EXPECT_EQ(table->cellAtIndex(99)->getWorldPosition(), Vec2(100, 100));
}

} // namespace
