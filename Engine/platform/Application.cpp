/*
 * Holds the installed application and passes it the steps of its life. `install` must come before
 * `launch`, which configures the display, starts the director and only then tells the application.
 * Changes between background and foreground go first to the application and then to the event
 * listeners.
 */
#include "Engine/platform/Application.h"

#include "Engine/scene/Director.h"
#include "Engine/scene/EventDispatcher.h"

namespace engine {
namespace {

/// Ended by `terminate`, not by the process's exit, when what it uses may be gone already.
std::unique_ptr<Application>& installed()
{
    static auto* application = new std::unique_ptr<Application>();
    return *application;
}

} // namespace

void Application::install(std::unique_ptr<Application> application)
{
    installed() = std::move(application);
}

bool Application::launch(DisplayOptions options)
{
    if (!installed())
        return false;
    ContextFormat format;
    installed()->configureDisplay(options, format);

    Director& director = Director::instance();
    director.setContextFormat(format);
    // A director that runs already is kept, and a failed start skips `didFinishLaunching`.
    return (director.isStarted() || director.start(options)) && installed()->didFinishLaunching();
}

void Application::terminate()
{
    // The director shuts down while the application still exists.
    Director::instance().shutDown();
    installed().reset();
}

void Application::setInBackground(bool inBackground)
{
    Application* application = installed().get();
    // Several window events can report the same state; only a change gets through.
    if (!application || std::exchange(application->m_inBackground, inBackground) == inBackground)
        return;
    if (inBackground) {
        EventDispatcher::instance().cancelAllTouches();
        application->didEnterBackground();
    } else {
        application->willEnterForeground();
    }
    EventDispatcher::instance().dispatch(inBackground ? kEventEnterBackground : kEventEnterForeground);
}

} // namespace engine
