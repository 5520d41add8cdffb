/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into touches, keys and
 * changes of background state. The frame keeps its proportions inside a window of any shape:
 * `getViewport` centres it between equal bars, and `toWorld` undoes that for input. Mouse and
 * finger positions are both brought to fractions of the window before they meet in `toWorld`.
 * `open` returns either a complete display or null, leaving the cleaning up to the destructor.
 */
#include "Engine/platform/Display.h"

#include "Engine/core/Log.h"
#include "Engine/platform/Application.h"
#include "Engine/scene/EventDispatcher.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float kLargestShareOfDesktop = 0.9f;

void requestContext(const ContextFormat& format)
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

/// When it reaches no desktop, SDL quietly picks a driver that shows nothing.
bool fellBackToNoScreen()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver asked for by the hint is a choice and not a fallback. Valid only once the video
    // subsystem is up, as the driver's name is null before.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The factor that makes `size` just fit into `room`.
float fitFactor(Size size, Size room)
{
    return std::min(room.width / size.width, room.height / size.height);
}

Size fitToDesktop(Size size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    // Shrinks but never enlarges: 1000x2000 on a usable desktop of 1600x1000 has the room
    // 1440x900, so the factor is 0.45 and the window 450x900.
    return size * std::min(1.0f, fitFactor(size, Size(desktop.w, desktop.h) * kLargestShareOfDesktop));
}

KeyCode toKeyCode(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Back;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_MENU:
        return KeyCode::Menu;
    case SDLK_LEFT:
        return KeyCode::Left;
    case SDLK_RIGHT:
        return KeyCode::Right;
    case SDLK_UP:
        return KeyCode::Up;
    case SDLK_DOWN:
        return KeyCode::Down;
    default:
        return KeyCode::None;
    }
}

void handleKey(const SDL_KeyboardEvent& event)
{
    auto& dispatcher = EventDispatcher::instance();
    const KeyCode key = toKeyCode(event.keysym.sym);
    // Characters arrive as SDL_TEXTINPUT; only the keys mapped above matter here.
    if (key == KeyCode::None)
        return;
    // Every mapped key reports its release, but only Backspace and Enter act on the press, which
    // SDL repeats while the key is held.
    if (event.type == SDL_KEYUP)
        dispatcher.keyReleased(key);
    else if (key == KeyCode::Backspace)
        dispatcher.backspaceTyped();
    else if (key == KeyCode::Enter)
        dispatcher.enterTyped();
}

void handleWindow(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        Application::setInBackground(true);
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        Application::setInBackground(false);
}

/// Brings up the on-screen keyboard or input method only while a field has the focus.
void followTextFocus()
{
    const bool wanted = EventDispatcher::instance().getTextFocus() != nullptr;
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace

std::unique_ptr<Display> Display::open(const DisplayOptions& options, const ContextFormat& format)
{
    // The override priority beats a driver set in the environment.
    if (options.mode == DisplayMode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // These hints must be set before the video subsystem starts. Without the second, SDL would
    // turn an interrupt signal into a quit event; without the third, it would also report each
    // finger as a mouse, and one touch would count twice.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("cannot open the display: %s", SDL_GetError());
        return nullptr;
    }

    // Made as soon as SDL has started, so that each later return shuts SDL down through the
    // destructor. The return above must not do so, as nothing was started.
    std::unique_ptr<Display> display(new Display(options.frameSize));
    if (options.mode == DisplayMode::Window && fellBackToNoScreen()) {
        log("cannot open the display: there is no screen");
        return nullptr;
    }
    requestContext(format);
    if (!display->createWindow(options)) {
        log("cannot create an OpenGL ES 2 window: %s", SDL_GetError());
        return nullptr;
    }
    return display;
}

bool Display::createWindow(const DisplayOptions& options)
{
    const bool shown = options.mode == DisplayMode::Window;
    // Only the window shrinks; `m_frameSize` stays as asked, and the viewport makes up for the
    // difference.
    const Size size = shown ? fitToDesktop(m_frameSize) : m_frameSize;
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)), flags);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    return m_context != nullptr;
}

Display::~Display()
{
    // The context goes before its window, and both before the subsystem. The checks serve a
    // display that was opened only in part.
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Display::getViewport() const
{
    int width = 0;
    int height = 0;
    // Asks for pixels, of which a high-density window has more than its size says.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    const Size room(width, height);
    // A 400x800 frame in 1000x800 pixels has the factor 1, which leaves bars of 300 on the left
    // and right and none above or below.
    const Size margin = (room - m_frameSize * fitFactor(m_frameSize, room)) / 2;
    // Whole pixels keep the edges sharp, and taking the same margin off both sides keeps the bars
    // equal, on which `toWorld` relies.
    const Size whole(std::round(margin.width), std::round(margin.height));
    return {whole.toVec2(), room - whole * 2};
}

void Display::present()
{
    SDL_GL_SwapWindow(m_window);
}

bool Display::pumpEvents()
{
    // Done before polling, so that a focus gained in the last frame already receives this frame's
    // text.
    followTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            // Events behind the quit stay in the queue unhandled.
            return false;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_WILLENTERFOREGROUND:
            Application::setInBackground(event.type == SDL_APP_DIDENTERBACKGROUND);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            EventDispatcher::instance().textTyped(event.text.text);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event);
            break;
        default:
            // Gets every other event too and ignores those that do not come from the mouse.
            handleMouse(event);
        }
    }
    return true;
}

void Display::handleMouse(const SDL_Event& event) const
{
    auto& dispatcher = EventDispatcher::instance();
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        dispatcher.touchBegan(mouseToWorld(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        dispatcher.touchEnded(mouseToWorld(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEMOTION)
        dispatcher.touchMoved(mouseToWorld(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        dispatcher.wheelTurned(mouseToWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
}

void Display::handleFinger(const SDL_Event& event) const
{
    auto& dispatcher = EventDispatcher::instance();
    // SDL gives finger positions as fractions of the window already, with y growing downwards.
    const Vec2 location = toWorld(event.tfinger.x, event.tfinger.y);
    // The mouse is touch 0.
    const int id = 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
    if (event.type == SDL_FINGERDOWN)
        dispatcher.touchBegan(location, id);
    else if (event.type == SDL_FINGERMOTION)
        dispatcher.touchMoved(location, id);
    else
        dispatcher.touchEnded(location, id);
}

Vec2 Display::toWorld(float x, float y) const
{
    const Rect viewport = getViewport();
    // Both bars of a direction are equal, so twice the origin plus the size is the whole window in
    // pixels.
    const Vec2 window = viewport.origin * 2 + viewport.size.toVec2();
    // Flips y to grow upwards and then removes the bars. In the window of 1000x800 with bars of
    // 300, the fractions 0.5 and 0.25 give the pixel 200, 600; in a world of 200x400 that is 100,
    // 300. A point on a bar lands outside the world and is not clamped.
    const Vec2 pixel = Vec2(x * window.x, (1 - y) * window.y) - viewport.origin;
    return {pixel.x * winSize().width / viewport.size.width, pixel.y * winSize().height / viewport.size.height};
}

Vec2 Display::mouseToWorld(int x, int y) const
{
    int width = 1;
    int height = 1;
    // Mouse positions come in window units and not in pixels, so they are divided by the window's
    // size; the fraction holds for both.
    SDL_GetWindowSize(m_window, &width, &height);
    return toWorld(static_cast<float>(x) / static_cast<float>(width),
                   static_cast<float>(y) / static_cast<float>(height));
}

} // namespace engine
