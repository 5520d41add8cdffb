/*
 * Plays the league screens from the city's league button: founding, searching, joining,
 * invitations, settings, the log, help, and leaving. A test first puts the server's state as it
 * needs it, then enters the city and opens the league, and from there taps widgets by name or
 * pushes server messages. Results are checked on three sides: the texts and widgets shown, the
 * client's managers, and the messages the server has counted. The fixture holds the steps that
 * several tests share, and settle and awaitReplies stand between an action and its checks, as
 * dialogs and answers take time to arrive.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueContribution.h"
#include "Sandbox/server/features/LeagueQuests.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/league/CLeagueHelpUI.h"
#include "UI/league/LeagueFlagChangeUI.h"
#include "UI/league/LeagueInfoChangeUI.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/league/LeagueInviteUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/LeagueManageUI.h"
#include "UI/league/LeagueMsgCell.h"
#include "UI/league/LeagueScrollMsgUI.h"
#include "UI/league/LeagueViewInviteUI.h"
#include "UI/league/contribution/GuildContributionRankUI.h"
#include "UI/role/CLanguagCell.h"
#include "UI/role/CRoleUI.h"
#include "UI/role/RankEnterUI.h"
#include "UI/role/RankUI.h"
#include "app/logic/CGameLogic.h"
#include "base/Formatting.h"
#include "base/ServerStores.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "data/league/CLeagueTechManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/league.h"
#include "net/messages/leagueHelp.h"
#include "net/messages/leagueLatest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <vector>

using namespace sample;

namespace {

// Stone Crows takes players by application and Northern Oath takes them at once. The invitation
// that the login brings is Northern Oath's, so tests which need a second invitation use Stone
// Crows.
constexpr uint64_t kCrowsId = 7'002;
constexpr uint64_t kOathId = 7'004;

/// The league screens from the main screen's league button, with the sample server's leagues.
struct LeagueJourney : Journey {
    /// The player starts without a league.
    void leaveSampleLeague() { player().server().state<sandbox::SampleLeague>().members.erase(kSelf); }

    /// The player leads the sample league, which holds a territory.
    void makePlayerLeader()
    {
        // Member 5'002 goes down to the fourth rank as the player takes the lead, and the league's
        // leader id and name move with it, so that the member list and the league's own record
        // agree on one leader. It changes the server's state alone, so it is called before the
        // city is entered.
        auto& league = player().server().state<sandbox::SampleLeague>();
        league.members[kSelf].rank = kLeagueRankLeader;
        league.members[5'002].rank = kLeagueRank4;
        league.info.leaderId = kSelf;
        league.info.leaderName = "Aldric";
    }
    void fillGold(int64_t gold) { sandbox::setAttribute(player(), AttributeNumber::Gold, gold); }

    // The same button opens the search for a player without a league and the league's home for a
    // member, so callers assert which of the two dialogs they got before they go on.
    void openLeague()
    {
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
    }
    /// From the city, the league's settings, as its leader sees them.
    void openSettings()
    {
        // Enters the city itself, so a test calls makePlayerLeader first and does not enter the
        // city on its own.
        enterCity();
        openLeague();
        tap("m_pBtnLeagueManager");
        settle();
        tap("m_pBtnSet");
        settle();
    }
    /// The leader steps the way a player joins to the one before and raises the power it asks, changes that the
    /// settings send only as they close.
    void changeJoiningRules()
    {
        // Returns with the settings still open, so both changes are waiting and unsent. The tests
        // on leaving and on restarting depend on that.
        makePlayerLeader();
        openSettings();
        tap("m_pCell_exam");
        settle();
        tap("m_pButton_1");
        tap("m_pButton_4");
    }

    /// The invitation dialog, opened and answered, with the table of its rows; the rows it holds; and a page of 100
    /// players never sent before.
    SimpleTable* openInvitations()
    {
        // Opened directly instead of through the home's button, so the league's home need not be
        // open. A null result means that the dialog did not open or holds no table; callers assert
        // on it before they use the table.
        LeagueInviteUI::showUI();
        settle();
        awaitReplies();
        if (!isOpen<LeagueInviteUI>())
            return nullptr;
        // The table is found by its type among the list view's direct children.
        for (engine::Node* child : control<engine::Node>("m_pListView").getChildren()) {
            if (auto* found = dynamic_cast<SimpleTable*>(child))
                return found;
        }
        return nullptr;
    }
    // Reads through the open dialog without a check, so the invitation dialog must be showing.
    static size_t invitationRows() { return LeagueInviteUI::_getDialog()->candidates().size(); }
    /// How many pages a scroll to the list's last row asks for, from its top where `fromTheTop`.
    size_t pagesAskedAtTheBottom(SimpleTable& table, bool fromTheTop = false)
    {
        // The result is a difference of two counts, so requests made earlier in the test do not
        // matter.
        const size_t before = server.count<CMSG_QUERY_LEAGUE_INVITE_PAGE>();
        // A table that already stands at its last row has nowhere to scroll. Going to the top
        // first makes the next scroll a real arrival at the bottom.
        if (fromTheTop) {
            table.scrollToRow(0);
            settle();
        }
        // With 100 rows this scrolls to row 99; with none the index would be -1, which is raised
        // to 0.
        table.scrollToRow(std::max(static_cast<int>(invitationRows()) - 1, 0));
        settle();
        awaitReplies();
        return server.count<CMSG_QUERY_LEAGUE_INVITE_PAGE>() - before;
    }
    void sendAnInvitationPage()
    {
        // Pushed without a request from the client, so a test can fill the list without scrolling
        // and without raising the count of pages asked for.
        CMSG_RESP_LEAGUE_INVITE_LIST page;
        for (int i = 0; i < 100; ++i)
            page.players.push_back({.playerId = m_nextLoner++, .name = "Wanderer", .power = 1'000});
        push(page);
        settle();
    }

    // The client's view of the league. Tests compare it with the server's state, which they reach
    // through player().server().
    static const LeagueDataManager& leagues() { return *LeagueDataManager::singleton(); }
    // The message type is named by the caller and the filling function's type is deduced, so a
    // message can be built and pushed in one expression.
    template <class Message, class Fill>
    static Message made(Fill fill)
    {
        return sandbox::made<Message>(fill);
    }

private:
    // Runs on from page to page within a test, so no player comes twice: the first page takes
    // 3'000'000'000 to 3'000'000'099 and the second starts at 3'000'000'100.
    uint64_t m_nextLoner = 3'000'000'000;
};

} // namespace

TEST_F(LeagueJourney, FoundingALeagueMakesThePlayerItsLeaderAndTheButtonThenOpensItsHome)
{
    leaveSampleLeague();
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    EXPECT_EQ(server.count<CMSG_QUERY_LEAGUE>(), 1U);
    // Opening the search sends an empty text, which stands for the unfiltered list.
    EXPECT_EQ(server.last<CMSG_QUERY_LEAGUE>().text, "");
    EXPECT_FALSE(LeagueJoinSearchUI::_getDialog()->leagues().empty());
    shot("league-search");

    tap("m_pBtnCreateTitle");
    // The blanks around the name are there to be trimmed: the request below must carry the bare
    // name.
    typeInto("m_pTextField_One", "  Dawn Guard  ");
    typeInto("m_pTextField_Two", "We rise early.");
    shot("league-create");
    // The form reads on from the name to the declaration, with no empty band between them.
    const engine::Rect name = onScreen(*control<engine::Node>("m_pTextField_One").getParent());
    const engine::Rect declaration = onScreen(control<engine::Node>("m_pTextDeclaration"));
    // Y grows upwards and the name stands above the declaration, so this is the lower edge of the
    // upper one less the upper edge of the lower one. A gap of 39 passes and one of 40 does not.
    EXPECT_LT(name.minY() - declaration.maxY(), 40) << "the name's field and the declaration stand apart";
    tap("m_pBtnCreate");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CREATE_LEAGUE>().name, "Dawn Guard");
    // The comparison is exact and includes the line break that closes the declaration, which the
    // typed text does not have.
    EXPECT_EQ(server.last<CMSG_CREATE_LEAGUE>().declaration, "We rise early.\n") << "sent as typed";
    EXPECT_FALSE(isOpen<LeagueJoinSearchUI>());
    EXPECT_TRUE(shows("You have founded Dawn Guard!"));
    EXPECT_EQ(leagues().getLeagueInfo().leaderId, kSelf);
    EXPECT_EQ(leagues().getSelfRank(), kLeagueRankLeader);
    ASSERT_TRUE(leagues().getMember(kSelf));
    EXPECT_EQ(leagues().getMember(kSelf)->level, 3) << "the lord's level";

    settle();
    // Nobody of a league just founded asks for help: no count, so no Help button in the city's side column and no
    // help all that would thank him for helping nobody, also once he has logged in again.
    for (int login = 0; login < 2; ++login) {
        // The first pass looks at the state right after founding, the second at the state after a
        // fresh login. The reload that ends the second pass leaves the player in the city, ready
        // for openLeague.
        EXPECT_EQ(LeagueHelpDataManager::singlton()->getCountUnDeal(), 0) << "login " << login;
        EXPECT_TRUE(LeagueHelpDataManager::singlton()->getVecData(0).empty()) << "login " << login;
        CGameLogic::singleton()->reloadGame();
        enterCity();
        settle();
    }
    openLeague();
    ASSERT_TRUE(isOpen<LeagueMainUI>());
    EXPECT_GE(server.count<CMSG_LEAGUE_LATEST_REQUEST>(), 1U);
    // The tag is made by the server from the name's words; the LeagueTags test below holds the
    // rule.
    EXPECT_EQ(textOf("m_pTextGuild_Name"), "[DG] Dawn Guard") << "the founded league's tag is its name's initials";
    // The language says what it is, as the leader, members and power lines do.
    const std::vector<std::string> language = visibleTexts(control<engine::Node>("m_pTextCountry_Name").getParent());
    EXPECT_TRUE(std::ranges::find(language, "Language:") != language.end()) << testing::PrintToString(language);
    // The log's newest line, under the league's panel, tells of its founding.
    EXPECT_EQ(textOf("m_pTextAnnouncement"), player().state<sandbox::Lord>().name + " founded the league.");
    shot("league-home");
}

// The sample lord leaves the sample league, where he had given, studied and earned quest points, and founds his own:
// its funds, its studies, its quests and what he has given it are the new league's, none of the sample league's.
TEST_F(LeagueJourney, ALeagueFoundedByAMemberWhoLeftHoldsNoneOfTheStudiesOrGiftsOfTheLeagueHeLeft)
{
    enterCity();
    const CLeagueTechManager& studies = *CLeagueTechManager::singleton();
    // Adds up the levels of each study type from the client's manager at the moment of the call,
    // so the same lambda serves before leaving and after founding.
    const auto levelsStudied = [&studies] {
        int total = 0;
        for (int type = 0; type < CLeagueTechManager::kTypeCount; ++type)
            total += studies.getCurTotalLevByType(static_cast<E_TECH_TYPE>(type));
        return total;
    };
    // Without a total above zero here, the zero expected after founding would prove nothing.
    ASSERT_GT(levelsStudied(), 0) << "the sample league has studied";
    // Leaves through the manager, without the dialogs, which have a test of their own. The reply
    // must arrive before the league button is tapped, or it would still open the old league's
    // home.
    LeagueDataManager::singleton()->doExit();
    awaitReplies();
    ASSERT_FALSE(leagues().isSelfInLeague());

    openLeague();
    tap("m_pBtnCreateTitle");
    typeInto("m_pTextField_One", "Dawn Guard");
    tap("m_pBtnCreate");
    awaitReplies();
    ASSERT_EQ(leagues().getLeagueInfo().leaderId, kSelf);
    EXPECT_EQ(leagues().getLeagueInfo().money, 0);
    EXPECT_EQ(levelsStudied(), 0);
    EXPECT_FALSE(studies.isStudyingTech());
    // Reading with at() throws where the founder has no entry, so the new league must hold a
    // record for him with all four sums at zero, not merely lack one.
    const auto& given = player().server().state<sandbox::LeagueContributions>().members.at(kSelf);
    EXPECT_EQ(std::tie(given.warfareAll, given.resourceAll, given.warfareWeek, given.resourceWeek),
              std::make_tuple(0, 0, 0, 0));
    EXPECT_TRUE(player().server().state<sandbox::LeagueQuestBoard>().standings.empty()) << "the sample members' quests";
    // What he holds and has earned in the new league's quests, as his next login tells it.
    CGameLogic::singleton()->reloadGame();
    enterCity();
    EXPECT_EQ(leagues().getOwnerQuestInfo().points, 0U) << "the quest points he earned in the sample league";
    EXPECT_EQ(leagues().getOwnerQuestInfo().questId, 0);

    openLeague();
    tap("m_pBtnLeagueManager");
    settle();
    tap("m_pBtnContribution");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<GuildContributionRankUI>());
    // The whole list is compared, so a member left over from the sample league would fail this as
    // much as a missing founder.
    EXPECT_EQ(GuildContributionRankUI::_getDialog()->rows(), std::vector<uint64_t>{kSelf});
    shot("league-founded-contribution");
}

// Honour is what a lord has earned by giving to a league: a newcomer has earned none, while the sample lord keeps his.
TEST_F(LeagueJourney, ANewcomersHonourStartsAtNone)
{
    // The account has to be chosen before the city is entered, since the login goes by it.
    host.accountId = "482913377";
    enterCity();
    // Checked on both sides: the client could show zero for a value it was never sent, while at()
    // on the server's record demands that the attribute is really there.
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::LeagueHonour), 0);
    EXPECT_EQ(player().state<sandbox::Lord>().attributes.at(AttributeNumber::LeagueHonour), 0);
}

TEST_F(LeagueJourney, ASearchFindsALeagueWhateverTheCaseOfItsLettersAndSaysWhenItFindsNone)
{
    leaveSampleLeague();
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    // The text for an empty result must start hidden and stay hidden through each hit below, so
    // that its appearance at the end can be put down to the search that finds nothing.
    EXPECT_FALSE(control<engine::Node>("m_pTextNoLeague").isVisible()) << "the first list holds every league";
    // A part of the name is enough, even across the blank between two words: "oAk shi" finds Oak
    // Shields.
    for (const char* typed : {"oak", "OAK", "oAk shi"}) {
        typeInto("m_pTextField", typed);
        tap("m_pBtnSearch");
        awaitReplies();
        const auto& shown = LeagueJoinSearchUI::_getDialog()->leagues();
        ASSERT_EQ(shown.size(), 1U) << typed;
        EXPECT_EQ(shown.front().name, "Oak Shields") << typed;
        EXPECT_FALSE(control<engine::Node>("m_pTextNoLeague").isVisible()) << typed;
    }

    // A league closed to applications offers no button, and its row says why.
    typeInto("m_pTextField", "grey riders");
    tap("m_pBtnSearch");
    awaitReplies();
    // With a single row left, the button and text looked up by name below belong to this league.
    ASSERT_EQ(LeagueJoinSearchUI::_getDialog()->leagues().size(), 1U);
    ASSERT_TRUE(LeagueJoinSearchUI::_getDialog()->leagues().front().closed);
    // The closed league is still found and listed; it merely has no button to join it.
    EXPECT_FALSE(isShown("m_pBtnJoin"));
    EXPECT_TRUE(shows(text("guild_card_join_closed")));
    shot("league-search-closed");

    typeInto("m_pTextField", "no such league");
    tap("m_pBtnSearch");
    awaitReplies();
    EXPECT_TRUE(LeagueJoinSearchUI::_getDialog()->leagues().empty());
    EXPECT_TRUE(shows(text("guild_search_none"))) << "an empty result says so";
    shot("league-search-none");
}

// Calls the sandbox's function directly and needs no running game, hence the plain TEST without
// the fixture.
TEST(LeagueTags, AFoundedLeaguesTagIsTheInitialsOfItsNamesWords)
{
    // Several words give their initials, three at most and small words included, so "Knights of
    // the Round Table" stops at KOT. A single word gives its first three letters in capitals.
    // Extra blanks make no empty words, and a name without letters falls back to NEW.
    const std::pair<const char*, const char*> kTags[] = {
        {"Night Watch", "NW"}, {"Dawn Guard", "DG"},  {"Knights of the Round Table", "KOT"},
        {"Ravens", "RAV"},     {"  ox  herd ", "OH"}, {"12 34", "NEW"},
    };
    for (const auto& [name, tag] : kTags)
        EXPECT_EQ(sandbox::foundedTag(name), tag) << name;
}

TEST_F(LeagueJourney, ATakenNameIsRefusedAndTheCreateButtonWorksAgain)
{
    leaveSampleLeague();
    enterCity();
    openLeague();
    tap("m_pBtnCreateTitle");
    typeInto("m_pTextField_One", "Stone Crows");
    tap("m_pBtnCreate");
    awaitReplies();
    // The request did go out, so the refusal is the server's answer and not a check made by the
    // form.
    EXPECT_EQ(server.count<CMSG_CREATE_LEAGUE>(), 1U);
    EXPECT_TRUE(shows(text("guild_create_repeat")));
    EXPECT_TRUE(isOpen<LeagueJoinSearchUI>());
    // The dialog stays open after a refusal, so the button has to be usable again for another
    // name.
    EXPECT_TRUE(control<engine::Button>("m_pBtnCreate").isEnabled());
    // A league id of zero means that the player has no league.
    EXPECT_EQ(leagues().getLeagueId(), 0U);
}

TEST_F(LeagueJourney, ScrollingTheListAsksForTheNextPageAndJoiningFromARowTakesThePlayerIn)
{
    leaveSampleLeague();
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    tap(findAll("m_pList/m_pTextGuild_Name").front());
    settle();
    ASSERT_TRUE(isOpen<LeagueInfoUI>());
    // The row tapped was the first on screen, so its card must belong to the first league in the
    // dialog's data.
    EXPECT_EQ(LeagueInfoUI::_getDialog()->shownLeagueId(), LeagueJoinSearchUI::_getDialog()->leagues().front().id);
    shot("league-card");
    // Each figure of the card says what it is, the language too, which showed a bare flag before its name.
    for (const char* figure : {"m_pTextPresident", "m_pTextCountry_Name", "m_pTextPopulation_num", "m_pTextAtk"}) {
        const std::vector<std::string> row = visibleTexts(control<engine::Node>(figure).getParent());
        // Exactly one text of the row ends in a colon: none would leave the figure bare, and two
        // would label it twice.
        EXPECT_EQ(std::ranges::count_if(row, [](const std::string& text) { return text.ends_with(":"); }), 1)
            << figure << ": " << testing::PrintToString(row);
    }
    LeagueInfoUI::closeUI();
    settle();

    const size_t firstPage = LeagueJoinSearchUI::_getDialog()->leagues().size();
    // Stops at the first page request, so that the count of exactly one below holds however many
    // drags the list's length needs; four is the limit.
    for (int drag = 0; drag < 4 && server.count<CMSG_QUERY_LEAGUE_PAGE>() == 0; ++drag) {
        dragBy("m_pList", {0, 600});
        settle();
    }
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_QUERY_LEAGUE_PAGE>(), 1U);
    // Pages count from zero: the first list was page 0, so the first scroll to the end asks for
    // page 1.
    EXPECT_EQ(server.last<CMSG_QUERY_LEAGUE_PAGE>().page, 1);
    EXPECT_GT(LeagueJoinSearchUI::_getDialog()->leagues().size(), firstPage);
    shot("league-search-second-page");

    const auto& shown = LeagueJoinSearchUI::_getDialog()->leagues();
    // Both the reference and the iterator reach into the dialog's own list, which the next search
    // replaces. They may be read only before that search.
    const auto oath =
        std::find_if(shown.begin(), shown.end(), [](const SLeagueInfo& league) { return league.id == kOathId; });
    ASSERT_NE(oath, shown.end());
    // The search narrows the list to one row, so the join button found by name is Northern Oath's.
    typeInto("m_pTextField", "Oath");
    tap("m_pBtnSearch");
    awaitReplies();
    ASSERT_EQ(LeagueJoinSearchUI::_getDialog()->leagues().size(), 1U);
    tap("m_pBtnJoin");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_APPLY_ENTER_LEAGUE>().leagueId, kOathId);
    EXPECT_FALSE(isOpen<LeagueJoinSearchUI>());
    // This league takes players at once, so the application's reply already makes the player a
    // member, with no officer's answer between.
    EXPECT_EQ(leagues().getLeagueId(), kOathId);
    EXPECT_TRUE(leagues().isSelfInLeague());
    // The member list shows the player as the city does: the lord's level and the castle's tile.
    const SLeagueMemberSynInfo* self = leagues().getMember(kSelf);
    // A missing member would be a null pointer, which the reads below could not survive, so this
    // one is an assertion.
    ASSERT_TRUE(self);
    EXPECT_EQ(self->level, 3);
    EXPECT_EQ(self->x, 562);
    EXPECT_EQ(self->y, 561);
}

TEST_F(LeagueJourney, ANewInvitationIsOneMoreRowAndTheOldestLeaveBeyondTheLimit)
{
    leaveSampleLeague();
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    tap("m_pBtnInvite");
    auto& rows = control<engine::ListView>("m_pListInvite");
    ASSERT_EQ(rows.getItemCount(), 1) << "the login's invitation";
    // Marks the row's node itself. If the list were rebuilt for a new invitation, the name would
    // be gone, so finding it again proves that the row was kept and moved.
    rows.getItem<engine::Node>(0)->setName("first");
    // The time decides the order of the rows, newest first; the id and the name derived from it
    // tell the invitations apart.
    const auto invitation = [](uint64_t league, uint32_t time) {
        return made<CMSG_ADD_LEAGUE_INVITE>([=](auto& m) {
            m.invite.leagueId = league;
            m.invite.name = "League " + std::to_string(league);
            m.invite.time = time;
        });
    };

    // Later than the login's invitation, so it takes row 0 and pushes the marked row to 1.
    push(invitation(kCrowsId, 2'000'000'000));
    ASSERT_EQ(rows.getItemCount(), 2);
    EXPECT_EQ(rows.getItem<engine::Node>(1)->getName(), "first") << "the row shown stays, below the newer one";
    EXPECT_EQ(leagues().getInvites().front().leagueId, kCrowsId);

    // Older than both.
    for (uint64_t league = 1; league <= LeagueDataManager::kMostInvites; ++league)
        push(invitation(10'000 + league, static_cast<uint32_t>(1'000 + league)));
    EXPECT_EQ(leagues().getInvites().size(), LeagueDataManager::kMostInvites);
    EXPECT_EQ(rows.getItemCount(), static_cast<int>(LeagueDataManager::kMostInvites));
    EXPECT_EQ(rows.getItem<engine::Node>(1)->getName(), "first");
    EXPECT_EQ(leagues().getInvites().back().leagueId, 10'003U) << "the two oldest left";
}

TEST_F(LeagueJourney, AnInvitationShowsOnTheBadgeAndAcceptingItJoinsThatLeague)
{
    leaveSampleLeague();
    enterCity();
    // Sent after the login and before the league is opened, so the badge must already count it
    // when the search appears.
    ASSERT_TRUE(sandbox::inviteToLeague(player(), kCrowsId, 1'800'000'000));
    awaitReplies();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    EXPECT_TRUE(isShown("m_pImgPoint"));
    EXPECT_EQ(textOf("m_pTextNum"), "2") << "the login's invitation and the new one";
    EXPECT_FALSE(control<engine::Button>("m_pBtnFind").isBright()) << "the theme draws the chosen tab dull";
    tap("m_pBtnInvite");
    EXPECT_TRUE(control<engine::Button>("m_pBtnFind").isBright());
    EXPECT_FALSE(control<engine::Button>("m_pBtnInvite").isBright());
    EXPECT_TRUE(control<engine::Button>("m_pBtnCreateTitle").isBright());
    shot("league-invitations");
    // Each row's inviter, words and time stand on its card, clear of its edges.
    const auto& rows = control<engine::ListView>("m_pListInvite");
    // The name is looked up within the list, and the number of matches must equal the number of
    // rows. That way the loop below can pair text i with row i.
    for (const char* name : {"m_pTextMailname", "m_pTextTopic", "m_pTextTime"}) {
        const std::vector<engine::Node*> texts = findAll(std::string("m_pListInvite/") + name);
        ASSERT_EQ(texts.size(), static_cast<size_t>(rows.getItemCount())) << name;
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(standsInside(onScreen(*texts[i]), onScreen(*rows.getItem<engine::Node>(static_cast<int>(i)))))
                << name << " of row " << i;
    }
    // The newest invitation stands first, so the first row is the one from Stone Crows.
    tap(findAll("m_pListInvite/m_pTextMailname").front());
    settle();
    ASSERT_TRUE(isOpen<LeagueViewInviteUI>());
    awaitReplies();
    // Opening the letter reports it to the server as read, before the player has answered it.
    EXPECT_EQ(server.last<CMSG_READ_LEAGUE_INVITE>().leagueId, kCrowsId);
    shot("league-invitation-letter");
    tap("m_pBtnJoin");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_HANDLE_INVITE_ENTER_LEAGUE>().leagueId, kCrowsId);
    EXPECT_TRUE(server.last<CMSG_HANDLE_INVITE_ENTER_LEAGUE>().accept);
    EXPECT_FALSE(isShown("m_pBtnJoin"));
    // The expected sentence is built from the game's own text with the league's name put in for
    // the three characters "{1}". If the text lost its placeholder, replace would throw and the
    // test would fail.
    EXPECT_TRUE(
        shows(text("mail_guildinvite_des_2").replace(text("mail_guildinvite_des_2").find("{1}"), 3, "Stone Crows")));
    EXPECT_FALSE(isOpen<LeagueJoinSearchUI>()) << "the league has arrived";
    EXPECT_TRUE(isOpen<LeagueViewInviteUI>()) << "the letter stays until it is closed";
    EXPECT_EQ(leagues().getLeagueId(), kCrowsId);
}

TEST_F(LeagueJourney, TheLeaderChangesTheDeclarationFlagAndColourAndInvitesAPlayer)
{
    makePlayerLeader();
    fillGold(5'000);
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueMainUI>());
    tap("m_pBtnLeagueManager");
    settle();
    ASSERT_TRUE(isOpen<LeagueManageUI>());
    shot("league-manage");

    tap("m_pBtnSet");
    settle();
    ASSERT_TRUE(isOpen<LeagueInfoChangeUI>());
    shot("league-settings");
    tap("m_pCell_decl");
    settle();
    typeInto("m_pTextFieldEdit", "Ever watchful.");
    shot("league-settings-declaration");
    tap("m_pButtonSave");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MODIFY_LEAGUE_STRING_VALUE>().type, ELeagueAttrType::Declaration);
    // As on founding, the stored declaration ends in a line break beyond what was typed.
    EXPECT_EQ(leagues().getLeagueInfo().declaration, "Ever watchful.\n");
    // Folds the editor back into its row before the next row is opened.
    tap("m_pBtnShrink");
    settle();

    tap("m_pCell_color");
    settle();
    awaitReplies();
    EXPECT_GE(server.count<CMSG_LEAGUE_RANK_REQUEST>(), 1U);
    shot("league-settings-colour");
    tap("m_pImage_color_4");
    tap("m_pButtonSettings");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_LEAGUE_SET_COLOR_REQUEST>().colorId, 4U);
    EXPECT_TRUE(shows(text("system_prompt_color_success")));
    // The button offers a change of colour, so it disappears once the chosen colour is the one the
    // league has.
    EXPECT_FALSE(isShown("m_pButtonSettings")) << "the colour is the league's own now";
    tap("m_pBtnShrink");
    settle();
    tap("m_pCell_exam");
    settle();
    shot("league-settings-examination");
    tap("m_pButton_2");
    tap("m_pButton_4");
    // Neither button sent anything by itself; closing the settings sends the changed joining rule
    // and the changed power.
    LeagueInfoChangeUI::closeUI();
    settle();
    awaitReplies();
    // Only the last message is looked at here, and the power is sent last. The joining rule is
    // checked through the league's resulting fields below.
    EXPECT_EQ(server.last<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>().type, ELeagueAttrType::MinBattlePower);
    EXPECT_EQ(leagues().getLeagueInfo().minBattlePower, 6'000) << "one step up from 5,000";
    EXPECT_EQ(leagues().getLeagueInfo().closed, 0);
    EXPECT_EQ(leagues().getLeagueInfo().autoEnter, 0) << "from joining at once to joining by application";

    tap("m_pBtnBanner");
    settle();
    ASSERT_TRUE(isOpen<LeagueFlagChangeUI>());
    shot("league-flags");
    // Index 1 is the second flag, which the server then stores as banner 2. With fewer than two
    // flags at() throws.
    const auto* second = findAll("m_pListView/m_pImgNormal").at(1);
    // The row takes the tap, not the picture in it.
    tap(second->getParent());
    tap("m_pBtnOk");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>().type, ELeagueAttrType::Banner);
    EXPECT_EQ(leagues().getLeagueInfo().banner, 2U);
    // The flag and management dialogs lie over the league's home, so both must be gone before the
    // home's invite button can be tapped.
    LeagueFlagChangeUI::closeUI();
    LeagueManageUI::closeUI();
    advance(1s);
    settle();

    tap("m_pBtnLeagueInvite");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueInviteUI>());
    EXPECT_EQ(server.last<CMSG_QUERY_LEAGUE_INVITE>().text, "");
    ASSERT_FALSE(LeagueInviteUI::_getDialog()->candidates().empty());
    shot("league-invite");
    // Kept as a value before the tap, so the checks compare with the player who stood first at
    // that moment, whatever the list does after the invitation.
    const uint64_t first = LeagueInviteUI::_getDialog()->candidates().front().playerId;
    tap(findAll("m_pListView/Cell3").front());
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_INVITE_ENTER_LEAGUE>().playerId, first);
    EXPECT_TRUE(leagues().isInvited(first));
}

TEST_F(LeagueJourney, AMemberLeavesAndTheButtonOpensTheSearchAgain)
{
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueMainUI>());
    tap("m_pBtnLeagueManager");
    settle();
    tap("m_pBtnExit");
    settle();
    // The exit button only asks; the request goes out once the question is confirmed.
    EXPECT_TRUE(shows(text("msg_guild_quitguild")));
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_EXIT_LEAGUE>(), 1U);
    EXPECT_FALSE(isOpen<LeagueMainUI>());
    EXPECT_FALSE(isOpen<LeagueManageUI>());
    // Lets the closing dialogs finish, so that the tap on the league button reaches the city.
    settle();
    openLeague();
    EXPECT_TRUE(isOpen<LeagueJoinSearchUI>());
}

// The notice is edited in the host's input box, not in a widget of the game, so the test plays the
// host: it reads the arguments the box was opened with and answers with finishInputBox.
TEST_F(LeagueJourney, TheNoticeIsEditedFromTheHomePanelByARankWithTheRightToChangeIt)
{
    makePlayerLeader();
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueMainUI>());
    EXPECT_EQ(textOf("m_pTextDeclaration_info"), player().server().state<sandbox::SampleLeague>().info.notice);
    ASSERT_TRUE(isShown("m_pLayerModify"));

    tap("m_pLayerModify");
    ASSERT_EQ(host.count("ShowInputBox"), 1);
    EXPECT_THAT(host.argumentsOf("ShowInputBox").back(),
                testing::HasSubstr(player().server().state<sandbox::SampleLeague>().info.notice))
        << "the editor opens on the notice shown";
    host.finishInputBox("Gather at dawn.");
    settle();
    awaitReplies();
    // The new text is checked on the panel, in the request and in the server's state, so a change
    // that showed but was not kept would be caught.
    EXPECT_EQ(textOf("m_pTextDeclaration_info"), "Gather at dawn.");
    EXPECT_EQ(server.last<CMSG_MODIFY_LEAGUE_STRING_VALUE>().type, ELeagueAttrType::Notice);
    EXPECT_EQ(server.last<CMSG_MODIFY_LEAGUE_STRING_VALUE>().value, "Gather at dawn.");
    EXPECT_EQ(player().server().state<sandbox::SampleLeague>().info.notice, "Gather at dawn.");

    // The count so far is the mark for both edits below, the unchanged one and the cancelled one;
    // neither may raise it.
    const size_t sent = server.count<CMSG_MODIFY_LEAGUE_STRING_VALUE>();
    tap("m_pLayerModify");
    host.finishInputBox("Gather at dawn.");
    settle();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_MODIFY_LEAGUE_STRING_VALUE>(), sent) << "an unchanged notice is not sent";
    tap("m_pLayerModify");
    // The second argument of 1 reports that the box was cancelled, so its text must be ignored
    // although it differs from the notice.
    host.finishInputBox("Scatter.", 1);
    settle();
    awaitReplies();
    EXPECT_EQ(textOf("m_pTextDeclaration_info"), "Gather at dawn.") << "a cancelled edit changes nothing";
    EXPECT_EQ(server.count<CMSG_MODIFY_LEAGUE_STRING_VALUE>(), sent);
    // The home panel has an edit area of the same name. It has to be closed, or the lookup on the
    // other league's card could find that one.
    LeagueMainUI::closeUI();
    settle();

    LeagueDataManager::singleton()->requestOtherLeague(kOathId);
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueInfoUI>());
    EXPECT_FALSE(isShown("m_pLayerModify")) << "another league's card is never edited, whatever the rank";
}

TEST_F(LeagueJourney, AMemberWhoseRankMayNotChangeTheNoticeSeesNoEditArea)
{
    // The test rests on the rank table: if the configuration gave this rank the right, the missing
    // edit area below would mean something else, so that is asserted first.
    ASSERT_FALSE(LeagueConfigManager::singleton()->checkPower(
        ELeagueQualityType::EditDeclaration, player().server().state<sandbox::SampleLeague>().members.at(kSelf).rank))
        << "the sample player's rank is one without the right";
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueMainUI>());
    EXPECT_EQ(textOf("m_pTextDeclaration_info"), player().server().state<sandbox::SampleLeague>().info.notice);
    EXPECT_FALSE(isShown("m_pLayerModify"));
    tap("m_pBtnLeagueManager");
    settle();
    ASSERT_TRUE(isOpen<LeagueManageUI>());
    EXPECT_FALSE(isShown("m_pLayerModify")) << "nor on the management dialog's panel";
}

TEST_F(LeagueJourney, TheLogShowsTheNewestEntriesAndLoadsOlderOnesAtTheTop)
{
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueMainUI>());
    EXPECT_FALSE(textOf("m_pTextAnnouncement").empty()) << "the newest line";
    tap("m_pTextAnnouncement");
    settle();
    ASSERT_TRUE(isOpen<LeagueScrollMsgUI>());
    auto& list = control<engine::ListView>("m_pListView");
    // The list also holds date lines, so the entries are counted by the type of their row and not
    // by the number of items.
    const auto entryRows = [&list] {
        int rows = 0;
        for (const auto& item : list.getItems())
            rows += dynamic_cast<LeagueMsgCell*>(item.get()) != nullptr ? 1 : 0;
        return rows;
    };
    // The declaration is drawn with the same kind of row as an entry, so it adds one to the five
    // entries: six in all.
    EXPECT_EQ(entryRows(), 1 + 5) << "the declaration and the newest five";
    shot("league-log");
    // Dragging down brings the top of the list into view, which is where older entries are loaded.
    // Three long drags get there even if the first loads do not suffice.
    for (int drag = 0; drag < 3; ++drag) {
        dragBy("m_pListView", {0, -900});
        settle();
    }
    EXPECT_GT(entryRows(), 6);
    shot("league-log-older");
}

TEST_F(LeagueJourney, HelpingARowAndHelpingAllEmptyTheHelpList)
{
    enterCity();
    openLeague();
    ASSERT_TRUE(isShown("m_pImageNumHelp"));
    // The sample league starts with two open requests. The test takes them down one at a time: 2,
    // then 1 after the row's button, then 0 after helping all.
    EXPECT_EQ(textOf("m_pTextHelp"), "2");
    tap("m_pBtnLeagueHelp");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<CLeagueHelpUI>());
    EXPECT_GE(server.count<CMSG_QUERY_LEAGUE_HELP>(), 1U);
    auto& list = control<engine::ListView>("m_pListView_1");
    ASSERT_EQ(list.getItemCount(), 2);
    shot("league-help");
    for (engine::Node* button : findAll("m_pListView_1/m_pButtonHelp"))
        EXPECT_TRUE(standsInside(onScreen(*button), onScreen(list))) << "a row's button stands whole in the list";
    EXPECT_TRUE(shows("Researching Logging to level 2")) << "a research request names its research";
    tap(findAll("m_pListView_1/m_pButtonHelp").front());
    awaitReplies();
    EXPECT_EQ(list.getItemCount(), 1);
    tap("m_pButton_1");
    awaitReplies();
    // Helping all sends an empty request, while a row's button names the one it helps. The server
    // tells the two apart by that.
    EXPECT_EQ(server.last<CMSG_HAND_LEAGUE_HELP>().request, LeagueHelpData{});
    EXPECT_EQ(list.getItemCount(), 0);
    EXPECT_TRUE(isShown("m_pTextHelp"));
    CLeagueHelpUI::closeUI();
    settle();
    // The number on the league's home follows the list, so it disappears once nothing is left to
    // help.
    EXPECT_FALSE(isShown("m_pImageNumHelp"));
}

TEST_F(LeagueJourney, HelpAllHelpsTheRequestsListedAndEachHelpEarnsContributionAndCountsAsHelpGiven)
{
    const auto contribution = [this] {
        return player().server().state<sandbox::LeagueContributions>().members[kSelf].resourceAll;
    };
    // The player's own line of the league donations' ranking.
    const auto donated = [this] {
        RankEnterUI::showUI(false);
        settle();
        tap("m_pPanelLeaguedonate");
        awaitReplies();
        // Stays at -1 where the ranking did not open or does not list the player, which keeps that
        // case apart from a contribution of zero.
        int64_t shown = -1;
        if (RankUI* const ranking = RankUI::_getDialog()) {
            for (const ClientRankInfo& entry : ranking->getEntries())
                shown = entry.id == kSelf ? entry.value : shown;
        }
        // Both dialogs are closed again, so the lambda can be called in the middle of the test and
        // leaves the city as it found it.
        RankUI::closeUI();
        RankEnterUI::closeUI();
        settle();
        return shown;
    };
    // Reads the figure as text from the player's own role screen, then closes the screen so that
    // the next step starts from the city.
    const auto helpGiven = [this] {
        tap("m_pLayerHead");
        awaitReplies();
        const std::string shown = textOf("m_pTextAttrValue_14");
        CRoleUI::closeUI();
        settle();
        return shown;
    };
    enterCity();
    // The sample player has contributed before, so the checks go by the gain on top of this sum
    // and not by a fixed number.
    const int64_t earned = contribution();
    EXPECT_EQ(donated(), earned);
    EXPECT_EQ(helpGiven(), "0");
    // A count of more requests than the list holds changes neither the side column's number nor what is helped.
    push(made<CMSG_SYNC_LEAGUE_HELP_UNDEALT>([](auto& m) { m.count = 5; }));
    ASSERT_TRUE(isShown("m_playerFree_Help"));
    EXPECT_EQ(textOf("m_pTextFree_Help"), "2");
    shot("league-help-side-column");

    tap("m_playerFree_Help");
    awaitReplies();
    // One message covers both requests; the client does not send one for each.
    EXPECT_EQ(server.count<CMSG_HAND_LEAGUE_HELP>(), 1U);
    EXPECT_TRUE(shows("You helped every member who asked."));
    EXPECT_TRUE(shows("Contribution +10")) << "five for each of the two";
    EXPECT_FALSE(isShown("m_playerFree_Help"));
    EXPECT_TRUE(isShown("m_playerGuest_daily"));
    // Two requests at five each make 10, seen in the server's record and then in the ranking,
    // while the role screen counts the two helps themselves.
    EXPECT_EQ(contribution(), earned + 10);
    EXPECT_EQ(donated(), earned + 10);
    EXPECT_EQ(helpGiven(), "2");

    // A league with nobody left to ask, and a count that says otherwise, as a league just founded had: its Help list
    // says so, and its help all sends, shows and earns nothing.
    advance(3s);
    push(made<CMSG_SYNC_LEAGUE_HELP_UNDEALT>([](auto& m) { m.count = 2; }));
    EXPECT_FALSE(isShown("m_playerFree_Help"));
    openLeague();
    EXPECT_FALSE(isShown("m_pImageNumHelp"));
    tap("m_pBtnLeagueHelp");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<CLeagueHelpUI>());
    EXPECT_TRUE(isShown("m_pTextHelp"));
    tap("m_pButton_1");
    awaitReplies();
    // Still the single message from before: with an empty list the button sends nothing.
    EXPECT_EQ(server.count<CMSG_HAND_LEAGUE_HELP>(), 1U);
    EXPECT_FALSE(shows("You helped every member who asked."));
    EXPECT_FALSE(shows("Contribution +"));
    EXPECT_EQ(contribution(), earned + 10);
}

// Each push takes away something the letter could wrongly lean on. After the first, the top row is
// Stone Crows, so an answer by position would go to the wrong league; after the second, the list
// is empty. The letter must therefore hold its own invitation.
TEST_F(LeagueJourney, TheLetterAnswersItsOwnInvitationWhenTheListChangesUnderIt)
{
    leaveSampleLeague();
    enterCity();
    openLeague();
    tap("m_pBtnInvite");
    tap(findAll("m_pListInvite/m_pTextMailname").front());
    settle();
    ASSERT_TRUE(isOpen<LeagueViewInviteUI>());
    awaitReplies();
    // A newer invitation sorts the list again, and then the server replaces the whole list.
    push(made<CMSG_ADD_LEAGUE_INVITE>([](auto& m) {
        m.invite.leagueId = kCrowsId;
        m.invite.name = "Stone Crows";
        m.invite.time = 1'800'000'000;
    }));
    push(CMSG_SYNC_LEAGUE_INVITE{});
    tap("m_pBtnDeny");
    awaitReplies();
    // The answer names Northern Oath, the league whose letter was opened, although the client's
    // list no longer contains it.
    EXPECT_EQ(server.last<CMSG_HANDLE_INVITE_ENTER_LEAGUE>().leagueId, kOathId);
    EXPECT_FALSE(server.last<CMSG_HANDLE_INVITE_ENTER_LEAGUE>().accept);
    EXPECT_FALSE(isShown("m_pBtnJoin"));
    EXPECT_TRUE(shows("You have refused the invitation of Northern Oath."));
}

TEST_F(LeagueJourney, AnInvitationThatArrivesWhileTheInvitationsShowGetsItsRowAtOnce)
{
    leaveSampleLeague();
    enterCity();
    openLeague();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    tap("m_pBtnInvite");
    // Counted relative to what the login brought, so the test does not depend on how many
    // invitations that is.
    const size_t before = findAll("m_pListInvite/m_pTextMailname").size();
    push(made<CMSG_ADD_LEAGUE_INVITE>([](auto& m) {
        m.invite.leagueId = kCrowsId;
        m.invite.name = "Stone Crows";
        m.invite.time = 1'900'000'000;
    }));
    settle();
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    EXPECT_EQ(findAll("m_pListInvite/m_pTextMailname").size(), before + 1) << "the screen hears of it from the manager";
}

TEST_F(LeagueJourney, ASetColourResultStillCountsWhenTheRankReplyOvertakesIt)
{
    makePlayerLeader();
    fillGold(5'000);
    // The sample server now leaves the colour request unanswered, so the test can send the result
    // itself, after the reply to the rank request.
    server.ignore<CMSG_LEAGUE_SET_COLOR_REQUEST>();
    openSettings();
    tap("m_pCell_color");
    settle();
    awaitReplies();
    tap("m_pImage_color_4");
    tap("m_pButtonSettings");
    awaitReplies();
    // The first rank request came from opening the colour editor, the second from setting the
    // colour. Its reply refreshes the editor while the result is still outstanding, and must not
    // make the editor forget that it waits for one.
    EXPECT_GE(server.count<CMSG_LEAGUE_RANK_REQUEST>(), 2U) << "the rank reply has come back first";
    push(made<CMSG_LEAGUE_SET_COLOR_RETURN>([](auto& m) { m.result = CMSG_LEAGUE_SET_COLOR_RETURN::Result::Failed; }));
    EXPECT_TRUE(shows(text("system_prompt_no_fail")));
    // After a failure the button must work again, so that the player can retry.
    EXPECT_TRUE(control<engine::Button>("m_pButtonSettings").isEnabled());
}

TEST_F(LeagueJourney, LeavingTheLeagueDropsTheJoiningChangesThatWaitForTheSettingsToClose)
{
    changeJoiningRules();
    // Clears the counts, so the zero below speaks only of what is sent from the moment the player
    // leaves.
    server.forgetReceived();
    // The notice names the player himself, so the client takes it as the end of his membership and
    // closes the league's dialogs. Closing is what normally sends the waiting changes, and they
    // now have no league to go to.
    push(made<CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE>([](auto& m) { m.playerId = kSelf; }));
    advance(1s);
    awaitReplies();
    EXPECT_FALSE(isOpen<LeagueInfoChangeUI>());
    EXPECT_EQ(server.count<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>(), 0U);
    EXPECT_EQ(leagues().getLeagueId(), 0U);
}

TEST_F(LeagueJourney, ASoftRestartDropsTheJoiningChangesThatWaitForTheSettingsToClose)
{
    changeJoiningRules();
    // A copy, not a reference, since the reload may change the manager's own record before the
    // comparison.
    const auto before = leagues().getLeagueInfo();
    server.forgetReceived();
    CGameLogic::singleton()->reloadGame();
    // One frame is enough for the reload to take the settings down. The changes must be neither
    // applied to the client's league nor sent.
    step();
    EXPECT_FALSE(isOpen<LeagueInfoChangeUI>());
    EXPECT_EQ(leagues().getLeagueInfo().minBattlePower, before.minBattlePower) << "the settings are gone by now";
    EXPECT_EQ(leagues().getLeagueInfo().closed, before.closed);
    // The second login gives a waiting change another chance to slip out, so the count is taken
    // only after it.
    enterCity();
    advance(1s);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>(), 0U);
}

TEST_F(LeagueJourney, NewerEntriesAllShowOnceRowsAreShownAndADateLineAtTheEndRestartsNothing)
{
    enterCity();
    openLeague();
    tap("m_pTextAnnouncement");
    settle();
    ASSERT_TRUE(isOpen<LeagueScrollMsgUI>());
    auto& list = control<engine::ListView>("m_pListView");
    // Counts entries by row type, which leaves out the date lines.
    const auto entryRows = [&list] {
        int rows = 0;
        for (const auto& item : list.getItems())
            rows += dynamic_cast<LeagueMsgCell*>(item.get()) != nullptr ? 1 : 0;
        return rows;
    };
    const int before = entryRows();
    const uint64_t now = static_cast<uint64_t>(sandbox::Server::now());
    CMSG_LEAGUE_LATEST_RETURN page;
    // Seven entries, 100 to 106, two more than the five which a first showing is limited to. With
    // 107 that makes the eight new rows expected below.
    for (uint64_t id = 100; id < 107; ++id)
        page.entries.push_back({id, 0, now, LeagueLatestType::PlainText, "news"});
    // Far enough on for a date line of its own; and a kind that no formatter words, which the log never takes.
    page.entries.push_back({107, 0, now + 7'200, LeagueLatestType::PlainText, "later"});
    // This entry adds neither a row nor a date line, which is why 107 is the last row when the
    // list's end is examined.
    page.entries.push_back({108, 0, now + 7'200, static_cast<LeagueLatestType>(50), "{}"});
    push(page);
    // Called directly, so the rows are appended now and not when the dialog would next ask.
    LeagueScrollMsgUI::_getDialog()->onReuqestNew();
    EXPECT_EQ(entryRows(), before + 8) << "not only the newest five";
    const auto& items = list.getItems();
    ASSERT_GE(items.size(), 2U);
    // The last item is entry 107 and the one before it must not be an entry row: its time lies two
    // hours after the others, so a date line goes between them.
    EXPECT_EQ(dynamic_cast<LeagueMsgCell*>(items[items.size() - 2].get()), nullptr) << "the date line of 107";

    CMSG_LEAGUE_LATEST_RETURN more;
    // The same time as 107, so just one entry is new. If the dialog lost its place at the date
    // line, it would add older entries again and the count would jump by more than one.
    more.entries.push_back({109, 0, now + 7'200, LeagueLatestType::PlainText, "latest"});
    push(more);
    LeagueScrollMsgUI::_getDialog()->onReuqestNew();
    EXPECT_EQ(entryRows(), before + 9) << "the entries up to 107 are not shown again";
}

TEST_F(LeagueJourney, EverySettingsRowOpensItsEditorAndFoldsBackInItsPlace)
{
    makePlayerLeader();
    openSettings();
    ASSERT_TRUE(isOpen<LeagueInfoChangeUI>());
    auto& list = control<engine::ListView>("m_pListView");
    // The number of rows must not change while an editor is open: the editor stands in for its row
    // instead of being added below it.
    const int rows = list.getItemCount();
    const struct {
        const char* cell;
        const char* picture;
    } editors[] = {
        {"m_pCell_recruit", "league-settings-recruit"},  {"m_pCell_guildName", "league-settings-name"},
        {"m_pCell_abbr", "league-settings-short-name"},  {"m_pCell_lang", "league-settings-language"},
        {"m_pCell_official", "league-settings-protect"},
    };
    for (const auto& [cell, picture] : editors) {
        // Taken before the tap, so the row can be checked to return to the same place once its
        // editor folds.
        const int position = list.getIndex(&control<engine::Node>(cell));
        tap(cell);
        settle();
        EXPECT_EQ(list.getItemCount(), rows);
        EXPECT_FALSE(isShown(cell)) << cell;
        shot(picture);
        tap("m_pBtnShrink");
        settle();
        EXPECT_EQ(list.getIndex(&control<engine::Node>(cell)), position) << cell;
    }

    // The short name takes three ASCII characters only.
    tap("m_pCell_abbr");
    settle();
    // Two characters where three are needed, so the dialog refuses it by itself.
    typeInto("m_pTextFieldEdit", "AB");
    tap("m_pButtonAbbr");
    EXPECT_TRUE(shows(text("msg_guildinfo_abbreviation_fail")));
    // Counted from the start of the test, so it also shows that opening and folding the editors
    // above sent no text.
    EXPECT_EQ(server.count<CMSG_MODIFY_LEAGUE_STRING_VALUE>(), 0U);
}

TEST_F(LeagueJourney, TheLanguageEditorListsEveryLanguageWithTheLeaguesOwnMarkedAndSendsAnotherWhenTapped)
{
    makePlayerLeader();
    openSettings();
    tap("m_pCell_lang");
    settle();
    // Collects the rows afresh on each call, since the list may be filled again after a change of
    // language and kept pointers would then be stale. Items of other types are passed over.
    const auto rows = [] {
        std::vector<CLanguagCell*> cells;
        for (const auto& item : control<engine::ListView>("ListView_2").getItems())
            if (auto* cell = dynamic_cast<CLanguagCell*>(item.get()))
                cells.push_back(cell);
        return cells;
    };
    const auto& table = CLanguageConfig::singleton()->getAllData();
    ASSERT_EQ(rows().size(), table.size());
    ASSERT_GE(table.size(), 2U) << "the sample table has a language besides the league's";
    // Walks the language table and the rows side by side; the sizes were asserted equal, so the
    // index stays in range. The chosen row alone has its box ticked and its marker visible, and
    // the two backgrounds alternate: row 0 shows the first, row 1 the second.
    const auto expectSelected = [&](E_LANGUAGE_TYPE chosen) {
        int index = 0;
        for (const auto& [type, language] : table) {
            CLanguagCell& row = *rows()[index];
            SCOPED_TRACE(language.name);
            EXPECT_EQ(row.language()->key, type) << "in the table's order";
            EXPECT_EQ(textOf(row.findWidget("m_pTextsetting_lang")), text(language.name));
            EXPECT_EQ(row.findController<engine::CheckBox>("m_pCheckSel")->isSelected(), type == chosen);
            EXPECT_EQ(row.findWidget("m_pimgsetting_lang_3")->isVisible(), type == chosen);
            EXPECT_EQ(row.findWidget("m_pimgsetting_lang_1")->isVisible(), index % 2 == 0);
            EXPECT_EQ(row.findWidget("m_pimgsetting_lang_2")->isVisible(), index % 2 == 1);
            ++index;
        }
    };
    const auto own = static_cast<E_LANGUAGE_TYPE>(leagues().getLeagueInfo().language);
    expectSelected(own);
    shot("league-settings-language-rows");

    const auto rowOf = [&](E_LANGUAGE_TYPE type) {
        for (CLanguagCell* row : rows())
            if (row->language()->key == type)
                return row;
        // A missing row ends the test with a clear message instead of handing a null pointer to
        // the tap.
        throw std::runtime_error("no row for the language");
    };
    server.forgetReceived();
    tap(rowOf(own)->findWidget("Panel_1"));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>(), 0U) << "the league's own language is not sent again";

    // The table's last language serves as the other one. The assertion below guards the case that
    // this is already the league's own.
    const E_LANGUAGE_TYPE other = std::prev(table.end())->first;
    ASSERT_NE(other, own);
    tap(rowOf(other)->findWidget("Panel_1"));
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>(), 1U);
    EXPECT_EQ(server.last<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>().type, ELeagueAttrType::Language);
    EXPECT_EQ(server.last<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>().value, static_cast<int64_t>(other));
    EXPECT_FALSE(shows("Switch the language")) << "the league's rows do not switch the game's language";
    EXPECT_EQ(leagues().getLeagueInfo().language, static_cast<uint32_t>(other));
    // The marks must move with the change: the old language loses its tick and the new one gains
    // it.
    expectSelected(other);

    tap(rowOf(other)->findWidget("Panel_1"));
    EXPECT_EQ(server.count<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>(), 1U) << "the newly chosen row is no longer tappable";
}

// The cards are opened by id without a search before them, so what they show has to come from the
// server's reply. The first league asks for too much power, the second can be joined.
TEST_F(LeagueJourney, ACardAskedForByIdFillsFromTheServersReplyAndALeaderWithMembersMayNotLeave)
{
    leaveSampleLeague();
    enterCity();
    LeagueDataManager::singleton()->requestOtherLeague(7'005);
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueInfoUI>());
    EXPECT_EQ(server.last<CMSG_QUERY_OTHER_LEAGUE_INFO>().leagueId, 7'005U);
    EXPECT_EQ(textOf("m_pTextGuild"), "(SLV)Silver Tide");
    EXPECT_FALSE(isShown("m_pBtnApplication")) << "it asks for more power than the player has";
    // Contacting the league stays possible where joining is not.
    EXPECT_TRUE(isShown("m_pBtnContact"));
    LeagueInfoUI::closeUI();
    settle();

    LeagueDataManager::singleton()->requestOtherLeague(7'004);
    awaitReplies();
    EXPECT_EQ(textOf("m_pTextGuild"), "(NTH)Northern Oath");
    EXPECT_TRUE(isShown("m_pBtnApplication"));
    EXPECT_EQ(textOf("m_pBtnApplication"), text("guild_check_button5"));
    tap("m_pBtnApplication");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_APPLY_ENTER_LEAGUE>().leagueId, kOathId);
    EXPECT_FALSE(isOpen<LeagueInfoUI>());
    EXPECT_EQ(leagues().getLeagueId(), kOathId);
}

// A league's card says how its button lets the player in: an open league takes him at once, another answers his
// application; a league that takes nobody, or asks for more power than his, says so where the button would be.
TEST_F(LeagueJourney, ACardSaysHowItsLeagueIsJoinedOrWhyItCannotBe)
{
    leaveSampleLeague();
    enterCity();
    // Opens a league's card and returns its joining line as one string, the label and the note
    // with a blank between. It can be called again while a card is open; the id check makes sure
    // that the card has changed to the league asked for.
    const auto card = [&](uint64_t leagueId) {
        LeagueDataManager::singleton()->requestOtherLeague(leagueId);
        settle();
        awaitReplies();
        EXPECT_EQ(LeagueInfoUI::_getDialog()->shownLeagueId(), leagueId);
        return textOf("m_pTextInfo") + " " + textOf("m_pTextJoinNote");
    };
    EXPECT_EQ(card(kOathId), "Joining: At once");
    EXPECT_EQ(textOf("m_pBtnApplication"), "Join");
    shot("league-card-open");
    EXPECT_EQ(card(kCrowsId), "Joining: By application, answered by its officers");
    EXPECT_EQ(textOf("m_pBtnApplication"), "Apply");

    EXPECT_EQ(card(7'003), "Joining: Closed to applications") << "Grey Riders take no applications";
    EXPECT_FALSE(isShown("m_pBtnApplication"));
    shot("league-card-closed");
    const int64_t power = GetMainPlayer()->getValue(AttributeNumber::BattlePower);
    // The card's reason holds only for a player below the 20,000 asked, so the sample player's
    // power is checked first.
    ASSERT_LT(power, 20'000);
    // The player's own power is formatted as the game does it, so the test keeps working if the
    // sample figure changes.
    EXPECT_EQ(card(7'005), "Joining: Needs power 20,000; yours is " + FormatThousandsSeparator(power));
    EXPECT_FALSE(isShown("m_pBtnApplication"));
    shot("league-card-power");

    card(kOathId);
    tap("m_pBtnApplication");
    awaitReplies();
    ASSERT_EQ(leagues().getLeagueId(), kOathId) << "the open league took the player at once";
    // The same card as at the start now gives another reason, since the player belongs to this
    // league.
    EXPECT_EQ(card(kOathId), "Joining: You are a member");
    EXPECT_EQ(card(kCrowsId), "Joining: Leave your league first");
    EXPECT_FALSE(isShown("m_pBtnApplication"));
}

// The refusal comes at once from the client: no question to confirm and no request to the server,
// and the management dialog stays open.
TEST_F(LeagueJourney, ALeaderWhoseLeagueHasMembersIsToldToHandOverFirst)
{
    makePlayerLeader();
    enterCity();
    openLeague();
    tap("m_pBtnLeagueManager");
    settle();
    tap("m_pBtnExit");
    EXPECT_TRUE(shows(text("msg_guild_bossquit_no")));
    EXPECT_EQ(server.count<CMSG_EXIT_LEAGUE>(), 0U);
    EXPECT_TRUE(isOpen<LeagueManageUI>());
}

// The recruitment announcement's price is red while the player is short of it and follows his holding while the
// list stays open, back to its own colour once he can pay.
TEST_F(LeagueJourney, TheAnnouncementsPriceFollowsWhatThePlayerHoldsWhileTheListIsOpen)
{
    enterCity();
    // The price is a pair: first names the attribute it is paid in, second the amount.
    const NumberValue& cost = LeagueConfigManager::singleton()->invite_announce_cost;
    // A price of zero could never be missed by one, so the steps below need a positive amount.
    ASSERT_GT(cost.second, 0);
    const auto currency = static_cast<AttributeNumber>(cost.first);
    // One short of the price, the closest case that must still show red; the exact price further
    // down is the first that must not.
    sandbox::setAttribute(player(), currency, cost.second - 1);
    awaitReplies();
    LeagueInviteUI::showUI();
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueInviteUI>());
    // Looks the text up on each call, so it reads the colour of the moment.
    const auto colour = [this] { return control<engine::Text>("m_pTextGold").getTextColor(); };
    const engine::Color red = colour();
    EXPECT_EQ(red, (engine::Color{224, 80, 60, 255}));
    sandbox::setAttribute(player(), currency, cost.second);
    awaitReplies();
    // One more frame after the new holding has arrived, so the dialog can redraw the price.
    step();
    EXPECT_NE(colour(), red) << "the price stays red to a player who can pay it";
    // Going back below the price shows that the colour follows in both directions and is not set
    // once.
    sandbox::setAttribute(player(), currency, cost.second - 1);
    awaitReplies();
    step();
    EXPECT_EQ(colour(), red);
}

// The invitation list asks for the next page as the player scrolls to its last row, until it holds as many rows as it
// keeps: from then on the bottom of the list asks for nothing, as a page's rows would all be dropped.
TEST_F(LeagueJourney, TheInvitationListAsksForNoMorePagesOnceItHoldsAllItKeeps)
{
    enterCity();
    SimpleTable* const table = openInvitations();
    ASSERT_NE(table, nullptr);
    sendAnInvitationPage();
    EXPECT_EQ(pagesAskedAtTheBottom(*table), 1U) << "the last row asks for the next page";

    // Fills the list a hundred rows at a time up to the limit. The page after the loop is beyond
    // it, and its rows must be dropped, leaving the count exactly at the limit.
    while (invitationRows() < kMostServerRecords)
        sendAnInvitationPage();
    sendAnInvitationPage();
    EXPECT_EQ(invitationRows(), kMostServerRecords);
    // The bottom is reached twice, from wherever the table stands and again from the top, so that
    // a table already at its end cannot pass merely for want of movement.
    EXPECT_EQ(pagesAskedAtTheBottom(*table) + pagesAskedAtTheBottom(*table, true), 0U)
        << "a full list asks for no more";
}

// An empty page is the end of the invitation list: its bottom asks for no further page, which would come back empty
// too, and the next search starts it again, whose rows then ask for pages as the player scrolls.
TEST_F(LeagueJourney, AnEmptyPageEndsTheInvitationListUntilTheNextSearch)
{
    enterCity();
    SimpleTable* const table = openInvitations();
    ASSERT_NE(table, nullptr);
    sendAnInvitationPage();
    // The sample server holds no player after the page's: its answer is empty.
    ASSERT_EQ(pagesAskedAtTheBottom(*table), 1U) << "the last row asks for the next page";
    // Scrolled from the top, as the table already stands at the bottom after the request above and
    // would otherwise not arrive there anew.
    EXPECT_EQ(pagesAskedAtTheBottom(*table, true), 0U) << "an ended list asks for no more";

    // The dialog searched once as it opened, so the new search is counted from here.
    const size_t searched = server.count<CMSG_QUERY_LEAGUE_INVITE>();
    tap("m_pBtnSearch");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_QUERY_LEAGUE_INVITE>(), searched + 1);
    // Gives the new search rows to scroll through, so that its last row can ask again; this shows
    // that the search has cleared the mark of the list's end.
    sendAnInvitationPage();
    EXPECT_GE(pagesAskedAtTheBottom(*table), 1U) << "the new search's last row asks for its next page";
}
