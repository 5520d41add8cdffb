#include "Engine/io/FileSystem.h"
#include "Engine/layout/Placement.h"
#include "Engine/widgets/Widget.h"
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

// A node that only takes the spare room of a column draws an empty band across the screen, between what stands above
// it and what below: a form or a list of rows reads on without one, and a page ends where its last row does.
TEST_F(AllLayoutsTest, NoColumnStretchesAnEmptyBandBetweenItsRows)
{
    using namespace engine::layout;
    for (const std::string& path : shippedLayouts()) {
        SimpleCSReader reader;
        const engine::Node* root = reader.Read(path);
        if (!root)
            continue;
        root->forEachDescendant([&path](const engine::Node& node) {
            const PlacementComponent* placed = PlacementComponent::of(node);
            const PlacementComponent* column = node.getParent() ? PlacementComponent::of(*node.getParent()) : nullptr;
            if (!placed || !column || column->placement().flow != Flow::Column || !placed->placement().isInFlow())
                return;
            // A plain node or widget, which draws nothing of its own; one with a name holds what code puts there.
            const bool plain = typeid(node) == typeid(engine::Node) || typeid(node) == typeid(engine::Widget);
            const bool empty = plain && node.getName().empty() && node.getChildren().empty();
            EXPECT_FALSE(empty && placed->placement().axes[kVertical].sizing == Sizing::Fill)
                << path << ": an empty node fills a column under " << node.getParent()->getName();
        });
    }
}

} // namespace
