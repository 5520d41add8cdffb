#include "Tests/support/FreshSingletons.h"

namespace {

/// Each test meets the tables and managers as a test run alone does: the research, buildings and heroes that an
/// earlier test fed them are gone, as a soft restart leaves them to the next login's state, which a step's test does
/// not make.
[[maybe_unused]] const bool kFreshSingletons = forgetSingletonsAfterEachTest();

} // namespace
