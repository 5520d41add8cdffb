#include "Engine/io/FileSystem.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/reader/SimpleCSReader.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// The layouts of the sample content, without the theme and the templates that they draw on.
std::vector<std::string> shippedLayouts()
{
    std::vector<std::string> paths;
    for (const std::string& assets : engine::FileSystem::instance().assetRoots()) {
        const fs::path root = fs::path(assets) / "resource";
        if (!fs::is_directory(root))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const std::string path = entry.path().lexically_relative(root).string();
            if (path.ends_with(".layout") && path != "ui/theme.layout" && !path.starts_with("ui/templates/"))
                paths.push_back(path);
        }
    }
    return paths;
}

using AllLayoutsTest = UiTest;

// A missing picture or text id fails the test through the ledger of missing resources.
TEST_F(AllLayoutsTest, EveryLayoutLoadsWithItsPicturesAndTexts)
{
    const std::vector<std::string> paths = shippedLayouts();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SimpleCSReader reader;
        EXPECT_TRUE(reader.Read(path)) << path;
        step();
    }
}

} // namespace
