/*
 * Plays the territory's offices window against the sandbox server, reached from the territory's
 * seat on the world map or from the league's territory screen. A test taps widgets, lets
 * awaitReplies bring in the server's answers, then compares the last message the server received
 * with the cells of the window and, where an office changes hands, with the player's AllYield
 * effect. The sample starts with Aldric, who is the player, in office 1 and with offices 2 and 3
 * vacant; the expected counts and row positions rest on that. Rank 16 has to be in the server's
 * state before the player enters the city.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/dominion/offices/CDominionLeagueMemberUI.h"
#include "UI/dominion/offices/CDominionMembersUI.h"
#include "UI/dominion/offices/CDominionPlaceCell.h"
#include "UI/dominion/offices/CDominionPlaceDetailUI.h"
#include "UI/dominion/offices/CDominionPlaceLayer.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxChoice.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "config/enums/EffectType.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/messages/dominion.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/league.h"

namespace {

constexpr uint64_t kAldric = 1'001;
constexpr uint64_t kCedric = 5'003;
constexpr uint64_t kBrenna = 5'002;
constexpr unsigned kHeldPlace = 1;
constexpr unsigned kVacantPlace = 2;
constexpr unsigned kLastPlace = 3;

/// The offices of the sample league's territory, from its seat on the world map, with the player as an officer.
struct TerritoryOffices : OnTheWorldMap {
    // Starts from MapJourney::SetUp and enters the city and opens the map itself, so that the rank
    // can be set in between.
    void SetUp() override
    {
        MapJourney::SetUp();
        // An officer of the league may grant and recall offices.
        server.state<sandbox::SampleLeague>().members.at(kAldric).rank = 16;
        enterCity();
        openMap();
        // Closed only if it is up, so the setup works with or without the panel.
        if (isShown("Panel_4"))
            tap("Panel_4/m_pBtnClose");
        // Zooms out as far as the scroll view allows, so that each test looks for the territory's
        // seat from the same view.
        map().getScrollView()->setZoomScale(map().getScrollView()->getMinScale());
        settle();
    }

    // The window opens only once the server has answered, hence the wait before the check. A
    // failed ASSERT leaves this helper alone, and the calling test goes on with its next line.
    void openOffices()
    {
        openTerritoryMenu(sandbox::kSampleDominionId);
        tapEntry(eMapOperation::DominionMembers);
        awaitReplies();
        ASSERT_TRUE(isOpen<CDominionMembersUI>());
    }

    // Dereferences the open dialog, so it may be called only while the window is up.
    static CDominionMembersUI& offices() { return *CDominionMembersUI::_getDialog(); }
    // Looks the cell up again at every call, so it still finds the right one after a sync has
    // replaced the cells. An unknown office throws, which ends the test as a failure instead of
    // handing back null.
    static CDominionPlaceCell& cell(unsigned place)
    {
        CDominionPlaceCell* found = offices().getCell(place);
        if (!found)
            throw std::runtime_error("no cell for office " + std::to_string(place));
        return *found;
    }
    // The list holds the rows of offices and, while it is shown, the detail panel as an item of
    // its own, which moves the rows below it down by one.
    static engine::ListView& list() { return control<engine::ListView>("m_pListViewAll"); }

    // Answers yes and waits, so that the checks after it see the state the server's reply left.
    void confirmBox()
    {
        tap("m_pButtonYes");
        awaitReplies();
    }
};

/// The same offices as an officer reaches them from the league: the territory screen's offices tab, then its row.
struct OfficesFromTheLeague : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        server.state<sandbox::SampleLeague>().members.at(kAldric).rank = 16;
        enterCity();
    }
};

} // namespace

TEST_F(OfficesFromTheLeague, TheTerritoryScreensRowOpensTheOfficesWhereAGrantShowsItsHolderAndEffect)
{
    tap("m_pLayerUnion");
    settle();
    awaitReplies();
    tap("m_pBtnLeagueProp");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueDominionInfoUI>());
    tap("m_pBtnJobs");
    settle();
    shot("territory-offices-tab");
    // The count so far is kept and the check asks for one more, so queries sent by the screens on
    // the way here do not matter.
    const size_t simple = server.count<CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO>();
    tap("m_pImageProps");
    awaitReplies();
    settle();
    EXPECT_EQ(server.count<CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO>(), simple + 1);
    EXPECT_EQ(server.last<CMSG_QUERY_DOMINION_OFFICIAL_INFO>().dominionId, sandbox::kSampleDominionId);
    ASSERT_TRUE(isOpen<CDominionMembersUI>()) << "opened once both replies came";
    CDominionMembersUI& offices = *CDominionMembersUI::_getDialog();
    ASSERT_NE(offices.getCell(kHeldPlace), nullptr);
    EXPECT_EQ(offices.getCell(kHeldPlace)->getPlayerId(), kAldric);

    // The player moves himself to the vacant office, which yields nothing, through its panel and the member picker.
    const int before = GetMainPlayer()->getEffectValue(EffectType::AllYield);
    // The tap on the cell's picture brings up the detail panel, whose m_pButton_4 opens the member
    // picker for that office.
    tap(offices.getCell(kVacantPlace)->findController<engine::Node>("Image_12"));
    tap("m_pButton_4");
    ASSERT_TRUE(isOpen<CDominionLeagueMemberUI>());
    engine::Node* row = nullptr;
    // Nodes named Cell1 can be hidden, so only visible ones count. The name is looked for under
    // the candidate's parent, not inside Cell1 alone.
    for (engine::Node* candidate : findAll("Cell1")) {
        if (candidate->isVisible() && shows("Aldric", candidate->getParent()))
            row = candidate;
    }
    ASSERT_NE(row, nullptr);
    tap(row);
    tap("m_pButtonYes");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SET_DOMINION_OFFICIAL>().placeId, kVacantPlace);
    // The dialog is fetched again after the reply, because the reference taken earlier is good
    // only as long as that same window lives.
    ASSERT_NE(CDominionMembersUI::_getDialog(), nullptr);
    EXPECT_EQ(CDominionMembersUI::_getDialog()->getCell(kVacantPlace)->getPlayerId(), kAldric);
    EXPECT_TRUE(shows("Aldric", CDominionMembersUI::_getDialog()->getCell(kVacantPlace)));
    EXPECT_LT(GetMainPlayer()->getEffectValue(EffectType::AllYield), before)
        << "the holder's effect follows his office";
    shot("territory-offices-from-league");
}

TEST_F(TerritoryOffices, TheSeatsMenuOpensTheOfficesTwoToARowWithTheirHolders)
{
    openOffices();
    EXPECT_EQ(server.count<CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO>(), 1U);
    EXPECT_EQ(server.count<CMSG_QUERY_DOMINION_OFFICIAL_INFO>(), 1U);
    // Offices 1 and 2 fill row 0 and office 3 takes slot 0 of row 1. Rows and slots count from 0,
    // so slot 1 of row 1 would be a fourth office and is null.
    EXPECT_EQ(list().getItemCount(), 2) << "three offices: the last row has its first slot only";
    EXPECT_EQ(list().getItem<CDominionPlaceLayer>(1)->getCell(1), nullptr);
    EXPECT_EQ(cell(kHeldPlace).getPlayerId(), kAldric);
    EXPECT_TRUE(shows("Aldric", &cell(kHeldPlace)));
    EXPECT_TRUE(shows(text("guild_placeinfo_noplayer"), &cell(kVacantPlace)));
    EXPECT_TRUE(shows("Held: 1/3"));
    shot("territory-offices");
}

TEST_F(TerritoryOffices, TheDetailPanelFollowsTheTappedOfficesRow)
{
    openOffices();
    tap(cell(kVacantPlace).findController<engine::Node>("Image_12"));
    ASSERT_TRUE(offices().isDetailShown());
    // The panel is inserted after the row of the tapped cell: office 2 gives row, panel, row, so
    // index 1, and office 3 gives row, row, panel, so index 2. Going back to office 1 must move
    // the same panel up again.
    EXPECT_EQ(list().getIndex(offices().getDetailPanel()), 1) << "right below the first row";
    EXPECT_TRUE(isShown("m_pButton_4")) << "a vacant office offers its grant";
    EXPECT_FALSE(isShown("m_pButton_1"));
    shot("territory-office-vacant");

    tap(cell(kLastPlace).findController<engine::Node>("Image_12"));
    EXPECT_EQ(list().getIndex(offices().getDetailPanel()), 2) << "below the second row now";
    // Compares addresses: the panel has to point at the very cell in the list, not at one with
    // equal contents.
    EXPECT_EQ(offices().getDetailPanel()->getShowCell(), &cell(kLastPlace));

    tap(cell(kHeldPlace).findController<engine::Node>("Image_12"));
    EXPECT_EQ(list().getIndex(offices().getDetailPanel()), 1);
    EXPECT_TRUE(isShown("m_pButton_1")) << "a held office offers its recall";
    EXPECT_TRUE(isShown("m_pButton_2"));
    EXPECT_FALSE(isShown("m_pButton_3")) << "nobody chats with himself";
    shot("territory-office-held");
}

TEST_F(TerritoryOffices, AGrantedOfficeShowsItsHolderWhenTheServerAgreesAndItsEffectCountsForTheHolder)
{
    openOffices();
    // The player moves himself from his office to the vacant one.
    const int before = GetMainPlayer()->getEffectValue(EffectType::AllYield);
    // Goes straight to the question box without the picker. Nothing is sent until the box is
    // confirmed.
    cell(kVacantPlace).grantPlayer(kAldric);
    EXPECT_TRUE(shows("Aldric holds the office of"));
    confirmBox();
    const CMSG_SET_DOMINION_OFFICIAL sent = server.last<CMSG_SET_DOMINION_OFFICIAL>();
    EXPECT_EQ(sent.dominionId, sandbox::kSampleDominionId);
    EXPECT_EQ(sent.placeId, kVacantPlace);
    EXPECT_EQ(sent.playerId, kAldric);
    EXPECT_EQ(cell(kVacantPlace).getPlayerId(), kAldric);
    EXPECT_EQ(cell(kHeldPlace).getPlayerId(), 0U) << "his old office is vacant";
    EXPECT_TRUE(shows(text("guild_placeinfo_noplayer"), &cell(kHeldPlace)));

    // The baseline for the last grant: office 2 yields nothing, so it lies below the value with
    // office 1 and must be exceeded again with office 3.
    const int moved = GetMainPlayer()->getEffectValue(EffectType::AllYield);
    EXPECT_LT(moved, before) << "the second office gives no yield";

    // Another member takes the office the player left.
    cell(kHeldPlace).grantPlayer(kCedric);
    // The question is worded differently here because Cedric holds no office, while Aldric was
    // asked about as the holder of another one.
    EXPECT_TRUE(shows("Grant the office of"));
    confirmBox();
    // The grant has to reach both the manager's map of holders and the cell drawn from it.
    EXPECT_EQ(CDominionMemberManager::singleton()->getHolders().at(kHeldPlace), kCedric);
    EXPECT_TRUE(shows("Cedric", &cell(kHeldPlace)));

    // The last office yields again.
    cell(kLastPlace).grantPlayer(kAldric);
    confirmBox();
    EXPECT_EQ(cell(kLastPlace).getPlayerId(), kAldric);
    EXPECT_GT(GetMainPlayer()->getEffectValue(EffectType::AllYield), moved);
    shot("territory-offices-granted");
}

TEST_F(TerritoryOffices, ARecallClearsTheOfficeAtOnceAndASyncLeavesNoLinkToTheOldCells)
{
    openOffices();
    tap(cell(kHeldPlace).findController<engine::Node>("Image_12"));
    tap("m_pButton_1");
    EXPECT_TRUE(shows("Recall Aldric"));
    confirmBox();
    // A recall travels in the same message as a grant, with kDismiss in placeId where a grant has
    // the office's number.
    EXPECT_EQ(server.last<CMSG_SET_DOMINION_OFFICIAL>().placeId, CMSG_SET_DOMINION_OFFICIAL::kDismiss);
    EXPECT_EQ(cell(kHeldPlace).getPlayerId(), 0U);
    EXPECT_TRUE(isShown("m_pButton_4")) << "the panel shows the office vacant";

    // A new list of offices while a grant question is open: the question then does nothing.
    cell(kVacantPlace).grantPlayer(kCedric);
    CMSG_SYNC_DOMINION_OFFICIAL_INFO sync;
    sync.dominionId = sandbox::kSampleDominionId;
    // The same three offices come back, so what must disarm the question is the replacement of the
    // cells, not a missing office number.
    sync.offices = {{kHeldPlace, 0, 0}, {kVacantPlace, 0, 0}, {kLastPlace, 0, 0}};
    push(sync);
    EXPECT_EQ(offices().getSelectedCell(), nullptr);
    EXPECT_FALSE(offices().isDetailShown());
    // Counted just before the answer: an unchanged count shows that the yes sent nothing.
    const size_t sent = server.count<CMSG_SET_DOMINION_OFFICIAL>();
    confirmBox();
    EXPECT_EQ(server.count<CMSG_SET_DOMINION_OFFICIAL>(), sent) << "the office it asked about is gone";
}

TEST_F(TerritoryOffices, TheGrantButtonOpensThePickerWhosePickIsAskedAbout)
{
    openOffices();
    tap(cell(kVacantPlace).findController<engine::Node>("Image_12"));
    tap("m_pButton_4");
    ASSERT_TRUE(isOpen<CDominionLeagueMemberUI>());
    // Sums the groups afresh at each call, because ticking the box changes what they contain.
    const auto listed = [] {
        size_t members = 0;
        for (const auto& [rank, group] : CDominionLeagueMemberUI::_getDialog()->groups())
            members += group.members.size();
        return members;
    };
    const size_t everyone = listed();
    // At least Aldric, Brenna and Cedric; the exact number is left open and serves below as the
    // measure for the filtered list.
    EXPECT_GE(everyone, 3U) << "members of every rank, applicants left out";
    shot("territory-office-picker");

    // Only those without an office: the player holds one.
    tap("m_pCheckBox");
    EXPECT_TRUE(CDominionLeagueMemberUI::isFiltered());
    // Aldric is the only holder at this point, so the filter takes away exactly one.
    EXPECT_EQ(listed(), everyone - 1);
    tap("m_pCheckBox");
    EXPECT_EQ(listed(), everyone);

    engine::Node* row = nullptr;
    for (engine::Node* candidate : findAll("Cell1")) {
        if (candidate->isVisible() && shows("Brenna", candidate->getParent()))
            row = candidate;
    }
    ASSERT_NE(row, nullptr);
    tap(row);
    // The pick closes the picker at once, before the question has been answered.
    EXPECT_FALSE(isOpen<CDominionLeagueMemberUI>());
    confirmBox();
    EXPECT_EQ(server.last<CMSG_SET_DOMINION_OFFICIAL>().playerId, kBrenna);
    EXPECT_EQ(cell(kVacantPlace).getPlayerId(), kBrenna);
}
