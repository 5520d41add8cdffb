/*
 * Plays the league's territory screen from the league home: finding or joining a league, upgrading
 * and speeding up a building, shielding, the tabs, and keeping the rows right as server messages
 * arrive. Tests that need another rank, fund or membership change the sandbox league's state
 * before enterCity, so that the client logs in with it. After that they act through taps or pushed
 * messages and compare three things: what the screen shows, what the server received and what the
 * league data managers hold.
 */
#include "Engine/scene/Director.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/war/DominionBuildingSpeedUpUI.h"
#include "UI/league/war/DominionBuildingUpgradeUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "base/SSTimer.h"
#include "config/league/CLeagueTechConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/dominion.h"
#include "net/messages/leagueTech.h"

namespace {

// Has to be the sample player's own id: it is the key to the league's member table, both to raise
// the rank and to take the player out.
constexpr uint64_t kPlayerId = 1'001;
/// A territory of the table that the sample league does not hold.
constexpr uint32_t kSecondDominionId = 2;

/// The league's territory screen from the league home, with the sample league's one territory.
struct TerritoryJourney : Journey {
    // Rank and leader id are two records of one fact and are changed together. Both tests that use
    // this call it before enterCity, so the client's first picture of the league has the new
    // leader.
    void makePlayerLeader()
    {
        auto& league = player().server().state<sandbox::SampleLeague>();
        league.members[kPlayerId].rank = kLeagueRankLeader;
        league.info.leaderId = kPlayerId;
    }

    // Needs the city on the screen and a league to open. For a player without one the same first
    // tap leads to the league search, as the joining tests show.
    void openTerritories()
    {
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
        tap("m_pBtnLeagueProp");
        settle();
        awaitReplies();
        advance(1s);
        settle();
    }

    // Looks the record up at each call, so a check made after a reply reads the present state. The
    // league must hold the sample territory, since the result of the lookup is dereferenced.
    static const ClientDominionInfo& sampleDominion()
    {
        return *LeagueDataManager::singleton()->getDominionInfo(sandbox::kSampleDominionId, false);
    }
};

} // namespace

TEST_F(TerritoryJourney, ALeagueWithoutATerritoryOffersTheWayToOneWholeOnTheScreen)
{
    // Taken out on the server before login, the player enters the city without a league, and the
    // league button opens the search.
    player().server().state<sandbox::SampleLeague>().members.erase(kPlayerId);
    enterCity();
    tap("m_pLayerUnion");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    typeInto("m_pTextField", "Oath");
    tap("m_pBtnSearch");
    awaitReplies();
    tap("m_pBtnJoin");
    awaitReplies();
    settle();
    openTerritories();
    ASSERT_TRUE(isOpen<LeagueDominionInfoUI>());
    ASSERT_EQ(LeagueDataManager::singleton()->getDominionCount(), 0);
    ASSERT_TRUE(isShown("m_pBtnJump"));
    EXPECT_FALSE(isShown("m_pBtnShield"));
    EXPECT_FALSE(isShown("m_pBtnBuildup"));
    // Measured in screen coordinates, and across the width alone: a button that touches either
    // edge still counts as whole.
    const engine::Rect button = onScreen(control("m_pBtnJump"));
    const engine::Size screen = engine::winSize();
    EXPECT_GE(button.minX(), 0);
    EXPECT_LE(button.maxX(), screen.width);
    shot("territory-none");
}

TEST_F(TerritoryJourney, JoiningTheLeagueThatHoldsATerritoryBringsItToTheScreen)
{
    player().server().state<sandbox::SampleLeague>().members.erase(kPlayerId);
    enterCity();
    // None before joining, so the one territory counted further down must have come with the
    // league.
    ASSERT_EQ(LeagueDataManager::singleton()->getDominionCount(), 0);
    tap("m_pLayerUnion");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    typeInto("m_pTextField", "Ember");
    tap("m_pBtnSearch");
    awaitReplies();
    tap("m_pBtnJoin");
    awaitReplies();
    settle();
    ASSERT_EQ(LeagueDataManager::singleton()->getLeagueId(), sandbox::kSampleLeagueId);
    EXPECT_EQ(LeagueDataManager::singleton()->getDominionCount(), 1) << "the league's territory, as the map shows it";
    openTerritories();
    ASSERT_TRUE(isOpen<LeagueDominionInfoUI>());
    EXPECT_FALSE(isShown("m_pBtnJump"));
    // The slash is followed by the limit, which the test leaves open so that it depends on the
    // number held and nothing else.
    EXPECT_TRUE(shows("1/"));
}

TEST_F(TerritoryJourney, AnUpgradeStartedFromTheRowIsSpedUpByDonationsUntilItEnds)
{
    makePlayerLeader();
    enterCity();
    openTerritories();
    ASSERT_TRUE(isOpen<LeagueDominionInfoUI>());
    EXPECT_GE(server.count<CMSG_QUERY_DOMINION_INFO>(), 1U);
    EXPECT_TRUE(isShown("m_pBtnShield"));
    EXPECT_TRUE(isShown("m_pBtnBuildup"));
    EXPECT_FALSE(isShown("m_pBtnJump"));
    EXPECT_FALSE(isShown("Image_7")) << "no upgrade runs yet";
    shot("territory-buildings");

    // The same picture in the row leads to two dialogs: the upgrade while nothing is being built,
    // and the speed-up once an upgrade runs. The second tap on it further down relies on the
    // upgrade started here.
    tap("m_pImageProps");
    settle();
    ASSERT_TRUE(isOpen<DominionBuildingUpgradeUI>());
    shot("territory-upgrade");
    tap("m_pButtonUnknown");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_DOMINION_BUILD_UPGRADE>().dominionId, sandbox::kSampleDominionId);
    EXPECT_FALSE(isOpen<DominionBuildingUpgradeUI>());
    advance(1s);
    settle();
    EXPECT_GT(sampleDominion().buildEndTime, SSTimer::getServerTime());
    EXPECT_TRUE(isShown("Image_7")) << "the row shows the upgrade's timer";

    tap("m_pImageProps");
    settle();
    ASSERT_TRUE(isOpen<DominionBuildingSpeedUpUI>());
    EXPECT_TRUE(DominionBuildingSpeedUpUI::_getDialog()->getParam().critical);
    shot("territory-speed-up");
    // The figure comes from the open dialog, so the comparison after the donation shows that the
    // dialog itself was brought up to date, not just the data behind it.
    const int before = DominionBuildingSpeedUpUI::_getDialog()->getParam().remaining;
    tap("m_pButton_1");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_DOMINION_BUILD_ACCELERATE>().kind, CMSG_DOMINION_BUILD_ACCELERATE::Normal);
    EXPECT_LT(DominionBuildingSpeedUpUI::_getDialog()->getParam().remaining, before);

    // At the donation ceiling a donation offers to clear the cool-down, with no VIP level asked, unlike the league's
    // donation dialogs: the sample lord is below VIP level 2.
    ASSERT_LT(GetMainPlayer()->getValue(AttributeNumber::VipLevel), 2);
    sandbox::setExtraAttribute(player(), ExtraAttributeNumber::LeagueCoolDown,
                               CLeagueTechConfig::singleton()->getTotalDonateTime() + 60);
    // The cool-down now stands 60 above the donation ceiling. The client must have heard of it
    // before the tap, or the tap would count as a plain donation.
    awaitReplies();
    // Donations have been sent already, so the test compares with this count: an unchanged number
    // means that the tap asked first and sent nothing.
    const size_t donations = server.count<CMSG_DOMINION_BUILD_ACCELERATE>();
    tap("m_pButton_1");
    settle();
    EXPECT_EQ(server.count<CMSG_DOMINION_BUILD_ACCELERATE>(), donations);
    EXPECT_TRUE(shows(text("guild_msg_donate_cleancd")));
    EXPECT_FALSE(shows(text("vip_limit_tips")));
    EXPECT_EQ(textOf("m_pText_icon"), "50");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_LEAGUE_SCIENCE_CLEAR_CD>(), 1U);

    // Same kind of message as the one that ends the upgrade below, but with an id one higher than
    // the dialog's territory. The dialog has to compare ids before it closes.
    CMSG_DOMINION_BUILD_INFO other;
    other.dominion = {static_cast<uint16_t>(sandbox::kSampleDominionId + 1), 2, 0, {}};
    push(other);
    settle();
    EXPECT_TRUE(isOpen<DominionBuildingSpeedUpUI>()) << "another territory's building changes nothing";

    CMSG_DOMINION_BUILD_INFO done;
    done.dominion = {static_cast<uint16_t>(sandbox::kSampleDominionId),
                     static_cast<uint16_t>(sandbox::kSampleDominionId),
                     0,
                     {{1, 3}}};
    push(done);
    settle();
    settle();
    EXPECT_FALSE(isOpen<DominionBuildingSpeedUpUI>()) << "the upgrade has ended";
}

TEST_F(TerritoryJourney, ShieldingAllSendsTheRequestForEveryTerritoryAndThenAsksForThemAgain)
{
    makePlayerLeader();
    auto& league = player().server().state<sandbox::SampleLeague>();
    // In place before login like the rank, so the screen opens on a league that has both.
    league.info.money = 1'000'000;
    enterCity();
    openTerritories();
    ASSERT_TRUE(isOpen<LeagueDominionInfoUI>());
    // Opening the screen has asked for the territories already, so the fresh query after shielding
    // is counted from here.
    const size_t queries = server.count<CMSG_QUERY_DOMINION_INFO>();
    tap("m_pBtnShield");
    settle();
    shot("territory-shield-all");
    tap("m_pButtonConfirm");
    awaitReplies();
    // One special id stands for the whole set of territories, so the request does not have to name
    // them one by one.
    EXPECT_EQ(server.last<CMSG_ENABLE_DOMINION_DEFEND>().dominionId, CMSG_ENABLE_DOMINION_DEFEND::kAllDominions);
    EXPECT_EQ(server.count<CMSG_QUERY_DOMINION_INFO>(), queries + 1);
    // Read from the client's data, which shows that the answer reached it and not merely that a
    // request went out.
    EXPECT_GT(sampleDominion().shieldEndTime, SSTimer::getServerTime());
    advance(1s);
    settle();
    EXPECT_TRUE(isShown("m_pImgShield"));
}

TEST_F(TerritoryJourney, EveryTabFillsItsRowsAndTheWarehouseListsIncomeAndPlunder)
{
    enterCity();
    openTerritories();
    ASSERT_TRUE(isOpen<LeagueDominionInfoUI>());
    tap("m_pBtnJobs");
    settle();
    EXPECT_TRUE(isShown("m_pPanel_Office"));
    EXPECT_TRUE(isShown("m_pLayerMyOffice")) << "the player holds an office of this territory";
    shot("territory-offices");
    tap("m_pBtnDefend");
    settle();
    EXPECT_TRUE(isShown("m_pPanel_Garrison"));
    EXPECT_EQ(textOf("m_pTexMy_num_Garrison"), "600");
    shot("territory-garrison");
    tap("m_pBtnWarehouse");
    settle();
    EXPECT_TRUE(isShown("m_pListViewProps"));
    shot("territory-warehouse");
    // Closing the first section leaves its title, the second's title and the second's cell.
    LeagueDominionInfoUI* screen = LeagueDominionInfoUI::_getDialog();
    // The count comes from the screen's own state, so no table is needed. In this tab it is two
    // titles and one cell under each, 4 in all; closing a section takes away its cell and keeps
    // its title.
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 4);
    // Both titles use the same control name; the first one found belongs to the first section, and
    // its parent is what takes the tap.
    tap(findAll("m_pTextName").front()->getParent());
    settle();
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 3);
}

TEST_F(TerritoryJourney, TheBuildingWorkArrivesAtLoginAndIsEmptiedWhenThePlayerLeavesTheLeague)
{
    enterCity();
    // A reference to the one shared manager, so the check after leaving looks at the same object
    // as the check before.
    const LeagueDominionDataManager& buildings = *LeagueDominionDataManager::getInstance();
    EXPECT_TRUE(buildings.isSelfLeagueDominion(static_cast<uint16_t>(sandbox::kSampleDominionId)));
    EXPECT_EQ(server.count<CMSG_ALL_DOMINION_BUILD_INFO_REQUEST>(), 0U) << "nobody asks: the server tells";
    LeagueDataManager::singleton()->doExit();
    awaitReplies();
    EXPECT_TRUE(buildings.getAllDominionInfo().empty());
}

// The league gains a territory, which the screen learns from the territories' details that follow; when a building
// state came in the same frame, the details' rebuild is not lost behind its pending refresh.
TEST_F(TerritoryJourney, ATerritoryListBehindAPendingBuildingStateStillRebuildsTheRows)
{
    enterCity();
    openTerritories();
    LeagueDominionInfoUI* screen = LeagueDominionInfoUI::_getDialog();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getDominionIds(), std::vector<uint32_t>{sandbox::kSampleDominionId});

    CMSG_DOMINION_BUILD_INFO building;
    building.dominion = {static_cast<uint16_t>(sandbox::kSampleDominionId),
                         static_cast<uint16_t>(sandbox::kSampleDominionId),
                         0,
                         {{1, 2}}};
    CMSG_SYNC_DOMINION_INFO territories;
    // A copy of a territory that the screen already shows, told apart by its id alone.
    SDominionInfoBase second = sampleDominion();
    second.dominionId = kSecondDominionId;
    territories.dominions = {sampleDominion(), second};
    // One entry for each territory in the list above.
    territories.ownTroops = {0, 0};
    CMSG_SYNC_OWNER_DOMINION_ID gained;
    gained.operation = CMSG_SYNC_OWNER_DOMINION_ID::Operation::Gained;
    gained.dominionIds = {kSecondDominionId};
    // The order is the case under test: the gained id, then the building state that leaves a
    // refresh pending, then the details that need a full rebuild. They are dispatched with no step
    // between them, so they fall into one frame.
    for (const sandbox::Frame& frame : {gained.toFrame(), building.toFrame(), territories.toFrame()}) {
        // dispatch gets a bare pointer and no length, so the size must come from the frame itself.
        // This copy holds the frame's bytes and no more, and it is gone at the end of the loop's
        // turn.
        const std::vector<char> exact(frame.begin(), frame.end());
        MessageSubject::singleton()->dispatch(exact.data());
    }
    // A single frame: the rebuild has to happen with the pending refresh, not some frames later.
    step();
    // The rows do not follow the message, which named the sample territory first.
    EXPECT_EQ(screen->getDominionIds(), (std::vector<uint32_t>{kSecondDominionId, sandbox::kSampleDominionId}));
    // This tab counts one row for each territory, unlike the warehouse, where the same call counts
    // titles and cells.
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 2);
}
