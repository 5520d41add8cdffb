/*
 * Exercises the server map, its tips page, the server panel and the migration dialog by feeding
 * them messages and taps and then reading back their state. Battles enter through onSynLines,
 * which stores an entry for each accepted battle and, where it can be drawn, a line and a flag
 * node. Test time moves only through advance, so flags run and battles expire at exact moments.
 * The plain tests in between check the arithmetic behind pages, days left and banner rows without
 * opening a window.
 */
#include "net/messages/serverMap.h"
#include "Engine/widgets/ImageView.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/game/UiTest.h"
#include "UI/march/CServerMigrationUI.h"
#include "app/windows/CLoadingManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/server/CServerMapBanner.h"
#include "map/server/CServerMapMainUI.h"
#include "map/server/CServerMapServer.h"
#include "map/server/CServerMapTipsUI.h"
#include "map/server/CServerMapUI.h"
#include "map/server/ServerMapPages.h"
#include "net/MessageSubject.h"
#include "net/messages/player.h"
#include "net/messages/session.h"

#include <limits>

using namespace std::chrono_literals;

namespace {

/// The server map on the page of servers 1 to 7, the player's kingdom being server 2.
class ServerMap : public UiTest {
protected:
    // The show switches are globals that the attack button flips, so they are put back to true
    // before each test. The player's server is set before any battle arrives, since a battle takes
    // it as its own end.
    void SetUp() override
    {
        UiTest::SetUp();
        GetMainPlayer()->setServerId(kOwn);
        m_bShowMy = true;
        m_bShowEnemy = true;
        CServerMapUI::showUI(true);
        CServerMapUI::showUI(true, kOwnPage);
        map = CServerMapUI::_getDialog();
        ASSERT_NE(map, nullptr);
        advance(0.1s);
    }

    // Type 0 is an attack by the player's server and type 1 a defence against the listed one. An
    // entry reads {other server, total seconds, seconds left}.
    static CMSG_SYNC_LAND_BATTLE battles(uint8_t type, std::vector<CMSG_SYNC_LAND_BATTLE::SBattleInfo> list)
    {
        CMSG_SYNC_LAND_BATTLE message;
        message.type = type;
        message.battles = std::move(list);
        return message;
    }

    static constexpr int kOwn = 2;
    // First server, last server and page number; server 2 lies inside, so this counts as the
    // player's own page.
    static constexpr CServerMapUIData kOwnPage{1, 7, 1};
    CServerMapUI* map = nullptr;
};

TEST_F(ServerMap, AnAttackRunsItsFlagToTheTargetAndThenVanishes)
{
    map->onSynLines(battles(0, {{4, 120, 30}}));
    ASSERT_EQ(map->getAttackData().size(), 1U);
    const clientBattleInfo& battle = map->getAttackData().begin()->second;
    EXPECT_EQ(battle.fromServer, kOwn);
    EXPECT_EQ(battle.toServer, 4);
    ASSERT_EQ(map->getAttackFlags().size(), 1U);
    ASSERT_EQ(map->getAttackLines().size(), 1U);

    const engine::Vec2 from = map->getBuildingLay(2)->getPosition();
    const engine::Vec2 to = map->getBuildingLay(4)->getPosition();
    const engine::Vec2 start = map->getAttackFlags().begin()->second->getPosition();
    // With 30 of 120 seconds left, (120 - 30) / 120 = 0.75 of the way is already covered when the
    // flag appears.
    EXPECT_NEAR(start.x, from.x + (to.x - from.x) * 0.75F, 0.5F);
    EXPECT_NEAR(start.y, from.y + (to.y - from.y) * 0.75F, 0.5F);
    advance(0.1s);
    shot("server-map-battles");

    // 29.1 seconds have passed here, just short of the 30 that were left; the next step reaches
    // 31.1 and takes data, flag and line away together.
    advance(29s);
    EXPECT_EQ(map->getAttackFlags().size(), 1U);
    advance(2s);
    EXPECT_TRUE(map->getAttackData().empty());
    EXPECT_TRUE(map->getAttackFlags().empty());
    EXPECT_TRUE(map->getAttackLines().empty());
}

TEST_F(ServerMap, ADefenceRunsFromTheEnemyToThePlayersServer)
{
    map->onSynLines(battles(1, {{5, 60, 60}}));
    ASSERT_EQ(map->getDefendData().size(), 1U);
    EXPECT_EQ(map->getDefendData().begin()->second.fromServer, 5);
    EXPECT_EQ(map->getDefendData().begin()->second.toServer, kOwn);
    const engine::Vec2 start = map->getDefendFlags().begin()->second->getPosition();
    // All 60 seconds are still left, so progress is 0 and the flag stands exactly on the enemy's
    // building, the reverse direction of an attack.
    EXPECT_EQ(start, map->getBuildingLay(5)->getPosition());
    EXPECT_TRUE(map->getAttackData().empty());
}

TEST_F(ServerMap, BattlesThatCannotBeDrawnStoreNoNodesAndStillExpire)
{
    // Server 9 has no slot on this page, and a battle without a duration has no flag.
    map->onSynLines(battles(0, {{9, 100, 10}, {4, 0, 20}}));
    // Being drawable is no condition for being stored: both battles count, while only the one to
    // server 4 has a line.
    EXPECT_EQ(map->getAttackData().size(), 2U);
    EXPECT_TRUE(map->getAttackFlags().empty());
    EXPECT_EQ(map->getAttackLines().size(), 1U);

    // Redrawing neither draws them again nor breaks on the missing nodes.
    map->onMainUIClickAttackBtn();
    // The first click switches attacks off and the second on again, so the nodes are back in their
    // starting state.
    map->onMainUIClickAttackBtn();
    EXPECT_EQ(map->getAttackLines().size(), 1U);

    // The entry with 10 seconds left is gone after 11, the one with 20 after 21, although neither
    // has a flag whose arrival could end it.
    advance(11s);
    EXPECT_EQ(map->getAttackData().size(), 1U);
    advance(10s);
    EXPECT_TRUE(map->getAttackData().empty());
    EXPECT_TRUE(map->getAttackLines().empty());
}

TEST_F(ServerMap, SwitchingAndPagingHideTheSameNodesWithoutDrawingAgain)
{
    map->onSynLines(battles(0, {{4, 120, 100}}));
    // The node pointers are kept so that later checks can tell showing the same node again from
    // drawing a new one.
    engine::Node* flag = map->getAttackFlags().begin()->second;
    engine::Node* line = map->getAttackLines().begin()->second;

    map->onMainUIClickAttackBtn();
    EXPECT_FALSE(m_bShowMy);
    EXPECT_FALSE(flag->isVisible());
    EXPECT_FALSE(line->isVisible());
    map->onMainUIClickAttackBtn();
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(map->getAttackFlags().begin()->second, flag);

    // Servers 8 to 14 do not include server 2, so the player's battles are hidden but kept, ready
    // for the return to the first page.
    CServerMapUI::showUI(true, {8, 14, 2});
    EXPECT_FALSE(map->isInMySelfPage());
    EXPECT_FALSE(flag->isVisible());
    EXPECT_FALSE(line->isVisible());
    CServerMapUI::showUI(true, kOwnPage);
    EXPECT_TRUE(flag->isVisible());
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(map->getAttackLines().size(), 1U);
}

TEST_F(ServerMap, EachMessageStoresAtLeastItsFirstBattleBeyondTheLimit)
{
    // 99 entries stop one short of the limit of 100, and with 500 seconds left none expires during
    // the test.
    std::vector<CMSG_SYNC_LAND_BATTLE::SBattleInfo> many(99, {4, 600, 500});
    map->onSynLines(battles(0, many));
    ASSERT_EQ(map->getAttackData().size(), 99U);

    // The first of the three fills the last place, 99 + 1 = 100, and the other two are dropped.
    map->onSynLines(battles(0, {{4, 600, 500}, {5, 600, 500}, {6, 600, 500}}));
    EXPECT_EQ(map->getAttackData().size(), 100U);
    // The limit is already reached, yet the first battle of a message still goes in, giving 101;
    // the second does not.
    map->onSynLines(battles(0, {{4, 600, 500}, {5, 600, 500}}));
    EXPECT_EQ(map->getAttackData().size(), 101U);
    // Attack and defence entries share one numbering.
    map->onSynLines(battles(1, {{5, 600, 500}}));
    EXPECT_EQ(map->getDefendData().begin()->first, 102);
}

TEST_F(ServerMap, TheServerMapClosesOnTheSoftRestart)
{
    map->OnGameReloaded();
    advance(0.1s);
    EXPECT_FALSE(isOpen<CServerMapUI>());
}

} // namespace

namespace {

class ServerMapTips : public UiTest {};

TEST_F(ServerMapTips, TheButtonsSwitchBetweenItsTwoPages)
{
    CServerMapTipsUI::showUI(false);
    advance(0.5s);
    // Only the first 20 bytes of each text are looked for, so the two texts must differ within
    // them for the pages to be told apart.
    EXPECT_TRUE(shows(text("move_server_note_text_1").substr(0, 20)));
    shot("server-map-tips");

    tap("m_pBtnCampaign");
    advance(0.1s);
    EXPECT_TRUE(shows(text("move_server_note_text_2").substr(0, 20)));
    EXPECT_FALSE(shows(text("move_server_note_text_1").substr(0, 20)));
    tap("m_pBtnImmigrant");
    advance(0.1s);
    EXPECT_TRUE(shows(text("move_server_note_text_1").substr(0, 20)));
}

} // namespace

// A page spans one server more than the table's count, and a page that would start beyond the last server is not
// listed.
TEST(ServerMapPages, SpanOneMoreThanTheCountAndListNoEmptyPage)
{
    // With a count of 10 a page holds 11 servers, so 25 servers give 1-11, 12-22 and a last page
    // cut to 23-25. 22 servers end exactly with the second page and add no third. A count of 0
    // behaves like 1 and gives pages of two.
    const struct {
        int perPage;
        int servers;
        std::vector<std::pair<int, int>> pages;
    } cases[] = {
        {10, 25, {{1, 11}, {12, 22}, {23, 25}}},
        {10, 10, {{1, 10}}},
        {10, 22, {{1, 11}, {12, 22}}},
        {6, 10, {{1, 7}, {8, 10}}},
        {0, 3, {{1, 2}, {3, 3}}},
        {10, 0, {}},
    };
    for (const auto& [perPage, servers, expected] : cases) {
        std::vector<std::pair<int, int>> ranges;
        // Page numbers run from 1 without gaps, in the order of the list.
        for (int number = 1; const CServerMapUIData& page : serverMapPages(perPage, servers)) {
            EXPECT_EQ(page.page, number++);
            ranges.emplace_back(page.firstServer, page.lastServer);
        }
        EXPECT_EQ(ranges, expected) << perPage << " per page, " << servers << " servers";
    }
}

// A started day counts whole; at the end of the window none is left, and a second later the window has closed.
TEST(ServerMapServer, CountsTheDaysLeftToMoveIn)
{
    constexpr int64_t kDay = 86'400;
    const int64_t opened = 1'000'000;
    // Three days and one second have gone, leaving one second less than four days, which rounds up
    // to 4.
    EXPECT_EQ(migrationDaysLeft(opened, 7, opened + 3 * kDay + 1), 4);
    EXPECT_EQ(migrationDaysLeft(opened, 7, opened + 7 * kDay), 0);
    EXPECT_LT(migrationDaysLeft(opened, 7, opened + 7 * kDay + 1), 0);
    EXPECT_EQ(migrationDaysLeft(opened, 7, opened), 7);
    // The open time a server may send at its edges: a window past the last second ends there.
    constexpr int64_t kLast = std::numeric_limits<int64_t>::max();
    // Adding seven days to the largest value would overflow, so the window ends at that value; the
    // + 1 is the started day.
    EXPECT_EQ(migrationDaysLeft(kLast, 7, opened), (kLast - opened) / kDay + 1);
    // The window's end lies only 604,800 seconds above the smallest value, so subtracting
    // 1,000,000 from it would overflow; the answer must still be negative.
    EXPECT_LT(migrationDaysLeft(std::numeric_limits<int64_t>::min(), 7, opened), 0);
    // A length of -1 puts the end exactly one day before now.
    EXPECT_EQ(migrationDaysLeft(kLast, -1, kLast), -1);
}

TEST(ServerMapBanner, LaysBannersOutInRowsOfFive)
{
    EXPECT_EQ(bannerRowCount(0), 0);
    EXPECT_EQ(bannerRowCount(5), 1);
    EXPECT_EQ(bannerRowCount(10), 2);
    EXPECT_EQ(bannerRowCount(12), 3);
    // Rows count from 1. Twelve banners fill two rows and leave 12 - 10 = 2 for the third, whereas
    // an exact multiple such as 10 has a full last row, not an empty one.
    EXPECT_EQ(bannersInRow(1, 12), 5);
    EXPECT_EQ(bannersInRow(2, 12), 5);
    EXPECT_EQ(bannersInRow(3, 12), 2);
    EXPECT_EQ(bannersInRow(1, 5), 5);
    EXPECT_EQ(bannersInRow(2, 10), 5);
}

namespace {

class MigrationDialog : public UiTest {};

} // namespace

// Until the price arrives the move cannot be confirmed; a move that could not be sent raises no wait, which would
// have no end.
TEST_F(MigrationDialog, WaitsForThePriceAndWaitsForTheResultOnlyAfterASend)
{
    CServerMigrationUI::showUI(false, {.serverId = 8});
    advance(0.5s);
    CServerMigrationUI* dialog = CServerMigrationUI::_getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(control("m_pBtnImmigration").isEnabled());
    EXPECT_FALSE(control("m_pBtnImmigration").isBright());
    EXPECT_FALSE(isShown("m_pTextPrompt"));
    EXPECT_EQ(textOf("m_pTextLicense_have"), "Held: 0");
    // Both numbers are 0 until the reply arrives: none held, and no price known yet.
    EXPECT_TRUE(shows("Migrate  0/0"));

    CMSG_MIGRATE_ITEM_COST_RETURN reply;
    reply.itemCount = 3;
    reply.promptValue = 2;
    dialog->onMessage(reply);
    EXPECT_TRUE(isShown("m_pTextPrompt"));
    EXPECT_EQ(textOf("m_pTextPrompt"), "At might tier 2 the move takes 3 Realm Passages.");
    EXPECT_TRUE(shows("Migrate  0/3"));
    // The button depends on the price having arrived, not on the holdings: it lights up with 0 of
    // 3 passes held.
    EXPECT_TRUE(control("m_pBtnImmigration").isBright());

    // Nothing is connected here: fill the queue of frames to send until it takes no more.
    CMSG_CHANGE_SERVER_NAME_REQUEST bulky;
    // Large frames use up most of the room quickly; the small ones then fill the gap that is too
    // short for another large one. Both loops stop at the first refusal, and their upper bounds
    // keep them finite.
    bulky.name.assign(60'000, 'x');
    MessageSubject& hub = *MessageSubject::singleton();
    for (int sent = 0; sent < 100 && hub.sendMessage(bulky); ++sent) {
    }
    const CMSG_QUERY_LAND_BATTLE small;
    for (int sent = 0; sent < 100'000 && hub.sendMessage(small); ++sent) {
    }
    // The rest of the test means nothing unless even a small message is refused at this point.
    ASSERT_FALSE(hub.sendMessage(small));

    tap("m_pBtnImmigration");
    advance(0.5s);
    EXPECT_FALSE(isOpen<CServerMigrationUI>());
    // The dialog closes all the same, but no wait for the migration result may be registered, as
    // no answer can come.
    EXPECT_FALSE(CLoadingManager::singleton()->isGlobalMsgType(CMSG_PLAYER_MIGRATE_RESULT::kId));
}

namespace {

class ServerMapPanel : public UiTest {};

} // namespace

// With a single page there is no list to open and nowhere to page to.
TEST_F(ServerMapPanel, OnePageHasNoListAndNoArrows)
{
    CMSG_SYNC_SERVER_INFO_LIST list;
    for (int32_t server = 1; server <= 3; ++server)
        list.servers.push_back({server, 0, 1, "", "", 0});
    // The result is not used; the call makes sure the manager exists before the list is
    // dispatched.
    CUserManager::singleton();
    MessageSubject::singleton()->dispatch(list.toFrame().data());
    GetMainPlayer()->setServerId(2);

    CServerMapMainUI::showUI();
    advance(0.5s);
    ASSERT_TRUE(isOpen<CServerMapUI>());
    // Three servers fit on one page, whose end is cut to the last server, hence the name "Kingdoms
    // 1 to 3".
    EXPECT_EQ(CServerMapMainUI::_getDialog()->getPages().size(), 1u);
    EXPECT_EQ(textOf("m_pTextName"), "Kingdoms 1 to 3");
    EXPECT_FALSE(isShown("m_pLayerMap"));
    EXPECT_FALSE(isShown("m_pBtnLeft"));
    EXPECT_FALSE(isShown("m_pBtnRight"));
    CServerMapMainUI::_getDialog()->hideListViewVisible(false);
    EXPECT_FALSE(isShown("m_pLayerMap"));
}
