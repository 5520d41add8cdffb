#include "Tests/support/game/EveryDialog.h"
#include "base/LateManagers.h"
#include "data/Manager.h"

#include <gmock/gmock.h>

namespace {

using ManagersAtStart = Journey;

/// A manager that the start does not make: made later, it is named.
class ManagerOfThisTest : public Manager<ManagerOfThisTest> {};

} // namespace

// The start makes every manager: none is left for a screen to make on its first use, which would drop what the
// server sent the manager before.
TEST_F(ManagersAtStart, NoScreenMakesAManagerThatTheStartDidNot)
{
    enterCity();
    EXPECT_THAT(lateManagers::take(), testing::IsEmpty()) << "made while the city was entered";
    visitEveryDialog(*this);
    EXPECT_THAT(lateManagers::take(), testing::IsEmpty()) << "made by a screen";
}

TEST_F(ManagersAtStart, AManagerMadeAfterTheStartIsNamed)
{
    enterCity();
    lateManagers::take();
    ManagerOfThisTest::singleton();
    EXPECT_THAT(lateManagers::take(), testing::ElementsAre(testing::HasSubstr("ManagerOfThisTest")));
}
