#pragma once

#include "Engine/scene/Director.h"
#include "Engine/scene/Events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

using namespace std::chrono_literals;

/// A screen of another shape than the harness's phone, as the host hands over its size in pixels, for the tests that
/// play on several: its name tells their pictures and their instances apart.
struct ScreenShape {
    const char* name;
    engine::Size pixels;

    static std::string nameOf(const testing::TestParamInfo<ScreenShape>& info) { return info.param.name; }
};

/// Runs the director on the virtual clock at 30 frames a second, with an empty scene 768 wide, and plays the user.
/// There is no GL unless the test asks for it or GAME_SHOTS_DIR names a folder for pictures.
class SceneTest : public testing::Test {
public:
    using Seconds = std::chrono::duration<double>;
    enum class Graphics { OnlyForShots, Always };

    static constexpr double kFrameSeconds = 1.0 / 30;
    static constexpr engine::Size kPhoneScreen{768, 1366};
    /// The shortest and the tallest screens that the layouts are made for, in the pixels the host hands over: a tablet
    /// (3:4, 768 x 1024 points) and a narrow phone (20:9, 768 x 1706.67 points).
    static constexpr engine::Size kTabletScreen{1536, 2048};
    static constexpr engine::Size kNarrowPhoneScreen{1080, 2400};

    explicit SceneTest(Graphics graphics = Graphics::OnlyForShots, engine::Size screen = kPhoneScreen);
    ~SceneTest() override;

    static engine::Director& director() { return engine::Director::instance(); }
    static engine::Node* scene() { return director().getRunningScene(); }

    void step(int frames = 1);
    /// Lets time pass in frames. The middle of a long stretch passes in fewer, longer ones.
    void advance(Seconds time);
    /// Lets time pass in one frame, as on a phone that was busy for that long: each count-down meets the whole of it.
    void passInOneFrame(Seconds time) { frame(time.count()); }
    /// The longest that one frame took of this thread's processor time, the stand-ins' work before it left out, since
    /// the last call.
    Seconds takeLongestFrame();
    /// The same on the wall clock: the longest frame, the stand-ins' work before it left out, since the last call.
    Seconds takeLongestWallFrame();
    /// Steps until `condition` holds; false if it still does not after `limit`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, Seconds limit = 10s);

    /// Each of these ends with a frame. Points are in the world.
    void tapAt(engine::Vec2 point);
    /// Taps the middle of a node, whatever lies on top of it.
    void tapOn(const engine::Node* node);
    void holdAt(engine::Vec2 point, Seconds time);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    /// Two fingers either side of `center` go from one distance apart to another.
    void pinch(engine::Vec2 center, float fromDistance, float toDistance, int frames = 10);
    void turnWheel(engine::Vec2 point, float notches);
    void pressKey(engine::KeyCode key);
    void pressBack() { pressKey(engine::KeyCode::Back); }
    void typeText(std::string_view text);

    /// Writes the screen to GAME_SHOTS_DIR/name.png; does nothing without that variable.
    void shot(std::string_view name);
    /// Ends the name of every later picture, as a journey played on several screens tells them apart.
    void setShotSuffix(std::string suffix) { m_shotSuffix = std::move(suffix); }
    /// Draws the scene and reads the screen at a point of the world. Needs `Graphics::Always`.
    engine::Color pixelAt(engine::Vec2 point);

protected:
    /// Runs before every frame; for stand-ins that must be polled.
    virtual void beforeFrame() {}
    /// Runs after every frame, on the screen as that frame draws it: what a touch or the test changed between frames
    /// is answered by the frame before the player sees it.
    virtual void afterFrame() {}

private:
    void frame(double seconds);

    Seconds m_longestFrame{};
    Seconds m_longestWallFrame{};
    std::string m_shotSuffix;
};

/// A scene test that always has a GL context.
class GraphicsTest : public SceneTest {
public:
    explicit GraphicsTest(engine::Size screen = kPhoneScreen) : SceneTest(Graphics::Always, screen) {}
};

/// For `EXPECT_TRUE(isNear(node->getPosition(), {10, 20}))`.
testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f);

namespace engine {

void PrintTo(Vec2 value, std::ostream* out);
void PrintTo(Size value, std::ostream* out);
void PrintTo(const Rect& value, std::ostream* out);
void PrintTo(Color value, std::ostream* out);

} // namespace engine
