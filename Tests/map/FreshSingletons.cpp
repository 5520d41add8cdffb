/*
 * Makes one call while the program's statics are initialised; the constant exists only to carry
 * it.
 */
#include "Tests/support/FreshSingletons.h"

namespace {

[[maybe_unused]] const bool kFreshSingletons = forgetSingletonsAfterEachTest();

} // namespace
