/*
 * Feeds tower levels, marches and fight records to the watch tower's dialogs and checks which
 * rows, texts and images appear. Some tests hand a march straight to the detail dialog or to a
 * single row; others dispatch encoded frames, so that the managers and the open dialogs react as
 * they do to the server. The tower's level is shared state that the dialogs consult, so a test
 * sets it before it opens a dialog or fills a row.
 */
#include "Engine/widgets/ListView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/defence/CWatchTowerQueueDetailUI.h"
#include "UI/defence/CWatchTowerUI.h"
#include "UI/defence/WarLogUI.h"
#include "base/SSTimer.h"
#include "data/city/CBuildingDataManager.h"
#include "data/defence/CWatchTowerManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "net/messages/defence.h"

#include <tuple>

namespace {

using Hero = MarchOnMeInfo::MarchHero;

Hero hero(uint32_t id, uint32_t amount)
{
    // Only the id and the soldiers vary; the fixed maximum of 800 is what a later expectation of
    // "200 / 800" rests on.
    return {.id = id, .level = 9, .armyLevel = 1, .armyAmount = amount, .maxArmyAmount = 800, .power = 5'000};
}

MarchOnMeInfo attack(EMarchType type, std::vector<MarchOnMeInfo::MarchAttacker> lords)
{
    MarchOnMeInfo march;
    march.marchType = type;
    // The sponsor is filled in apart from the attackers, so a march with an empty list of lords
    // still has a name to show.
    march.sponsor.name = "Morwen";
    march.sponsor.level = 14;
    march.attackers = std::move(lords);
    return march;
}

/// The watch tower's dialogs, opened directly: the tower's level decides what they reveal.
struct WatchTowerDialogs : UiTest {
    // The dispatcher gets a bare pointer into the string, so the frame has to live until dispatch
    // returns; a temporary passed in does.
    static void receive(const std::string& frame) { MessageSubject::singleton()->dispatch(frame.data()); }

    static void setTowerLevel(int level)
    {
        CBuildingDataManager::singleton();
        CMSG_BUILDING_INFO city;
        // Each call reports the same slot, so a test can call this again to move the one tower to
        // another level.
        city.buildings.push_back({.slot = 4, .type = BuildingType::WatchTower, .level = static_cast<int16_t>(level)});
        receive(city.toFrame());
    }

    void openDetail(const MarchOnMeInfo& march)
    {
        CWatchTowerQueueDetailUI::showUI(false, {.march = march});
        settle();
    }

    // The detail dialog and the tower's own list are both reached by this name, so a test keeps
    // just one of them open at a time.
    static engine::ListView& list() { return control<engine::ListView>("m_pListView"); }
    static int blocks()
    {
        int count = 0;
        // The list may also hold a notice, so items are counted by type: the cast gives null for
        // anything but an army block, which adds 0.
        for (const auto& item : list().getItems())
            count += dynamic_cast<CWatchTowerArmyListCell*>(item.get()) != nullptr;
        return count;
    }
};

} // namespace

TEST_F(WatchTowerDialogs, TheTowerLevelDecidesWhetherArmiesOrANoticeAreShown)
{
    struct Case {
        int level;
        bool warFog;
        const char* notice;
    };
    // Level 6 is the last that hides armies and 7 the first that shows them. The fog case uses
    // level 20 to prove that fog hides them whatever the level would reveal.
    const Case cases[] = {
        {6, false, "build_ui_soldier_info_not"},
        {7, false, nullptr},
        {20, true, "war_fog_tower_note"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        setTowerLevel(test.level);
        MarchOnMeInfo march = attack(EMarchType::AttackCity, {{"Morwen", "Ash", {hero(1001, 300)}}});
        march.warFog = test.warFog;
        openDetail(march);
        if (test.notice) {
            EXPECT_EQ(blocks(), 0);
            EXPECT_TRUE(shows(text(test.notice)));
        } else {
            EXPECT_EQ(blocks(), 1);
            EXPECT_EQ(textOf("m_pTextTroops_Num"), "Soldiers: 300");
        }
        // The next case needs a dialog built for its own level and march, so this one is closed
        // and settled first.
        CWatchTowerQueueDetailUI::closeUI();
        settle();
    }
}

TEST_F(WatchTowerDialogs, ARallyShowsOneBlockPerLordAndOnlyTheLastHasNoSeparator)
{
    setTowerLevel(13);
    openDetail(attack(EMarchType::RallyOnCity, {{"Morwen", "Ash", {hero(1001, 300)}},
                                                {"Brannoc", "", {hero(1002, 200), hero(1003, 100)}},
                                                {"Sigrun", "Elm", {hero(1004, 50)}}}));
    ASSERT_EQ(blocks(), 3);
    const std::vector<engine::Node*> titles = findAll("m_pTextTroops");
    ASSERT_EQ(titles.size(), 3u);
    // Brannoc's second field is empty, so his title is the bare name without a bracketed prefix.
    EXPECT_EQ(textOf(titles[1]), "Brannoc");
    // Three blocks with a separator on all but the last make 3 - 1 = 2 images.
    EXPECT_EQ(findAll("Image_1").size(), 2u);
    // At level 13 a hero shows his soldiers with their maximum.
    EXPECT_EQ(textOf(findAll("m_pTextSoiderNum")[1]), "200 / 800");
    shot("tower-detail-rally");
}

TEST_F(WatchTowerDialogs, ALordWithoutSoldiersKeepsTheBlocksBeforeHimAndAddsTheNoticeOnce)
{
    setTowerLevel(12);
    // Two lords lack soldiers in different ways: Brannoc has no heroes at all, Sigrun has one hero
    // with 0 soldiers. Both still get a block, as does Oswin after them, but the notice must not
    // be repeated for the second.
    openDetail(attack(EMarchType::RallyOnCity, {{"Morwen", "Ash", {hero(1001, 300)}},
                                                {"Brannoc", "", {}},
                                                {"Sigrun", "Elm", {hero(1004, 0)}},
                                                {"Oswin", "", {hero(1002, 40)}}}));
    EXPECT_EQ(blocks(), 4);
    EXPECT_EQ(findAll("m_pTextInformation").size(), 1u);
    EXPECT_TRUE(shows(text("build_ui_soldier_info_not")));
    // Below level 13 the soldiers stay hidden, the power shows from level 11.
    EXPECT_TRUE(findAll("m_pTextSoiderNum").empty());
    EXPECT_FALSE(findAll("m_pTextHeroPower").empty());
}

TEST_F(WatchTowerDialogs, FriendsScoutsAndConvoysListNoArmiesButAReinforcementListsItsHeroes)
{
    setTowerLevel(20);
    for (const EMarchType type : {EMarchType::Scout, EMarchType::Trade, EMarchType{14}, EMarchType{15}}) {
        openDetail(attack(type, {{"Morwen", "Ash", {hero(1001, 300)}}}));
        // The march carries a lord with 300 soldiers and the tower is at level 20, so the type
        // alone empties the list. The count covers every item, so a notice would fail it too.
        EXPECT_EQ(list().getItemCount(), 0) << static_cast<int>(type);
        CWatchTowerQueueDetailUI::closeUI();
        settle();
    }
    MarchOnMeInfo help = attack(EMarchType::Reinforce, {});
    help.sponsor.league = "Oak";
    // A reinforcement has no attackers: its heroes come from this list and its title from the
    // sponsor, with the league in brackets. The block's total is 120 + 80 = 200.
    help.supporterHeroes = {hero(1001, 120), hero(1002, 80)};
    openDetail(help);
    ASSERT_EQ(blocks(), 1);
    EXPECT_EQ(textOf("m_pTextTroops"), "(Oak)Morwen");
    EXPECT_EQ(textOf("m_pTextTroops_Num"), "Soldiers: 200");
    EXPECT_EQ(findAll("m_pBtnNext").size(), 2u);
    shot("tower-detail-reinforcement");
}

TEST_F(WatchTowerDialogs, TheDetailClosesAtOnceWithoutAMarchAndShowsThePlaceAtAnyLevel)
{
    setTowerLevel(2);
    CWatchTowerQueueDetailUI::showUI(false, {});
    // There is no settle() before this check, since the dialog must already be closed when showUI
    // returns.
    EXPECT_FALSE(isOpen<CWatchTowerQueueDetailUI>());

    // The place, and from level 3 its pin; a place of (0, 0) is not known, and neither shows.
    for (const auto& [level, x, y, place, pin] :
         {std::tuple{2, 0, 5, true, false}, {3, 0, 5, true, true}, {3, 0, 0, false, false}, {2, 0, 0, false, false}}) {
        setTowerLevel(level);
        MarchOnMeInfo march = attack(EMarchType::AttackCity, {});
        // With x at 0 in each case, (0, 5) shows that a single zero is still a known place; only
        // both together mean unknown.
        march.coord = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
        openDetail(march);
        EXPECT_EQ(isShown("m_pTextCoordinate"), place) << level << " " << x << "," << y;
        EXPECT_EQ(isShown("Image_12"), pin) << level << " " << x << "," << y;
        if (level == 3 && x == 0 && y == 0)
            shot("tower-detail-place-unknown");
        CWatchTowerQueueDetailUI::closeUI();
        settle();
    }
}

TEST_F(WatchTowerDialogs, AMarchTypeWithoutAKindLeavesTheCountdownsKindEmpty)
{
    setTowerLevel(5);
    MarchOnMeInfo march = attack(EMarchType{9}, {});
    march.arriveTime = SSTimer::getServerTime() + 100;
    openDetail(march);
    // The text begins with the colon because the kind before it is empty. 100 seconds read
    // 00:01:40, but the seconds are left out of the prefix so that a clock tick between setting
    // the time and reading the text does no harm.
    EXPECT_EQ(textOf("m_pTextTime").rfind(": arrives in 00:01:", 0), 0u) << textOf("m_pTextTime");
}

TEST_F(WatchTowerDialogs, TheTowerRowHidesItsPlaceBelowLevelThreeAndShowsEveryKindThatHasAText)
{
    for (const auto& [level, x, y, shown] :
         {std::tuple{2, 10, 10, false}, {3, 10, 10, true}, {3, 0, 0, false}, {3, 0, 5, true}}) {
        setTowerLevel(level);
        // The row is made on its own, without a dialog, so its nodes are looked up in the row
        // itself.
        CWatchTowerQueue* row = CWatchTowerQueue::createCell();
        MarchOnMeInfo march = attack(EMarchType{15}, {});
        march.coord = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
        row->initData(march);
        auto* coordinate = row->findController<engine::Node>("m_pTextCoordinate");
        ASSERT_NE(coordinate, nullptr);
        EXPECT_EQ(coordinate->isVisible(), shown) << level << " " << x << "," << y;
        // The type is one whose detail lists no armies, yet its row still carries the attack text.
        EXPECT_EQ(textOf(row->findController<engine::Node>("m_pTextAttack")), text("build_ui_warn_info_attack"));
    }
}

TEST_F(WatchTowerDialogs, TheWarLogTakesOnlyTheFightsAFrameHoldsAndMakesOnlyTheRowsInView)
{
    CWatchTowerManager::singleton();
    // A frame that claims 65,535 fights and holds two.
    CMSG_SYN_FIGHT_RECORD hostile;
    hostile.records.resize(2);
    hostile.records[0].attackerName = "Old";
    hostile.records[1].attackerName = "New";
    std::string frame = hostile.toFrame();
    // These two bytes hold the number of fights. Setting both to 0xff gives 65,535 in either byte
    // order, while the body still ends after two records.
    frame[4] = frame[5] = '\xff';
    receive(frame);
    settle();
    ASSERT_TRUE(isOpen<WarLogUI>());
    EXPECT_EQ(findAll("m_pTextAtkName").size(), 2U);
    // The newest fight comes first: the last record in the frame is row 0, just as "Lord 1999" is
    // below.
    EXPECT_EQ(textOf(WarLogUI::_getDialog()->rowAt(0)->findController<engine::Node>("m_pTextAtkName")), "New");
    WarLogUI::closeUI();
    settle();

    CMSG_SYN_FIGHT_RECORD full;
    full.records.resize(2'000);
    for (size_t fight = 0; fight < full.records.size(); ++fight)
        full.records[fight].attackerName = "Lord " + std::to_string(fight);
    receive(full.toFrame());
    settle();
    ASSERT_TRUE(isOpen<WarLogUI>());
    EXPECT_LT(findAll("m_pTextAtkName").size(), 20U) << "rows are made for the fights in view";
    EXPECT_EQ(textOf(WarLogUI::_getDialog()->rowAt(0)->findController<engine::Node>("m_pTextAtkName")), "Lord 1999");
    // The oldest of the 2,000 fights is far out of view, so it has no row and the lookup gives
    // null.
    EXPECT_EQ(WarLogUI::_getDialog()->rowAt(1'999), nullptr);
}

namespace {

std::string marchOnMe(uint64_t id, int type)
{
    CMSG_SYN_MARCH_ON_ME message;
    message.serverId = 1;
    message.key = {id, 0};
    // Type 0 stands for a march that is gone and is sent as empty JSON. Any other type sends only
    // march_type, and the key ties later reports to the same march.
    message.json = type == 0 ? "" : R"({"march_type":)" + std::to_string(type) + "}";
    return message.toFrame();
}

int rowsOf(const engine::ListView& rows)
{
    int count = 0;
    // Counts march rows only, leaving out the advice and the empty list's note, which share the
    // list.
    for (const auto& item : rows.getItems())
        count += dynamic_cast<CWatchTowerQueue*>(item.get()) != nullptr;
    return count;
}

} // namespace

TEST_F(WatchTowerDialogs, AReportAboutOneMarchChangesItsRowAloneAndTheOldestLeaveBeyondTheLimit)
{
    constexpr int kAttack = static_cast<int>(EMarchType::AttackCity);
    constexpr int kGone = 0;
    CWatchTowerManager::singleton();
    receive(marchOnMe(1, kAttack));
    CWatchTowerUI::showUI(false);
    settle();
    // The reference is kept to the end of the test, so the dialog has to stay open and update this
    // same list in place.
    engine::ListView& rows = list();
    ASSERT_EQ(rowsOf(rows), 1);
    // The name marks this very node: a row rebuilt by a later report would lose it.
    rows.getItem<engine::Node>(0)->setName("first");
    EXPECT_NE(dynamic_cast<CWatchTowerDefBuff*>(rows.getItem<engine::Node>(1)), nullptr) << "the advice comes last";

    receive(marchOnMe(3, kAttack));
    receive(marchOnMe(2, kAttack));
    // Nothing settles between the reports and this check, so the rows must be up to date as soon
    // as dispatch returns.
    ASSERT_EQ(rowsOf(rows), 3);
    EXPECT_EQ(rows.getItem<engine::Node>(0)->getName(), "first") << "the row shown stays as it is";
    EXPECT_EQ(dynamic_cast<CWatchTowerQueue*>(rows.getItem<engine::Node>(1))->getMarch().marchType,
              EMarchType::AttackCity);
    EXPECT_NE(dynamic_cast<CWatchTowerDefBuff*>(rows.getItem<engine::Node>(3)), nullptr);

    receive(marchOnMe(1, kGone));
    EXPECT_EQ(rowsOf(rows), 2);
    for (const auto& item : rows.getItems())
        EXPECT_NE(item->getName(), "first");
    receive(marchOnMe(2, kGone));
    receive(marchOnMe(3, kGone));
    // Here all items are counted, not just march rows: the advice has to go too, leaving the note
    // alone.
    EXPECT_EQ(rows.getItemCount(), 1) << "the note of an empty list";

    // Five more marches than the limit are reported, with ids from 10 upwards, so 10 to 14 have to
    // make room and the size stays at the limit.
    for (uint64_t id = 10; id < 10 + CWatchTowerManager::kMostMarches + 5; ++id)
        receive(marchOnMe(id, kAttack));
    EXPECT_EQ(CWatchTowerManager::singleton()->getWatchTowerInfo().size(), CWatchTowerManager::kMostMarches);
    EXPECT_EQ(rowsOf(rows), static_cast<int>(CWatchTowerManager::kMostMarches));
    EXPECT_FALSE(CWatchTowerManager::singleton()->getWatchTowerInfo().contains({10, 0})) << "the first reported left";
    EXPECT_EQ(dynamic_cast<CWatchTowerQueue*>(rows.getItem<engine::Node>(0))->getMarch().marchType,
              EMarchType::AttackCity);
}
