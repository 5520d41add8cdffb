#include "Engine/io/FileSystem.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/ScriptedHost.h"
#include "app/logic/CGameLogic.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/settings/CUserEnvironment.h"
#include "base/Ini.h"
#include "base/Utilities.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>

using engine::FileSystem;

namespace {

/// One way in which the game saves a local file: `save` writes something that holds `value`, at `path`.
struct Saver {
    const char* name;
    std::function<std::string()> path;
    std::function<void(const std::string& value)> save;
};

std::string writable(const char* name)
{
    return FileSystem::instance().writableDir() + name;
}

std::map<std::string, std::string> g_borrowed;

CSystemEnvironment& deviceSettings()
{
    static CSystemEnvironment environment;
    static const bool once = (environment.init({}, [](const std::string& key) { return g_borrowed[key]; }), true);
    (void)once;
    return environment;
}

const Saver kSavers[] = {
    {"device settings", [] { return writable("user.tmp"); },
     [](const std::string& value) {
         g_borrowed["ServerID"] = value;
         deviceSettings().saveLocalFile();
     }},
    {"player settings", [] { return writable("user_0.tmp"); },
     [](const std::string& value) { CUserEnvironment::getInstance()->setUserValue(value, 1); }},
    {"login step", [] { return writable("step.tmp"); },
     [](const std::string& value) { CGameLogic::singleton()->saveCurStep(value.c_str()); }},
    {"ini file", [] { return writable("options.ini"); },
     [](const std::string& value) {
         Ini ini(writable("options.ini").c_str());
         ini.Write("main", "note", value.c_str());
         ini.Save();
     }},
    {"trace lines", [] { return writable("trace"); },
     [](const std::string& value) { saveLocalFile("trace", "%s", value.substr(0, 1000).c_str()); }},
};

/// Runs `save` in a child process that the kernel kills once it has written `limit` bytes into any file.
/// True if it was killed so.
bool killedWhileSaving(off_t limit, const std::function<void()>& save)
{
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit cut{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        setrlimit(RLIMIT_FSIZE, &cut);
        save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

std::string contentOf(const std::string& path)
{
    return FileSystem::readFile(path).value_or("(no file)");
}

class KilledWhileSaving : public testing::TestWithParam<Saver> {
protected:
    ScriptedHost host;
};

} // namespace

TEST_P(KilledWhileSaving, LeavesTheOldFileWhole)
{
    const Saver& saver = GetParam();
    saver.save(std::string(20'000, 'o'));
    const std::string old = contentOf(saver.path());
    const std::string newer(60'000, 'n');

    // Measured in a child, so that the parent's own state still holds the old values; then the old file is put back.
    const std::string probe = writable("probe");
    if (fork() == 0) {
        saver.save(newer);
        FileSystem::write(probe, std::to_string(contentOf(saver.path()).size()));
        _exit(0);
    }
    wait(nullptr);
    const auto newSize = static_cast<off_t>(std::stoll(contentOf(probe)));
    ASSERT_GT(newSize, 2);
    ASSERT_TRUE(FileSystem::write(saver.path(), old));

    for (const off_t cut : {off_t{1}, newSize / 2, newSize - 1}) {
        ASSERT_TRUE(killedWhileSaving(cut, [&] { saver.save(newer); })) << saver.name << " cut at " << cut;
        const std::string left = contentOf(saver.path());
        EXPECT_TRUE(left == old) << saver.name << " cut at " << cut << " left " << left.size() << " bytes of "
                                 << old.size() << ": " << left.substr(left.size() - std::min<size_t>(left.size(), 40));
    }
    // What the killed saves left behind does not stand in the way of the next.
    saver.save(newer);
    EXPECT_EQ(contentOf(saver.path()).size(), static_cast<size_t>(newSize)) << saver.name;
}

INSTANTIATE_TEST_SUITE_P(Files, KilledWhileSaving, testing::ValuesIn(kSavers),
                         [](const testing::TestParamInfo<Saver>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Every file that the game writes goes through FileSystem::write, which the test above holds to its word. SQLite
// keeps its own journal.
TEST(Saving, GoesThroughTheOneAtomicWrite)
{
    namespace fs = std::filesystem;
    const std::regex direct(R"(\b(std::)?o?fstream\b|\bfopen\s*\([^;]*"[^"]*[wa+][^"]*"|\bO_(WRONLY|RDWR|CREAT)\b|)"
                            R"(\bSaveFile\s*\(|\bcreat\s*\()");
    // Cheap to look for, so that the expression runs on few lines.
    const char* const kHints[] = {"fstream", "fopen", "O_", "SaveFile", "creat"};
    const fs::path root = fs::path(TestFiles::stored("")).parent_path().parent_path();
    std::vector<std::string> offenders;
    for (const char* folder : {"Game", "Engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string path = entry.path().string();
            if (!entry.is_regular_file() || !(path.ends_with(".cpp") || path.ends_with(".h")) ||
                path.ends_with("Engine/io/FileSystem.cpp"))
                continue;
            std::ifstream file(entry.path());
            int number = 0;
            for (std::string line; std::getline(file, line);) {
                ++number;
                const bool suspect = std::any_of(std::begin(kHints), std::end(kHints), [&](const char* hint) {
                    return line.find(hint) != std::string::npos;
                });
                if (suspect && !line.starts_with("#include") && std::regex_search(line, direct))
                    offenders.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number));
            }
        }
    }
    EXPECT_THAT(offenders, testing::IsEmpty());
}
