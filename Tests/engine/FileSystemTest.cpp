#include "Engine/io/FileSystem.h"
#include "Tests/support/TestFiles.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <csignal>
#include <sys/resource.h>

using engine::FileSystem;

TEST(FileSystem, SearchPathsAreTriedInOrderAndThenThePathItself)
{
    auto& files = FileSystem::instance();
    TestFiles::putAsset("resource/a.txt", "phone");
    TestFiles::putAsset("resource/ipad/a.txt", "pad");
    TestFiles::putAsset("resource/b.txt", std::string("b\0b", 3));
    EXPECT_EQ(files.read("a.txt"), "phone");

    files.setSearchPaths({"resource/ipad", "resource/"});
    EXPECT_EQ(files.read("a.txt"), "pad");
    EXPECT_EQ(files.read("resource/a.txt"), "phone");
    EXPECT_EQ(files.read(files.resolve("b.txt")), std::string("b\0b", 3));
    EXPECT_FALSE(files.read("c.txt"));
    EXPECT_FALSE(files.exists("ipad"));
}

TEST(FileSystem, AMountedZipHidesTheShippedAssets)
{
    auto& files = FileSystem::instance();
    TestFiles::putAsset("resource/a.txt", "shipped");
    const std::string path = files.writableDir() + "update.zip";
    EXPECT_FALSE(files.mountZip(path));

    zip* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, "resource/a.txt", zip_source_buffer(archive, "updated", 7, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);

    ASSERT_TRUE(files.mountZip(path));
    EXPECT_EQ(files.read("a.txt"), "updated");
}

TEST(FileSystem, AProcessKilledWhileSavingLeavesTheOldFile)
{
    const std::string path = FileSystem::instance().writableDir() + "saves/user.tmp";
    ASSERT_TRUE(FileSystem::write(path, "old"));

    const auto dieInMidWrite = [&] {
        const rlimit noCore{0, 0};
        const rlimit smallFiles{1000, 1000};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, SIG_DFL);
        FileSystem::write(path, std::string(100'000, 'n'));
    };
    EXPECT_EXIT(dieInMidWrite(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(FileSystem::instance().read(path), "old");

    ASSERT_TRUE(FileSystem::write(path, "new"));
    EXPECT_EQ(FileSystem::instance().read(path), "new");
}
