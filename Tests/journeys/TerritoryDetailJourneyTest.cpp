/*
 * Opens a territory's detail from its seat on the world map and checks which sections it shows,
 * how they unfold and how long their row nodes live. The fixture clears the map and zooms out,
 * openDetail goes through the seat's menu, and detail and rows then read the dialog that is open.
 * The last test needs no dialog: it builds the defenders' section from a hand-made message and
 * checks the percent and daily amount sums directly.
 */
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/dominion/detail/DominionBasicInfoCell.h"
#include "UI/dominion/detail/DominionDetailSections.h"
#include "UI/dominion/detail/DominionInfoUI.h"
#include "map/world/RurerevMap.h"
#include "net/messages/dominionDetail.h"

namespace {

/// A territory's detail, from its seat on the world map.
struct TerritoryDetail : OnTheWorldMap {
    void SetUp() override
    {
        OnTheWorldMap::SetUp();
        if (isShown("Panel_4"))
            tap("Panel_4/m_pBtnClose");
        // The smallest scale shows the widest stretch of the map, and settling lets it come to
        // rest before a test opens a seat's menu.
        map().getScrollView()->setZoomScale(map().getScrollView()->getMinScale());
        settle();
    }

    void openDetail(uint32_t dominionId)
    {
        openTerritoryMenu(dominionId);
        tapEntry(eMapOperation::DominionDetails);
        awaitReplies();
        ASSERT_TRUE(isOpen<DominionInfoUI>());
    }

    static DominionInfoUI& detail() { return *DominionInfoUI::_getDialog(); }
    // Asks the dialog for its count directly, so a toggled section is counted before the table is
    // reloaded.
    static int rows() { return detail().numberOfCellsInTableView(detail().getTable()); }
};

} // namespace

TEST_F(TerritoryDetail, TheLeaguesTerritoryOpensItsSectionsOneByOne)
{
    openDetail(sandbox::kSampleDominionId);
    EXPECT_EQ(server.last<CMSG_QUERY_DOMINION_DETAIL_INFO>().dominionId, sandbox::kSampleDominionId);
    ASSERT_EQ(detail().getSections().size(), 5U) << "effects, yield, offices, garrison and the computer's defenders";
    EXPECT_EQ(rows(), 5) << "all closed";
    EXPECT_TRUE(shows("held by Ember Wardens"));
    shot("territory-detail");

    // Sections stay open as the loop goes on, so the count is taken anew each time: if the first
    // adds 3 rows to the 5 titles, the second starts from 8.
    for (size_t section = 0; section < detail().getSections().size(); ++section) {
        const int before = rows();
        detail().toggleSection(section);
        EXPECT_EQ(rows(), before + detail().getSections()[section]->getCellCount());
    }
    detail().getTable()->reloadData();
    settle();
    shot("territory-detail-open");

    // A second detail, whatever it names, changes nothing.
    CMSG_SYNC_DOMINION_DETAIL_INFO late;
    late.dominionId = 4;
    push(late);
    EXPECT_EQ(detail().getSections().size(), 5U);
}

TEST_F(TerritoryDetail, EveryRowASectionHandsOutLivesUntilItsCellHoldsIt)
{
    openDetail(sandbox::kSampleDominionId);
    // Counts the rows of pooled sections, so that the lifetime check cannot pass merely because no
    // such section was there.
    int pooled = 0;
    for (const auto& section : detail().getSections()) {
        const bool pools = dynamic_cast<DominionJobInfoCell*>(section.get()) != nullptr ||
                           dynamic_cast<DominionNPCHeroInfoCell*>(section.get()) != nullptr;
        for (int row = 0; row < section->getCellCount(); ++row) {
            // Without `fill`, a section shows the node that it hands out next, still in its pool; a frame later
            // only the pool holds a new one, as it holds a row that the table gave back.
            int probe = row;
            engine::Node* next = section->getSubCell(probe, false);
            ASSERT_NE(next, nullptr);
            // A weak reference does not keep the node alive and turns null once it is destroyed.
            // The raw pointer beside it serves for comparison and must not be dereferenced after
            // the step.
            const engine::WeakRef<engine::Node> handedOut(next);
            pooled += pools ? 1 : 0;
            step();
            // A fresh variable for the second call, which starts from the same row whatever the
            // first did to its own.
            int index = row;
            EXPECT_EQ(section->getSubCell(index, true), next);
            EXPECT_NE(handedOut.get(), nullptr) << "row " << row << " of section " << section->getTag();
        }
    }
    EXPECT_GE(pooled, 3) << "the offices' rows and the defenders' head and rows, which come from pools, among them";
    settle();
}

TEST_F(TerritoryDetail, AnotherLeaguesTerritoryShowsOnlyItsEffectsAndYield)
{
    openDetail(2);
    EXPECT_EQ(detail().getSections().size(), 2U);
    // The count alone would pass with two wrong sections, so the three kinds kept for the own
    // league are ruled out by type.
    for (const auto& section : detail().getSections()) {
        EXPECT_EQ(dynamic_cast<DominionJobInfoCell*>(section.get()), nullptr) << "no offices of another league";
        EXPECT_EQ(dynamic_cast<DominionPlayerHeroInfoCell*>(section.get()), nullptr) << "nor its garrison";
        EXPECT_EQ(dynamic_cast<DominionNPCHeroInfoCell*>(section.get()), nullptr) << "nor its defenders";
    }
    shot("territory-detail-other");
}

TEST_F(TerritoryDetail, TheComputersDefendersGroupByHeroAndFillTheirCapacity)
{
    CMSG_SYNC_DOMINION_DETAIL_INFO message;
    message.dominionId = sandbox::kSampleDominionId;
    message.level = 1;
    // Groups follow neighbours, not ids: 1001 twice, then 1003, 1001 and 1002 give sizes 2, 1, 1
    // and 1. The later 1001 does not join the first pair.
    message.npcHeroes = {{1001, 1, 5, 1, 100, 0},
                         {1001, 1, 5, 1, 200, 0},
                         {1003, 2, 6, 1, 300, 0},
                         {1001, 1, 5, 1, 50, 0},
                         {1002, 1, 5, 1, 70, 0}};
    DominionNPCHeroInfoCell* npc = DominionNPCHeroInfoCell::create(message);
    ASSERT_EQ(npc->getGroups().size(), 4U) << "runs of one hero make a group each";
    EXPECT_EQ(npc->getGroups()[0].first, 2);
    // 150 is the mean of the pair's 100 and 200, not their sum of 300.
    EXPECT_EQ(npc->getGroups()[0].second.soldierCount, 150) << "the soldiers of one of the run's heroes";
    EXPECT_EQ(npc->getGroups()[3].second.soldierMax, 0) << "the level row lists fewer armies than the groups";
    // The four groups and the section's head row.
    EXPECT_EQ(npc->getCellCount(), 5);

    EXPECT_EQ(npcFillPercent(900, 1000), 90);
    EXPECT_EQ(npcFillPercent(1000, 1000), 100);
    EXPECT_EQ(npcFillPercent(5, 0), 0);
    // 30,000,000 times 100 is 3,000,000,000, more than a signed 32-bit number holds. The result is
    // not capped at 100 percent, and a capacity of 0 gives 0 instead of a division.
    EXPECT_EQ(npcFillPercent(30'000'000, 1), 3'000'000'000) << "in 64 bits";

    // A day has 86,400 seconds, so a gain of 10 each 3,600 seconds comes 24 times and makes 240.
    EXPECT_EQ(DominionExtraBasicInfoCell::dailyAmount(10, 3600), 240U);
    EXPECT_EQ(DominionExtraBasicInfoCell::dailyAmount(10, 0), 0U) << "no gain time yields nothing";
}
