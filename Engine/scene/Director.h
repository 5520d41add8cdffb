#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/scene/Node.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Display;

enum class DisplayMode {
    Window,
    /// A real GL context that nobody sees; for pictures.
    Offscreen,
    /// Nothing is drawn; everything else works.
    NoGraphics,
};

struct DisplayOptions {
    DisplayMode mode = DisplayMode::NoGraphics;
    /// The screen in pixels. A window that would not fit the desktop is shown smaller, in the same proportions.
    Size frameSize{768, 1366};
    std::string title;
    /// Each frame then moves the clock by one frame interval instead of waiting for it.
    bool virtualClock = false;
};

/// The bits per pixel asked of the GL context.
struct ContextFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

/// Owns the screen and the one running scene, and makes the frames.
class Director {
public:
    static Director& instance();

    /// Takes effect at the next `start`.
    void setContextFormat(const ContextFormat& format) { m_contextFormat = format; }
    /// Opens the display; false, with a logged reason, if it cannot.
    bool start(const DisplayOptions& options);
    /// Drops the scene and closes the display.
    void shutDown();
    bool isStarted() const { return m_started; }
    DisplayMode getDisplayMode() const { return m_options.mode; }
    bool hasGraphics() const { return m_display != nullptr; }

    /// Replaces the running scene at once.
    void runScene(Node* scene);
    Node* getRunningScene() const { return m_scene; }

    /// Fixes the width of the world; its height follows from the screen's proportions.
    void setDesignWidth(float width);
    /// The visible world, from (0, 0) at the bottom left.
    Size getWinSize() const { return m_designSize; }
    /// The screen in pixels.
    Size getFrameSize() const { return m_options.frameSize; }

    double getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    /// While paused, frames are drawn but no update, timer, action or hand-off runs.
    void pause() { m_paused = true; }
    void resume();
    bool isPaused() const { return m_paused; }
    /// While animation is stopped nothing is drawn either.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    /// Multiplies the time that all actions see.
    float getActionSpeed() const { return m_actionSpeed; }
    void setActionSpeed(float speed) { m_actionSpeed = speed; }

    /// Makes one frame. On the virtual clock it lasts one frame interval; on the real one, the time since the last.
    void stepFrame();
    /// Makes one frame that lasts `seconds`, and moves the virtual clock by as much.
    void stepFrame(double seconds);
    /// Whether `stepFrame` draws. It does in a window; offscreen only pictures are drawn unless this is set.
    void setDrawsEveryFrame(bool draws) { m_drawsEveryFrame = draws; }
    /// Draws the scene as it stands, leaving the picture readable; does nothing without graphics.
    void drawScene();
    /// Draws the scene and writes it as a PNG file; false without graphics.
    bool saveScreenshot(const std::string& path);
    float getDeltaTime() const { return m_deltaTime; }
    uint64_t getTotalFrames() const { return m_totalFrames; }

    /// Reads input and makes frames until `end` is called or the window is closed.
    void runMainLoop();
    /// Asks the main loop to stop after this frame. Any thread may call this.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

private:
    Director();
    ~Director();

    void runFrame(double seconds);
    void waitForNextFrame() const;

    DisplayOptions m_options;
    ContextFormat m_contextFormat;
    std::unique_ptr<Display> m_display;
    Ref<Node> m_scene;
    Size m_designSize = m_options.frameSize;
    double m_frameInterval = 1.0 / 60;
    int64_t m_lastFrameMicros = 0;
    /// What the virtual clock, which counts whole microseconds, still lacks.
    double m_clockRemainder = 0;
    float m_deltaTime = 0;
    float m_actionSpeed = 1;
    uint64_t m_totalFrames = 0;
    bool m_started = false;
    bool m_paused = false;
    bool m_animating = true;
    bool m_drawsEveryFrame = false;
    std::atomic<bool> m_ending = false;
    bool m_hadContext = false;
};

/// Short for the director's `getWinSize`.
Size winSize();

} // namespace engine
