#include "Tests/support/FreshSingletons.h"
#include "Tests/support/TestFiles.h"
#include "data/mail/CMailStoreWriter.h"

namespace {

/// Every binary that runs the game ends its tables and managers after each test: each test reads the tables from the
/// sample content or from the files it put, and meets the managers holding nothing of an earlier test's play, as a
/// test run alone does.
[[maybe_unused]] const bool kFreshSingletons = forgetSingletonsAfterEachTest();

/// The mails that a test's end saves, as a soft restart does, reach its own store before its files go, rather than
/// meet the folder being emptied and leave a store of them to the next test.
[[maybe_unused]] const bool kWritesSettled = [] {
    TestFiles::waitBeforeTheFilesGo([] { CMailStoreWriter::singleton().waitUntilWritten(); });
    return true;
}();

} // namespace
