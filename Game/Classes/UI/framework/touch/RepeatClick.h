#pragma once

#include <functional>

namespace engine {
class Widget;
}

// Press-and-hold buttons. Both functions replace the widget's touch callback and accept a null widget.
// A finger that slides away gives up the hold.

/// While the widget is held, calls `handler` every `interval` seconds after `firstDelay`, with a step that grows from
/// 1 to 100. A tap calls it once with 0, and so does the second repeat. A greyed widget pauses the repeats.
void AddRepeatClickEventTo(engine::Widget* widget, std::function<void(float step)> handler, float firstDelay = 0.5f,
                           float interval = 0.1f);

/// Calls `handler` once, with 0, when the widget has been held for `delay` seconds.
void AddDelayClickEventTo(engine::Widget* widget, std::function<void(float step)> handler, float delay);
