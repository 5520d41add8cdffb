#pragma once

/// The host's browser and clipboard.
class OpenUrl {
public:
    /// Opens a page outside the game.
    static void open_url(const char* address);
    static void setClipboard(const char* text);
    /// Valid until the next call; null when the host lacks the method.
    static const char* getClipboard();
};
