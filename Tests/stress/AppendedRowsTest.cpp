/*
 * Measures whether a list shown in an open dialog costs the same per push however many pushes came
 * before. Each test opens its dialog and hands time() a lambda that delivers one numbered message,
 * then compares the cost of 2,000 frames with that of the first 500 among them. At the end the
 * dialog must still be open and the manager's list exactly at its bound.
 */
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/ThreadClock.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/defence/CWatchTowerUI.h"
#include "UI/league/CLeagueHelpUI.h"
#include "UI/league/LeagueJoinSearchUI.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "net/messages/defence.h"
#include "net/messages/league.h"
#include "net/messages/leagueHelp.h"

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

/// Pushes that each add one entry to a list that a dialog shows while it is open: each must cost the same, however
/// many came before.
class AppendedRows : public StressJourney {
public:
    /// The seconds of this thread's processor time that 500 frames take, then 2,000 in all, once the list has grown
    /// to its bound.
    std::pair<double, double> time(size_t bound, const std::function<void(int)>& frame)
    {
        // Counts on through the filling and both timed stretches, so `frame` never gets the same
        // number twice.
        int sent = 0;
        const auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                frame(sent++);
                step();
            }
        };
        // Goes 20 past the bound, so that the list's growth stays out of the times.
        run(static_cast<int>(bound) + 20);
        const auto start = threadCpuTime();
        run(500);
        const double first = (threadCpuTime() - start).count();
        run(1'500);
        // The start is not taken anew, so this figure includes the first: 500 + 1,500 = 2,000
        // frames.
        return {first, (threadCpuTime() - start).count()};
    }
};

// Every report used to rebuild the whole list, and the tower kept every march it heard of.
TEST_F(AppendedRows, TwoThousandMarchesOnTheCityTakeAboutFourTimesAsLongAsFiveHundred)
{
    enterCity();
    CWatchTowerUI::showUI(false);
    settle();
    const auto [first, all] = time(CWatchTowerManager::kMostMarches, [](int i) {
        CMSG_SYN_MARCH_ON_ME report;
        report.serverId = 1;
        report.key = {static_cast<uint64_t>(i) + 1'000, 0};
        report.json = R"({"march_type":4,"sponsor":{"name":"Morwen","level":7}})";
        deliver(report.toFrame());
    });
    std::printf("watch tower, 500 march frames: %.3f s, 2,000: %.3f s\n", first, all);
    // An even cost per frame gives a ratio near 4, while a cost growing in step with the frames
    // timed would give about 16. The limit of 8 lies between them and leaves room for noise.
    EXPECT_LT(all, 8 * first);
    ASSERT_TRUE(isOpen<CWatchTowerUI>());
    EXPECT_EQ(CWatchTowerManager::singleton()->getWatchTowerInfo().size(), CWatchTowerManager::kMostMarches);
}

TEST_F(AppendedRows, TwoThousandLeagueHelpRequestsTakeAboutFourTimesAsLongAsFiveHundred)
{
    enterCity();
    CLeagueHelpUI::showUI(false);
    settle();
    const auto [first, all] = time(LeagueHelpDataManager::kMostRequests, [](int i) {
        CMSG_SYNC_LEAGUE_HELP arrived;
        // The cast keeps the numbers distinct only up to 65,535; the highest `i` is the bound plus
        // 2,019.
        arrived.requests = {{sample::kCedric, "R", 1, {EHelpType::Building, 21, static_cast<uint16_t>(i)}, 1, 10, 0}};
        deliver(arrived.toFrame());
    });
    std::printf("league help, 500 request frames: %.3f s, 2,000: %.3f s\n", first, all);
    EXPECT_LT(all, 8 * first);
    ASSERT_TRUE(isOpen<CLeagueHelpUI>());
    EXPECT_EQ(LeagueHelpDataManager::singlton()->getVecData(sample::kCedric).size(),
              LeagueHelpDataManager::kMostRequests);
}

TEST_F(AppendedRows, TwoThousandInvitationsTakeAboutFourTimesAsLongAsFiveHundred)
{
    // Done before enterCity(), so that the game starts with kSelf no longer among the league's
    // members.
    player().server().state<sandbox::SampleLeague>().members.erase(sample::kSelf);
    enterCity();
    LeagueJoinSearchUI::showUI(false);
    settle();
    tap("m_pBtnInvite");
    const auto [first, all] = time(LeagueDataManager::kMostInvites, [](int i) {
        CMSG_ADD_LEAGUE_INVITE invitation;
        invitation.invite.leagueId = 10'000 + static_cast<uint64_t>(i);
        invitation.invite.name = "Crows";
        invitation.invite.time = 1'800'000'000 + static_cast<uint32_t>(i);
        deliver(invitation.toFrame());
    });
    std::printf("invitations, 500 frames: %.3f s, 2,000: %.3f s\n", first, all);
    EXPECT_LT(all, 8 * first);
    ASSERT_TRUE(isOpen<LeagueJoinSearchUI>());
    EXPECT_EQ(LeagueDataManager::singleton()->getInvites().size(), LeagueDataManager::kMostInvites);
}

} // namespace
