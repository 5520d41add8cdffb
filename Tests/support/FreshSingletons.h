#pragma once

#include "base/RunSingletons.h"

#include <gtest/gtest.h>

/// Ends the run's tables, managers and the other singletons that keep what they read for the run, after every test
/// of the binary, so that each test meets them as a test run alone does: read from the sample content, or from what
/// the test itself put, and holding nothing of an earlier test's login. Every binary that links the game has it from
/// the game's test support; one that links only a layer below takes it on with one line:
///
///     const bool kFreshSingletons = forgetSingletonsAfterEachTest();
inline bool forgetSingletonsAfterEachTest()
{
    class SingletonsCleanUp : public testing::EmptyTestEventListener {
        // Called after the fixture is gone, and after the listeners that main() adds have removed the test's files.
        void OnTestEnd(const testing::TestInfo&) override { runSingletons::forgetAll(); }
    };
    static const bool installed = [] {
        testing::UnitTest::GetInstance()->listeners().Append(new SingletonsCleanUp);
        return true;
    }();
    return installed;
}
