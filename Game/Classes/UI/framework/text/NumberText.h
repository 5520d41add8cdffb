#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Node;
}

/// `setText(widget, textId, number)` for a number that changes often: a count-up, a pop-up, a card's soldiers. The
/// entry's style goes onto the widget the first time and whenever the entry changes; otherwise the number is filled
/// into the entry's text in a fixed buffer, and the widget is touched only when what it shows changes, so that
/// showing a number allocates nothing. It shows what `setText` shows: the digits grouped by threes in "{1}".
void setNumberText(engine::Node* widget, std::string_view textId, int64_t number);
