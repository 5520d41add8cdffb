#pragma once

#include <functional>
#include <string>
#include <vector>

/// Gets the index of the pressed button and the entered text, on the main thread.
using InputBoxCallback = std::function<void(int button, const std::string& text)>;

/// Shows the host's own input box. Gives 0, or -1 when the host has none.
/// The callback is kept until the next box, so one that holds an object must be `guarded`.
int PlatformShowSimpleInputBox(const std::string& currentText, const std::string& title, const std::string& message,
                               const std::vector<std::string>& buttons, InputBoxCallback callback);
