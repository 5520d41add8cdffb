#pragma once

#include <functional>
#include <string>

/// What the tables need from the layers above them. The application fills these in at launch;
/// until then there is no alert and the screen counts as a phone's.
struct TableHooks {
    /// Shows the host's native alert.
    std::function<void(const std::string& message, const std::string& title)> alert;
    std::function<bool()> isPadDevice;
    /// Adds a sprite sheet's frames to the frame cache and loads its texture now.
    std::function<void(const std::string& path)> loadSpriteSheet;
    /// Makes a sprite sheet's frames known, so that it loads when one is first asked for.
    std::function<void(const std::string& path)> registerSpriteSheet;

    bool onPad() const { return isPadDevice && isPadDevice(); }
};

TableHooks& tableHooks();
