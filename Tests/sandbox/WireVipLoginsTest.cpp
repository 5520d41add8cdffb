#include "Engine/core/Clock.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/itemShop.h"

namespace sandbox {
namespace {

constexpr int64_t kNewPlayer = 1'002;
constexpr int64_t kMillisPerDay = 86'400'000;

using WireVipLogins = SandboxWire;

/// The days in a row that the first VIP greeting of a login tells.
int loginDaysOf(WireClient& client)
{
    const std::vector<CMSG_VIP_LOGIN_INFO> greetings = client.takenOf<CMSG_VIP_LOGIN_INFO>();
    EXPECT_EQ(greetings.size(), 1U);
    return greetings.empty() ? -1 : greetings.front().loginDays;
}

TEST_F(WireVipLogins, TheDaysInARowCountTheLoginsOfDayAfterDay)
{
    // A new player has logged in one day; another login that day changes nothing, each next day adds one, and a
    // day missed starts the count again.
    const std::pair<int64_t, int> logins[] = {{0, 1}, {0, 1}, {1, 2}, {0, 2}, {1, 3}, {2, 1}, {1, 2}};
    for (const auto& [daysLater, expected] : logins) {
        engine::Clock::advanceMillis(daysLater * kMillisPerDay);
        const auto client = logIn(kNewPlayer);
        EXPECT_EQ(loginDaysOf(*client), expected) << "after " << daysLater << " days more";
    }
}

TEST_F(WireVipLogins, TheSamplePlayerHasLoggedInOnTheTwoDaysBefore)
{
    EXPECT_EQ(loginDaysOf(*logIn(kSampleAccountId)), 3);
}

} // namespace
} // namespace sandbox
