#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Realms.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/march/CServerMigrationUI.h"
#include "app/logic/CGameLogic.h"
#include "app/windows/CLoadingManager.h"
#include "base/OperatorSettings.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/province/ProvinceMap.h"
#include "map/server/CServerMapBanner.h"
#include "map/server/CServerMapChangeCountryName.h"
#include "map/server/CServerMapMainUI.h"
#include "map/server/CServerMapServer.h"
#include "map/server/CServerMapTipsUI.h"
#include "map/server/CServerMapUI.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/map.h"
#include "net/messages/player.h"
#include "net/messages/serverMap.h"
#include "net/messages/session.h"

namespace {

using namespace std::chrono_literals;

/// The server map over the sandbox's realm of ten kingdoms, seven to a page, the player living in the first and
/// being its king.
struct ServerMapJourney : OnTheWorldMap {
    /// From the world map's controls through the province map, as a player goes.
    void openServerMap()
    {
        if (!isOpen<ProvinceMap>()) {
            tap("m_pLayerMap_One");
            awaitReplies();
            advance(2s);
            awaitReplies();
        }
        ASSERT_TRUE(isOpen<ProvinceMap>());
        tap("m_pLayerMap");
        settle();
        awaitReplies();
        ASSERT_TRUE(isOpen<CServerMapMainUI>());
        ASSERT_TRUE(isOpen<CServerMapUI>());
    }

    static CServerMapUI& serverMap() { return *CServerMapUI::_getDialog(); }
    static CServerMapServer* buildingOf(int slot)
    {
        engine::Widget* layer = serverMap().getBuildingLay(slot);
        return layer ? dynamic_cast<CServerMapServer*>(layer->getChildByTag(10240)) : nullptr;
    }
    static std::string path(int slot, const char* control)
    {
        return "m_pLayer_" + std::to_string(slot) + "/" + control;
    }
};

} // namespace

TEST_F(ServerMapJourney, OpensOnThePlayersPageAndPagesThroughTheRealm)
{
    openServerMap();
    EXPECT_EQ(textOf("m_pTextMainland"), "Region 1");
    EXPECT_EQ(textOf("m_pTextName"), "Kingdoms 1 to 7");
    EXPECT_FALSE(isShown("m_pBtnLeft"));
    EXPECT_TRUE(isShown("m_pBtnRight"));
    for (int slot = 1; slot <= 7; ++slot)
        EXPECT_TRUE(serverMap().getBuildingLay(slot)->isVisible()) << slot;
    EXPECT_EQ(textOf(path(1, "m_pTextCountry")), "#1 Eastmarch");
    EXPECT_EQ(textOf(path(1, "m_pTextCountryName")), "King Aldric");
    EXPECT_EQ(textOf(path(4, "m_pTextCountry")), "Kingdom #4");
    EXPECT_EQ(textOf(path(2, "m_pTextCountryName")), "No king yet");
    // The second kingdom opened three days ago and is protected for ninety; the fourth takes newcomers.
    EXPECT_EQ(textOf(path(2, "m_pTextDay")), "Protected: 87 days left");
    EXPECT_TRUE(isShown(path(2, "m_pTextControl")));
    EXPECT_EQ(textOf(path(4, "m_pTextDay")), "Open to newcomers");
    EXPECT_FALSE(isShown(path(4, "m_pTextControl")));
    EXPECT_TRUE(isShown(path(1, "m_pFileNode_effice")));
    EXPECT_FALSE(isShown(path(2, "m_pFileNode_effice")));
    EXPECT_TRUE(isShown(path(1, "m_pBtnBanner")));
    EXPECT_FALSE(isShown(path(2, "m_pBtnBanner")));
    shot("server-map");

    tap("m_pBtnRight");
    EXPECT_EQ(textOf("m_pTextName"), "Kingdoms 8 to 10");
    EXPECT_TRUE(isShown("m_pBtnLeft"));
    EXPECT_FALSE(isShown("m_pBtnRight"));
    EXPECT_FALSE(isShown("m_pLayerEnemy_attack"));
    EXPECT_EQ(textOf(path(1, "m_pTextCountry")), "#8 Frostholm");
    EXPECT_FALSE(serverMap().getBuildingLay(4)->isVisible());
    shot("server-map-second-page");

    tap("m_pLayerMap");
    ASSERT_TRUE(isShown("m_pListView"));
    shot("server-map-pages");
    tap("m_pListView/m_pLayerBtn");
    EXPECT_FALSE(isShown("m_pListView"));
    EXPECT_EQ(textOf("m_pTextName"), "Kingdoms 1 to 7");
    EXPECT_TRUE(isShown("m_pLayerEnemy_attack"));
    // The king's buttons come back on his kingdom's building.
    EXPECT_TRUE(isShown(path(1, "m_pBtnRenamed")));

    tap("m_pLayerIntroduction");
    EXPECT_TRUE(isOpen<CServerMapTipsUI>());
}

TEST_F(ServerMapJourney, TheLineButtonsAskOnceAndDrawTheLandBattles)
{
    openServerMap();
    tap("m_pLayerEnemy_attack");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_QUERY_LAND_BATTLE>(), 1u);
    EXPECT_EQ(server.last<CMSG_QUERY_LAND_BATTLE>().type, CMSG_QUERY_LAND_BATTLE::kAttacks);
    // The first kingdom attacks the fourth and the sixth.
    ASSERT_EQ(serverMap().getAttackData().size(), 2u);
    EXPECT_EQ(serverMap().getAttackLines().size(), 2u);
    EXPECT_EQ(serverMap().getAttackFlags().size(), 2u);
    EXPECT_TRUE(isShown("m_pImgDisDominion"));
    EXPECT_FALSE(isShown("m_pDisDominion"));

    tap("m_pLayerFriendly_attack");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_QUERY_LAND_BATTLE>().type, CMSG_QUERY_LAND_BATTLE::kDefences);
    EXPECT_EQ(serverMap().getDefendData().size(), 2u);
    advance(1s);
    shot("server-map-land-battles");

    // A flag moves along its line towards the target.
    engine::Node* flag = serverMap().getAttackFlags().begin()->second;
    const engine::Vec2 before = flag->getPosition();
    advance(5s);
    EXPECT_NE(flag->getPosition(), before);

    tap("m_pLayerEnemy_attack");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_QUERY_LAND_BATTLE>(), 2u);
    EXPECT_FALSE(flag->isVisible());
    EXPECT_TRUE(isShown("m_pDisDominion"));

    // A new panel asks again. Leaving it goes back to the province map.
    tap("m_pLayerBack");
    advance(0.5s);
    EXPECT_FALSE(isOpen<CServerMapUI>());
    EXPECT_TRUE(isOpen<ProvinceMap>());
    openServerMap();
    tap("m_pLayerEnemy_attack");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_QUERY_LAND_BATTLE>(), 3u);
}

TEST_F(ServerMapJourney, TheKingRaisesANewBannerForGold)
{
    openServerMap();
    tap(path(1, "m_pBtnBanner"));
    settle();
    ASSERT_TRUE(isOpen<CServerMapBanner>());
    EXPECT_EQ(CServerMapBanner::_getDialog()->getServerId(), 1);
    EXPECT_EQ(shownGold("m_pTextGold"), 200);
    shot("server-map-banner");

    // The kingdom's own banner cannot be bought again.
    tap("m_pImgbanner_1");
    EXPECT_FALSE(control("m_pBtnGold").isBright());
    tap("m_pImgbanner_3");
    EXPECT_TRUE(control("m_pBtnGold").isBright());
    tap("m_pBtnGold");
    settle();

    // A server list that comes for another reason is no answer to this dialog.
    push(CMSG_SYNC_SERVER_INFO_LIST{});
    EXPECT_TRUE(isOpen<CServerMapBanner>());

    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHANGE_SERVER_FLAG_REQUEST>(), 1u);
    EXPECT_EQ(server.last<CMSG_CHANGE_SERVER_FLAG_REQUEST>().bannerId, 3);
    advance(0.5s);
    EXPECT_FALSE(isOpen<CServerMapBanner>());
    EXPECT_TRUE(shows(text("serverlist_banner_money_2")));
    EXPECT_EQ(CUserManager::singleton()->getServerInfo(1)->bannerId, 3);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), 1'800);
}

TEST_F(ServerMapJourney, TheKingRenamesHisKingdom)
{
    openServerMap();
    tap(path(1, "m_pBtnRenamed"));
    settle();
    ASSERT_TRUE(isOpen<CServerMapChangeCountryName>());
    EXPECT_EQ(textOf("m_pTextWord_Count"), "24 letters left");

    typeInto("m_pTextField", "Eastmarch Reach and the Salt Coast");
    EXPECT_EQ(textOf("m_pTextWord_Count"), "0 letters left");
    EXPECT_FALSE(control("m_pBtnGold").isBright());
    tap("m_pBtnGold");
    EXPECT_TRUE(shows(text("guild_info_guildname_des2")));

    typeInto("m_pTextField", "Sunmarch");
    EXPECT_EQ(textOf("m_pTextWord_Count"), "16 letters left");
    shot("server-map-rename");
    tap("m_pBtnGold");
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHANGE_SERVER_NAME_REQUEST>(), 1u);
    EXPECT_EQ(server.last<CMSG_CHANGE_SERVER_NAME_REQUEST>().name, "Sunmarch");
    advance(0.5s);
    EXPECT_FALSE(isOpen<CServerMapChangeCountryName>());
    EXPECT_EQ(textOf(path(1, "m_pTextCountry")), "#1 Sunmarch");
}

// From the server map to an old kingdom's map, whose empty tile offers the move; the passes it costs are asked for,
// and the move ends at the login screen, from where the player logs in to his new kingdom.
TEST_F(ServerMapJourney, APlayerMovesIntoAnotherKingdomAndLogsInThere)
{
    sandbox::giveItem(player(), CServerMigrationUI::kMigrationItemId, 1);
    openServerMap();
    tap("m_pBtnRight");
    tap(path(1, "m_pBuilding"));
    awaitReplies();
    advance(1s);
    awaitReplies();
    EXPECT_FALSE(isOpen<CServerMapUI>());
    EXPECT_FALSE(isOpen<CServerMapMainUI>());
    ASSERT_EQ(map().getCurrentServer(), 8);

    const engine::Vec2 tile = freeTileNearCastle();
    tapTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
    ASSERT_NE(menu(), nullptr);
    tapEntry(eMapOperation::Migrate);
    settle();
    ASSERT_TRUE(isOpen<CServerMigrationUI>());
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_MIGRATE_ITEM_COST_REQUEST>(), 1u);
    EXPECT_EQ(server.last<CMSG_MIGRATE_ITEM_COST_REQUEST>().serverId, 8);
    EXPECT_TRUE(isShown("m_pTextPrompt"));
    EXPECT_EQ(textOf("m_pTextLicense_have"), "Held: 1");
    EXPECT_TRUE(shows("Migrate  1/1"));
    shot("server-migration");

    tap("m_pBtnImmigration");
    ASSERT_EQ(server.count<CMSG_MOVE_CASTLE>(), 1u);
    const CMSG_MOVE_CASTLE move = server.last<CMSG_MOVE_CASTLE>();
    EXPECT_EQ(move.buy, 0);
    EXPECT_EQ(move.id, 411u);
    EXPECT_EQ(move.migrate, 1);
    EXPECT_TRUE(CLoadingManager::singleton()->isGlobalMsgType(CMSG_PLAYER_MIGRATE_RESULT::kId));
    awaitReplies();
    EXPECT_EQ(CGameLogic::singleton()->getGameState(), E_Game_State::Login);
    EXPECT_EQ(sandbox::kingdomOf(player()), 8);

    logIn();
    EXPECT_EQ(GetMainPlayer()->getServerId(), 8);
    EXPECT_EQ(sandbox::itemCount(player(), CServerMigrationUI::kMigrationItemId), 0);
}

// The event site says that its event is closed; for the account that operators name for tests it also feeds the
// map a hundred sample battles against the player's kingdom, of which the map keeps its limit.
TEST_F(ServerMapJourney, TheEventSiteTellsItIsClosedAndFeedsTheTestAccount)
{
    openServerMap();
    tap("m_pLayerBuild_1/m_pImgBuilding");
    settle();
    EXPECT_TRUE(shows(text("server_event_close")));
    shot("server-map-event");
    tap("m_pButtonConfirm");
    EXPECT_TRUE(serverMap().getDefendData().empty());

    OperatorSettings::singleton().set(OperatorSettings::kTestAccountId, std::to_string(player().accountId()));
    tap("m_pLayerBuild_1/m_pImgBuilding");
    settle();
    EXPECT_EQ(serverMap().getDefendData().size(), 100u);
    OperatorSettings::singleton().set(OperatorSettings::kTestAccountId, "");
}

// Only the king sees the buttons, and the server checks it too; a king without the gold is told so and sends
// nothing.
TEST_F(ServerMapJourney, ChangesAreTheKingsAndCostGold)
{
    sandbox::setAttribute(player(), AttributeNumber::Gold, 150);
    awaitReplies();
    openServerMap();
    tap(path(1, "m_pBtnBanner"));
    settle();
    tap("m_pImgbanner_2");
    tap("m_pBtnGold");
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_TRUE(shows(text("ui_msg_nocost")));
    EXPECT_EQ(server.count<CMSG_CHANGE_SERVER_FLAG_REQUEST>(), 0u);
    EXPECT_TRUE(isOpen<CServerMapBanner>());

    CMSG_CHANGE_SERVER_NAME_REQUEST rename;
    rename.name = "Westmarch";
    player().state<sandbox::Lord>().name = "Edith";
    sendMessage(rename);
    awaitReplies();
    EXPECT_EQ(CUserManager::singleton()->getServerInfo(1)->serverName, "Eastmarch");
    EXPECT_EQ(sandbox::kingdomsOf(server).byId.at(1).serverName, "Eastmarch");
}

// The panel and the map close with the soft restart like every other dialog; the city button leaves both and the
// province map for the city.
TEST_F(ServerMapJourney, TheMapClosesOnTheSoftRestartAndOnTheWayHome)
{
    openServerMap();
    tap("m_pLayerGohome");
    ASSERT_TRUE(stepUntil([] { return !RurerevMap::getInstance()->isVisible(); }));
    EXPECT_FALSE(isOpen<CServerMapMainUI>());
    EXPECT_FALSE(isOpen<CServerMapUI>());
    EXPECT_FALSE(isOpen<ProvinceMap>());

    advance(3s);
    openMap();
    openServerMap();
    CGameLogic::singleton()->reloadGame();
    advance(0.5s);
    EXPECT_FALSE(isOpen<CServerMapMainUI>());
    EXPECT_FALSE(isOpen<CServerMapUI>());
}
