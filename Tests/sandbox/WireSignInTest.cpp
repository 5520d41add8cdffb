#include "Engine/core/Clock.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/dailySign.h"

namespace sandbox {
namespace {

using WireSignIn = SandboxWire;

TEST_F(WireSignIn, TheMonthsSheetHasADayForEachDayOfTheMonth)
{
    struct Month {
        const char* name;
        int64_t noon;
        size_t days;
    };
    // Noon of a day in each: a month of 31 days, of 28, a leap February and one of 30 on its last day.
    constexpr Month kMonths[] = {{"January 2027", 1'800'014'400, 31},
                                 {"February 2027", 1'802'260'800, 28},
                                 {"February 2028", 1'833'796'800, 29},
                                 {"April 2027", 1'809'086'400, 30}};
    int64_t account = 1'002;
    for (const Month& month : kMonths) {
        engine::Clock::setCalendarSeconds(month.noon);
        const auto client = logIn(account++);
        const auto sheets = client->takenOf<CMSG_SYN_SIGN_CONFIG>();
        ASSERT_FALSE(sheets.empty()) << month.name;
        EXPECT_EQ(sheets.back().days.size(), month.days) << month.name;
        EXPECT_EQ(sheets.back().days.back().day, static_cast<int32_t>(month.days)) << month.name;
    }
}

} // namespace
} // namespace sandbox
