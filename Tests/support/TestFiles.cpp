#include "Tests/support/TestFiles.h"

#include "Engine/core/SaidOnce.h"
#include "Engine/io/FileSystem.h"
#include "Sandbox/SampleContent.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

std::string scratchDir;
/// Where the files are looked for, as the process starts.
std::vector<std::string> startRoots;
std::vector<std::string> startSearchPaths;

/// What reads files once and keeps them.
std::vector<std::function<void()>>& keepers()
{
    static std::vector<std::function<void()>> forgets;
    return forgets;
}

/// What writes the test's files on threads of its own.
std::vector<std::function<void()>>& writers()
{
    static std::vector<std::function<void()>> waits;
    return waits;
}

void filesChanged()
{
    for (const auto& forget : keepers())
        forget();
}

std::string assetDir()
{
    return scratchDir + "/assets/";
}

} // namespace

TestFiles::TestFiles()
{
    scratchDir = std::filesystem::temp_directory_path() / "game-test-XXXXXX";
    if (!mkdtemp(scratchDir.data()))
        throw std::runtime_error("cannot create " + scratchDir);

    sandbox::mountSampleContent();
    auto& files = engine::FileSystem::instance();
    auto roots = files.assetRoots();
    roots.insert(roots.begin(), assetDir());
    files.setAssetRoots(roots);
    files.setWritableDir(scratchDir + "/data");
    startRoots = files.assetRoots();
    startSearchPaths = files.searchPaths();
}

TestFiles::~TestFiles()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratchDir, ignored);
}

void TestFiles::forgetTestsFiles()
{
    for (const auto& wait : writers())
        wait();
    const bool assetsPut = anyAssetPut();
    std::error_code ignored;
    for (const std::string& folder : {assetDir(), scratchDir + "/data"})
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    auto& files = engine::FileSystem::instance();
    files.setAssetRoots(startRoots);
    files.setSearchPaths(startSearchPaths);
    files.setWritableDir(scratchDir + "/data");
    // An archive that the test mounted, such as a downloaded expansion file, went with its files.
    files.unmountZips();
    // What the next test meets is named in the log as a new run names it, though an earlier test met the same: a
    // refused path, an unsaved file, a message that nothing handles.
    engine::SaidOnce::forgetAll();
    if (assetsPut)
        filesChanged();
}

void TestFiles::waitBeforeTheFilesGo(std::function<void()> wait)
{
    writers().push_back(std::move(wait));
}

void TestFiles::forgetWithTheFiles(std::function<void()> forget)
{
    keepers().push_back(std::move(forget));
}

bool TestFiles::anyAssetPut()
{
    std::error_code ignored;
    return std::filesystem::directory_iterator(assetDir(), ignored) != std::filesystem::directory_iterator();
}

void TestFiles::putAsset(std::string_view path, std::string_view bytes)
{
    if (!engine::FileSystem::write(assetDir() + std::string(path), bytes))
        throw std::runtime_error("cannot write " + std::string(path));
    filesChanged();
}

std::vector<std::string> TestFiles::sampleRecords()
{
    std::vector<std::string> names;
    for (const std::string& root : engine::FileSystem::instance().assetRoots()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(root + "/battles", error))
            if (entry.path().extension() == ".json")
                names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void TestFiles::putMarkedLanguage(std::string_view language, std::string_view mark)
{
    // One entry a line, and its text is the only attribute named "t".
    const std::string english = engine::FileSystem::instance().read("resource/local/text/text_en.xml").value_or("");
    const std::string from = " t=\"";
    const std::string to = from + std::string(mark);
    std::string marked;
    marked.reserve(english.size() * 2);
    for (size_t at = 0;;) {
        const size_t found = english.find(from, at);
        marked.append(english, at, found == std::string::npos ? std::string::npos : found - at);
        if (found == std::string::npos)
            break;
        marked += to;
        at = found + from.size();
    }
    putAsset("resource/local/text/text_" + std::string(language) + ".xml", marked);
}

std::string TestFiles::stored(std::string_view path)
{
    return TESTS_DIR "/" + std::string(path);
}
