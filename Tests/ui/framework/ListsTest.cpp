/*
 * Lists are filled from callbacks or a data source, scrolled or reloaded, and then checked for
 * which rows exist, where they stand and what they show. One table is flung through a thousand
 * rows to prove that row objects are reused, a grid shrinks in place, and a data source that
 * counts its recycled rows is reloaded without losing its scroll position. The last test covers
 * the cell shown in a list with nothing in it.
 */
#include "Engine/core/MissingResources.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "UI/framework/lists/CNoneCellText.h"
#include "UI/framework/lists/SimpleTable.h"

#include <set>

using namespace engine;

namespace {

class Lists : public UiTest {
protected:
    /// Shows a page that is filled by `body`, and returns the control named "holder".
    static Node* showPage(const std::string& body)
    {
        // Every call overwrites the same asset; the body must contain a control named "holder".
        TestFiles::putAsset("resource/ui/test_page.layout", "<Page title='Rankings'>" + body + "</Page>");
        LayoutRow* page = LayoutRow::create("ui/test_page.csb");
        scene()->addChild(page);
        return page->get("holder");
    }
};

TEST_F(Lists, AThousandRowsScrollWithOnlyThoseInViewAlive)
{
    TestFiles::putAsset("resource/ui/test_rank.layout", R"(<Row style="card" size="700,100">
        <Text name="rank" style="heading" width="80" align="center"/>
        <Image name="head" size="72"/>
        <Text name="lord"/>
        <Button name="visit" style="info compact" text="Visit"/></Row>)");
    // Holds the addresses of the row objects, so a row filled again for another index adds
    // nothing.
    std::set<const LayoutRow*> rowsMade;
    int visited = -1;
    SimpleTable* table = createTable(
        showPage("<Panel name='holder' size='fill'/>"), "ui/test_rank.csb", [] { return 1000; },
        [&](LayoutRow& row, int index) {
            rowsMade.insert(&row);
            setNumber(row.get("rank"), index + 1);
            // Cycles through eight pictures, 1001 to 1008; index 999 gives 1001 + 7 = 1008.
            setPicture(row.get("head"), SSString("icon/hero/{1}.png").format(1001 + index % 8));
            setString(row.get("lord"), SSString("Lord of the {1}th March").format(index + 1));
            // The same row object is filled again for other indexes, so this must replace its
            // earlier handler. The index is captured by value, so each handler keeps its own.
            row.onClick("visit", [&visited, index] { visited = index; });
        });
    table->setRowGap(8);
    step(2);
    ASSERT_NE(table->itemAt(0), nullptr);
    EXPECT_EQ(table->itemAt(0)->getContentSize().width, table->getViewSize().width);

    // Taken once, before scrolling. The first fling starts on a visit button, and `visited`
    // staying -1 shows that a drag does not count as a click.
    const Vec2 button = table->itemAt<LayoutRow>(8)->get("visit")->getWorldPosition();
    // itemAt() gives null for a row that isn't alive, so the loop ends once the last row appears;
    // 200 flings is the upper limit.
    for (int fling = 0; fling < 200 && !table->itemAt(999); ++fling) {
        drag(button, button + Vec2(0, 800), 4);
        step(15);
        if (fling == 10)
            shot("table-1000-rows");
    }
    advance(3s);
    EXPECT_EQ(visited, -1);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    // A row takes 100 plus a gap of 8. A view 1080 high would allow 10 + 2 = 12 row objects for
    // all thousand rows.
    EXPECT_LE(static_cast<float>(rowsMade.size()), table->getViewSize().height / 108 + 2);

    ASSERT_NE(table->itemAt(999), nullptr);
    EXPECT_EQ(shownText(table->itemAt<LayoutRow>(999)->get("rank")), "1,000");
    tapOn(table->itemAt<LayoutRow>(999)->get("visit"));
    EXPECT_EQ(visited, 999);
}

TEST_F(Lists, AGridHidesThePlacesAfterItsLastItem)
{
    auto* holder = scene()->add<ListView>(Size(300, 400));
    size_t count = 6;
    SimpleTable* table = createTable(
        holder, [] { return create<Panel>(Size(80, 100)); }, [&] { return count; },
        [](Panel& item, int index) { item.setUserValue(index); });
    // Each column is 300 / 3 = 100 wide with an 80-wide item centred in it, so the third starts at
    // 200 + 10 = 210. The first row stands at y 300, the second at 200.
    table->setColumns(3);
    table->reloadData();

    count = 4;
    // Four items leave the second row with one, so the places of items 4 and 5 must go although
    // they were filled before.
    table->reloadDataInPlace();
    step();
    EXPECT_EQ(table->itemAt(2)->getWorldBoundingBox(), Rect(210, 300, 80, 100));
    EXPECT_EQ(table->itemAt(3)->getWorldBoundingBox(), Rect(10, 200, 80, 100));
    EXPECT_EQ(table->itemAt(3)->getUserValue(), 3);
    EXPECT_EQ(table->itemAt(4), nullptr);
}

struct NumberedRows : BaseTableViewDataSource {
    int count = 10;
    int absentRow = -1;
    int takenBack = 0;

    int numberOfCellsInTableView(TableView*) override { return count; }
    // Counts the rows inside the cells and not the cells, so a cell left empty adds nothing.
    void recycleCell(TableViewCell* cell) override { takenBack += cell->getChildrenCount(); }
    Node* getCellAtIdx(int index, bool fill) override
    {
        // Refused only when asked to fill; a call with `fill` false still gets a row, even for
        // this index.
        if (fill && index == absentRow)
            return nullptr;
        Node* row = create<Panel>(Size(300, 100));
        row->setName(std::to_string(index));
        return row;
    }
};

TEST_F(Lists, ADataSourceTakesItsPlaceholdersPlaceAndKeepsItsRowsStill)
{
    auto* placeholder = scene()->add<Widget>();
    placeholder->setContentSize({300, 400});
    placeholder->setPosition(250, 300);
    NumberedRows rows;
    TableView* table = rows.initTableView(placeholder);
    table->reloadData();
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_EQ(table->getBoundingBox(), placeholder->getBoundingBox());

    // Rows 5 to 8 fill the 400-high view. The view spans y 100 to 500, so row 5 at its top stands
    // at 400.
    table->scrollToRow(5);
    rows.count = 11;
    rows.absentRow = 6;
    rows.takenBack = 0;
    reloadTableViewAndKeepPos(table);
    EXPECT_EQ(table->findDescendant("5")->getWorldPosition(), Vec2(100, 400));
    EXPECT_EQ(table->cellAtIndex(6)->getChildrenCount(), 0);
    // The four rows that were in view, each handed back once.
    EXPECT_EQ(rows.takenBack, 4);

    // Six rows are 600 high, so row 5 is now the last and can't stay at the top; it comes to rest
    // at the bottom, at y 100.
    rows.count = 6;
    reloadTableViewAndKeepPos(table);
    EXPECT_EQ(table->findDescendant("5")->getWorldPosition(), Vec2(100, 100));
    // `rows` ends with this body, so the table that takes its cells from it leaves the scene
    // first.
    table->removeFromParent();
}

TEST_F(Lists, AnEmptyListSaysSo)
{
    // The cast holds because the page's holder is declared as a List.
    auto* list = static_cast<ListView*>(showPage("<List name='holder'/>"));
    const std::pair<const char*, const char*> cells[] = {{"build_ui_warn_text", "ui/city_watchtower_list_2.csb"},
                                                         {"check_main_max", "ui/none_march_queue_0.csb"},
                                                         {"war_info_unfight_text", "ui/ui5_world_trend_2.csb"}};
    for (const auto& [textId, layout] : cells) {
        list->pushBackItem(CNoneCellText::createCell({360, 300}, textId, layout, false));
        EXPECT_TRUE(shows(text(textId), list));
    }
    CNoneCellText* marchCell = CNoneCellText::createCell({}, "map_march_not_team", "ui/none_march_queue.csb", true);
    marchCell->setPostionCell({244, 100});
    scene()->addChild(marchCell);
    step();
    shot("empty-list");

    // A layout that can't be found gives null instead of an empty cell, and is reported once.
    EXPECT_EQ(CNoneCellText::createCell({}, "check_main_max", "ui/no_such_cell.csb", false), nullptr);
    EXPECT_EQ(MissingResources::take().size(), 1u);
}

} // namespace
