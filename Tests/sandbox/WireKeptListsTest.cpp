#include "Engine/core/Clock.h"
#include "Sandbox/server/StateStore.h"
#include "Sandbox/server/features/Chat.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/mail/CMailConfig.h"
#include "net/messages/league.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueQuest.h"
#include "net/messages/mail.h"
#include "net/messages/march.h"
#include "net/messages/player.h"
#include "net/messages/pve.h"
#include "net/messages/session.h"

namespace sandbox {
namespace {

constexpr int64_t kPlayer = 1002;

/// Lists that a player's requests fill, each kept only with what the game knows: a request that names something the
/// game has not keeps nothing, however often it comes.
class WireKeptLists : public SandboxWire {
protected:
    /// The kept row of a state of the player's own, or of the one all players share, by its kind.
    std::string keptRow(const std::string& kind, int64_t owner = kPlayer)
    {
        for (const auto& [row, body] : keptRows()) {
            if (row.first == owner && row.second == kind)
                return body;
        }
        return {};
    }
};

TEST_F(WireKeptLists, AClaimForAChapterThatIsNotKeepsNothing)
{
    const auto player = logIn(kPlayer);
    const std::string before = keptRow("campaign");
    ASSERT_FALSE(before.empty());
    for (int32_t chapter = 20'000; chapter < 20'300; ++chapter) {
        CMSG_CHAPTER_REWARD_REQUEST claim;
        claim.chapterId = chapter;
        player->send(claim);
    }
    player->drain();
    EXPECT_TRUE(player->takenOf<CMSG_SYN_CHAPTER_REWARD>().empty());
    EXPECT_EQ(keptRow("campaign").size(), before.size()) << "each refused claim left an entry in the player's campaign";
}

TEST_F(WireKeptLists, OnlyThePushTypesOfTheTableAreSwitchedOffAndToldBackAtLogin)
{
    const auto player = logIn(kPlayer);
    const auto switchOff = [&](int32_t type) {
        CMSG_CHANGE_PUSH_REQUEST request;
        request.pushType = type;
        request.closed = true;
        player->send(request);
    };
    // Two types of the push table, and numbers that no row has.
    switchOff(1);
    switchOff(3);
    player->drain();
    const std::string closed = keptRow("closed push types");
    for (int32_t type = 1'000; type < 1'300; ++type)
        switchOff(type);
    switchOff(-1);
    switchOff(0);
    player->drain();
    EXPECT_EQ(keptRow("closed push types").size(), closed.size()) << "a type that the game has not was kept";

    WireClient again(server);
    ASSERT_TRUE(again.logIn(kPlayer, keyOf(kPlayer)));
    const auto told = again.takenOf<CMSG_SYN_CLOSE_PUSH>();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().pushTypes, (std::vector<int32_t>{1, 3}));
}

TEST_F(WireKeptLists, TheLeaguesEventLogKeepsItsNewestEntriesHoweverOftenMembersComeAndGo)
{
    const auto member = logInToTheSampleLeague(kPlayer);
    const auto leaveAndComeBack = [&](int times) {
        for (int i = 0; i < times; ++i) {
            member->send(CMSG_EXIT_LEAGUE());
            CMSG_APPLY_ENTER_LEAGUE apply;
            apply.leagueId = kSampleLeagueId;
            member->send(apply);
            ASSERT_TRUE(member->await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>()) << "coming back " << i;
        }
    };
    leaveAndComeBack(400);
    const size_t kept = keptRow("league events", StateStore::kShared).size();
    leaveAndComeBack(400);
    EXPECT_EQ(keptRow("league events", StateStore::kShared).size(), kept) << "the comings and goings kept grew";

    // Each new member takes every quest try he has, gives the quest up again and leaves, as the league holds
    // only so many.
    for (int64_t account = 3'000; account < 3'060; ++account) {
        const auto taker = logInToTheSampleLeague(account);
        taker->send(CMSG_GIVEUP_LEAGUE_QUEST());
        for (int take = 0; take < 4; ++take) {
            taker->send(CMSG_GEN_LEAGUE_QUEST());
            taker->send(CMSG_GIVEUP_LEAGUE_QUEST());
        }
        taker->send(CMSG_EXIT_LEAGUE());
        taker->drain(2);
    }

    member->forget();
    CMSG_LEAGUE_LATEST_REQUEST all;
    all.mode = CMSG_LEAGUE_LATEST_REQUEST::Mode::All;
    member->send(all);
    const auto log = member->await<CMSG_LEAGUE_LATEST_RETURN>();
    ASSERT_TRUE(log);
    // The entries that name the new accounts, beside those of the sample.
    size_t comings = 0;
    size_t quests = 0;
    for (const LeagueLatestInfo& entry : log->entries) {
        if (entry.content.find("Lord ") != std::string::npos)
            ++(entry.isQuestHistory() ? quests : comings);
    }
    EXPECT_EQ(comings, kMostLeagueEvents) << "the log that every member reads";
    EXPECT_EQ(quests, kMostLeagueEvents);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_NE(log->entries.back().content.find("Lord 3059"), std::string::npos) << "the newest entry is last";
}

TEST_F(WireKeptLists, AGroupOfTheMailboxKeepsAsManyMailsAsTheGameShowsTheNewestAmongThem)
{
    const auto player = logIn(kPlayer);
    // Reports enough to fill their group, as hours of scouting bring them; the first of them a favourite.
    Player& lord = server.player(kPlayer);
    const auto& mails = lord.state<MailBox>().mails;
    MailInfo filler;
    filler.type = MailType::ScoutReport;
    filler.title = "Scouting report";
    filler.content = "{}";
    for (size_t i = 0; i < kMostMailsOfAGroup; ++i)
        addMail(lord, filler);
    player->drain();
    CMSG_MAILBOX_MAIL_OPERATION favourite;
    favourite.ids = {std::prev(mails.end(), static_cast<std::ptrdiff_t>(kMostMailsOfAGroup))->first};
    favourite.operation = MailOperationType::Favorite;
    player->send(favourite);

    // Scouts over the wire, to a league mate's camp.
    CMSG_START_MARCH scout;
    scout.targetId = 500'001;
    scout.x = 556;
    scout.y = 566;
    player->send(scout);
    std::optional<CMSG_MAILBOX_MAIL> report;
    for (int step = 0; step < 30 && !report; ++step) {
        engine::Clock::advanceMillis(10'000);
        player->send(CMSG_KEEP_LIVE_TEST());
        report = player->await<CMSG_MAILBOX_MAIL>(20);
    }
    ASSERT_TRUE(report) << "the scouts brought no report";
    ASSERT_EQ(report->mails.size(), 1U);
    EXPECT_EQ(report->mails.front().type, MailType::ScoutReport);

    const auto ofTheGroup = [](const auto& held) { return held.second.type == MailType::ScoutReport; };
    EXPECT_EQ(static_cast<size_t>(std::ranges::count_if(mails, ofTheGroup)), kMostMailsOfAGroup);
    EXPECT_EQ(mails.rbegin()->first, report->mails.front().id) << "the newest report is kept";
    EXPECT_TRUE(mails.contains(favourite.ids.front())) << "a favourite gave its place";

    // The login tells the game of every mail kept.
    WireClient again(server);
    ASSERT_TRUE(again.logIn(kPlayer, keyOf(kPlayer)));
    const auto ids = again.takenOf<CMSG_MAILBOX_MAIL_IDS>();
    ASSERT_EQ(ids.size(), 1U);
    EXPECT_EQ(ids.front().mails.size(), mails.size());
}

} // namespace
} // namespace sandbox
