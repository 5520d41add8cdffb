#pragma once

#include <functional>
#include <string>

namespace engine {

/// Facts and small services of the machine the game runs on.
class Device {
public:
    /// The user's language as a lower-case ISO 639 code such as "en", and country as an upper-case one or empty.
    struct Locale {
        std::string language;
        std::string country;
    };
    using AlertHandler = std::function<void(const std::string& message, const std::string& title)>;

    static Locale getLocale();
    /// Replaces what the system says.
    static void setLocale(Locale locale);

    /// Pixels of the director's frame per inch: a phone's unless set otherwise.
    static int getDpi();
    static void setDpi(int dpi);

    /// Logs the message and, only when the game has a window, shows it in a system box and waits.
    static void showAlert(const std::string& message, const std::string& title);
    /// Sends alerts to `handler` instead.
    static void setAlertHandler(AlertHandler handler);
};

} // namespace engine
