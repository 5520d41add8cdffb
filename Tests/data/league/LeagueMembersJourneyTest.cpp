/*
 * Feeds the league data manager member, value, title and invitation messages, and checks the data
 * it keeps, the events it tells its listeners and the texts it shows. The fixture logs in to the
 * sample league, then registers a callback that records event numbers and changed attributes. Some
 * tests push a message and look at once; others call a request method and wait for the sandbox
 * server with awaitReplies. Where an earlier text could be mistaken for the expected one, three
 * seconds pass first.
 */
#include "Sandbox/server/features/League.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "data/league/LeagueDataManager.h"
#include "net/messages/chat.h"
#include "net/messages/league.h"

using namespace sample;

namespace {

struct LeagueMembers : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        logIn();
        // The owner's address identifies the registration: a test that registers the same owner
        // again swaps this callback for its own.
        league.registerListener(&owner,
                                [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData& data) {
                                    events.push_back(static_cast<int>(event));
                                    if (event == LeagueDataManager::eEvent::AttributeChanged)
                                        attributes.push_back(data.attribute);
                                });
        server.forgetReceived();
    }

    // Sends one member record. A new id is added to the table and a known one is updated, so the
    // same call serves for joining and for a change of rank.
    void syncMember(uint64_t id, uint32_t rank)
    {
        CMSG_SYNC_LEAGUE_MEMBER message;
        message.member.playerId = id;
        message.member.name = "M";
        message.member.rank = rank;
        push(message);
    }

    void invite(uint64_t leagueId, uint32_t time)
    {
        CMSG_ADD_LEAGUE_INVITE message;
        message.invite.leagueId = leagueId;
        message.invite.time = time;
        push(message);
    }

    std::vector<uint32_t> inviteTimes() const
    {
        std::vector<uint32_t> times;
        for (const ClientLeagueInviteInfo& invite : league.getInvites())
            times.push_back(invite.time);
        return times;
    }

    LeagueDataManager& league = *LeagueDataManager::getInstance();
    CallbackOwner owner;
    std::vector<int> events;
    std::vector<ELeagueAttrType> attributes;
};

TEST_F(LeagueMembers, TheMainPlayersNewRankIsToldByItsIndex)
{
    const struct {
        uint32_t held;
        uint32_t next;
        const char* shown;
    } cases[] = {
        {kLeagueRank3, kLeagueRank2, "You have been lowered to"},
        {kLeagueRank4, kLeagueRank3, "You have been lowered to"},
        {kLeagueRank1, kLeagueRank2, "You have been raised to"},
        {kLeagueRankLeader, kLeagueRank4, "You have handed the league"},
        {kLeagueRank4, kLeagueRankLeader, "You are now the leader"},
    };
    for (const auto& [held, next, shown] : cases) {
        // Setting the held rank may show a text of its own, so three seconds pass before the
        // change under test.
        syncMember(kSelf, held);
        advance(3s);
        syncMember(kSelf, next);
        EXPECT_TRUE(shows(shown)) << held << " to " << next;
        EXPECT_EQ(league.getSelfRank(), next);
    }

    // A member new to the table is no change of rank.
    advance(3s);
    // The last case showed this very text, hence the wait. A first record for 5,100 has no earlier
    // rank to compare with, so the leader's rank shows nothing.
    syncMember(5'100, kLeagueRankLeader);
    EXPECT_FALSE(shows("You are now the leader"));
}

TEST_F(LeagueMembers, TheCountLeavesOutApplicantsAndAnotherMembersDepartureKeepsTheLeague)
{
    // An applicant is in the table, so getMember finds him, but he is no member: the count stays 7
    // and the join requests go from the sample's 2 to 3. Rank 1 makes him count, giving 8.
    syncMember(5'100, kLeagueRankApplicant);
    EXPECT_EQ(league.getLeagueInfo().memberCount, 7U);
    EXPECT_FALSE(league.isMember(5'100));
    EXPECT_NE(league.getMember(5'100), nullptr);
    EXPECT_EQ(league.getPendingJoinRequests(), 3);

    syncMember(5'100, kLeagueRank1);
    EXPECT_EQ(league.getLeagueInfo().memberCount, 8U);

    CMSG_NOTIFY_LEAGUE_MEMBER_LEAVE left;
    left.playerId = 5'100;
    push(left);
    EXPECT_EQ(league.getLeagueInfo().memberCount, 7U);
    EXPECT_TRUE(league.isSelfInLeague());
    // One event 4 each for the application, the promotion and the departure. recalcMemberCount
    // raises the same event.
    EXPECT_EQ(events, (std::vector<int>{4, 4, 4}));
}

TEST_F(LeagueMembers, ValuesChangeOnlyTheirOwnFieldsAndConfirmThePlayersOwnRequest)
{
    // The value is cut off, so it reads as 0.
    server.pushFrame(bytesOf("0c00 e000 0c 01000000000000"));
    awaitReplies();
    EXPECT_EQ(league.getLeagueInfo().autoEnter, 0);

    // LeaderName and 22 are not taken as number values: no listener hears of them, so AutoEnter
    // from the frame above stays the one entry.
    CMSG_SYNC_LEAGUE_NUMBER_VALUE ignored;
    ignored.type = ELeagueAttrType::LeaderName;
    push(ignored);
    ignored.type = static_cast<ELeagueAttrType>(22);
    push(ignored);
    EXPECT_EQ(attributes, std::vector<ELeagueAttrType>{ELeagueAttrType::AutoEnter});

    // Only the leader may change the banner, to one of the league table's flags.
    player().server().state<sandbox::SampleLeague>().members.at(kSelf).rank = kLeagueRankLeader;
    league.setBanner(5);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MODIFY_LEAGUE_NUMBER_VALUE>().value, 5);
    EXPECT_TRUE(shows(text("msg_guildinfo_flag_ok")));
    EXPECT_EQ(league.getLeagueInfo().banner, 5U);

    // Another officer's later change of the banner is confirmed as well.
    advance(3s);
    CMSG_SYNC_LEAGUE_NUMBER_VALUE banner;
    banner.type = ELeagueAttrType::Banner;
    banner.value = 9;
    push(banner);
    EXPECT_TRUE(shows(text("msg_guildinfo_flag_ok")));

    const std::string declaration = league.getLeagueInfo().declaration;
    // The declaration already held is not sent again, so the two calls give one message, the one
    // with the added mark.
    league.reqSendDeclaration(declaration);
    league.reqSendDeclaration(declaration + "!");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_MODIFY_LEAGUE_STRING_VALUE>(), 1U);
    EXPECT_EQ(league.getLeagueInfo().declaration, declaration + "!");
}

TEST_F(LeagueMembers, APaidAnnouncementPostsTheLeagueToTheWorld)
{
    CMSG_LEAGUE_ERROR announce;
    // This code arrives as an error but works as a go-ahead: the client answers it with a message
    // to the world channel. The content stays empty, and the league's id and name travel in
    // extend.
    announce.error = LeagueError::AnnounceInWorldChat;
    push(announce);
    awaitReplies();
    const CMSG_CHAT_SEND sent = server.last<CMSG_CHAT_SEND>();
    EXPECT_EQ(sent.channel, ChatChannel::World);
    EXPECT_TRUE(sent.content.empty());
    EXPECT_NE(sent.extend.find(R"("leagueId":7001)"), std::string::npos) << sent.extend;
    EXPECT_NE(sent.extend.find("Ember Wardens"), std::string::npos);

    CMSG_LEAGUE_ERROR failed;
    failed.error = LeagueError::CreationFailed;
    push(failed);
    EXPECT_TRUE(shows(text("guild_create_failure")));
}

TEST_F(LeagueMembers, TitlesWithoutTextFallBackToTheRanksOwn)
{
    CMSG_NOTIFY_LEAGUE_MEMBER_LEVEL_NAME titles;
    // Rank 3 comes with an empty title and gets the default text. A title message changes the
    // ranks it names, so rank 5 keeps what the login brought.
    titles.titles = {{3, ""}, {4, "Keeper"}};
    push(titles);
    EXPECT_EQ(league.getMemberLevelName(3), text("guild_leaguer_type_3"));
    EXPECT_EQ(league.getMemberLevelName(4), "Keeper");
    // Not named again, so kept.
    EXPECT_EQ(league.getMemberLevelName(5), "Warden");
}

TEST_F(LeagueMembers, ARefusedChangeShowsItsReason)
{
    // ShortName gives one text for Taken and another for Invalid, so the type alone does not pick
    // the reason.
    const struct {
        ELeagueAttrType type;
        CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result result;
        const char* textId;
    } cases[] = {
        {ELeagueAttrType::ShortName, CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result::Taken,
         "msg_guildinfo_guildname_repeat"},
        {ELeagueAttrType::ShortName, CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result::Invalid,
         "msg_guildinfo_abbreviation_fail"},
        {ELeagueAttrType::Notice, CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result::CannotAfford, "ui_msg_nocost"},
    };
    for (const auto& [type, result, textId] : cases) {
        CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT refusal;
        refusal.type = type;
        refusal.result = result;
        push(refusal);
        EXPECT_TRUE(shows(text(textId))) << textId;
        // Gives the text time to go, so that the next case is judged by its own.
        advance(3s);
    }
}

TEST_F(LeagueMembers, AListenerMayLeaveWhileItIsToldAndAnotherTakesItsPlace)
{
    CallbackOwner second;
    int secondCalls = 0;
    // Removes itself from inside its own call. The manager must still tell the other listener in
    // that round and leave this one out of the next, so secondCalls ends at 1 after two rounds.
    league.registerListener(&second, [&](LeagueDataManager::eEvent, const LeagueDataManager::EventData&) {
        ++secondCalls;
        league.unregisterListener(&second);
    });
    // The fixture's owner registers again, which replaces its first callback. The negated numbers
    // show which one ran: had both stayed, events would hold 4 as well as -4.
    league.registerListener(&owner, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData&) {
        events.push_back(-static_cast<int>(event));
    });
    league.recalcMemberCount(kSelf);
    league.recalcMemberCount(kSelf);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(events, (std::vector<int>{-4, -4}));
}

TEST_F(LeagueMembers, InvitationsAreNewestFirstAndOnlyTheFirstOfALeagueIsAnswered)
{
    // An empty sync clears the invitations held, so the times below are the test's own.
    push(CMSG_SYNC_LEAGUE_INVITE{});
    invite(1, 100);
    invite(2, 300);
    invite(1, 200);
    // 2 to the power of 31, one more than a signed 32-bit number holds. Compared as signed it
    // would be negative and come last instead of first.
    invite(3, 2'147'483'648U);
    EXPECT_EQ(inviteTimes(), (std::vector<uint32_t>{2'147'483'648U, 300, 200, 100}));

    // Invitations count only without a league.
    EXPECT_EQ(league.getUnreadInvites(), 0);
    league.doExit();
    awaitReplies();
    EXPECT_TRUE(league.getInvites().empty());

    invite(1, 100);
    invite(1, 200);
    // The newer invitation, 200, stands at index 0. Both calls name the league and not the entry,
    // so they mark that first match and leave 100 unread and unanswered, which makes 1 unread.
    league.reqInviteReaded(1);
    league.sendInviteResult(1, false);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_HANDLE_INVITE_ENTER_LEAGUE>().leagueId, 1U);
    EXPECT_TRUE(league.getInvites()[0].isRead);
    EXPECT_EQ(league.getInvites()[0].answer, ClientLeagueInviteInfo::Answer::Refused);
    EXPECT_EQ(league.getInvites()[1].answer, ClientLeagueInviteInfo::Answer::None);
    EXPECT_EQ(league.getUnreadInvites(), 1);

    push(CMSG_SYNC_LEAGUE_INVITE{});
    EXPECT_TRUE(league.getInvites().empty());
}

TEST_F(LeagueMembers, AQuickReconnectClearsTheLeagueAndTheServerSendsItAgain)
{
    // Stays -1 until the event comes, so a 0 shows that the member table was already empty when
    // the listeners were told.
    int clearedWith = -1;
    league.registerListener(&owner, [&](LeagueDataManager::eEvent event, const LeagueDataManager::EventData&) {
        if (event == LeagueDataManager::eEvent::QuickLogin)
            clearedWith = static_cast<int>(league.getAllMembers().size());
    });
    server.dropConnections();
    ASSERT_TRUE(stepUntil([&] { return clearedWith >= 0; }, 30s));
    EXPECT_EQ(clearedWith, 0);
    ASSERT_TRUE(stepUntil([&] { return league.isSelfInLeague(); }, 30s));
    EXPECT_EQ(league.getAllMembers().size(), 9U) << "seven members and two applicants";
}

} // namespace
