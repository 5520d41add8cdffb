/*
 * Checks how content is looked up and how files are saved and set aside, on real files, zips and
 * symbolic links. Look-ups go through the shared instance, which tries its search paths and a
 * mounted zip and refuses what leads out of the content folders; the static calls take full paths
 * and serve the game's own files. Refusals and failed saves are observed through a log sink that
 * collects lines into a local vector, so each test removes its sink before that vector goes.
 */
#include "Engine/io/FileSystem.h"
#include "Engine/core/Log.h"
#include "Tests/support/TestFiles.h"

#include <gmock/gmock.h>
#include <zip.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using engine::FileSystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FileSystem, SearchPathsAreTriedInOrderAndThenThePathItself)
{
    auto& files = FileSystem::instance();
    TestFiles::putAsset("resource/a.txt", "phone");
    TestFiles::putAsset("resource/ipad/a.txt", "pad");
    // The length is given because the text holds a zero byte: built from the literal alone, the
    // string would end after the first letter, and a reader that stops at a zero would pass.
    TestFiles::putAsset("resource/b.txt", std::string("b\0b", 3));
    EXPECT_EQ(files.read("a.txt"), "phone");

    files.setSearchPaths({"resource/ipad", "resource/"});
    EXPECT_EQ(files.read("a.txt"), "pad");
    // Neither search path has a resource/a.txt below it, so this one is found only by the last
    // step, the path taken as it stands.
    EXPECT_EQ(files.read("resource/a.txt"), "phone");
    EXPECT_EQ(files.read(files.resolve("b.txt")), std::string("b\0b", 3));
    EXPECT_FALSE(files.read("c.txt"));
    // The folder resource/ipad is there below the second search path, but a folder does not count
    // as an existing file.
    EXPECT_FALSE(files.exists("ipad"));
}

TEST(FileSystem, AMountedZipHidesTheShippedAssets)
{
    auto& files = FileSystem::instance();
    TestFiles::putAsset("resource/a.txt", "shipped");
    const std::string path = files.writableDir() + "update.zip";
    EXPECT_FALSE(files.mountZip(path));

    zip* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    // The last 0 leaves the buffer with the caller: libzip does not free the literal. It reads the
    // buffer only in zip_close, which also writes the archive to disk, so the mount has to come
    // after the close.
    zip_file_add(archive, "resource/a.txt", zip_source_buffer(archive, "updated", 7, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);

    ASSERT_TRUE(files.mountZip(path));
    EXPECT_EQ(files.read("a.txt"), "updated");
}

TEST(FileSystem, APathThatClimbsOutOfTheContentIsRefusedAndNamedOnce)
{
    auto& files = FileSystem::instance();
    // The writable folder lies beside the assets' folder, where a content path climbing out with ".." reaches it.
    ASSERT_TRUE(FileSystem::write(files.writableDir() + "secret.txt", "secret"));
    TestFiles::putAsset("resource/ui/a.txt", "inside");
    const std::string zipPath = files.writableDir() + "main.obb";
    zip* archive = zip_open(zipPath.c_str(), ZIP_CREATE, nullptr);
    // The entry's name is exactly what the search path "resource/" and the asked path
    // "../../packed.txt" give when joined. A look-up that compared names without checking for the
    // climb would find it.
    zip_file_add(archive, "resource/../../packed.txt", zip_source_buffer(archive, "packed", 6, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    ASSERT_TRUE(files.mountZip(zipPath));

    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Each path is looked up four times, by resolve and read in two rounds, so twelve refusals
    // have to come down to three lines.
    for (const char* path : {"../data/secret.txt", "ui/../../../data/secret.txt", "../../packed.txt"}) {
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(files.resolve(path), "") << path;
            EXPECT_FALSE(files.read(path)) << path;
        }
    }
    // The sink writes into a local vector by reference. It is taken off before the ASSERT below,
    // which returns from the test when it fails and would leave the sink pointing at a dead
    // vector.
    engine::setLogSink({});
    ASSERT_EQ(lines.size(), 3U) << "once a path";
    EXPECT_EQ(lines.front(), "refused the path ../data/secret.txt: it leads out of the content folders");

    // A ".." that stays inside, and the game's own files by their full paths, are read as before.
    EXPECT_EQ(files.read("ui/../ui/a.txt"), "inside");
    EXPECT_EQ(files.read("./ui/a.txt"), "inside");
    EXPECT_EQ(FileSystem::readFile(files.writableDir() + "secret.txt"), "secret");
}

TEST(FileSystem, APathThatAContentFileNamesStaysInsideTheContentFoldersWhateverItsForm)
{
    auto& files = FileSystem::instance();
    ASSERT_TRUE(FileSystem::write(files.writableDir() + "secret.txt", "secret"));
    TestFiles::putAsset("resource/ui/a.txt", "inside");
    const std::string inside = files.resolve("ui/a.txt");
    ASSERT_TRUE(inside.starts_with('/'));
    // Cutting the known tail off the resolved path leaves the folder that holds the assets, with
    // its closing slash: "/x/assets/resource/ui/a.txt" gives "/x/assets/". The check for a leading
    // slash makes sure that there is a full path to cut.
    const std::string asset = inside.substr(0, inside.size() - std::string("resource/ui/a.txt").size());

    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    {
        // While this object lives, a refusal names the file it was given as the source of the
        // path. The block ends its life, so the look-ups further down are made with no such file.
        const FileSystem::NamedBy namedBy("resource/xml/tutorial.xml");
        // Out of the content: a file of the machine, the game's own folder, a climb out of an asset root, and a
        // climb out of the content by a relative path.
        for (const std::string& path : {std::string("/etc/hostname"), files.writableDir() + "secret.txt",
                                        asset + "resource/../../data/secret.txt", std::string("../data/secret.txt")}) {
            EXPECT_EQ(files.resolve(path), "") << path;
            EXPECT_FALSE(files.read(path)) << path;
            EXPECT_FALSE(files.exists(path)) << path;
        }
        // Inside it, by either form.
        EXPECT_EQ(files.read(inside), "inside");
        EXPECT_EQ(files.read(asset + "resource/ui/../ui/a.txt"), "inside");
        EXPECT_EQ(files.read("ui/a.txt"), "inside");
    }
    engine::setLogSink({});
    // Four paths with three look-ups each give four lines. The third and fourth paths lead to the
    // same secret.txt but are written differently, and each has its own line.
    ASSERT_EQ(lines.size(), 4U) << "once a path";
    EXPECT_EQ(
        lines.front(),
        "refused the path /etc/hostname, named by resource/xml/tutorial.xml: it leads out of the content folders");

    // Named by no file, a look-up stays inside the content all the same, and the line names the loader that asked:
    // the game's own folder is read by the code that owns its files, by their full paths.
    lines.clear();
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // This path and the full path of secret.txt were already refused above under tutorial.xml.
    // Each is expected to be logged again here, where no content file names it.
    EXPECT_FALSE(files.read("/etc/hostname", "the texture cache"));
    EXPECT_FALSE(files.read(asset + "../secret.txt"));
    EXPECT_FALSE(files.read(files.writableDir() + "secret.txt"));
    engine::setLogSink({});
    EXPECT_THAT(lines, ElementsAre("refused the path /etc/hostname, asked for by the texture cache: it leads out of "
                                   "the content folders",
                                   HasSubstr("secret.txt: it leads out of the content folders"),
                                   HasSubstr("secret.txt: it leads out of the content folders")));
    EXPECT_EQ(files.read(inside), "inside");
    EXPECT_EQ(FileSystem::readFile(files.writableDir() + "secret.txt"), "secret");
    {
        const FileSystem::NamedBy namedBy("resource/xml/tutorial.xml");
        // readFile takes the full path as given, so even a content file named at the moment does
        // not hold it to the content folders.
        EXPECT_EQ(FileSystem::readFile(files.writableDir() + "secret.txt"), "secret");
    }
}

TEST(FileSystem, ALinkInAContentFolderLeadsNowhereOutOfIt)
{
    auto& files = FileSystem::instance();
    ASSERT_TRUE(FileSystem::write(files.writableDir() + "secret.txt", "secret"));
    TestFiles::putAsset("resource/ui/a.txt", "inside");
    const std::string inside = files.resolve("ui/a.txt");
    const std::string folder = inside.substr(0, inside.size() - std::string("a.txt").size());
    // The folder lies beside the writable one and does not exist yet: the write below has to make
    // it.
    const std::string outside = files.writableDir() + "../outside";
    ASSERT_TRUE(FileSystem::write(outside + "/machine.txt", "any file"));

    // Links to a file of the machine, to the game's own file, to a folder beyond the content, and within it.
    ASSERT_EQ(symlink((outside + "/machine.txt").c_str(), (folder + "machine.txt").c_str()), 0);
    ASSERT_EQ(symlink((files.writableDir() + "secret.txt").c_str(), (folder + "secret.txt").c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), (folder + "beyond").c_str()), 0);
    ASSERT_EQ(symlink(inside.c_str(), (folder + "again.txt").c_str()), 0);

    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const std::string name : {"machine.txt", "secret.txt", "beyond/machine.txt"}) {
        // Each link is tried below the search path and by its full path. Neither form contains
        // "..", so the refusal has to come from where the link leads and not from the text of the
        // path. Three names in two forms make the six lines counted below.
        for (const std::string& path : {"ui/" + name, folder + name}) {
            EXPECT_EQ(files.resolve(path, "the texture cache"), "") << path;
            EXPECT_FALSE(files.read(path, "the texture cache")) << path;
        }
    }
    EXPECT_EQ(files.read("ui/again.txt"), "inside");
    EXPECT_EQ(files.read(folder + "again.txt"), "inside");
    engine::setLogSink({});
    ASSERT_EQ(lines.size(), 6U) << "once a path";
    EXPECT_EQ(lines.front(),
              "refused the path ui/machine.txt, asked for by the texture cache: it leads out of the content folders");
    EXPECT_EQ(FileSystem::readFile(files.writableDir() + "secret.txt"), "secret");
}

TEST(FileSystem, AProcessKilledWhileSavingLeavesTheOldFile)
{
    const std::string path = FileSystem::instance().writableDir() + "saves/user.tmp";
    ASSERT_TRUE(FileSystem::write(path, "old"));

    // Runs in the child process that EXPECT_EXIT starts, so the limits and the signal setting do
    // not reach the other tests. A write past 1000 bytes raises SIGXFSZ, and its default action
    // kills the process partway through the 100,000 bytes. That action is set explicitly because
    // an ignored signal would only make the write fail; the core limit of 0 keeps the death from
    // leaving a dump.
    const auto dieInMidWrite = [&] {
        const rlimit noCore{0, 0};
        const rlimit smallFiles{1000, 1000};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, SIG_DFL);
        FileSystem::write(path, std::string(100'000, 'n'));
    };
    EXPECT_EXIT(dieInMidWrite(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(FileSystem::readFile(path), "old");

    // Whatever the killed save left on disk must not stand in the way of the next one.
    ASSERT_TRUE(FileSystem::write(path, "new"));
    EXPECT_EQ(FileSystem::readFile(path), "new");
}

TEST(FileSystem, WhatCannotBeSavedIsNamedOnceARunWithTheReason)
{
    const std::string blocker = FileSystem::instance().writableDir() + "blocker";
    ASSERT_TRUE(FileSystem::write(blocker, "a file where a folder should be"));
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(FileSystem::write(blocker + "/settings.xml", "x"));
    EXPECT_FALSE(FileSystem::write(blocker + "/settings.xml", "y"));
    EXPECT_FALSE(FileSystem::createDirectories(blocker + "/replays"));
    EXPECT_FALSE(FileSystem::createDirectories(blocker + "/replays"));
    engine::setLogSink(nullptr);

    // The first write logs two lines, for the folder it could not make and for the file; its
    // repeat logs none. The two createDirectories calls share the third line.
    ASSERT_EQ(lines.size(), 3U) << "the file's folder, the file, the other folder";
    EXPECT_EQ(lines[0], "could not make the folder " + blocker + ": Not a directory");
    EXPECT_EQ(lines[1], "could not save " + blocker + "/settings.xml: Not a directory");
    EXPECT_EQ(lines[2], "could not make the folder " + blocker + "/replays: Not a directory");
}

TEST(FileSystem, AFileKeptAsideNeverReplacesOneKeptBeforeAndTakesItsCompanionsAlong)
{
    const std::string path = FileSystem::instance().writableDir() + "store.db";
    // The first name has no number and the later ones do: 1 gives ".damaged", 2 gives
    // ".damaged-2".
    const auto earlier = [&](int number) {
        return path + ".damaged" + (number > 1 ? "-" + std::to_string(number) : "");
    };
    for (int number = 1; number <= 100; ++number)
        ASSERT_TRUE(FileSystem::write(earlier(number), "earlier " + std::to_string(number)));
    // A log kept beside an earlier file whose own name has gone since: its name is not taken again either.
    ASSERT_TRUE(FileSystem::write(earlier(101) + "-wal", "earlier log"));
    ASSERT_TRUE(FileSystem::write(path, "now"));
    ASSERT_TRUE(FileSystem::write(path + "-wal", "its log"));

    // Names 1 to 100 are held by files and 101 by a log alone, so 102 is the first that is free
    // together with its companions. No "-shm" file exists, and a companion that is absent does not
    // make the move fail.
    const std::string aside = FileSystem::keepAside(path, {"-wal", "-shm"});
    EXPECT_EQ(aside, earlier(102));
    EXPECT_EQ(FileSystem::readFile(aside), "now");
    EXPECT_EQ(FileSystem::readFile(aside + "-wal"), "its log");
    EXPECT_FALSE(FileSystem::readFile(path) || FileSystem::readFile(path + "-wal")) << "left behind";
    for (int number = 1; number <= 100; ++number)
        EXPECT_EQ(FileSystem::readFile(earlier(number)), "earlier " + std::to_string(number));
    EXPECT_EQ(FileSystem::readFile(earlier(101) + "-wal"), "earlier log");
}

TEST(FileSystem, AFileMadeForACopyKeptAsideTakesTheFirstNameThatNothingHoldsNotEvenABrokenLink)
{
    const std::string folder = FileSystem::instance().writableDir();
    const std::string path = folder + "store.db";
    const std::string kind = ".before-upgrade-1";
    ASSERT_TRUE(FileSystem::write(path + kind, "the first copy"));
    ASSERT_EQ(symlink((folder + "elsewhere").c_str(), (path + kind + "-2").c_str()), 0);
    ASSERT_TRUE(FileSystem::write(path + kind + "-3-journal", "a journal left behind"));

    // The plain name is a file, "-2" a link to nothing and "-3" has a journal beside it, which
    // leaves "-4". The call further down lists no companions, so the journal no longer counts and
    // "-3" is free.
    const std::string made = FileSystem::makeAsideFile(path, kind, {"-journal", "-wal"});
    EXPECT_EQ(made, path + kind + "-4");
    EXPECT_EQ(FileSystem::readFile(made), "") << "made empty";
    EXPECT_EQ(FileSystem::readFile(path + kind), "the first copy");
    // Opening the link's name for creation in the ordinary way would have made the file it points
    // to.
    EXPECT_FALSE(FileSystem::readFile(folder + "elsewhere")) << "the link was followed";
    EXPECT_EQ(FileSystem::readFile(path + kind + "-3-journal"), "a journal left behind");
    EXPECT_EQ(FileSystem::makeAsideFile(path, kind), path + kind + "-3") << "a name held by nothing but a companion";

    // Cleared first, so that the ENOENT read afterwards comes from this call.
    errno = 0;
    EXPECT_EQ(FileSystem::makeAsideFile(folder + "no-such-folder/store.db", kind), "");
    EXPECT_EQ(errno, ENOENT);
}

TEST(FileSystem, AFileWhoseLogCannotGoAlongStaysWithAllOfItsLogsAndTheLogIsNamed)
{
    // A name one letter short of the longest the folder takes with ".damaged" after it leaves no room for the log's
    // own suffix after that: the file itself could go aside, its log cannot, whoever runs the test.
    const std::string folder = FileSystem::instance().writableDir();
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 20);
    // With a limit of 255 the name has 246 letters. Adding ".damaged" makes 254, which fits;
    // "-wal" after that makes 258, which does not, while the log's present name of 250 does. The
    // check above also keeps the subtraction from going below zero, as pathconf can return -1.
    const std::string path = folder + std::string(static_cast<size_t>(longest) - 9, 's');
    ASSERT_TRUE(FileSystem::write(path, "damaged"));
    ASSERT_TRUE(FileSystem::write(path + "-wal", "its log"));

    std::string unmoved;
    errno = 0;
    // "-shm" comes first in the list but does not exist, so the log reported as unmoved has to be
    // the "-wal" one.
    EXPECT_EQ(FileSystem::keepAside(path, {"-shm", "-wal"}, &unmoved), "");
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_EQ(unmoved, path + "-wal");
    EXPECT_EQ(FileSystem::readFile(path), "damaged") << "the file came back to its logs";
    EXPECT_EQ(FileSystem::readFile(path + "-wal"), "its log");
    EXPECT_FALSE(FileSystem::readFile(path + ".damaged"));
}

TEST(FileSystem, ALogWhoseNameAsideIsHeldByABrokenLinkGoesWithItsFileToTheNextName)
{
    const std::string path = FileSystem::instance().writableDir() + "linked.db";
    ASSERT_TRUE(FileSystem::write(path, "damaged"));
    ASSERT_TRUE(FileSystem::write(path + "-wal", "its log"));
    ASSERT_EQ(symlink("nowhere", (path + ".damaged-wal").c_str()), 0);

    // A check that follows links would take the log's name aside for free, since the target is
    // missing. The link itself holds the name, so file and log both move on to "-2" and stay a
    // pair.
    EXPECT_EQ(FileSystem::keepAside(path, {"-wal"}), path + ".damaged-2");
    EXPECT_EQ(FileSystem::readFile(path + ".damaged-2"), "damaged");
    EXPECT_EQ(FileSystem::readFile(path + ".damaged-2-wal"), "its log");
    EXPECT_FALSE(FileSystem::readFile(path) || FileSystem::readFile(path + "-wal")) << "left behind";
    EXPECT_FALSE(FileSystem::readFile(path + ".damaged")) << "went without its log";
}
