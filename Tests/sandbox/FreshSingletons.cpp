#include "Tests/support/FreshSingletons.h"

namespace {

/// The server reads the game's tables as the game does: a test that puts a table of its own meets it read anew.
[[maybe_unused]] const bool kFreshSingletons = forgetSingletonsAfterEachTest();

} // namespace
