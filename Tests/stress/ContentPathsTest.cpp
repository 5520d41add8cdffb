#include "Engine/audio/AudioEngine.h"
#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/layout/Element.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/render/BitmapFont.h"
#include "Engine/render/Font.h"
#include "Engine/render/Model3D.h"
#include "Engine/render/Program.h"
#include "Engine/render/SkeletonData.h"
#include "Engine/render/SpriteFrameCache.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Node.h"
#include "Engine/tilemap/TMXMapInfo.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/SceneTest.h"
#include "base/Tinyxml_loader.h"
#include "config/TableReader.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::FileSystem;
using testing::Contains;
using testing::HasSubstr;

using ContentPaths = SceneTest;

/// A loader that opens a file whose name content gives: a table's picture or sound, a layout's include, a font.
struct Loader {
    const char* askedBy;
    const char* extension;
    /// Tries to open the path; true when something was loaded from it.
    std::function<bool(const std::string&)> load;
    /// The content file that names the path, where the row puts it in one.
    const char* namedBy = nullptr;
    /// What the files outside the content hold: one that the loader would take, where a row can tell.
    const char* bytes = "secret";
};

constexpr const char* kPicture = "<svg width='4' height='4'/>";

/// A layout holding `element`, whose attribute `attribute` is the path: a new file for each path, since layouts are
/// parsed once.
std::string layoutNaming(const char* element, const char* attribute, const std::string& path)
{
    static int count = 0;
    const std::string file = "ui/content_paths_" + std::to_string(++count) + ".layout";
    TestFiles::putAsset("resource/" + file, std::string("<Node size=\"10,10\"><") + element + " " + attribute + "=\"" +
                                                path + "\"/></Node>");
    return file;
}

bool builds(const std::string& layout)
{
    engine::Node* node = engine::LayoutLoader::instance().createNode(layout);
    return node != nullptr && !node->getChildren().empty();
}

const Loader kLoaders[] = {
    {"the texture cache", ".png",
     [](const std::string& path) { return engine::TextureCache::instance().tryLoad(path) != nullptr; }, nullptr,
     kPicture},
    {"the audio engine", ".ogg",
     [](const std::string& path) {
         return engine::AudioEngine::instance().playEffect(path, false) != engine::AudioEngine::kNoEffect;
     }},
    {"the font loader", ".ttf",
     [](const std::string& path) {
         engine::Font* font = engine::Font::load(path);
         return font != nullptr && font->textWidth("a", 20) > 0;
     }},
    {"the bitmap font loader", ".fnt",
     [](const std::string& path) { return engine::BitmapFont::fromFile(path) != nullptr; }},
    {"the shader loader", ".fsh", [](const std::string& path) { return !engine::Program::readSource(path).empty(); }},
    {"the sprite sheet loader", ".plist",
     [](const std::string& path) { return engine::SpriteFrameCache::instance().addSheet(path); }},
    {"the skeleton loader", ".json",
     [](const std::string& path) { return engine::SkeletonData::load(path, "content_paths.atlas") != nullptr; }},
    {"the model loader", ".gltf", [](const std::string& path) { return engine::Model3D::load(path) != nullptr; }},
    {"the tile map loader", ".tmx",
     [](const std::string& path) { return engine::TMXMapInfo::create(path) != nullptr; }},
    {"the layout loader", ".layout", [](const std::string& path) { return builds(path); }},
    {"the XML loader", ".xml",
     [](const std::string& path) { return Tinyxml_loader::LoadTiXmlCodument(path.c_str()) != nullptr; }},
    {"the table reader", ".xml", [](const std::string& path) { return static_cast<bool>(TableFile(path)); }},
    {"the texture cache", ".jpg",
     [](const std::string& path) {
         return builds(layoutNaming("Image", "picture", path)) &&
                engine::TextureCache::instance().tryLoad(path) != nullptr;
     },
     "a layout's picture", kPicture},
    {"the layout loader", ".csb", [](const std::string& path) { return builds(layoutNaming("Include", "file", path)); },
     "a layout's include"},
};

TEST_F(ContentPaths, NoLoaderOpensAFileOutsideTheContentWhateverFormItsPathTakes)
{
    auto& files = FileSystem::instance();
    // The player's own folder, and a folder beside it that is no content folder either: the asset root that the tests
    // put files in lies beside both, so that a relative path climbing out of it reaches the player's folder.
    const std::string own = files.writableDir();
    const std::string elsewhere = own + "../elsewhere/";
    TestFiles::putAsset("resource/content_paths.atlas", "");
    for (const Loader& loader : kLoaders) {
        const std::string name = std::string("secret") + loader.extension;
        for (const std::string& folder : {own, elsewhere})
            ASSERT_TRUE(FileSystem::write(folder + name, loader.bytes));
        ASSERT_TRUE(FileSystem::write(own + name.substr(0, name.rfind('.')) + ".layout", "<Node size=\"10,10\"/>"));

        for (const std::string& path : {own + name, elsewhere + name, "../data/" + name, "ui/../../data/" + name}) {
            SCOPED_TRACE(std::string(loader.askedBy) + " " + (loader.namedBy ? loader.namedBy : "") + ": " + path);
            std::vector<std::string> lines;
            engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
            const bool loaded = loader.load(path);
            engine::setLogSink({});
            EXPECT_FALSE(loaded);
            EXPECT_THAT(lines, Contains(HasSubstr("refused the path " + engine::layout::sourceFileOf(path) +
                                                  ", asked for by " + loader.askedBy)));
            if (loader.namedBy != nullptr) {
                EXPECT_THAT(lines, Contains(HasSubstr(", named by ui/content_paths_")));
            }
        }
    }
    engine::MissingResources::take();

    // The same loaders still open what lies in the content, by a relative path or by its full one.
    TestFiles::putAsset("resource/ui/inside.layout", "<Node size=\"10,10\"><Node size=\"1,1\"/></Node>");
    EXPECT_TRUE(builds("ui/inside.layout"));
    EXPECT_TRUE(builds(files.resolve("ui/inside.layout")));
    EXPECT_TRUE(engine::TextureCache::instance().tryLoad("ui/theme/slot.png"));
    EXPECT_EQ(FileSystem::readFile(own + "secret.fsh"), "secret");
}

} // namespace
