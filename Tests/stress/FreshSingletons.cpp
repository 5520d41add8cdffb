#include "Tests/support/FreshSingletons.h"

namespace {

/// Each test reads the tables from the sample content or from the files it put, as a test run alone does, rather
/// than keeping those that an earlier test read.
[[maybe_unused]] const bool kFreshSingletons = forgetSingletonsAfterEachTest();

} // namespace
