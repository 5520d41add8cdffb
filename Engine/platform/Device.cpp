/*
 * Answers questions about the machine from one set of overrides, falling back to SDL for the
 * locale and to a constant for the density. Alerts go to the handler if there is one, otherwise to
 * the log and perhaps a box.
 */
#include "Engine/platform/Device.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Director.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

/// The frame stands for a phone's screen however large its window is, so the monitor's density would mislead.
constexpr int kPhoneDpi = 320;

struct Settings {
    std::optional<Device::Locale> locale;
    int dpi = kPhoneDpi;
    Device::AlertHandler alertHandler;
};

Settings& settings()
{
    // Made on first use, so it is ready even for callers that run during static initialization.
    static Settings instance;
    return instance;
}

Device::Locale systemLocale()
{
    Device::Locale result{"en", ""};
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    // The "C" locale names no language.
    if (preferred && preferred->language && SDL_islower(preferred->language[0]))
        result = {preferred->language, preferred->country ? preferred->country : ""};
    // The strings have been copied by now; the list is freed as a whole, and null is allowed.
    SDL_free(preferred);
    return result;
}

} // namespace

Device::Locale Device::getLocale()
{
    return settings().locale ? *settings().locale : systemLocale();
}

void Device::setLocale(Locale locale)
{
    settings().locale = std::move(locale);
}

int Device::getDpi()
{
    return settings().dpi;
}

void Device::setDpi(int dpi)
{
    settings().dpi = dpi;
}

void Device::showAlert(const std::string& message, const std::string& title)
{
    // Works on a copy, so the handler may replace itself while it runs.
    if (const AlertHandler handler = settings().alertHandler)
        return handler(message, title);
    // Logged first, because the box blocks until it is closed.
    log("%s: %s", title.c_str(), message.c_str());
    const Director& director = Director::instance();
    if (director.hasGraphics() && director.getDisplayMode() == DisplayMode::Window)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr);
}

void Device::setAlertHandler(AlertHandler handler)
{
    settings().alertHandler = std::move(handler);
}

} // namespace engine
