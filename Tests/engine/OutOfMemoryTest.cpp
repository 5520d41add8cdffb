#include "Engine/core/OutOfMemory.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// Leaves the process room for a few more megabytes of address space, as `ulimit -v` does.
void limitAddressSpace()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    const rlim_t room = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (48u << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

/// Where the game runs out of memory: in a named thread of its own, for a block far larger than the room left.
void runOutOfMemoryIn(const char* thread)
{
    engine::reportRunningOutOfMemory("the game");
    limitAddressSpace();
    std::thread worker([thread] {
        pthread_setname_np(pthread_self(), thread);
        std::vector<std::unique_ptr<char[]>> blocks;
        for (;;)
            blocks.push_back(std::make_unique<char[]>(64u << 20));
    });
    worker.join();
}

/// A thread of the game's that starts threads until no stack can be had for one.
void runOutOfThreads()
{
    engine::reportRunningOutOfMemory("the game");
    std::thread starter([] {
        pthread_setname_np(pthread_self(), "web workers");
        limitAddressSpace();
        for (int i = 0; i < 1000; ++i)
            std::thread([] { pause(); }).detach();
    });
    starter.join();
}

TEST(OutOfMemory, AGameThatRunsOutOfMemorySaysSoInOneLineWithTheThreadAndThePlace)
{
    if (kSanitized)
        GTEST_SKIP() << "a sanitizer's runtime keeps more address space than any limit leaves";
    EXPECT_EXIT(runOutOfMemoryIn("mail writer"), testing::KilledBySignal(SIGABRT),
                "the game ran out of memory: an allocation was refused in the thread mail writer, in [^\n]+\n");
}

TEST(OutOfMemory, AThreadWhoseStackCannotBeHadIsSaidAsMemoryThatRanOut)
{
    if (kSanitized)
        GTEST_SKIP() << "a sanitizer's runtime keeps more address space than any limit leaves";
    EXPECT_EXIT(
        runOutOfThreads(), testing::KilledBySignal(SIGABRT),
        "the game ran out of memory: .*Resource temporarily unavailable.*, in the thread web workers, in [^\n]+; a "
        "thread's stack may be what could not be had\n");
}

TEST(OutOfMemory, AnyOtherExceptionThatNothingCaughtIsNamedWithItsText)
{
    const auto throwUncaught = [] {
        engine::reportRunningOutOfMemory("the game");
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::thread([] { throw std::runtime_error("a table named no such row"); }).join();
    };
    EXPECT_EXIT(throwUncaught(), testing::KilledBySignal(SIGABRT),
                "the game ends: nothing caught a table named no such row \\([^)]+\\), in the thread [^\n]+, in ");
}

} // namespace
