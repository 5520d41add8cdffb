#pragma once

#include "Engine/core/Color.h"

#include <string>

struct ChatHistory;

/// The text of a message without mark-up, for the one-line previews. A plain message replaces `text` and has `type` 0;
/// a share is appended to it. `color` changes only for shared equipment, to the colour of its quality.
void getRealString(const ChatHistory& message, std::string& text, engine::Color& color, int& type);
