/*
 * Checks how pictures are found, measured, shared and shown, alone or as frames of a sprite sheet.
 * A name goes through SpriteFrameCache to a frame and from there to a texture in TextureCache, and
 * both caches live on from test to test, so texture counts are compared with a count taken at the
 * start. Tests that need pixels use the drawing fixture; the others do without drawing. Failed
 * loads give null or false and leave a message in MissingResources.
 */
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/PictureHeader.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/SpriteFrameCache.h"
#include "Engine/render/TextureCache.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/Pictures.h"
#include "Tests/support/scene/SceneTest.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using namespace std::string_view_literals;
using testing::ElementsAre;

namespace {

using Pictures = SceneTest;
using DrawnPictures = GraphicsTest;

/// A 60x20 sheet: red, green, blue. "turned" is stored rotated; "trimmed" is the right half of a 40x20 picture.
void putSheet()
{
    putStripes("art/sheet.png", {60, 20}, {kRed, kGreen, kBlue});
    // The frame size of "turned" is that of the upright picture, 20 by 40; in the sheet it lies on
    // its side and takes 40 by 20, the red and green stripes. "trimmed" keeps the blue stripe, and
    // its offset of 10 puts that centre right of the middle of the 40 by 20 original.
    TestFiles::putAsset("art/sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>turned</key><dict><key>frame</key><string>{{0,0},{20,40}}</string><key>rotated</key><true/></dict>
        <key>trimmed</key><dict><key>frame</key><string>{{40,0},{20,20}}</string>
            <key>offset</key><string>{10,0}</string><key>sourceSize</key><string>{40,20}</string></dict>
        </dict></dict></plist>)");
}

TEST(PictureHeader, GivesTheSizeOrNothing)
{
    // Literals with zero bytes need the sv suffix, as a plain literal would end at the first zero.
    // In the SVG cases stroke-width must not pass for width, either kind of quote will do, and the
    // viewBox counts when the root has no size, not the size of a shape inside. An absurd size or
    // a header cut short gives nothing.
    const std::pair<std::string_view, std::optional<Size>> cases[] = {
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\1\0\0\0\0\x20"sv, Size(256, 32)},
        {"\xFF\xD8\xFF\xE0\0\4ab\xFF\xC0\0\x11\x08\0\x30\1\0"sv, Size(256, 48)},
        {"<?xml?><svg stroke-width='2' width=\"12.5\" height='8px'>", Size(12.5, 8)},
        {"<svg viewBox='0 0 36 18'><rect width='5' height='5'/>", Size(36, 18)},
        {"<svg width='1e9' height='1'>", std::nullopt},
        {"\x89PNG", std::nullopt},
        {"\xFF\xD8\xFF\xE0\0\0"sv, std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [bytes, size] : cases) {
        const auto header = readPictureHeader(bytes);
        EXPECT_EQ(header ? std::optional(header->size) : std::nullopt, size) << bytes;
    }
}

TEST_F(Pictures, AreMeasuredWithoutBeingMadeAndSharedUntilUnused)
{
    // The fonts, models and skeletons that tests before this one in the same process loaded keep their pictures.
    const size_t before = TextureCache::instance().count();
    putStripes("flag.png", {30, 20}, {kRed});
    const Sprite* sprite = scene()->add<Sprite>("flag.png");
    step();
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_FALSE(sprite->getTexture()->wasRasterized());
    // Asking by the .svg name gives the very texture the sprite got by its .png name, so both lead
    // to one cache entry.
    EXPECT_EQ(TextureCache::instance().load("flag.svg"), sprite->getTexture());

    SpriteFrameCache::instance().find(putStripes("spare.png", {8, 8}, {kRed}));
    // Frames go first: one left in its cache could still hold the spare picture's texture when
    // unused textures are sought.
    SpriteFrameCache::instance().removeUnused();
    TextureCache::instance().removeUnused();
    // The flag stays because the sprite in the scene uses it.
    EXPECT_EQ(TextureCache::instance().count(), before + 1);
}

TEST_F(Pictures, MissingOrMalformedOnesGiveNullAndOneMessage)
{
    TestFiles::putAsset("junk.png", "not a picture");
    TestFiles::putAsset("bad.plist",
                        "<plist><dict><key>frames</key>\n<dict>\n<key>a</key><dict/></dict></dict></plist>");
    EXPECT_EQ(create<Sprite>("none.png"), nullptr);
    EXPECT_EQ(create<Sprite>("junk.png"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::instance().addSheet("bad.plist"));
    // tryFind is for pictures that may be absent and leaves no message, which the list at the end
    // confirms.
    EXPECT_EQ(SpriteFrameCache::instance().tryFind("optional.png"), nullptr);

    auto* sprite = create<Sprite>(putStripes("flag.png", {30, 20}, {kRed}));
    // A failed change keeps the picture already shown. "none.png" was reported above, and this
    // second failure does not add it to the list again.
    EXPECT_FALSE(sprite->setPicture("none.png"));
    EXPECT_EQ(sprite->getPicture(), "flag.png");
    EXPECT_THAT(MissingResources::take(),
                ElementsAre("picture: none.png", "picture: junk.png", "sprite sheet: bad.plist:3"));
}

TEST_F(Pictures, RegisteredSheetLoadsWithItsFirstFrameAndAFolderServesAsASheet)
{
    putSheet();
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    const size_t before = TextureCache::instance().count();
    ASSERT_TRUE(frames.registerSheet("art/sheet.plist"));
    EXPECT_EQ(TextureCache::instance().count(), before) << "no picture is loaded before a frame is asked for";
    ASSERT_NE(frames.find("trimmed"), nullptr);
    // The full name, sheet and frame joined by '>', and the bare frame name give the same frame.
    EXPECT_EQ(frames.find("art/sheet.plist>trimmed"), frames.find("trimmed"));
    EXPECT_EQ(frames.tryFind("art/sheet.plist>other"), nullptr);

    putStripes("art/loose/coin.png", {12, 12}, {kYellow});
    // There is no loose.plist: the folder of that name serves as the sheet, and its files are the
    // frames.
    EXPECT_EQ(frames.find("art/loose.plist>coin.png")->size(), Size(12, 12));
}

TEST_F(DrawnPictures, SheetFramesAreShownUprightAndUntrimmed)
{
    putSheet();
    scene()->add<Sprite>("art/sheet.plist>turned")->setPosition(10, 20);
    Sprite* trimmed = scene()->add<Sprite>("art/sheet.plist>trimmed");
    trimmed->setPosition(120, 10);

    EXPECT_TRUE(isNear(pixelAt({10, 10}), kRed));
    // The right end of the frame as it lies in the sheet becomes its top when turned upright, so
    // green stands above red.
    EXPECT_TRUE(isNear(pixelAt({10, 30}), kGreen));
    // The untrimmed picture covers x 100 to 140 and its left half is empty.
    EXPECT_TRUE(isNear(pixelAt({110, 10}), kBlack));
    EXPECT_TRUE(isNear(pixelAt({130, 10}), kBlue));
    trimmed->setFlippedX(true);
    // The flip is about the middle of the untrimmed picture, so blue moves to the left half.
    EXPECT_TRUE(isNear(pixelAt({110, 10}), kBlue));
}

TEST_F(DrawnPictures, PngIsPremultipliedAndUpright)
{
    Image image(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, y < 10 ? kRed : kGreen.withAlpha(128));
    }
    // The test's own asset folder is made when a test first puts a file there.
    const std::string folder = FileSystem::instance().assetRoots().front();
    std::filesystem::create_directories(folder);
    const std::string file = folder + "halves.png";
    ASSERT_TRUE(image.savePng(file));
    scene()->add<Sprite>(file)->setPosition(10, 10);
    EXPECT_TRUE(isNear(pixelAt({10, 15}), kRed));
    // Green at alpha 128 over black gives 128. Alpha applied twice would give about 64, and not at
    // all 255.
    EXPECT_TRUE(isNear(pixelAt({10, 5}), {0, 128, 0}));
}

} // namespace
