#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Tests/config/TableFileCases.h"
#include "Tests/support/TestFiles.h"
#include "config/TableHooks.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Damaged tables at length: libFuzzer makes a table file, the table that reads it builds itself from it and is asked
// for a row, as when a resource download has brought the file. The first byte chooses the file among those the game
// reads, the rest is its text; the sample file is put back after each input, so that none carries over to the next.
// The corpus starts from the sample files.

namespace {

/// A private copy of the sample tables, which the inputs overwrite one file at a time.
class TableFiles {
public:
    TableFiles()
    {
        auto& files = engine::FileSystem::instance();
        const std::filesystem::path sample = files.resolve("resource/local/language.xml");
        // Beside the player's folder, which content is never read from.
        m_root = std::filesystem::path(files.writableDir()).parent_path().parent_path() / "tables-copy";
        std::filesystem::remove_all(m_root);
        engine::FileSystem::createDirectories(m_root + "/resource");
        for (const char* folder : {"xml", "local"}) {
            std::filesystem::copy(sample.parent_path().parent_path() / folder, m_root + "/resource/" + folder,
                                  std::filesystem::copy_options::recursive);
        }
        files.setAssetRoots({m_root});
        for (const TableFileCase& table : kTableFileCases)
            m_samples.push_back(files.read(pathOf(table)).value_or(""));
        // A table that cannot read its file says so in an alert, which a run of inputs would pile up.
        tableHooks().alert = [](const std::string&, const std::string&) {};
    }

    void run(const uint8_t* data, size_t size)
    {
        if (size == 0)
            return;
        const size_t choice = data[0] % std::size(kTableFileCases);
        const TableFileCase& table = kTableFileCases[choice];
        engine::FileSystem::write(pathOf(table), std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        table.hasSampleRow();
        engine::FileSystem::write(pathOf(table), m_samples[choice]);
    }

    /// Each sample file as an input.
    void writeSeeds(const std::string& folder) const
    {
        for (size_t choice = 0; choice < std::size(kTableFileCases); ++choice) {
            const std::string name = std::filesystem::path(kTableFileCases[choice].file).stem().string();
            std::ofstream(folder + "/sample-" + name, std::ios::binary)
                << static_cast<char>(choice) << m_samples[choice];
        }
    }

private:
    std::string pathOf(const TableFileCase& table) const { return m_root + "/resource/" + table.file; }

    std::string m_root;
    std::vector<std::string> m_samples;
};

TableFiles* g_tables = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const TestFiles files;
    engine::setLogSink([](std::string_view) {});
    // Lives until the process ends, as the tables' singletons do.
    g_tables = new TableFiles;
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] != '-') {
            g_tables->writeSeeds((*argv)[i]);
            break;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_tables->run(data, size);
    return 0;
}
