#pragma once

#include <memory>

namespace engine {

struct ContextFormat;
struct DisplayOptions;

/// The game's side of starting, pausing and ending. The process has one.
class Application {
public:
    virtual ~Application() = default;

    /// Makes `application` the one that `launch` starts, and destroys the one before.
    static void install(std::unique_ptr<Application> application);
    /// Opens the display and launches the installed application; false if either fails.
    static bool launch(DisplayOptions options);
    /// Closes the display and destroys the application.
    static void terminate();
    /// Tells the application and sends the matching custom event, if the state changes.
    static void setInBackground(bool inBackground);

protected:
    /// A chance to name the window and choose its pixel format before it opens.
    virtual void configureDisplay(DisplayOptions& options, ContextFormat& format) = 0;
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

private:
    bool m_inBackground = false;
};

} // namespace engine
