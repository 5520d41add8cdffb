/*
 * Passes requests for the on-screen keyboard to static methods of the host; if the host lacks
 * them, nothing happens and nobody is told.
 */
#include "Engine/platform/Keyboard.h"

#include "Engine/platform/Host.h"

namespace engine {
namespace {

constexpr const char* kKeyboard = "engine/Keyboard";

} // namespace

void showKeyboard(InputMode mode, ReturnType returnType)
{
    callHost({kKeyboard, "show", "(II)V"}, {static_cast<int32_t>(mode), static_cast<int32_t>(returnType)});
}

void hideKeyboard()
{
    callHost({kKeyboard, "hide", "()V"});
}

} // namespace engine
