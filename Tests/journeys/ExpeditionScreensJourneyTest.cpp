/*
 * Plays the player's and the league's expedition by tapping named widgets, then compares three
 * sides: the texts on the screen, the requests the test server received and the state
 * CLaunchExpedition holds on the client. The fixtures prepare the server's state before the city
 * is entered, and their helpers lead to the screen that a test starts from. A step usually runs as
 * tap, awaitReplies, settle, so that both the answer and the redraw are in before the checks.
 * Where a test needs a failure or a late arrival, it silences a request with server.ignore or
 * pushes the server's message by hand. The last fixture skips the server's matches and opens the
 * two shared-target views with targets it fills itself.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/expedition/CExpeditionRevengeUI.h"
#include "UI/expedition/CExpeditionUI.h"
#include "UI/expedition/CExpeditionViewUI.h"
#include "UI/expedition/CLeagueExpeditionRecordUI.h"
#include "UI/expedition/CLeagueExpeditionUI.h"
#include "UI/expedition/CLeagueExpeditionViewUI.h"
#include "UI/expedition/ExpeditionDistance.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "UI/mail/CMailOtherUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "base/JsonDocument.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/enums/BuildingType.h"
#include "config/enums/LeagueEnums.h"
#include "config/map/CHarborConfig.h"
#include "data/chat/ChatShareReader.h"
#include "data/expedition/CLaunchExpedition.h"
#include "net/messages/chat.h"
#include "net/messages/expedition.h"
#include "net/messages/mail.h"

using namespace sample;

namespace {

/// The player's expedition: a match found from the dock, searched again, attacked; and revenge on those who
/// attacked him, with its boosts and award boxes.
struct ExpeditionScreens : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Town Hall 10 is the level that the closed screen names as the opening one, so these
        // tests start with the expedition just open.
        enterWithADock(10);
    }

    // Writes the buildings into the server's city before enterCity, so the player comes into a
    // city that already has its dock. The Town Hall level is the one thing that differs between
    // the fixtures: 10 opens the expedition, 4 leaves it closed.
    void enterWithADock(int townHallLevel)
    {
        auto& buildings = player().state<sandbox::City>().buildings;
        buildings[kTownHallSlot].level = townHallLevel;
        buildings[kDockSlot].type = BuildingType::Expedition;
        buildings[kDockSlot].level = 1;
        fillStores();
        enterCity();
    }

    /// Through the dock's ring, which opens in the city's corner, by its buttons.
    void openExpedition()
    {
        // The revenge test comes here a second time, after a battle, so dialogs left from earlier
        // steps are closed and settled before the dock is tapped.
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        settle();
        tapBuilding(kDockSlot);
        tapMenu(BuildingOpearteType::OPERATE_EXPEDITION);
        awaitReplies();
        settle();
        // A failed ASSERT in a helper returns from the helper alone; the calling test still runs
        // its next line.
        ASSERT_TRUE(isOpen<CExpeditionUI>());
    }

    // Judges a button by its bright look, which is what the player sees, and not by whether a tap
    // on it would be taken.
    static bool isEnabled(std::string_view button) { return isButtonBright(&control<engine::Button>(button)); }

    // Sends the army from the dispatch screen that an attack or a declared rally leads to. It taps
    // a single hero, which is why the callers expect exactly one hero in the request.
    void dispatchHeroes()
    {
        ASSERT_TRUE(isOpen<HeroExpeditionUI>());
        tap("m_pListView_1/m_pLayerHero");
        tap("m_pButtonGo");
        awaitReplies();
        settle();
    }

    // The client's own record of the expedition. Checks against it show that the data changed
    // along with the screen.
    static CLaunchExpedition& expedition() { return *CLaunchExpedition::singleton(); }
};

// Morwen is the match on opening and Gareth the one after the search, so the march's message at
// the end proves that the attack goes to the replacement and not to the first match.
TEST_F(ExpeditionScreens, AMatchFromTheDockIsSearchedAgainAndAttacked)
{
    openExpedition();
    // Opening the screen asks for the match by itself, and asks once.
    EXPECT_EQ(server.count<CMSG_EXPEDITION_INFO_REQUEST>(), 1U);
    EXPECT_TRUE(shows("(IRN)Morwen"));
    EXPECT_TRUE(shows("Power: 10,900"));
    EXPECT_TRUE(shows("League: Iron Ravens"));
    EXPECT_TRUE(shows("Wood: 30,000"));
    EXPECT_TRUE(shows("Captives: unknown"));
    EXPECT_TRUE(shows("Your trophies: 340"));
    EXPECT_TRUE(shows("Expedition to kingdom 2"));
    EXPECT_TRUE(isEnabled("m_pButtonAbbr_0"));
    shot("expedition_match");

    tap("m_pButtonAbbr");
    awaitReplies();
    settle();
    EXPECT_EQ(server.count<CMSG_RAID_PLAYER_REQUEST>(), 1U);
    EXPECT_TRUE(shows("(IRN)Gareth"));
    // One search after opening makes the count 1; the match that came with the opening is not
    // counted.
    EXPECT_EQ(expedition().getResetTimes(), 1);

    tap("m_pButtonAbbr_0");
    settle();
    dispatchHeroes();
    // Asserted and not merely expected, since the next check reads the last request of this kind.
    ASSERT_EQ(server.count<CMSG_EXPEDITION_BATTLE_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_EXPEDITION_BATTLE_REQUEST>().heroes.size(), 1U);
    EXPECT_FALSE(isOpen<CExpeditionUI>());
    EXPECT_TRUE(shows("Your army marches on [2] (IRN)Gareth."));
}

/// A dock that stands before the Town Hall opens the expedition, as the guide to the dock meets it.
struct ClosedExpedition : ExpeditionScreens {
    void SetUp() override
    {
        // Calls Journey's SetUp and passes over the one of ExpeditionScreens, which would already
        // enter the city with Town Hall 10.
        Journey::SetUp();
        enterWithADock(4);
    }
};

TEST_F(ClosedExpedition, TheScreenSaysWhenTheExpeditionOpensAndOffersNoSearch)
{
    openExpedition();
    EXPECT_TRUE(shows("Opens with the Town Hall at level 10."));
    EXPECT_FALSE(shows("Search for an opponent in another kingdom and march on his city."));
    // The button's name goes into the failure message, as the loop would otherwise not tell which
    // of the four was shown.
    for (const char* button : {"m_pButtonAbbr", "m_pButtonAbbr_0", "m_pButtonAbbr_0_0", "Button_1"})
        EXPECT_FALSE(isShown(button)) << button;
    shot("expedition_closed");
}

// A rally takes one step more than an attack: the declaration with its gathering times comes
// before the choice of heroes. No search is made here, so the target stays Morwen.
TEST_F(ExpeditionScreens, ARallyOnTheMatchIsDeclaredMarchedAndAnnouncedToTheLeague)
{
    openExpedition();
    tap("m_pButtonAbbr_0_0");
    settle();
    ASSERT_TRUE(isOpen<LeagueWarDeclareUI>());
    EXPECT_EQ(LeagueWarDeclareUI::_getDialog()->getGoldBox(), nullptr) << "a rally on a castle has four times";
    shot("expedition_rally_declaration");
    // The number in the button's name is the option the request must carry: the tap on 2 comes out
    // as option 2.
    tap("m_pBtnSelect_2");
    tap("m_pBtnOK");
    settle();
    dispatchHeroes();
    ASSERT_EQ(server.count<CMSG_EXPEDITION_BUILDUP_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_EXPEDITION_BUILDUP_REQUEST>().option, 2U);
    EXPECT_EQ(server.last<CMSG_EXPEDITION_BUILDUP_REQUEST>().heroes.size(), 1U);
    // The announcement is sent by the client itself once the rally is under way, so it is read
    // from what the server received and not from the chat screen.
    const CMSG_CHAT_SEND told = server.last<CMSG_CHAT_SEND>();
    EXPECT_EQ(told.channel, ChatChannel::League);
    // What was shared travels as JSON in the message's extend field, with its kind as a number;
    // hence the cast of the enum for the comparison.
    const base::JsonDocument share(told.extend);
    EXPECT_EQ(share.root().getInt("type"), static_cast<int>(chat::ShareType::Rally));
    EXPECT_FALSE(isOpen<CExpeditionUI>());
    EXPECT_TRUE(shows("Your army marches on [2] (IRN)Morwen."));
}

// None of the gathering times chosen: the declaration answers 5 and the rally asks for it as it is.
TEST_F(ExpeditionScreens, ARallyDeclaredWithNoGatheringTimeChosenAsksForTheFifth)
{
    openExpedition();
    tap("m_pButtonAbbr_0_0");
    settle();
    ASSERT_TRUE(isOpen<LeagueWarDeclareUI>());
    // An index of -1 matches none of the times. The dialog reports kNoneSelected for it, and OK
    // still goes on to the heroes, so the request leaves with option 5.
    LeagueWarDeclareUI::_getDialog()->setSelected(-1);
    EXPECT_EQ(LeagueWarDeclareUI::_getDialog()->getSelected(), LeagueWarDeclareUI::kNoneSelected);
    tap("m_pBtnOK");
    settle();
    dispatchHeroes();
    ASSERT_EQ(server.count<CMSG_EXPEDITION_BUILDUP_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_EXPEDITION_BUILDUP_REQUEST>().option, 5U);
}

// Covers both halves of a failed search: the wait, when the old match is hidden and no second
// search can be started, and the refusal, which must bring the old match back usable.
TEST_F(ExpeditionScreens, ASearchThatFindsNobodyShowsTheHeldMatchAgain)
{
    openExpedition();
    // Without an answer the screen stays in its waiting state, which a prompt reply would end
    // before it could be checked.
    server.ignore<CMSG_RAID_PLAYER_REQUEST>();
    tap("m_pButtonAbbr");
    awaitReplies();
    settle();
    EXPECT_FALSE(isEnabled("m_pButtonAbbr"));
    EXPECT_FALSE(shows("(IRN)Morwen"));

    // The refusal is pushed by hand, as the ignored request will bring none.
    CMSG_RAID_PLAYER_ERROR_RETURN failed;
    failed.error_code = 1;
    push(failed);
    settle();
    EXPECT_TRUE(shows("No opponent was found. Try again later."));
    EXPECT_TRUE(shows("(IRN)Morwen"));
    EXPECT_TRUE(isEnabled("m_pButtonAbbr"));
    EXPECT_TRUE(isEnabled("m_pButtonAbbr_0"));
    // The refusal must leave the client's match data valid as well; the attack button lit just
    // above would otherwise have no target behind it.
    EXPECT_TRUE(expedition().isValidExpeditionInfo());
}

// One long journey, because its parts build on each other: the scouted entry leads to a boost, the
// attack raises the points, and the points open the award box claimed at the end.
TEST_F(ExpeditionScreens, RevengeIsTakenBoostedAndItsAwardClaimed)
{
    openExpedition();
    // So short a text could turn up elsewhere on the screen, so the search is limited to what lies
    // under Image_34.
    EXPECT_TRUE(shows("2", &control<engine::Node>("Image_34")));
    tap("Button_1");
    settle();
    ASSERT_TRUE(isOpen<CExpeditionRevengeUI>());
    EXPECT_TRUE(shows("Revenge points: 320"));
    EXPECT_TRUE(shows("[1 Eastmarch] (IRN)Morwen killed 1,200; 300 lost or wounded"));
    shot("expedition_revenge");

    // The expedition screen has a Button_1 too, the one tapped above to get here. The path through
    // the list picks the button of a revenge row instead.
    tap("m_pListViewAll/Button_1");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_REVENGE_SCOUT_REQUEST>(), 1U);
    // The entry is known to the server by its mail's id; 8101 is that of the first row, Morwen's.
    EXPECT_EQ(server.last<CMSG_REVENGE_SCOUT_REQUEST>().mail_id, 8'101U);
    // The scout's answer closes the list and puts its target on the expedition screen, which now
    // stands in its revenge state with the red background.
    EXPECT_FALSE(isOpen<CExpeditionRevengeUI>());
    ASSERT_TRUE(isOpen<CExpeditionUI>());
    EXPECT_TRUE(expedition().isExpeditionRenvengeState());
    EXPECT_TRUE(shows("Revenge in kingdom 2"));
    EXPECT_TRUE(isShown("m_pImageRedbg"));

    tap("Button_2");
    awaitReplies();
    settle();
    EXPECT_EQ(server.count<CMSG_BUY_REVENGE_BUFF_REQUEST>(), 1U);
    EXPECT_TRUE(shows("Boosts: 1"));
    EXPECT_TRUE(shows("Attack +5%"));
    shot("expedition_revenge_match");

    tap("m_pButtonAbbr_0");
    settle();
    dispatchHeroes();
    // The points stood at 320 before the attack, so this revenge brought 100: 320 + 100 = 420.
    EXPECT_EQ(expedition().getRevengePoint(), 420U);
    EXPECT_TRUE(expedition().getRevengeInfoByIndex(0)->revenged);

    // The list is opened afresh to see that the taken revenge shows in its row: a label in place
    // of the offer, and a button that is no longer bright.
    openExpedition();
    tap("Button_1");
    settle();
    EXPECT_TRUE(shows("Taken"));
    EXPECT_FALSE(isButtonBright(&control<engine::Button>("m_pListViewAll/Button_1")));
    // The first box is already shadowed and the second stands open, so the second is the one to
    // claim.
    EXPECT_TRUE(isShown("m_pImageShadow1"));
    EXPECT_TRUE(isShown("m_pImageOpen2"));
    tap("m_pImageOpen2");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_GET_REVENGE_AWARD_REQUEST>(), 1U);
    // The claim of the second box carries progress 1. Once it is answered the client holds 2, and
    // the box changes its open image for the shadow.
    EXPECT_EQ(server.last<CMSG_GET_REVENGE_AWARD_REQUEST>().progress, 1);
    EXPECT_EQ(expedition().getRewardProgress(), 2);
    EXPECT_TRUE(isShown("m_pImageShadow2"));
    EXPECT_FALSE(isShown("m_pImageOpen2"));
}

// Guards against ticks kept by row number. The rows shift twice between the tick and the deletion:
// the first entry goes and a new one comes, so a tick held by position would end up on the wrong
// entry.
TEST_F(ExpeditionScreens, TicksStayWithTheirEntriesAndADeletionLeavesNoneTicked)
{
    openExpedition();
    tap("Button_1");
    settle();
    ASSERT_TRUE(isOpen<CExpeditionRevengeUI>());
    // Tavish, the second entry, is ticked; then the first expires and Tavish moves up.
    tap(findAll("m_pListViewAll/m_pPanelCheckBox").at(1));
    CMSG_DEL_EXPIRED_REVENGE_INFO expired;
    expired.mail_id = 8'101;
    push(expired);
    settle();
    CMSG_ADD_REVENGE_INFO added;
    // The entry is filled by position, so its values must keep to the order of the struct's
    // fields; a field added in the middle would shift those after it.
    added.entry = {8'103, 3'300, "Ilsa", "", 5, 1, false, 10, 20, false, 0, 0, 0, ""};
    push(added);
    settle();

    tap("m_pButtonDelall");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_DEL_REVENGE_INFO_REQUEST>(), 1U);
    const auto deletion = server.last<CMSG_DEL_REVENGE_INFO_REQUEST>();
    // Despite the button's name, the request is not for everything: delete_all stays 0 and the ids
    // name the ticked entry alone.
    EXPECT_EQ(deletion.delete_all, 0);
    EXPECT_EQ(deletion.mail_ids, std::vector<uint64_t>{8'102});
    // Of 8101, 8102 and 8103 the first expired and the second was deleted, which leaves Ilsa's.
    ASSERT_EQ(expedition().getRevengeCount(), 1U);
    // The boxes of the rows that remain are checked too, since a row that takes a deleted entry's
    // place could keep its tick.
    for (engine::Node* box : findAll("m_pListViewAll/m_pCheckBoxCheck")) {
        EXPECT_FALSE(static_cast<engine::CheckBox*>(box)->isSelected());
    }
    EXPECT_TRUE(shows("Ilsa"));
}

// The number is larger and gold, and the markup after it sets size 22 and the label's colour
// again, so that words following it do not inherit the number's look. Zero is written out like any
// other distance, and 1234 gets no thousands separator.
TEST_F(ExpeditionScreens, TheDistanceTakesItsOwnLookAndTheRestOfTheLineReturnsToTheLabels)
{
    EXPECT_EQ(distanceMarkup("guild_anabasis_time", 0), "[size 24][color #FFD75E]0[size 22][color #F2E6C8]");
    EXPECT_EQ(distanceMarkup("guild_anabasis_time", 1234), "[size 24][color #FFD75E]1234[size 22][color #F2E6C8]");
}

} // namespace

namespace {

/// The league's expedition from the league home: the matched territory, a search, a refused search, the share and
/// the records with their mails.
struct LeagueExpeditionScreens : Journey {
    /// The player leads the sample league, whose leader may lead its expeditions.
    void SetUp() override
    {
        Journey::SetUp();
        auto& league = player().server().state<sandbox::SampleLeague>();
        // Leadership is kept in two places, the member's rank and the league's leaderId, so both
        // are set to agree. As in the other fixtures, this happens before enterCity.
        league.members[kSelf].rank = kLeagueRankLeader;
        league.members[kBrenna].rank = kLeagueRank4;
        league.info.leaderId = kSelf;
        league.info.money = 50'000;
        enterCity();
    }

    // Goes by way of the league's home and waits for its replies before tapping on, since the
    // expedition is reached from a button there.
    void openLeagueExpedition()
    {
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
        tap("m_pBtnFighting");
        awaitReplies();
        settle();
        ASSERT_TRUE(isOpen<CLeagueExpeditionUI>());
    }

    static bool isEnabled(std::string_view button) { return isButtonBright(&control<engine::Button>(button)); }

    // Takes the name from the game's texts, so the checks hold when the wording of that text
    // changes.
    static std::string territory() { return "(IRN)" + text("dominion_name_4"); }
};

// Runs two searches with different fates: the first is answered and counted, the second is left
// hanging and then refused. The share at the end works on the territory that the refusal brought
// back.
TEST_F(LeagueExpeditionScreens, TheMatchedTerritoryIsSearchedAgainSharedAndARefusedSearchShowsItAgain)
{
    openLeagueExpedition();
    EXPECT_EQ(server.count<CMSG_MATCH_DOMINION_INFO_REQUEST>(), 1U);
    EXPECT_TRUE(shows(territory()));
    EXPECT_TRUE(shows("League: (IRN)Iron Ravens"));
    EXPECT_TRUE(shows("10,000"));
    EXPECT_TRUE(shows("and more"));
    EXPECT_TRUE(isEnabled("m_pButtonAbbr_0"));
    shot("league_expedition");

    tap("m_pButtonAbbr");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_DOMINION_RAID_REQUEST>(), 1U);
    EXPECT_EQ(CLaunchExpedition::singleton()->getExpeditionDominionInfo().search_times, 1);

    // Set only after the first search was answered, so that this second one stays open long enough
    // to check the waiting screen.
    server.ignore<CMSG_DOMINION_RAID_REQUEST>();
    tap("m_pButtonAbbr");
    awaitReplies();
    settle();
    EXPECT_FALSE(isEnabled("m_pButtonAbbr"));
    EXPECT_FALSE(shows(territory()));
    CMSG_DOMINION_MATCH_MODULE_ERROR refused;
    refused.error_type = CMSG_DOMINION_MATCH_MODULE_ERROR::Type::NoMatch;
    push(refused);
    settle();
    EXPECT_TRUE(shows("No territory was found for your league."));
    EXPECT_TRUE(isEnabled("m_pButtonAbbr"));
    // A refused search must give back the sharing too, which the next step uses.
    EXPECT_TRUE(isEnabled("m_pButtonShare"));
    EXPECT_TRUE(shows(territory()));

    tap("m_pButtonShare");
    awaitReplies();
    settle();
    EXPECT_TRUE(shows("Shared with your league."));
}

// Unlike the rally on a player's castle, this declaration has no times to pick, and the request
// carries option 0.
TEST_F(LeagueExpeditionScreens, AnAttackOnTheTerritoryIsDeclaredMarchedAndAnnouncedToTheLeague)
{
    openLeagueExpedition();
    tap("m_pButtonAbbr_0");
    settle();
    ASSERT_TRUE(isOpen<LeagueWarDeclareUI>());
    EXPECT_FALSE(isShown("m_pPanelDel")) << "no gathering time to choose: the attack sets out at once";
    shot("league_expedition_declaration");
    tap("m_pBtnOK");
    settle();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    // Repeats the taps of dispatchHeroes, which belongs to the other fixture.
    tap("m_pListView_1/m_pLayerHero");
    tap("m_pButtonGo");
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_DOMINION_BUILD_UP_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_DOMINION_BUILD_UP_REQUEST>().option, 0U);
    const CMSG_CHAT_SEND told = server.last<CMSG_CHAT_SEND>();
    EXPECT_EQ(told.channel, ChatChannel::League);
    const base::JsonDocument share(told.extend);
    EXPECT_EQ(share.root().getInt("type"), static_cast<int>(chat::ShareType::LeagueExpeditionAttack));
    EXPECT_FALSE(isOpen<CLeagueExpeditionUI>());
    EXPECT_EQ(CLaunchExpedition::singleton()->getExpeditionDominionInfo().attack_times, 1)
        << "the server's count of attacks";
}

TEST_F(LeagueExpeditionScreens, RecordsComeNewestFirstAndAnAttacksRecordAsksForItsMail)
{
    openLeagueExpedition();
    tap("m_pButtonInfo");
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<CLeagueExpeditionRecordUI>());
    EXPECT_EQ(server.count<CMSG_QUERY_LEAGUE_EXPEDITION_RECORD>(), 1U);
    const std::vector<engine::Node*> kinds = findAll("m_pListViewAll/m_pTextRecord_2");
    // Secures the index 3 read below.
    ASSERT_GE(kinds.size(), 4U);
    EXPECT_EQ(textOf(kinds[0]), "Attacked");
    EXPECT_EQ(textOf(kinds[3]), "Territory plundered");
    EXPECT_TRUE(shows("Iron Ravens shared out its plunder."));
    // Accepts the amount with or without its separator; the check is about the value being there.
    EXPECT_TRUE(shows("2,500") || shows("2500"));
    shot("league_expedition_records");

    // The lost attack, third from the top, comes with its mail.
    const std::vector<engine::Node*> views = findAll("m_pListViewAll/m_pButtonSearch");
    // findAll also returns hidden buttons, so the visible ones are gathered first. Two remain, and
    // the second is the lost attack's although its row is the third.
    std::vector<engine::Node*> shown;
    for (engine::Node* view : views)
        if (view->isVisible())
            shown.push_back(view);
    ASSERT_EQ(shown.size(), 2U);
    tap(shown[1]);
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_QUERY_LEAGUE_EXPEDITION_MAIL>(), 1U);
    EXPECT_EQ(server.last<CMSG_QUERY_LEAGUE_EXPEDITION_MAIL>().recordId, 1U);
    // Its mail opens over the records; the back key returns to them.
    ASSERT_TRUE(isOpen<CMailOtherUI>());
    // The mail lies on top, so one press of the back key must take away the mail and leave the
    // records standing.
    pressBack();
    settle();
    ASSERT_FALSE(isOpen<CMailOtherUI>());

    // A second arrival redraws the rows where they are.
    CMSG_SYNC_LEAGUE_EXPEDITION_RECORD again;
    // The new message holds a single record. Since "Attacked" must be gone afterwards, an arrival
    // replaces the list and does not add to it.
    again.records = {{2, 0, 4, 7'000, 4, 2, 9, "Iron Ravens"}};
    push(again);
    settle();
    EXPECT_TRUE(shows("Plunder shared"));
    EXPECT_FALSE(shows("Attacked"));
}

/// Chat opens these two views of a shared target; until it does, they are opened here as it will.
struct SharedTargetViews : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }
};

TEST_F(SharedTargetViews, ASharedPlayerShowsWithoutActionsAndLeadsToTheRallies)
{
    // Filled by hand and used for two fills of the same view: first without a league, then with
    // one, to see that the second fill leaves nothing of the first.
    MSG_MATCH_PLAYER_INFO target;
    target.player_id = 3'100;
    target.name = "Bob";
    target.short_l_name = "ABC";
    target.server_id = 7;
    target.power = 1'234'567;
    // With this value the captives line must read as unknown.
    target.slave = 99;
    CExpeditionViewUI::showUI(false, {.target = target, .cup = 0});
    settle();
    EXPECT_TRUE(shows("Bob"));
    // The short tag is set in the target, yet it stays hidden because the league's name is empty:
    // the name decides, not the tag.
    EXPECT_FALSE(shows("(ABC)Bob")) << "no league: the tag is not shown";
    EXPECT_TRUE(shows("In no league"));
    EXPECT_TRUE(shows("Power: 1,234,567"));
    EXPECT_TRUE(shows("Your trophies: 0"));
    EXPECT_TRUE(shows("Captives: unknown"));
    EXPECT_FALSE(isShown("m_pButtonAbbr_0"));
    EXPECT_TRUE(isShown("m_pButtonAbbr_0_0_0"));

    target.league_name = "Alpha";
    target.league_banner = 2;
    // Called while the view is still open, so this is a refill. A flag added without removing the
    // previous one would make the count below 2.
    CExpeditionViewUI::showUI(false, {.target = target, .cup = 12});
    settle();
    EXPECT_TRUE(shows("(ABC)Bob"));
    EXPECT_TRUE(shows("League: Alpha"));
    auto* view = CExpeditionViewUI::_getDialog();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(control<engine::Node>("m_pNodeFlag").getChildrenCount(), 1) << "one flag, not one per fill";
    shot("expedition_shared_player");
    // The remaining button leads on to the rallies, and the view must close itself on the way.
    tap("m_pButtonAbbr_0_0_0");
    settle();
    EXPECT_FALSE(isOpen<CExpeditionViewUI>());
}

TEST_F(SharedTargetViews, ASharedTerritoryIsMeasuredFromTheSharersCastleAndARefillDropsTheOldLeague)
{
    MSG_MATCH_DOMINION_INFO target;
    target.dominion_id = 4;
    target.league_name = "Iron Ravens";
    target.short_name = "IRN";
    target.league_banner = 2;
    target.server_id = 2;
    target.league_power = 99'000;
    // Four goods with four different amounts; the smallest, 40, is looked for below to show that
    // the last slot is filled as well.
    target.thing = {{RewardThing64::kAttribute, 4, 10'000},
                    {RewardThing64::kAttribute, 3, 2'000},
                    {RewardThing64::kAttribute, 5, 300},
                    {RewardThing64::kAttribute, 6, 40}};
    CLeagueExpeditionViewUI::showUI(false, {.target = target, .position = {100, 100}});
    settle();
    auto* view = CLeagueExpeditionViewUI::_getDialog();
    ASSERT_NE(view, nullptr);
    // The distance must run from the shared position, 100,100, to the territory at 560,640. The
    // expected value comes from the same config, so a change to its distance rule does not break
    // the test.
    EXPECT_EQ(view->getDistance(), CHarborConfig::singleton()->getExpeditionDistance(100, 100, 560, 640));
    EXPECT_TRUE(shows("League: (IRN)Iron Ravens"));
    EXPECT_TRUE(shows("40"));
    EXPECT_FALSE(shows("and more")) << "four goods fill every slot";
    EXPECT_FALSE(isShown("m_pButtonAbbr"));
    shot("league_expedition_shared_territory");

    // Only the league's name and the goods are cleared. The banner stays at 2, so the missing flag
    // below shows that an empty name is enough to drop it.
    target.league_name.clear();
    target.thing.clear();
    CLeagueExpeditionViewUI::showUI(false, {.target = target, .position = {560, 600}});
    settle();
    EXPECT_FALSE(shows("League: (IRN)Iron Ravens"));
    EXPECT_EQ(control<engine::Node>("m_pNodeFlag").getChildrenCount(), 0);
    EXPECT_TRUE(shows("and more"));
    tap("m_pButtonAbbr_0_0");
    settle();
    EXPECT_FALSE(isOpen<CLeagueExpeditionViewUI>());
}

} // namespace
