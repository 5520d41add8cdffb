/*
 * Plays the garrison of the sample league's territory from two entrances, its seat on the world
 * map and the league's territory screen, both of which end in DominionDefenceUI. From there heroes
 * are stationed, recalled or sent home, and the checks compare the dialog's rows, the client's
 * stores and the requests the server received. The counts start from the sample garrison of three
 * marches, one of them the player's. Later tests push messages about another or an unknown
 * territory, or open the recall list by itself, to see that nothing is redrawn or sent that does
 * not belong there.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/Garrison.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/dominion/garrison/DominionDefendBackUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "config/dominion/CDominionConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/OwnMarchManager.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/garrison.h"

namespace {

// The player himself: rows with this id are his own marches.
constexpr uint64_t kAldric = 1'001;
// Another member, whose row the player's recall list has to leave out.
constexpr uint64_t kCedric = 5'003;

/// The garrison of the sample league's territory, from its seat on the world map.
struct Garrison : OnTheWorldMap {
    void SetUp() override
    {
        OnTheWorldMap::SetUp();
        // The panel is not sure to be up at the start, so it is closed only when shown; the tap
        // would otherwise have no button to find.
        if (isShown("Panel_4"))
            tap("Panel_4/m_pBtnClose");
        // Gives the tests one fixed zoom to start from, the widest view of the map.
        map().getScrollView()->setZoomScale(map().getScrollView()->getMinScale());
        settle();
    }

    void openGarrison()
    {
        openTerritoryMenu(sandbox::kSampleDominionId);
        tapEntry(eMapOperation::DefendDominion);
        awaitReplies();
        ASSERT_TRUE(isOpen<DominionDefenceUI>());
    }

    // Fetches the dialog anew on each call, so it is right after a reopening too. It must be open:
    // the pointer is used without a check, and openGarrison is what makes sure of it.
    static DominionDefenceUI& defence() { return *DominionDefenceUI::_getDialog(); }

    void stationFirstHero()
    {
        ASSERT_TRUE(isOpen<HeroExpeditionUI>());
        tap("m_pListView_1/m_pLayerHero");
        tap("m_pButtonGo");
        awaitReplies();
    }
};

/// The same garrison as a member reaches it from the league: the territory screen's garrison tab, then its row.
struct GarrisonFromTheLeague : MapJourney {
    void SetUp() override
    {
        MapJourney::SetUp();
        enterCity();
    }

    // Two waits are needed on the way, as both the league's home and its territory screen ask the
    // server for their content before the next tap can find its button.
    void openFromTheTerritoryScreen()
    {
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
        tap("m_pBtnLeagueProp");
        settle();
        awaitReplies();
        ASSERT_TRUE(isOpen<LeagueDominionInfoUI>());
        tap("m_pBtnDefend");
        settle();
        tap("m_pImageProps");
        awaitReplies();
        settle();
        ASSERT_TRUE(isOpen<DominionDefenceUI>());
    }

    static DominionDefenceUI& defence() { return *DominionDefenceUI::_getDialog(); }
    /// The queues of the player's marches in a territory, as his march panel lists them.
    static std::vector<uint16_t> ownStations()
    {
        std::vector<uint16_t> queues;
        // Read from the client's league data and not from a widget, so it tells what the panel is
        // given without opening it.
        for (const SDefendDominionSyncInfo& station : LeagueDataManager::singleton()->getAllDefendInfo().dominions)
            queues.push_back(station.queueId);
        return queues;
    }
    /// The summary row's garrison count, as "heroes/limit".
    static std::string garrisonCount() { return textOf(defence().findDescendant("m_pTextNum_Garrison")); }
};

} // namespace

// Follows one stationing through its whole round: the count before, the dispatch, the map turning
// to the territory, the count after and the recall. Rows count marches while the garrison's number
// counts heroes, hence 3 rows beside 4 heroes.
TEST_F(GarrisonFromTheLeague, TheTerritoryScreensRowOpensTheGarrisonWhereTheCountFollowsEveryStationedHero)
{
    openFromTheTerritoryScreen();
    EXPECT_EQ(server.last<CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO>().dominionId, sandbox::kSampleDominionId);
    ASSERT_EQ(defence().getRows().size(), 3U);
    EXPECT_EQ(defence().getRows().front().playerId, kAldric) << "the player's own march first";
    // Searched for inside the text and not compared whole, so anything written around the numbers
    // does not matter.
    EXPECT_NE(garrisonCount().find("4/8"), std::string::npos) << "four heroes stand there, a level 2 keep takes eight";
    shot("garrison-from-territory");

    tap("m_pButton_1");
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    tap("m_pListView_1/m_pLayerHero");
    tap("m_pButtonGo");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_START_DEFEND>().targetId, sandbox::kSampleDominionId);
    // This fixture starts in the city, where the map may not exist yet, so the instance is checked
    // before it is asked whether it is visible.
    ASSERT_TRUE(stepUntil([] { return RurerevMap::getInstance() && RurerevMap::getInstance()->isVisible(); }, 10s))
        << "the world map opens on the territory";
    awaitReplies();
    settle();
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(sandbox::kSampleDominionId));
    // The centre may be off by up to one unit, as scrolling works in floating point.
    EXPECT_NEAR(map().getCenterPos().x, static_cast<float>(row->x), 1.0F);
    EXPECT_NEAR(map().getCenterPos().y, static_cast<float>(row->y), 1.0F);

    // Lets time pass for the march before the garrison is read again.
    advance(3s);
    settle();
    openFromTheTerritoryScreen();
    // One march with one hero was added: 3 + 1 rows, and 4 + 1 heroes for the count below.
    ASSERT_EQ(defence().getRows().size(), 4U);
    EXPECT_EQ(defence().getRows()[0].playerId, kAldric);
    EXPECT_EQ(defence().getRows()[1].playerId, kAldric) << "both of the player's marches come first";
    EXPECT_NE(garrisonCount().find("5/8"), std::string::npos) << garrisonCount();
    EXPECT_EQ(ownStations().size(), 2U) << "his march panel lists the new march beside the first";

    // Calling the first home takes its row from his panel.
    CMSG_BACK_DEFEND recall;
    // Queue 3 is the march the player had there from the start; the new one must stay in his
    // panel.
    recall.queueIds = {3};
    sendMessage(recall);
    awaitReplies();
    EXPECT_EQ(ownStations().size(), 1U);
}

/// A member who has no march in the territory sees none in his march panel, though the garrison holds others'.
TEST_F(GarrisonFromTheLeague, AMemberWithoutAMarchInTheTerritorySeesNoneOfItsGarrisonInHisPanel)
{
    // Confirms the starting point, since an empty panel later proves nothing unless a march was
    // there before.
    ASSERT_EQ(ownStations(), std::vector<uint16_t>{3}) << "the sample player's own march stands there";
    ASSERT_TRUE(sandbox::recallFromGarrison(player(), 3));
    awaitReplies();
    EXPECT_TRUE(ownStations().empty());
    // Three marches less the player's own. With these two still present, an empty panel can only
    // mean that others' marches are left out.
    ASSERT_EQ(sandbox::garrisonedMarches(player()).size(), 2U) << "two other members' marches stay";

    // Nor after logging in again, when the server lists what stands where afresh.
    server.forgetReceived();
    sandbox::sendDefences(player());
    awaitReplies();
    EXPECT_TRUE(ownStations().empty());
    // The march store is looked through as well as the league data, because the fresh listing
    // could also leave a stationed march there.
    const OwnMarchManager::Rows& rows = OwnMarchManager::singleton()->rows();
    EXPECT_TRUE(std::ranges::none_of(
        rows, [](const auto& row) { return row.second.marchType == static_cast<int>(EMarchType::StationInDominion); }));
}

TEST_F(Garrison, TheSeatsMenuShowsTheGarrisonWithThePlayersOwnMarchFirst)
{
    openGarrison();
    // The dialog gathers its content from three separate queries, and each must name this
    // territory.
    EXPECT_EQ(server.last<CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO>().dominionId, sandbox::kSampleDominionId);
    EXPECT_EQ(server.last<CMSG_QUERY_DOMINION_DEFEND_INFO>().dominionId, sandbox::kSampleDominionId);
    EXPECT_EQ(server.last<CMSG_QUERY_DOMINION_DETAIL_INFO>().dominionId, sandbox::kSampleDominionId);
    ASSERT_EQ(defence().getRows().size(), 3U);
    EXPECT_EQ(defence().getRows().front().playerId, kAldric);
    EXPECT_TRUE(isShown("m_pButton_1")) << "the player stands there: he may station more";
    EXPECT_TRUE(isShown("m_pButton_2"));
    // This button appears where the garrison's list comes empty, as the last test shows, and here
    // it holds three marches.
    EXPECT_FALSE(isShown("m_pButtonDefheroinfo"));
    shot("garrison");
}

TEST_F(Garrison, StationingMoreHeroesTurnsTheMapToTheTerritoryAndTwoMarchesAreRecalledFromTheList)
{
    openGarrison();
    tap("m_pButton_1");
    stationFirstHero();
    // Copied before the next steps, so the checks speak of this request.
    const CMSG_START_DEFEND sent = server.last<CMSG_START_DEFEND>();
    EXPECT_EQ(sent.marchType, EMarchType::StationInDominion);
    EXPECT_EQ(sent.targetId, sandbox::kSampleDominionId);
    EXPECT_EQ(sent.heroIds.size(), 1U);
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(sandbox::kSampleDominionId));
    EXPECT_NEAR(map().getCenterPos().x, static_cast<float>(row->x), 1.0F);
    EXPECT_NEAR(map().getCenterPos().y, static_cast<float>(row->y), 1.0F);

    // The dispatch turned to the map, so the garrison has to be opened again to see the fourth
    // row.
    openGarrison();
    ASSERT_EQ(defence().getRows().size(), 4U);
    tap("m_pButton_2");
    ASSERT_TRUE(isOpen<DominionDefendBackUI>()) << "two marches: the player picks";
    shot("garrison-recall");
    auto& list = control<engine::ListView>("m_pListViewAll");
    // The garrison has four rows, but the list offers just the player's two.
    ASSERT_EQ(list.getItemCount(), 2);
    // Takes the select button of the second row if it is a direct child of the item, and otherwise
    // the one found by its name on the screen.
    tap(list.getItem(1)->getChildByName("m_pBtnSelect") ? list.getItem(1)->getChildByName("m_pBtnSelect")
                                                        : &control("m_pBtnSelect"));
    tap("m_pBtnWithdraw");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BACK_DEFEND>().queueIds.size(), 1U);
    // Sending the recall closes both the list and the garrison behind it.
    EXPECT_FALSE(isOpen<DominionDefendBackUI>());
    EXPECT_FALSE(isOpen<DominionDefenceUI>());
}

TEST_F(Garrison, AnOfficerSendsAnotherMembersMarchHomeAndTheListFollowsItsVersion)
{
    // Raised before the garrison opens, so that the dialog is built with the officer's rights;
    // mayRemoveOthers confirms that they arrived.
    server.state<sandbox::SampleLeague>().members.at(kAldric).rank = 16;
    openGarrison();
    ASSERT_TRUE(defence().mayRemoveOthers());
    // The row of another member offers its remove button.
    engine::Node* remove = nullptr;
    // The loop does not stop at the first match, so it ends with the last visible button. Hidden
    // ones are passed over, and remove stays null if none is visible.
    for (engine::Node* button : findAll("m_pButtonDel")) {
        if (button->isVisible())
            remove = button;
    }
    ASSERT_NE(remove, nullptr);
    tap(remove);
    tap("m_pButtonConfirm");
    awaitReplies();
    const CMSG_KICK_DOMINION_DEFEND_HERO kick = server.last<CMSG_KICK_DOMINION_DEFEND_HERO>();
    EXPECT_EQ(kick.dominionId, sandbox::kSampleDominionId);
    EXPECT_NE(kick.playerId, kAldric);
    // One of the three marches went home. The dialog was not reopened, so the shorter list must
    // have come through the version notice.
    EXPECT_EQ(defence().getRows().size(), 2U) << "the version notice asked again";
    (void)kCedric;
}

// Both kinds of message are tried, a list of defenders and a version notice, since each could
// change the open garrison in its own way.
TEST_F(Garrison, RepliesAboutAnotherTerritoryAreNotThisGarrisons)
{
    openGarrison();
    CMSG_SYNC_DOMINION_DEFEND_INFO other;
    other.dominionId = 4;
    // With a single player in it, this list would cut the rows from 3 to 1 if it were taken for
    // this garrison's.
    other.players.resize(1);
    push(other);
    EXPECT_EQ(defence().getRows().size(), 3U);

    // Noted before the notice, as opening the garrison has already asked once or more; what
    // matters is that the number does not grow.
    const size_t asked = server.count<CMSG_QUERY_DOMINION_DEFEND_INFO>();
    CMSG_SYNC_DOMINION_DEFEND_VERSION version;
    version.dominionId = 4;
    version.version = 99;
    push(version);
    EXPECT_EQ(server.count<CMSG_QUERY_DOMINION_DEFEND_INFO>(), asked);
}

// Opens the recall list directly, with no garrison dialog behind it, and fills in the rows that
// the garrison would have handed over.
TEST_F(Garrison, TheRecallListSendsNothingOnceTheGarrisonHasClosed)
{
    DominionDefendBackUI::PlayerInfo own;
    own.playerId = kAldric;
    own.queueId = 3;
    own.heroes.resize(7);
    DominionDefendBackUI::PlayerInfo other;
    other.playerId = kCedric;
    // The other member's row comes first, so the player's two stand at places 2 and 3 and keep
    // those numbers, although they are the only ones listed.
    DominionDefendBackUI::showUI(
        false, {.dominionId = sandbox::kSampleDominionId, .rows = {other, own, own}, .playerId = kAldric});
    settle();
    EXPECT_TRUE(shows("March 2")) << "rows are titled by their place in the garrison";
    EXPECT_TRUE(shows("March 3"));
    DominionDefendBackUI& recall = *DominionDefendBackUI::_getDialog();
    EXPECT_FALSE(isButtonBright(&control<engine::Button>("m_pBtnWithdraw"))) << "nothing ticked";
    // The steps are 7, then 3, then 7 taken back and chosen again. The selection ends as 3 and 7,
    // in order of queue and not of choice, and a repeated choice does not count twice.
    recall.selectQueue(7);
    recall.selectQueue(3);
    recall.cancelSelectQueue(7);
    recall.selectQueue(7);
    ASSERT_EQ(recall.getSelection().size(), 2U);
    EXPECT_EQ(recall.getSelection().begin()->first, 3) << "in ascending order";

    // No defence dialog is open: the player left it behind, say through a soft restart.
    recall.onBtnBack();
    awaitReplies();
    // Two queues were chosen, so the silence comes from the missing garrison dialog and not from
    // an empty selection.
    EXPECT_EQ(server.count<CMSG_BACK_DEFEND>(), 0U);
}

TEST_F(Garrison, ATerritoryThatTheTableLacksOffersNoMarchToIt)
{
    constexpr uint32_t kUnknown = 99;
    // Opened directly, since a territory that the table lacks has no seat on the map to tap.
    DominionDefenceUI::showUI(false, {.dominionId = kUnknown});
    CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO simple;
    simple.dominionId = kUnknown;
    // Room for five heroes and no defenders, so a full garrison cannot be what stops the march.
    simple.heroLimit = 5;
    push(simple);
    // The empty list is what brings up the button tapped below.
    CMSG_SYNC_DOMINION_DEFEND_INFO empty;
    empty.dominionId = kUnknown;
    push(empty);
    ASSERT_TRUE(isShown("m_pButtonDefheroinfo"));
    tap("m_pButtonDefheroinfo");
    // The button is offered, but with no table row for 99 there is no place to march to, so the
    // choice of heroes must not open.
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
}
