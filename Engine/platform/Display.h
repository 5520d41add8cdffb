#pragma once

#include "Engine/scene/Director.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The window, or its unseen stand-in, with its GL context. Turns the system's input into the dispatcher's.
class Display {
public:
    /// Null, with a logged reason, if there is no such display.
    static std::unique_ptr<Display> open(const DisplayOptions& options, const ContextFormat& format);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Where the game is drawn, in pixels from the bottom left: as large as fits, in the middle.
    Rect getViewport() const;
    void present();
    /// Delivers the input that has arrived; false once the user has asked to close.
    bool pumpEvents();

private:
    explicit Display(Size frameSize) : m_frameSize(frameSize) {}

    bool createWindow(const DisplayOptions& options);
    void handleMouse(const SDL_Event& event) const;
    void handleFinger(const SDL_Event& event) const;
    /// From fractions of the window, counted from its top left.
    Vec2 toWorld(float x, float y) const;
    Vec2 mouseToWorld(int x, int y) const;

    Size m_frameSize;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
