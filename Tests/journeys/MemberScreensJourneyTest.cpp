/*
 * Plays through the league's member screens: the member list, the pop-ups for members and
 * applicants, the dialogs for ranks and offices, the permission table and another league's list. A
 * test usually sets the player's rank in the sandbox league before entering the city, then taps
 * controls or opens a dialog directly. It lets the replies arrive and compares three places: the
 * messages the server received, the client's LeagueDataManager, and what the dialogs show. The
 * fixture's helpers find rows and boxes by the text or record they show, since many cells share
 * the same control names.
 */
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/Journey.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/member/LeagueBaseMemberTitle.h"
#include "UI/league/member/LeagueLevelAwardUI.h"
#include "UI/league/member/LeagueMemberPowerListUI.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/member/LeagueOfficalUI.h"
#include "UI/league/member/LeagueOtherMemberUI.h"
#include "UI/league/member/LeagueViewMemberUI.h"
#include "UI/league/member/LeagueViewNewMemberUI.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ContactInfo.h"
#include "data/league/LeagueDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/dominion.h"
#include "net/messages/league.h"
#include "net/messages/leagueMembers.h"

#include <algorithm>
#include <map>

namespace {

constexpr uint64_t kPlayerId = 1'001;
constexpr uint64_t kCedric = 5'003;
constexpr uint64_t kPerrin = 5'009;
constexpr uint64_t kHale = 5'008;
constexpr uint64_t kCrowsId = 7'002;

/// The member screens from the league home, with the sample league.
struct MemberJourney : Journey {
    /// The player leads the sample league, and so may do everything to its members.
    void makePlayerLeader()
    {
        // This changes the sandbox's own state, so it has to run before enterCity for the client
        // to start with the new rank. The member's rank and the league's leader id and name are
        // changed together, so that both records name the same leader.
        auto& league = player().server().state<sandbox::SampleLeague>();
        league.members[kPlayerId].rank = kLeagueRankLeader;
        league.members[5'002].rank = kLeagueRank4;
        league.info.leaderId = kPlayerId;
        league.info.leaderName = "Aldric";
    }

    void openMembers()
    {
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
        tap("m_pBtnLeagueMember");
        settle();
    }

    /// The cell of the member list that shows the name, or null.
    static engine::Node* rowOf(std::string_view name)
    {
        // Starts from the name labels and climbs to the nearest ancestor called "cell". A label
        // with the right text but no such ancestor is passed over and the search goes on. If two
        // rows show the same name, the first one found is returned.
        for (engine::Node* label : findAll("cell_pTextName"))
            if (textOf(label) == name)
                for (engine::Node* up = label; up; up = up->getParent())
                    if (up->getName() == "cell")
                        return up;
        return nullptr;
    }
    // A name without a row gives null here too, because descendant hands a null node straight
    // back.
    static engine::Node* checkBoxOf(std::string_view name) { return descendant(rowOf(name), "m_pCheckBoxCheck"); }
    static engine::Node* descendant(engine::Node* node, std::string_view name)
    {
        // The node itself counts as a match, and the null case shares this return. Below it the
        // search goes depth first, so the first match in the order of the children wins.
        if (!node || node->getName() == name)
            return node;
        for (const engine::Ref<engine::Node>& child : engine::Node::Children(node->getChildren()))
            if (engine::Node* found = descendant(child.get(), name))
                return found;
        return nullptr;
    }
    /// The title of a rank in the member list.
    static engine::Node* titleOf(std::string_view rankName)
    {
        // Returns the label and not the whole title row; tapping the label is enough to open or
        // close its group.
        for (engine::Node* label : findAll("m_pTextName"))
            if (textOf(label) == rankName)
                return label;
        return nullptr;
    }
    /// The box of the entry of a grouped list whose record matches.
    template <class Match>
    static engine::Node* entryBox(Match match)
    {
        // Goes from each box up to the cell that owns it and asks the predicate about that cell's
        // record.
        for (engine::Node* box : findAll("m_pCheckBox"))
            for (engine::Node* up = box; up; up = up->getParent())
                if (auto* cell = dynamic_cast<LeagueOfficalCell*>(up); cell && cell->getName() == "cell") {
                    if (match(cell->getParam()))
                        return box;
                    // The nearest cell decides: once it has refused the match, climbing further
                    // could only reach the list around it, so the search moves on to the next box.
                    break;
                }
        return nullptr;
    }

    // The client's view of the league. The sandbox keeps its own copy in SampleLeague, and the two
    // agree only after a reply or a push has arrived.
    static const LeagueDataManager& leagues() { return *LeagueDataManager::singleton(); }
};

} // namespace

// One long run in which every part builds on the one before: Cedric is first given a rank, then an
// office, and is expelled last. Moving a part changes the state that the later counts and checks
// rely on.
TEST_F(MemberJourney, AnOfficerLetsApplicantsInGivesARankAnOfficeAndExpels)
{
    makePlayerLeader();
    enterCity();
    openMembers();
    ASSERT_TRUE(isOpen<LeagueMemberUI>());
    const LeagueMemberUI& list = *LeagueMemberUI::_getDialog();
    ASSERT_TRUE(list.groups().contains(kLeagueRankApplicant));
    EXPECT_TRUE(list.groups().at(kLeagueRankApplicant).title->isOpened()) << "opens on the applicants";
    EXPECT_FALSE(list.groups().at(kLeagueRankLeader).title->isOpened());
    shot("league-members-applicants");

    ASSERT_NE(checkBoxOf("Perrin"), nullptr);
    tap(checkBoxOf("Perrin"));
    EXPECT_TRUE(isShown("m_pBtnAgree")) << "one ticked is enough";
    tap(checkBoxOf("Hale"));
    ASSERT_TRUE(isShown("m_pBtnAgree"));
    shot("league-members-ticked");
    tap("m_pBtnAgree");
    awaitReplies();
    // Both ticked applicants travel in a single message, so the count is one and not two.
    ASSERT_EQ(server.count<CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX>(), 1U);
    const auto& handled = server.last<CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX>();
    // The serials number on over the game's run: 1 is the first of a run, and an earlier test of the same process
    // may have sent some.
    const uint32_t firstSerial = handled.serial;
    EXPECT_GE(firstSerial, 1U);
    EXPECT_EQ(handled.accept, 1);
    EXPECT_EQ(handled.playerIds, (std::vector<uint64_t>{kHale, kPerrin})) << "in the order shown, Hale online first";
    EXPECT_EQ(leagues().getMember(kPerrin)->rank, kLeagueRank1);
    EXPECT_EQ(leagues().getMember(kHale)->rank, kLeagueRank1);
    EXPECT_TRUE(list.groups().at(kLeagueRankApplicant).members.empty()) << "the group stays, empty";
    // The two just let in stand beside the two recruits who were there before.
    EXPECT_EQ(list.groups().at(kLeagueRank1).members.size(), 4U);
    EXPECT_FALSE(isShown("m_pBtnAgree"));

    // A later request carries the next serial of the run.
    SLeagueMemberSynInfo newcomer{5'100, "Ivo", 4'000, 2, 4, kLeagueRankApplicant, 0, 0, 0, 0, 0};
    // The newcomer goes into the sandbox's league as well as into the push: the push alone would
    // tell only the client, and the sandbox would have no record of him when the refusal comes.
    player().server().state<sandbox::SampleLeague>().members[newcomer.playerId] = newcomer;
    push(sandbox::made<CMSG_SYNC_LEAGUE_MEMBER>([&](auto& m) { m.member = newcomer; }));
    ASSERT_NE(checkBoxOf("Ivo"), nullptr);
    // The ticks belonged to the applicants who were answered; a new row starts without one.
    EXPECT_FALSE(list.groups().at(kLeagueRankApplicant).members.front().selected);
    tap(checkBoxOf("Ivo"));
    // This button refuses those ticked. It sends the same message as the agreeing one, with accept
    // at 0.
    tap("m_pBtnRequests");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX>().serial, firstSerial + 1);
    EXPECT_EQ(server.last<CMSG_HANDLE_APPLY_ENTER_LEAGUE_EX>().accept, 0);
    EXPECT_EQ(leagues().getMember(5'100), nullptr);
    EXPECT_EQ(rowOf("Ivo"), nullptr);

    tap(titleOf(text("guild_leaguer_type_1")));
    ASSERT_NE(rowOf("Hale"), nullptr) << "the recruits' group opened";
    shot("league-members-recruits");
    tap(rowOf("Cedric"));
    ASSERT_TRUE(isOpen<LeagueViewMemberUI>());
    const std::vector<MemberAction>& actions = LeagueViewMemberUI::_getDialog()->shownActions();
    // Each action is searched for by itself, so neither the order of the buttons nor a further one
    // makes this fail.
    for (MemberAction action : {MemberAction::ViewPlayer, MemberAction::Write, MemberAction::HandOverLeadership,
                                MemberAction::ChangeRank, MemberAction::AppointOffice, MemberAction::Expel})
        EXPECT_NE(std::find(actions.begin(), actions.end(), action), actions.end()) << static_cast<int>(action);
    shot("league-member-popup");

    tap("m_pBtnLvDown");
    ASSERT_TRUE(isOpen<LeagueLevelAwardUI>());
    EXPECT_EQ(LeagueLevelAwardUI::_getDialog()->groups().size(), 4U) << "a leader hands out four ranks";
    shot("league-rank-change");
    engine::Node* captain = entryBox([](const OfficeEntry& entry) { return entry.power == kLeagueRank3; });
    ASSERT_NE(captain, nullptr);
    tap(captain);
    // The award button only raises a question. The message goes out with the Yes below, and the
    // count of one shows that nothing was sent earlier.
    tap("m_pBtnAward");
    shot("league-rank-change-confirm");
    tap("m_pButtonYes");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHANGE_MEMBER_POWER_NEW>(), 1U);
    EXPECT_EQ(server.last<CMSG_CHANGE_MEMBER_POWER_NEW>().rank, kLeagueRank3);
    EXPECT_EQ(server.last<CMSG_CHANGE_MEMBER_POWER_NEW>().playerId, kCedric);
    // Zero means that nobody had to make way for the new rank; a title that is already held sends
    // its holder's id instead.
    EXPECT_EQ(server.last<CMSG_CHANGE_MEMBER_POWER_NEW>().displacedId, 0U);
    EXPECT_EQ(leagues().getMember(kCedric)->rank, kLeagueRank3);
    LeagueLevelAwardUI::closeUI();
    // The pop-up beneath needs some frames before its buttons can be tapped, so the test steps
    // until the button is up and fails if it never comes.
    ASSERT_TRUE(stepUntil([] { return isShown("m_pBtnOfficial"); }));

    ASSERT_TRUE(isOpen<LeagueViewMemberUI>()) << "the pop-up follows the member's change";
    tap("m_pBtnOfficial");
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueOfficalUI>());
    EXPECT_GE(server.count<CMSG_REQUEST_OFFICIAL_COOLDOWN>(), 1U);
    shot("league-offices");
    engine::Node* office = entryBox([](const OfficeEntry& entry) {
        return entry.dominionId == sandbox::kSampleDominionId && entry.power == sandbox::kSampleOfficeId;
    });
    ASSERT_NE(office, nullptr);
    tap(office);
    tap("m_pBtnAward");
    EXPECT_TRUE(shows("Aldric")) << "the question names the holder";
    tap("m_pButtonYes");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_SET_DOMINION_OFFICIAL>(), 1U);
    EXPECT_EQ(server.last<CMSG_SET_DOMINION_OFFICIAL>().playerId, kCedric);
    // An office has one holder: giving it to Cedric takes it from the player, whose place falls
    // back to 0. That is why the question before named Aldric.
    EXPECT_EQ(leagues().getMember(kCedric)->placeId, sandbox::kSampleOfficeId);
    EXPECT_EQ(leagues().getMember(kPlayerId)->placeId, 0U);
    const auto [dominionId, placeId] = LeagueOfficalUI::_getDialog()->memberOffice();
    EXPECT_EQ(placeId, sandbox::kSampleOfficeId) << "now the member's own office";
    // Cooldowns are kept by dominion and office together, so the key is built from both halves of
    // the pair.
    EXPECT_TRUE(LeagueOfficalUI::_getDialog()->coolDownEnds().contains(officeKey(dominionId, placeId)));
    EXPECT_TRUE(shows("01:00:00")) << "the office cools down for the sample hour";
    shot("league-offices-held");
    LeagueOfficalUI::closeUI();
    ASSERT_TRUE(stepUntil([] { return isShown("m_pBtnKick"); }));

    tap("m_pBtnKick");
    EXPECT_TRUE(shows("Cedric"));
    tap("m_pButtonYes");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_KICK_MEMBER>().playerId, kCedric);
    EXPECT_EQ(leagues().getMember(kCedric), nullptr);
    // Expelling closes the pop-up by itself, unlike the change of rank, after which it stayed
    // open.
    EXPECT_FALSE(isOpen<LeagueViewMemberUI>());
    EXPECT_EQ(rowOf("Cedric"), nullptr) << "the row has gone";
}

// The leader's own row opens his pop-up with his name and figure and only the office, in a window that closes up
// around them; another member's, with many buttons, has the room for them all.
TEST_F(MemberJourney, TheLeadersOwnPopUpShowsHimAndOnlyTheOfficeInAWindowThatFitsIt)
{
    makePlayerLeader();
    enterCity();
    openMembers();
    ASSERT_TRUE(isOpen<LeagueMemberUI>());
    tap(titleOf(text("guild_leaguer_type_5")));
    ASSERT_NE(rowOf("Aldric"), nullptr);
    tap(rowOf("Aldric"));
    ASSERT_TRUE(isOpen<LeagueViewMemberUI>());
    const LeagueViewMemberUI& popup = *LeagueViewMemberUI::_getDialog();
    EXPECT_EQ(popup.shownActions(), std::vector<MemberAction>{MemberAction::AppointOffice});
    EXPECT_EQ(textOf("m_pText"), "Aldric");
    EXPECT_TRUE(isShown("m_pImageFigure"));
    shot("league-member-own-popup");

    const auto expectFitted = [](const char* who) {
        const engine::Rect frame = onScreen(control<engine::Node>("m_pImageFrame"));
        const engine::Rect list = onScreen(control<engine::Node>("m_pListView"));
        // The y axis points up, so minY is a lower edge and the smallest one is the lowest
        // content. The figure is the starting value because with a single button it may reach
        // further down than the list.
        float lowest = onScreen(control<engine::Node>("m_pImageFigure")).minY();
        for (const auto& button : control<engine::ListView>("m_pListView").getItems()) {
            const engine::Rect shown = onScreen(*button);
            // Half a unit of slack absorbs rounding in the conversion to screen coordinates.
            EXPECT_GE(shown.minY(), list.minY() - 0.5F) << who << ": " << button->getName() << " cut off";
            EXPECT_LE(shown.maxY(), list.maxY() + 0.5F) << who << ": " << button->getName() << " cut off";
            lowest = std::min(lowest, shown.minY());
        }
        // Under the figure or the lowest button lie only the figure's frame and the window's own padding.
        EXPECT_LT(lowest - frame.minY(), 60) << who << ": an empty band below";
    };
    expectFitted("his own");
    // Taken while his own pop-up is still open; the same control name finds Cedric's frame later.
    const float ownHeight = onScreen(control<engine::Node>("m_pImageFrame")).size.height;

    LeagueViewMemberUI::closeUI();
    tap(titleOf(text("guild_leaguer_type_1")));
    ASSERT_NE(rowOf("Cedric"), nullptr);
    tap(rowOf("Cedric"));
    ASSERT_TRUE(isOpen<LeagueViewMemberUI>());
    // The comparison of heights below only means something if this window has more buttons than
    // the single one before.
    ASSERT_GE(LeagueViewMemberUI::_getDialog()->shownActions().size(), 6U);
    expectFitted("Cedric's");
    EXPECT_GT(onScreen(control<engine::Node>("m_pImageFrame")).size.height, ownHeight);
}

// The player keeps the rank the sample gives him, as makePlayerLeader is not called. The test goes
// from his own row to an applicant's view and then to the table of permissions.
TEST_F(MemberJourney, ACaptainSeesApplicantsButNoOfficesAndAnApplicantOpensHisOwnView)
{
    enterCity();
    openMembers();
    ASSERT_TRUE(isOpen<LeagueMemberUI>());
    tap(titleOf(text("guild_leaguer_type_3")));
    ASSERT_NE(rowOf("Aldric"), nullptr);
    tap(rowOf("Aldric"));
    EXPECT_FALSE(isOpen<LeagueViewMemberUI>()) << "a captain may not open his own pop-up";

    tap(rowOf("Hale"));
    ASSERT_TRUE(isOpen<LeagueViewNewMemberUI>());
    awaitReplies();
    // Opening the view is what asks the server for the applicant's details; the VIP panel checked
    // next depends on that reply.
    EXPECT_EQ(server.last<CMSG_REQUEST_PLAYER_INFO>().playerId, kHale);
    EXPECT_TRUE(isShown("m_pLayerVip")) << "the sample VIP level arrived";
    shot("league-applicant");
    tap("m_pBtnRefuse");
    awaitReplies();
    // A single applicant is answered with this message and not with the EX one that the member
    // list sends for its ticked rows.
    EXPECT_EQ(server.last<CMSG_HANDLE_APPLY_ENTER_LEAGUE>().accept, 0);
    EXPECT_FALSE(isOpen<LeagueViewNewMemberUI>());
    EXPECT_EQ(leagues().getMember(kHale), nullptr);

    tap("m_pBtnCompetence");
    ASSERT_TRUE(isOpen<LeagueMemberPowerListUI>());
    const auto& ranks = LeagueMemberPowerListUI::_getDialog()->getList()->getItems();
    ASSERT_EQ(ranks.size(), 7U) << "every rank and title of the table but the applicants'";
    auto* leader = dynamic_cast<LeagueMemberPowerListUI::ListCell*>(ranks.front().get());
    ASSERT_NE(leader, nullptr);
    // The height is kept before the first tap, so that the end of the test can check that closing
    // restores exactly this value.
    const float collapsed = leader->getContentSize().height;
    tap(leader->getTitle());
    settle();
    EXPECT_TRUE(leader->isExpanded());
    EXPECT_GT(leader->getContentSize().height, collapsed);
    EXPECT_EQ(leader->getPermissionCount(), 20) << "every permission of the table holds the leader's bit";
    auto* captain = dynamic_cast<LeagueMemberPowerListUI::ListCell*>(ranks[4].get());
    ASSERT_NE(captain, nullptr);
    // This cell was never opened, so the count must be there without expanding it.
    EXPECT_EQ(captain->getPermissionCount(), 4) << "answer applicants, change ranks, see who is online and where";
    tap(leader->getTitle());
    settle();
    EXPECT_FLOAT_EQ(leader->getContentSize().height, collapsed) << "closing brings the entries below back";
    shot("league-permissions");
}

// Goes the way a player would, from the other league's card to its member list and then to a
// member's pop-up. The rights that the player has in his own league give him nothing over these
// members.
TEST_F(MemberJourney, AnotherLeaguesCardListsItsMembersAllOpenWithOnlyWrite)
{
    enterCity();
    // Nothing opens the card by hand: it appears once the reply to this request has arrived.
    LeagueDataManager::singleton()->requestOtherLeague(kCrowsId);
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueInfoUI>());
    tap("m_pBtnMember");
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueOtherMemberUI>());
    EXPECT_EQ(server.last<CMSG_QUERY_OTHER_LEAGUE_MEMBER>().leagueId, kCrowsId);
    const LeagueOtherMemberUI& list = *LeagueOtherMemberUI::_getDialog();
    for (const auto& [rank, group] : list.groups()) {
        // A group may have no title row, and such a group has nothing to be open or closed.
        if (group.title) {
            EXPECT_TRUE(group.title->isOpened()) << rank;
        }
    }
    EXPECT_FALSE(list.groups().contains(kLeagueRankNone));
    EXPECT_EQ(list.applicantButtons(), nullptr);
    ASSERT_NE(rowOf("Morwen"), nullptr);
    shot("league-other-members");

    tap(rowOf("Morwen"));
    ASSERT_TRUE(isOpen<LeagueViewMemberUI>());
    EXPECT_EQ(LeagueViewMemberUI::_getDialog()->shownActions(), std::vector<MemberAction>{MemberAction::Write});
    shot("league-other-member-popup");
}

// Checks the missing permission in both places where applicants can be answered: the applicant's
// own view, and the member list with its boxes and shared buttons. Both are opened directly, and
// the rank is lowered before the city is entered so that the client starts with it.
TEST_F(MemberJourney, ARankThatMayNotAnswerApplicantsGetsNoButtonsInTheApplicantsView)
{
    player().server().state<sandbox::SampleLeague>().members[kPlayerId].rank = kLeagueRank1;
    enterCity();
    const SLeagueMemberSynInfo* hale = leagues().getMember(kHale);
    ASSERT_NE(hale, nullptr);
    LeagueViewNewMemberUI::showUI(false, {.member = *hale});
    awaitReplies();
    EXPECT_FALSE(isShown("m_pBtnAgree"));
    EXPECT_FALSE(isShown("m_pBtnRefuse"));
    EXPECT_EQ(server.count<CMSG_HANDLE_APPLY_ENTER_LEAGUE>(), 0U);

    LeagueMemberUI::showUI(false);
    ASSERT_TRUE(isOpen<LeagueMemberUI>());
    const LeagueMemberUI& list = *LeagueMemberUI::_getDialog();
    ASSERT_TRUE(list.groups().contains(kLeagueRankApplicant));
    EXPECT_EQ(list.applicantButtons(), nullptr) << "no boxes and no buttons without the permission";
    // The applicants are still listed for this rank; only the means to tick them are missing.
    for (const auto& applicant : list.groups().at(kLeagueRankApplicant).members)
        EXPECT_FALSE(applicant.checkBoxShown);
}

TEST_F(MemberJourney, HandingTheLeadershipToAMemberWhoHasLeftAsksNothingAndSendsNothing)
{
    makePlayerLeader();
    enterCity();
    const SLeagueMemberSynInfo* cedric = leagues().getMember(kCedric);
    ASSERT_NE(cedric, nullptr);
    LeagueViewMemberUI::showUI(false, {.member = *cedric, .leagueId = leagues().getLeagueId()});
    ASSERT_TRUE(isShown("m_pBtnLeaderTrans"));
    // The member leaves while his pop-up is open. The pop-up still shows its button, but his
    // record is gone from the client's league, so the tap below has nobody to name.
    push(sandbox::made<CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE>([](auto& m) { m.playerId = kCedric; }));
    tap("m_pBtnLeaderTrans");
    settle();
    EXPECT_FALSE(isShown("m_pButtonConfirm")) << "no question with a name left out";
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CHANGE_LEAGUE_LEADER>(), 0U);

    // The second half repeats the tap with a member who is still there. Without it, the checks
    // above would also pass if the button did nothing at all.
    const SLeagueMemberSynInfo* fenna = leagues().getMember(5'006);
    ASSERT_NE(fenna, nullptr);
    LeagueViewMemberUI::showUI(false, {.member = *fenna, .leagueId = leagues().getLeagueId()});
    tap("m_pBtnLeaderTrans");
    EXPECT_TRUE(shows("Fenna"));
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHANGE_LEAGUE_LEADER>().playerId, 5'006U);
    EXPECT_EQ(leagues().getLeagueInfo().leaderId, 5'006U);
    EXPECT_FALSE(isOpen<LeagueViewMemberUI>());
}

// The player's own league has an abbreviation as well, and a contact from another league must not
// be stored with it.
TEST_F(MemberJourney, WritingToAnotherLeaguesMemberStoresHimWithoutTheOwnAbbreviation)
{
    enterCity();
    LeagueOtherMemberUI::showUI(false, {.leagueId = kCrowsId});
    awaitReplies();
    ASSERT_NE(rowOf("Morwen"), nullptr);
    tap(rowOf("Morwen"));
    tap("m_pBtnMail");
    // In the sample, Morwen's player id is ten times her league's, 70,020 for league 7,002.
    const ContactInfo* contact = ChatManager::getInstance()->getContactInfo(kCrowsId * 10);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->name, "Morwen");
    EXPECT_EQ(contact->leagueName, "") << "not the player's own league's";
}

TEST_F(MemberJourney, ATapOnAGroupsTitleFoldsItsEntriesAwayAndTheNextBringsThemBack)
{
    makePlayerLeader();
    enterCity();
    // Written for any dialog type, since the rank and the office dialog are unrelated here but
    // both offer groups() and numberOfCellsInTableView().
    const auto folds = [this](auto* dialog) {
        ASSERT_NE(dialog, nullptr);
        const auto& groups = dialog->groups();
        // A group without entries would fold without changing the number of rows, so only an open
        // one with entries will do.
        const auto group = std::find_if(groups.begin(), groups.end(), [](const auto& shown) {
            return !shown.entries.empty() && shown.title && shown.title->isOpened();
        });
        ASSERT_NE(group, groups.end()) << "a group opens with its entries";
        const int rows = dialog->numberOfCellsInTableView(nullptr);
        tap(group->title.get());
        EXPECT_FALSE(group->title->isOpened());
        // The title row itself stays. With 12 rows and a group of three entries, folding leaves 9
        // and opening brings back 12.
        EXPECT_EQ(dialog->numberOfCellsInTableView(nullptr), rows - static_cast<int>(group->entries.size()));
        tap(group->title.get());
        EXPECT_TRUE(group->title->isOpened());
        EXPECT_EQ(dialog->numberOfCellsInTableView(nullptr), rows);
    };
    LeagueLevelAwardUI::showUI(false, {.playerId = kCedric});
    folds(LeagueLevelAwardUI::_getDialog());
    // Closed before the office dialog opens, so that two lists with the same control names do not
    // stand side by side.
    LeagueLevelAwardUI::closeUI();
    LeagueOfficalUI::showUI(false, {.playerId = kCedric});
    awaitReplies();
    folds(LeagueOfficalUI::_getDialog());
    LeagueOfficalUI::closeUI();
}

// The player holds the sample office from the start. Hiding the held offices has to take his own
// out of the list, along with the panel and the button that depend on it, and showing them again
// has to bring it back.
TEST_F(MemberJourney, TheVacancyFilterHidesTheOwnOfficeAndTheButtonsFollow)
{
    makePlayerLeader();
    enterCity();
    LeagueOfficalUI::showUI(false, {.playerId = kPlayerId});
    awaitReplies();
    ASSERT_TRUE(isOpen<LeagueOfficalUI>());
    const LeagueOfficalUI& offices = *LeagueOfficalUI::_getDialog();
    ASSERT_EQ(offices.memberOffice().second, sandbox::kSampleOfficeId);
    ASSERT_TRUE(isShown("m_pPanel_1"));
    // Ticking the office that the member already holds offers its removal in place of the award.
    tap(entryBox([](const OfficeEntry& entry) { return entry.power == sandbox::kSampleOfficeId; }));
    EXPECT_TRUE(isShown("m_pBtnRemove"));
    EXPECT_FALSE(isShown("m_pBtnAward"));
    shot("league-offices-own-ticked");

    tap("m_pCheckBoxVacancy");
    EXPECT_TRUE(control<engine::CheckBox>("m_pCheckBoxVacancy2").isSelected()) << "the two boxes agree";
    // Zero here means that the list shows no office of his. He has not lost it, as the second tap
    // on the filter proves.
    EXPECT_EQ(offices.memberOffice().second, 0U);
    EXPECT_TRUE(isShown("m_pPanel_2"));
    EXPECT_FALSE(isShown("m_pBtnRemove")) << "the remove button does not outlive the member's office";
    shot("league-offices-vacant-only");

    // Each of the two panels carries a box for the same filter, so the one now visible undoes what
    // the other set.
    tap("m_pCheckBoxVacancy2");
    EXPECT_EQ(offices.memberOffice().second, sandbox::kSampleOfficeId);
    tap("m_pBtnRemove");
    tap("m_pButtonYes");
    awaitReplies();
    // A dismissal uses the same message as an appointment, with place 0.
    EXPECT_EQ(server.last<CMSG_SET_DOMINION_OFFICIAL>().placeId, 0U);
    // One request came with the opening of the dialog and one follows the dismissal.
    EXPECT_GE(server.count<CMSG_REQUEST_OFFICIAL_COOLDOWN>(), 2U) << "a dismissal asks again";
    EXPECT_EQ(leagues().getMember(kPlayerId)->placeId, 0U);

    // A member change queues a refresh for a later frame; the dialog closes before it runs.
    LeagueDataManager::singleton()->dispatchEvent(LeagueDataManager::eEvent::MembersChanged);
    LeagueOfficalUI::closeUI();
    ASSERT_TRUE(stepUntil([] { return !findControl("m_pPanel_1"); }));
    // Lets further frames pass after the panel has gone, so that a refresh still waiting would run
    // here, with the dialog closed, and not go unnoticed.
    settle();
}

TEST_F(MemberJourney, AReplyForAnotherLeagueIsShownUnderTheLeagueLastAskedFor)
{
    enterCity();
    LeagueOtherMemberUI::showUI(false, {.leagueId = kCrowsId});
    // Asked for before the first reply has been taken in, so two requests are under way and the
    // second league is the current one.
    LeagueOtherMemberUI::showUI(false, {.leagueId = 7'003});
    awaitReplies();
    const LeagueOtherMemberUI& list = *LeagueOtherMemberUI::_getDialog();
    CMSG_SYNC_OTHER_LEAGUE_MEMBER reply;
    // Only two ranks get a title, so the checks below can tell filled names from empty ones.
    reply.titles = {{kLeagueRank1, "Sworn"}, {kLeagueRankLeader, "Crow King"}};
    SOtherLeagueMember crow;
    crow.member.playerId = 9'999;
    crow.member.name = "Quill";
    crow.member.rank = kLeagueRankNone;
    reply.members = {crow};
    push(reply);
    EXPECT_EQ(list.shownLeagueId(), 7'003U) << "the reply does not say whose members it lists";
    // The names are looked up by the rank's own number, so there is a slot for every number from 0
    // to 32. Ranks that the reply leaves out, such as 4, keep an empty name.
    ASSERT_EQ(list.rankNames().size(), 33U);
    EXPECT_EQ(list.rankNames()[kLeagueRank1], "Sworn");
    EXPECT_EQ(list.rankNames()[kLeagueRankLeader], "Crow King");
    EXPECT_EQ(list.rankNames()[4], "");
    EXPECT_FALSE(list.groups().contains(kLeagueRankNone)) << "nobody of rank 0 in another league's list";
    awaitReplies();
}

// Rank 64 is a title under a parent rank. Besides the viewer's own group, the two others that
// start open are the parent's and the applicants'; all the rest listed here start closed.
TEST_F(MemberJourney, AViewerUnderAParentRankFindsHisRankItsParentAndTheApplicantsOpen)
{
    player().server().state<sandbox::SampleLeague>().members[kPlayerId].rank = 64;
    enterCity();
    LeagueMemberUI::showUI(false);
    ASSERT_TRUE(isOpen<LeagueMemberUI>());
    const auto& groups = LeagueMemberUI::_getDialog()->groups();
    for (const uint32_t rank : {64U, 16U, 1U})
        EXPECT_TRUE(groups.at(rank).title->isOpened()) << rank;
    for (const uint32_t rank : {128U, 32U, 8U, 4U, 2U})
        EXPECT_FALSE(groups.at(rank).title->isOpened()) << rank;
    shot("league-members-quartermaster");
}

// The counterpart to the test before: this viewer holds the parent rank itself and none of the
// titles under it, so his own group does not open.
TEST_F(MemberJourney, AViewerOfARankWithTitlesBelowItFindsItClosed)
{
    player().server().state<sandbox::SampleLeague>().members[kPlayerId].rank = kLeagueRank4;
    enterCity();
    LeagueMemberUI::showUI(false);
    ASSERT_TRUE(isOpen<LeagueMemberUI>());
    const auto& groups = LeagueMemberUI::_getDialog()->groups();
    EXPECT_FALSE(groups.at(kLeagueRank4).title->isOpened()) << "its titles decide, and none is his";
    EXPECT_TRUE(groups.at(kLeagueRankApplicant).title->isOpened());
}

// A title's seats are limited, so giving a held one names the holder who makes way. The two trade
// places: Cedric gets rank 64 and member 5,005 gets rank 1, which Cedric had.
TEST_F(MemberJourney, GivingAHeldTitleDisplacesItsHolderToTheMembersRank)
{
    makePlayerLeader();
    enterCity();
    LeagueLevelAwardUI::showUI(false, {.playerId = kCedric});
    ASSERT_TRUE(isOpen<LeagueLevelAwardUI>());
    engine::Node* held = entryBox([](const OfficeEntry& entry) { return entry.holderId == 5'005; });
    ASSERT_NE(held, nullptr) << "the quartermasters' seats are listed with their holders";
    tap(held);
    tap("m_pBtnAward");
    // The whole question is compared, because the order of the names matters: first the holder,
    // then the title, then the member who takes it.
    EXPECT_TRUE(
        shows(tableText("msg_positionget_replace", "Elric", text("guild_leaguer_type_6"), "Cedric").AsStdString()));
    tap("m_pButtonYes");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CHANGE_MEMBER_POWER_NEW>().rank, 64U);
    EXPECT_EQ(server.last<CMSG_CHANGE_MEMBER_POWER_NEW>().displacedId, 5'005U);
    EXPECT_EQ(leagues().getMember(kCedric)->rank, 64U);
    EXPECT_EQ(leagues().getMember(5'005)->rank, kLeagueRank1);
    EXPECT_FALSE(isShown("m_pBtnAward")) << "hidden until something is ticked again";
}

TEST_F(MemberJourney, TheMemberListIsFilledAgainOnceAtTheFramesEndKeepingItsRows)
{
    makePlayerLeader();
    enterCity();
    openMembers();
    ASSERT_TRUE(isOpen<LeagueMemberUI>());
    const LeagueMemberUI& list = *LeagueMemberUI::_getDialog();
    // Keeps the addresses of the title rows by rank. Equal maps later mean that the very same
    // objects are still in use, not new ones that look alike.
    const auto titles = [&list] {
        std::map<uint32_t, const LeagueBaseMemberTitle*> shown;
        for (const auto& [rank, group] : list.groups())
            shown[rank] = group.title.get();
        return shown;
    };
    const auto before = titles();
    const LeagueMemberFuncBtnCell* buttons = list.applicantButtons();
    ASSERT_NE(buttons, nullptr);
    const size_t applicants = list.groups().at(kLeagueRankApplicant).members.size();
    // Two are subtracted below from an unsigned size, which would wrap round to a huge number if
    // fewer applicants were listed.
    ASSERT_GE(applicants, 2U);

    // Two applicants leave between two frames: the list is filled once, when the next frame ends, and keeps its
    // title rows and its buttons, which count again.
    for (const uint64_t gone : {kPerrin, kHale}) {
        CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE leave;
        leave.playerId = gone;
        // Dispatched straight to the client's listeners, so that both departures fall between the
        // same two frames and the list can still be seen unchanged before step() runs.
        MessageSubject::singleton()->dispatch(leave.toFrame().data());
    }
    EXPECT_EQ(list.groups().at(kLeagueRankApplicant).members.size(), applicants) << "nothing before the frame ends";
    step();
    EXPECT_EQ(list.groups().at(kLeagueRankApplicant).members.size(), applicants - 2);
    EXPECT_EQ(titles(), before) << "the same title rows";
    EXPECT_EQ(list.applicantButtons(), buttons);
    EXPECT_EQ(rowOf("Perrin"), nullptr);
    // The number is looked for in the title row itself, as a bare digit could turn up elsewhere on
    // the screen.
    EXPECT_TRUE(shows(std::to_string(applicants - 2), list.groups().at(kLeagueRankApplicant).title.get()));
}
