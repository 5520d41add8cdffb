#include "Tests/support/game/UiTest.h"
#include "base/SSTimer.h"
#include "data/league/CLeagueTechManager.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueTech.h"

#include <climits>

namespace {

struct LeagueStudyTime : UiTest {
    static int afterTheServerSays(int32_t remainingSeconds)
    {
        CLeagueTechManager& studies = *CLeagueTechManager::singleton();
        CMSG_LEAGUE_SCIENCE_INFO message;
        message.studyId = 3;
        message.remainingSeconds = remainingSeconds;
        MessageSubject::singleton()->dispatch(message.toFrame().data());
        return studies.getStudyTechTime();
    }
};

} // namespace

// The study's time left is the server's seconds counted down on the local clock, whatever number it sends: an end in
// the past has nothing left, and a far one is not wrapped round to a near one or to a negative time.
TEST_F(LeagueStudyTime, TheTimeLeftOfAStudyStaysInRangeWhateverTheServerSends)
{
    EXPECT_EQ(afterTheServerSays(INT32_MIN), 0);
    EXPECT_EQ(afterTheServerSays(-1), 0);
    EXPECT_EQ(afterTheServerSays(0), 0);
    EXPECT_EQ(afterTheServerSays(90), 90);
    // The local clock only runs on, and the tests before this one in the process may have moved it on by days: the
    // farthest end it holds is as far from now as the clock has gone from its start, so the bound counts from now.
    const int now = SSTimer::getTimeCountSEC();
    EXPECT_GT(afterTheServerSays(INT32_MAX), INT32_MAX - 100'000 - now);

    EXPECT_EQ(afterTheServerSays(90), 90);
    advance(30s);
    EXPECT_EQ(CLeagueTechManager::singleton()->getStudyTechTime(), 60);
}
