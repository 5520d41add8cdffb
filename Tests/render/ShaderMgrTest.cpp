/*
 * Checks how ShaderMgr changes the programs that nodes are drawn with, compiles its overlay shader
 * on request, and keeps its clock. Each test gets a new manager and calls `init` itself, so that
 * it can first put the shader sources or the status file it wants `init` to meet. The overlay's
 * outcome is kept in shader.xml in the writable folder, which some tests write beforehand and
 * others read afterwards. Drawn results are judged by single pixels, the rest by program states
 * and that file.
 */
#include "render/ShaderMgr.h"

#include "Engine/core/Clock.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/ProgramCache.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/EventDispatcher.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/Pictures.h"
#include "Tests/support/scene/SceneTest.h"
#include "base/SSTimer.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

// Red has a weight of about 0.299 in the usual gray formula, and 0.299 * 255 is about 76, on all
// three channels.
constexpr Color kRedInGray{76, 76, 76};

/// The manager as a launch meets it, before its init, whatever the tests before made of the run's one; what this
/// test's files made of it goes with the test.
struct FreshShaders {
    FreshShaders() = default;
    ~FreshShaders() { ShaderMgr::destroyInstance(); }
    // A copy's destructor would destroy the one manager while the other object still refers to it.
    FreshShaders(const FreshShaders&) = delete;
    FreshShaders& operator=(const FreshShaders&) = delete;

    ShaderMgr& shaders = []() -> ShaderMgr& {
        ShaderMgr::destroyInstance();
        return *ShaderMgr::singleton();
    }();
};

// Bases are built in this order and destroyed in reverse, so the manager is made after the
// graphics fixture and goes before it.
class Shaders : public GraphicsTest, protected FreshShaders {
protected:
    // The square is 20 units wide: one centred at x 10 covers 0 to 20 and one at 50 covers 40 to
    // 60, so neither colours the other's pixel.
    static Sprite* square(const std::string& name, Color color, Vec2 center)
    {
        Sprite* sprite = scene()->add<Sprite>(putStripes(name, {20, 20}, {color}));
        sprite->setPosition(center);
        return sprite;
    }

    static std::string statusPath() { return FileSystem::instance().writableDir() + "shader.xml"; }
    // A missing file reads as empty text, so a search in it fails as an ordinary expectation.
    static std::string statusFile() { return FileSystem::readFile(statusPath()).value_or(""); }
};

class OverlayShader : public Shaders {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running.
        if (!gpu::hasExtension("GL_EXT_shader_framebuffer_fetch"))
            GTEST_SKIP() << "the driver has no framebuffer fetch";
    }
};

TEST_F(Shaders, GrayReachesOwnPartsAlwaysAndChildrenOnRequest)
{
    shaders.init();
    Node* control = scene()->add<Node>();
    control->addInternalChild(square("part.png", kRed, {10, 10}));
    control->addChild(square("child.png", kRed, {50, 10}));

    shaders.setGrayShader(control, false);
    EXPECT_TRUE(shaders.isGray(control));
    EXPECT_TRUE(isNear(pixelAt({10, 10}), kRedInGray));
    EXPECT_TRUE(isNear(pixelAt({50, 10}), kRed));
    shaders.setGrayShader(control, true);
    EXPECT_TRUE(isNear(pixelAt({50, 10}), kRedInGray));

    shaders.setDefaultShader(control, true);
    EXPECT_FALSE(shaders.isGray(control));
    EXPECT_TRUE(isNear(pixelAt({10, 10}), kRed));
    EXPECT_TRUE(isNear(pixelAt({50, 10}), kRed));
}

TEST_F(Shaders, SeparateAlphaSurvivesGrayAndBack)
{
    shaders.init();
    Sprite* sprite = square("color.png", kRed, {10, 10});
    // The left half is white in the alpha texture and stays visible; the right half is black and
    // vanishes, so the pixel at 15 shows the background.
    sprite->getTexture()->setAlphaTexture(
        TextureCache::instance().load(putStripes("a.png", {20, 20}, {kWhite, kBlack})));

    shaders.setGrayShader(sprite, false);
    // The states are compared by address: asking for a name again must give the same shared
    // object.
    EXPECT_EQ(sprite->getProgramState(), shaders.createProgramState("GrayEtc"));
    EXPECT_TRUE(isNear(pixelAt({5, 10}), kRedInGray));
    EXPECT_TRUE(isNear(pixelAt({15, 10}), kBlack));
    shaders.setDefaultShader(sprite, false);
    // The plain program would ignore the alpha texture, so the way back has to choose this one.
    EXPECT_EQ(sprite->getProgramState(), &ProgramCache::instance().sharedState(BuiltinProgram::QuadsSeparateAlpha));
}

TEST_F(Shaders, AllCompileAndAreReadAgainWhenTheRendererIsRecreated)
{
    shaders.init();
    for (const char* name : {"Gray", "GrayEtc", "RepeateTex", "RepeateTexEtc"})
        EXPECT_TRUE(shaders.createProgramState(name)->program()->link()) << name;
    const ProgramState* advanced = shaders.getOrCreateProgramState("PositionTextureColor_noMVP_GL3");
    // The state may be null, which counts as not linked; that is right exactly when the driver
    // lacks the extension.
    EXPECT_EQ(advanced && advanced->program()->link(), gpu::hasExtension("GL_KHR_blend_equation_advanced"));

    shaders.setGrayShader(square("red.png", kRed, {10, 10}), false);
    // The source is replaced after `init` and after the square turned gray, so blue can appear
    // only if the event makes the manager read its files again.
    TestFiles::putAsset("resource/shader/shaderBlack_frag.fsh", "void main() { gl_FragColor = vec4(0, 0, 1, 1); }");
    EventDispatcher::instance().dispatch(kEventRendererRecreated);
    EXPECT_TRUE(isNear(pixelAt({10, 10}), kBlue));
}

TEST_F(OverlayShader, IsCompiledOnFirstRequestAndMarkedASuccess)
{
    // An entry without a `stat` does not count as a failure, and the entry of another shader must
    // survive the rewriting of the file.
    FileSystem::write(statusPath(), "<root><shader name='Other' stat='odd'/><shader name='PsOverlay'/></root>");
    shaders.init();
    // This call only looks up what exists; the next one compiles.
    EXPECT_EQ(shaders.createProgramState("PsOverlay"), nullptr);
    ProgramState* overlay = shaders.getOrCreateProgramState("PsOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(shaders.createProgramState("PsOverlay"), overlay);
    EXPECT_THAT(statusFile(), HasSubstr(R"(name="PsOverlay" stat="success")"));
    EXPECT_THAT(statusFile(), HasSubstr(R"(name="Other" stat="odd")"));

    square("below.png", {64, 192, 0}, {10, 10});
    Sprite* above = square("above.png", {192, 192, 192}, {10, 10});
    above->setProgramState(overlay);
    // With blending off the shader's output lands as it is, so the mixing seen below is its own
    // work.
    above->setBlendFunc(kBlendOff);
    // Overlay doubles the product where the lower colour is dark: 2 * 64 * 192 / 255 is about 96.
    // Where it is bright it works on the inverses: 255 - 2 * 63 * 63 / 255 is about 224. Zero
    // stays zero.
    EXPECT_TRUE(isNear(pixelAt({10, 10}), {96, 224, 0}));
}

TEST_F(OverlayShader, StaysMarkedAsFailedWhenItDoesNotCompile)
{
    TestFiles::putAsset("resource/shader/shaderPsOverlay_frag.fsh", "nonsense");
    shaders.init();
    EXPECT_EQ(shaders.getOrCreateProgramState("PsOverlay"), nullptr);
    EXPECT_THAT(statusFile(), HasSubstr(R"(name="PsOverlay" stat="failed")"));
}

TEST_F(OverlayShader, IsNotTriedAgainAfterAFailure)
{
    // No broken source is put here, so the null below comes from the stored mark alone.
    FileSystem::write(statusPath(), "<root><shader name='PsOverlay' stat='failed'/></root>");
    shaders.init();
    EXPECT_EQ(shaders.getOrCreateProgramState("PsOverlay"), nullptr);
}

struct ShadersWithoutGraphics : testing::Test, FreshShaders {};

TEST_F(ShadersWithoutGraphics, OfferNoOverlayAndWrapTheirClock)
{
    Clock::useVirtual();
    shaders.init();
    EXPECT_EQ(shaders.getOrCreateProgramState("PsOverlay"), nullptr);
    EXPECT_FALSE(FileSystem::readFile(FileSystem::instance().writableDir() + "shader.xml"));

    // Moves the clock to exactly 1,000,000 on the timer: from a reading of 250 it advances
    // 999,750. The signed 64-bit difference also holds a negative result.
    Clock::advanceMillis(1'000'000 - int64_t{SSTimer::getTimeCountMS()});
    shaders.update(0);
    EXPECT_EQ(shaders.getTime(), 1'000'000U);
    Clock::advanceMillis(1);
    shaders.update(0);
    // 1,000,000 itself is still kept; one millisecond more starts again at 1.
    EXPECT_EQ(shaders.getTime(), 1U);
}

} // namespace
