#include "Engine/core/MissingResources.h"
#include "Tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// Fails a test that met a missing layout, control, picture or text id. A test that provokes one on purpose
/// collects it with MissingResources::take().
class MissingResourceCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& entry : engine::MissingResources::take())
            ADD_FAILURE() << "missing " << entry;
    }
};

/// Each test meets the files of the sample content alone, whatever the tests before it in the same process put.
class TestFilesCleanUp : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { TestFiles::forgetTestsFiles(); }
};

} // namespace

int main(int argc, char** argv)
{
    // The software GL driver starts a pool of drawing threads and a writer for its shader cache in every process that
    // opens a context, and they wind down as the process ends. The sanitizers' leak check stops every thread at that
    // moment, and now and then met one half gone and failed a test that had passed ("Tracer caught signal 11").
    // The tests' scenes draw as fast on the calling thread, and a cache is worth nothing to a process that lives a
    // second. What the environment already says is kept.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new MissingResourceCheck);
    testing::UnitTest::GetInstance()->listeners().Append(new TestFilesCleanUp);
    const TestFiles files;
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs here, while the threads that the libraries started still stand idle, rather than among the
    // exit handlers that wind them down, where its stopping of every thread now and then met one half gone.
    __lsan_do_leak_check();
#endif
    return result;
}
