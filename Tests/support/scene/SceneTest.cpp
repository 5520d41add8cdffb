#include "Tests/support/scene/SceneTest.h"

#include "Tests/support/ThreadClock.h"

#include "Engine/core/Clock.h"
#include "Engine/io/FileSystem.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/render/Image.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/SpriteFrameCache.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/EventDispatcher.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <utility>

using namespace engine;

namespace {

constexpr float kDesignWidth = 768;

/// `advance` makes at most three times this many frames: ordinary ones at both ends and longer ones between.
constexpr int kFramesPerStretch = 600;

const char* shotsDirectory()
{
    const char* directory = std::getenv("GAME_SHOTS_DIR");
    return directory && *directory ? directory : nullptr;
}

EventDispatcher& input()
{
    return EventDispatcher::instance();
}

} // namespace

SceneTest::SceneTest(Graphics graphics, Size screen)
{
    DisplayOptions options;
    options.mode = graphics == Graphics::Always || shotsDirectory() ? DisplayMode::Offscreen : DisplayMode::NoGraphics;
    options.frameSize = screen;
    options.virtualClock = true;
    // Each test begins on the same date, also after another test of the same process has moved the clock on.
    if (engine::Clock::isVirtual())
        engine::Clock::setCalendarSeconds(engine::Clock::kVirtualStartDate);
    if (!director().start(options))
        throw std::runtime_error("there is no offscreen OpenGL ES context");
    director().setDesignWidth(kDesignWidth);
    director().setFrameInterval(kFrameSeconds);
    // Actions run at their own pace, whatever speed a battle video of an earlier test left.
    director().setActionSpeed(1);

    auto* emptyScene = create<Node>();
    emptyScene->setContentSize(winSize());
    director().runScene(emptyScene);
}

SceneTest::~SceneTest()
{
    director().shutDown();
    // A picture that the next test puts under the same name is read again, and large ones load as at a start.
    SpriteFrameCache::instance().removeUnused();
    TextureCache::instance().removeUnused();
    TextureCache::instance().setLoadASync(false);
    // The next test parses the layouts it meets, its own files or the sample's, as a test run alone does.
    LayoutLoader::instance().clearCache();
}

void SceneTest::frame(double seconds)
{
    beforeFrame();
    const auto wallStart = std::chrono::steady_clock::now();
    const Seconds start = threadCpuTime();
    director().stepFrame(seconds);
    m_longestFrame = std::max(m_longestFrame, threadCpuTime() - start);
    m_longestWallFrame =
        std::max(m_longestWallFrame, std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now() - wallStart));
    afterFrame();
}

SceneTest::Seconds SceneTest::takeLongestFrame()
{
    return std::exchange(m_longestFrame, Seconds{});
}

SceneTest::Seconds SceneTest::takeLongestWallFrame()
{
    return std::exchange(m_longestWallFrame, Seconds{});
}

void SceneTest::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        frame(kFrameSeconds);
}

void SceneTest::advance(Seconds time)
{
    const double frames = std::ceil(time.count() / kFrameSeconds - 1e-6);
    if (frames <= 3 * kFramesPerStretch)
        return step(static_cast<int>(frames));

    step(kFramesPerStretch);
    const double longFrame = time.count() / kFramesPerStretch - 2 * kFrameSeconds;
    for (int i = 0; i < kFramesPerStretch; ++i)
        frame(longFrame);
    step(kFramesPerStretch);
}

bool SceneTest::stepUntil(const std::function<bool()>& condition, Seconds limit)
{
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= limit.count())
            return false;
        step();
    }
    return true;
}

void SceneTest::tapAt(Vec2 point)
{
    holdAt(point, Seconds(kFrameSeconds));
}

void SceneTest::tapOn(const Node* node)
{
    ASSERT_NE(node, nullptr) << "there is nothing to tap";
    tapAt(node->getWorldBoundingBox().center());
}

void SceneTest::holdAt(Vec2 point, Seconds time)
{
    input().touchBegan(point);
    advance(time);
    input().touchEnded(point);
    step();
}

void SceneTest::drag(Vec2 from, Vec2 to, int frames)
{
    input().touchBegan(from);
    for (int i = 1; i <= frames; ++i) {
        step();
        input().touchMoved(mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    input().touchEnded(to);
    step();
}

void SceneTest::pinch(Vec2 center, float fromDistance, float toDistance, int frames)
{
    Vec2 reach{fromDistance / 2, 0};
    input().touchBegan(center - reach, 0);
    input().touchBegan(center + reach, 1);
    for (int i = 1; i <= frames; ++i) {
        step();
        reach.x = mix(fromDistance, toDistance, static_cast<float>(i) / static_cast<float>(frames)) / 2;
        input().touchMoved(center - reach, 0);
        input().touchMoved(center + reach, 1);
    }
    input().touchEnded(center - reach, 0);
    input().touchEnded(center + reach, 1);
    step();
}

void SceneTest::turnWheel(Vec2 point, float notches)
{
    input().wheelTurned(point, notches);
    step();
}

void SceneTest::pressKey(KeyCode key)
{
    if (key == KeyCode::Backspace)
        input().backspaceTyped();
    else if (key == KeyCode::Enter)
        input().enterTyped();
    input().keyReleased(key);
    step();
}

void SceneTest::typeText(std::string_view text)
{
    input().textTyped(text);
    step();
}

void SceneTest::shot(std::string_view name)
{
    const char* directory = shotsDirectory();
    if (!directory)
        return;
    FileSystem::createDirectories(directory);
    const std::string path = std::string(directory) + '/' + std::string(name) + m_shotSuffix + ".png";
    // Tests that run side by side may picture the same view under one name: each writes a file of its own and puts it
    // in place whole, so that the picture left is one of theirs, never two written into each other.
    const std::string part = path + ".part" + std::to_string(getpid());
    EXPECT_TRUE(director().saveScreenshot(part)) << "cannot write " << part;
    std::error_code failed;
    std::filesystem::rename(part, path, failed);
    EXPECT_FALSE(failed) << "cannot write " << path << ": " << failed.message();
}

Color SceneTest::pixelAt(Vec2 point)
{
    EXPECT_TRUE(director().hasGraphics()) << "this test must ask for Graphics::Always";
    director().drawScene();
    const Image screen = Renderer::instance().readPixels();
    const Vec2 pixel = point * (static_cast<float>(screen.width()) / winSize().width);
    return screen.pixel(static_cast<int>(pixel.x), screen.height() - 1 - static_cast<int>(pixel.y));
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance)
{
    if (actual.distance(expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                       << testing::PrintToString(expected);
}

void engine::PrintTo(Vec2 value, std::ostream* out)
{
    *out << '(' << value.x << ", " << value.y << ')';
}

void engine::PrintTo(Size value, std::ostream* out)
{
    *out << value.width << " x " << value.height;
}

void engine::PrintTo(const Rect& value, std::ostream* out)
{
    *out << testing::PrintToString(value.size) << " at " << testing::PrintToString(value.origin);
}

void engine::PrintTo(Color value, std::ostream* out)
{
    *out << "rgba(" << +value.r << ", " << +value.g << ", " << +value.b << ", " << +value.a << ')';
}

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded. Unloaded, it leaves behind what its globals pointed to, which reads as leaks.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
