#pragma once

#include <cstdint>

namespace engine {

/// What the host's on-screen keyboard is set up for. The numbers are the host's; only the kinds in use are named.
enum class InputMode : int32_t {
    /// Any text over several lines: the enter key starts a new line.
    Any = 0,
    /// One line: the enter key ends the typing, and line breaks are not taken.
    SingleLine = 6,
};

/// The label of the keyboard's enter key. The numbers are the host's.
enum class ReturnType : int32_t {
    /// The keyboard's own label.
    Default = 0,
};

/// Brings up the host's keyboard for the field that takes the typing, or sets it up anew for the next one.
void showKeyboard(InputMode mode, ReturnType returnType);
/// Puts it away once no field takes the typing.
void hideKeyboard();

} // namespace engine
