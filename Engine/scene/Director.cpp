#include "Engine/scene/Director.h"

#include "Engine/actions/ActionRunner.h"
#include "Engine/core/Clock.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/platform/Display.h"
#include "Engine/render/Image.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/EventDispatcher.h"
#include "Engine/scene/Scheduler.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {
namespace {

constexpr double kMicrosPerSecond = 1e6;

} // namespace

Director::Director() = default;

Director::~Director() = default;

Director& Director::instance()
{
    static auto* director = new Director();
    return *director;
}

bool Director::start(const DisplayOptions& options)
{
    shutDown();
    if (options.mode != DisplayMode::NoGraphics) {
        m_display = Display::open(options, m_contextFormat);
        if (!m_display)
            return false;
        Renderer::instance().attachContext();
    }
    if (options.virtualClock && !Clock::isVirtual())
        Clock::useVirtual();

    m_options = options;
    m_designSize = options.frameSize;
    m_drawsEveryFrame = options.mode == DisplayMode::Window;
    m_lastFrameMicros = Clock::monotonicMicros();
    m_started = m_animating = true;
    m_paused = false;
    m_ending = false;
    if (m_display && std::exchange(m_hadContext, true))
        EventDispatcher::instance().dispatch(kEventRendererRecreated);
    return true;
}

void Director::shutDown()
{
    if (!std::exchange(m_started, false))
        return;
    EventDispatcher::instance().cancelAllTouches();
    runScene(nullptr);
    ReleasePool::drain();
    if (m_display)
        Renderer::instance().detachContext();
    m_display.reset();
}

void Director::runScene(Node* scene)
{
    if (scene == m_scene)
        return;
    if (m_scene) {
        ReleasePool::add(m_scene);
        m_scene->onExit();
        m_scene->cleanup();
    }
    m_scene = scene;
    if (m_scene)
        m_scene->onEnter();
}

void Director::setDesignWidth(float width)
{
    m_designSize = {width, width * m_options.frameSize.height / m_options.frameSize.width};
}

void Director::resume()
{
    if (std::exchange(m_paused, false))
        m_lastFrameMicros = Clock::monotonicMicros();
}

void Director::startAnimation()
{
    if (!std::exchange(m_animating, true))
        m_lastFrameMicros = Clock::monotonicMicros();
}

void Director::stepFrame()
{
    if (Clock::isVirtual())
        stepFrame(m_frameInterval);
    else
        runFrame(static_cast<double>(Clock::monotonicMicros() - m_lastFrameMicros) / kMicrosPerSecond);
}

void Director::stepFrame(double seconds)
{
    if (Clock::isVirtual()) {
        m_clockRemainder += seconds * kMicrosPerSecond;
        const int64_t micros = std::llround(m_clockRemainder);
        m_clockRemainder -= static_cast<double>(micros);
        Clock::advanceMicros(micros);
    }
    runFrame(seconds);
}

void Director::runFrame(double seconds)
{
    m_lastFrameMicros = Clock::monotonicMicros();
    if (!m_animating)
        return;
    m_deltaTime = static_cast<float>(seconds);
    ++m_totalFrames;

    if (!m_paused) {
        Scheduler& scheduler = Scheduler::instance();
        ActionRunner::instance().tick(seconds * scheduler.getTimeScale() * m_actionSpeed);
        // A row that code has shown or hidden in a column that gives up hidden rows' room has moved what follows it
        // before the frame's looks see the screens.
        scheduler.tick(seconds, &layOutWhereRowsCameOrWent);
    }
    // And by the time the frame is drawn, the director paused too.
    layOutWhereRowsCameOrWent();
    // Game code that lists children sees them in drawing order after a frame, whether or not it drew: only the
    // lists whose order changed are sorted.
    Node::sortChangedOrders();
    if (m_display && m_drawsEveryFrame) {
        drawScene();
        m_display->present();
    }
    ReleasePool::drain();
}

void Director::drawScene()
{
    if (!m_display)
        return;
    // A picture taken between frames shows the rows that came or went since the last one in their places, as a frame
    // would.
    layOutWhereRowsCameOrWent();
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(m_designSize, m_display->getViewport());
    if (m_scene)
        m_scene->visit(renderer, Mat4());
    renderer.endFrame();
}

bool Director::saveScreenshot(const std::string& path)
{
    if (!m_display)
        return false;
    drawScene();
    return Renderer::instance().readPixels().savePng(path);
}

void Director::runMainLoop()
{
    while (!m_ending && (!m_display || m_display->pumpEvents())) {
        stepFrame();
        waitForNextFrame();
    }
}

void Director::waitForNextFrame() const
{
    if (Clock::isVirtual())
        return;
    const int64_t due = m_lastFrameMicros + std::llround(m_frameInterval * kMicrosPerSecond);
    std::this_thread::sleep_for(std::chrono::microseconds(due - Clock::monotonicMicros()));
}

Size winSize()
{
    return Director::instance().getWinSize();
}

} // namespace engine
