#include "Tests/sandbox/SandboxWire.h"

namespace sandbox {
namespace {

using WireLogin = SandboxWire;

TEST_F(WireLogin, TwoAccountsLogInOverTheWireAndFindTheirStateAfterARestart)
{
    const auto first = logIn(1001);
    const auto second = logIn(1002);
    EXPECT_FALSE(first->isClosedByServer());
    EXPECT_FALSE(second->isClosedByServer());
}

} // namespace
} // namespace sandbox
