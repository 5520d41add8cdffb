#include "Tests/support/FreshSingletons.h"

namespace {

/// Every binary that runs the game ends its tables and managers after each test: each test reads the tables from the
/// sample content or from the files it put, and meets the managers holding nothing of an earlier test's play, as a
/// test run alone does.
[[maybe_unused]] const bool kFreshSingletons = forgetSingletonsAfterEachTest();

} // namespace
