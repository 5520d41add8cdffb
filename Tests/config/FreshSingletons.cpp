#include "Tests/support/FreshSingletons.h"

#include "config/TableHooks.h"

#include <gtest/gtest.h>

namespace {

/// The hooks that a test gives the tables (a pad device, alerts and sprite sheets heard into its own locals) end
/// with it: no one installs them in this binary, so a test run alone meets none.
class TableHooksCleanUp : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { tableHooks() = {}; }
};

[[maybe_unused]] const bool kFreshSingletons = forgetSingletonsAfterEachTest();
[[maybe_unused]] const bool kNoHooks = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TableHooksCleanUp);
    return true;
}();

} // namespace
