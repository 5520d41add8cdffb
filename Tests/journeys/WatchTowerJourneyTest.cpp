/*
 * Sends marches at the player's city from the sandbox and follows the warning from the main screen
 * into the watch tower's list and a march's detail; the war log is opened from the same building.
 * The marches start on the server, so awaitReplies() has to run before the screen can show them.
 * The list holds one row for each march, and a hostile one brings a further row of defence advice
 * at the end, which the item counts rely on.
 */
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/WatchTower.h"
#include "Tests/support/game/Journey.h"
#include "UI/defence/CWatchTowerQueueDetailUI.h"
#include "UI/defence/CWatchTowerUI.h"
#include "UI/defence/WarLogUI.h"
#include "data/defence/CWatchTowerManager.h"
#include "net/messages/defence.h"

#include "Engine/widgets/ListView.h"
#include "Tests/support/SampleIds.h"

using namespace sample;

namespace {

/// Marches on the city, seen from the main screen and the watch tower.
struct WatchTowerJourney : Journey {
    // Changes the building in the sandbox, not in the client, so call it before enterCity(). A
    // test that does not call it plays with the sample city's own level.
    void setTowerLevel(int level) { player().state<sandbox::City>().buildings[kWatchTowerSlot].level = level; }

    // Throws instead of using ASSERT_TRUE, which would only leave this helper and let the test run
    // on without the dialog.
    void openTower()
    {
        tapBuilding(kWatchTowerSlot);
        tapMenu(BuildingOpearteType::OPERATE_WATCH_TOWER);
        settle();
        if (!isOpen<CWatchTowerUI>())
            throw std::runtime_error("the watch tower did not open");
    }

    // Searches by name at each call, so no reference is kept while rows come and go or dialogs
    // close.
    static engine::ListView& list() { return control<engine::ListView>("m_pListView"); }
};

} // namespace

TEST_F(WatchTowerJourney, AnAttackShowsOnTheMainScreenInTheTowerAndItsDetailUntilItArrives)
{
    setTowerLevel(5);
    enterCity();
    EXPECT_FALSE(isShown("Image_4"));
    sandbox::sendMarchOnCity(player(), sandbox::sampleAttack());
    awaitReplies();
    ASSERT_TRUE(isShown("Image_4"));
    EXPECT_EQ(textOf("m_pTextBtnwar"), "1");
    EXPECT_TRUE(isShown("m_pTower"));
    shot("tower-main-screen");

    tap("Image_4");
    settle();
    ASSERT_TRUE(isOpen<CWatchTowerUI>());
    // One hostile march makes two rows: the march at 0 and the advice at 1.
    ASSERT_EQ(list().getItemCount(), 2);
    EXPECT_NE(list().getItem<CWatchTowerQueue>(0), nullptr);
    EXPECT_NE(list().getItem<CWatchTowerDefBuff>(1), nullptr);
    EXPECT_EQ(textOf("m_pTextName"), "(Ash)Morwen");
    EXPECT_EQ(textOf("m_pTextAttack"), "An attack is coming");
    EXPECT_EQ(textOf("m_pTextCoordinate"), "K1 X:212 Y:148");
    advance(1s);
    // The march takes 600 s and one has passed, so 599 s remain, or 9 min 59 s. A time is shown
    // because the tower was set to level 5.
    EXPECT_EQ(textOf("m_pTextProgress_Two"), "An attack is coming: arrives in 00:09:59");
    shot("tower-list");

    tap("m_pLayerDian");
    settle();
    ASSERT_TRUE(isOpen<CWatchTowerQueueDetailUI>());
    EXPECT_EQ(textOf("m_pTextPlayerName"), "(Ash)Morwen");
    EXPECT_EQ(textOf("m_pTextLevel"), "Lv. 14");
    EXPECT_TRUE(shows(text("build_ui_soldier_info_not")));
    shot("tower-detail-low");
    // Ignoring sets the manager's flag and hides the effect at once; the tower's sign on the main
    // screen is checked after the detail has closed.
    tap("m_pBtnIgnore");
    EXPECT_TRUE(CWatchTowerManager::singleton()->isCloseWatchtowerEffect());
    EXPECT_FALSE(isShown("m_pTx"));
    CWatchTowerQueueDetailUI::closeUI();
    settle();
    EXPECT_FALSE(isShown("m_pTower"));

    // Longer than the 599 s left, so the march arrives and must vanish from both the manager and
    // the open list.
    advance(600s);
    awaitReplies();
    EXPECT_TRUE(CWatchTowerManager::singleton()->getWatchTowerInfo().empty());
    ASSERT_TRUE(isOpen<CWatchTowerUI>());
    ASSERT_EQ(list().getItemCount(), 1);
    EXPECT_TRUE(shows(text("build_ui_warn_text")));
    shot("tower-list-empty");
    CWatchTowerUI::closeUI();
    settle();
    EXPECT_FALSE(isShown("Image_4"));
}

// The row count tells the story: 1 for the friendly march alone, 3 once the scout adds its own row
// and the advice, and 1 again when the scout is called off. The advice has to go with the last
// hostile march.
TEST_F(WatchTowerJourney, FriendsNeedNoAdviceAndAHostileMarchAddsItAfterAllRows)
{
    enterCity();
    sandbox::IncomingMarch help;
    help.marchType = 5;
    help.sponsor = "Oswin";
    help.league = "";
    help.supporters = {{.id = 1002, .level = 4, .armyAmount = 120, .maxArmyAmount = 200}};
    sandbox::sendMarchOnCity(player(), help);
    awaitReplies();
    openTower();
    ASSERT_EQ(list().getItemCount(), 1);
    EXPECT_EQ(textOf("m_pTextName"), "Oswin");
    // Below level 5 the tower cannot tell when a march arrives.
    EXPECT_EQ(textOf("m_pTextProgress_Two"), "Reinforcements are on their way: arrival unknown");

    sandbox::IncomingMarch scout;
    scout.marchType = 0;
    // The key is kept so that this very march can be called off later.
    const MarchInfoKey key = sandbox::sendMarchOnCity(player(), scout);
    awaitReplies();
    ASSERT_EQ(list().getItemCount(), 3);
    EXPECT_NE(list().getItem<CWatchTowerDefBuff>(2), nullptr);
    shot("tower-list-two");

    sandbox::callOffMarch(player(), key);
    awaitReplies();
    EXPECT_EQ(list().getItemCount(), 1);
}

TEST_F(WatchTowerJourney, TheWarLogListsTheNewestFightFirst)
{
    enterCity();
    tapBuilding(kWatchTowerSlot);
    // Clears the record after the city has loaded and before the menu is tapped, so the count of 1
    // below covers only what opening the log sends.
    server.forgetReceived();
    tapMenu(BuildingOpearteType::OPERATE_WAR_LOG);
    awaitReplies();
    settle();
    EXPECT_EQ(server.count<CMSG_FIGHT_RECORD_REQUEST>(), 1u);
    ASSERT_TRUE(isOpen<WarLogUI>());
    // The lists run in parallel: attackers[i], defenders[i] and the marks at i belong to the same
    // fight, with 0 the newest and 2 the oldest.
    const auto attackers = findAll("m_pTextAtkName");
    const auto defenders = findAll("m_pTextDefName");
    ASSERT_EQ(attackers.size(), 3u);
    // The server sends the fights oldest first; a side without a league shows its bare name.
    EXPECT_EQ(textOf(attackers[0]), "(EMB)Aldric") << "the city's lord with his league";
    EXPECT_EQ(textOf(defenders[0]), "Sigrun");
    EXPECT_EQ(textOf(attackers[2]), "(Elm)Brannoc");
    const auto attackerMarks = findAll("m_pTextAtkWin");
    const auto defenderMarks = findAll("m_pTextDefWin");
    // Each fight carries a mark on both sides, and they must disagree: the attacker lost fight 0,
    // so its defender won.
    EXPECT_EQ(textOf(attackerMarks[0]), "Lost");
    EXPECT_EQ(textOf(defenderMarks[0]), "Won");
    EXPECT_EQ(textOf(attackerMarks[1]), "Won");
    EXPECT_EQ(textOf(attackerMarks[2]), "Won");
    EXPECT_EQ(textOf(defenderMarks[2]), "Lost");
    shot("war-log");
}
