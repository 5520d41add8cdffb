#include "Engine/core/MissingResources.h"
#include "Tests/support/TestFiles.h"

#include <gmock/gmock.h>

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
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new MissingResourceCheck);
    testing::UnitTest::GetInstance()->listeners().Append(new TestFilesCleanUp);
    const TestFiles files;
    return RUN_ALL_TESTS();
}
